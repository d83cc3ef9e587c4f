// The import's main road on new embedded databases, timed, each figure beside a baseline measured in the
// same run; every figure is the median of the runs.
//
// (a) The road: a generated excursion report of R passenger lines goes through the report import, code
//     control and the save in file mode, and a generated batch of G tour groups with V store visits each
//     through the batch import, code control and the save in command-line mode, both on the save
//     benchmark's data (the demo's master data, stores with contracts), so that the save's recalculation
//     of every group computes what it computes in use. Its rate is store visits saved per second of those
//     steps. The baseline writes the same ShpMag rows with raw SQLite calls (one prepared statement, one
//     transaction, the program's journal and sync settings): the physical limit of those rows on this
//     machine.
// (b) The batch road (import, code control, save) at G and 4G groups: time per group of each and their
//     ratio, which stays near 1 when the road is linear in the size of the batch.
// (c) The report import of a file of L passenger lines beside reading the same file with QFile::readAll and
//     splitting it into lines (CR LF, LF or CR): the least any import of that file must do.
//
//   bench_import [--short] [--report-import]   (--report-import: (c) only, e.g. under a profiler)
#include "ImportRoadData.h"
#include "QuietRun.h"
#include "RawSqlite.h"
#include "SaveRoadData.h"
#include "core/MainDM.h"
#include "import/BatchImport.h"
#include "import/CodeControl.h"
#include "import/ImportTables.h"
#include "import/ReportImport.h"
#include "import/ShopSaveQueries.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/text/CLibraryNumbers.h"
#include "platform/text/CLibraryTimeZone.h"
#include "support/LogFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace importbench;

Sizes sizes;
int reportFileLines = 100000;   // (c)
constexpr int kReadsPerRun = 5;  // (c) the reading is short: the median of several reads per run

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

int countRows(db::Connection& c, const QString& table)
{
    db::Query q(&c);
    q.setSql(QStringLiteral("select count(*) N from ") + table);
    q.open();
    return q.asInt(QStringLiteral("N"));
}

// Seconds spent in each step of the road over all runs of (a), so that the rate can be read step by step.
struct StepTimes {
    double import = 0;
    double codeControl = 0;
    double save = 0;
};
StepTimes stepTimes;

template <class F>
double timed(double* stepTotal, F&& step)
{
    QElapsedTimer t;
    t.start();
    step();
    const double s = double(t.nsecsElapsed()) / 1e9;
    if (stepTotal)
        *stepTotal += s;
    return s;
}

void writeReport(const QString& path, const Sizes& s)
{
    QFile report(path);
    if (!report.open(QIODevice::WriteOnly) || report.write(excursionReport(s)) < 0)
        throw std::runtime_error("report file not written");
}

// File mode on the databases of `dir`: report import, code control and save; gives the timed seconds.
double runReport(const QString& dir, const Sizes& s, StepTimes* steps)
{
    QuietRun quiet;
    core::TmDM dm({}, dir);
    import::TfrmTezmar form(dm, {});
    form.cbMusTip->setCurrentIndex(form.cbMusTip->findData(QStringLiteral("YAB")));
    const QString path = QDir(dir).filePath(QStringLiteral("report.txt"));
    writeReport(path, s);
    mapReportValues(dm, s);
    form.edtResFile->setText(path);
    double seconds = timed(steps ? &steps->import : nullptr, [&] { form.btnImportFileClick(); });
    seconds += timed(steps ? &steps->codeControl : nullptr, [&] { form.CodeControlClick(); });
    seconds += timed(steps ? &steps->save : nullptr, [&] { form.ShopKaydetBTNClick(); });
    quiet.require("report");
    return seconds;
}

// Command-line mode on the databases of `dir`: batch import, code control and save of the save benchmark's
// batch of `s.groups` groups of `s.visits` store visits; gives the timed seconds.
double runBatch(const QString& dir, const Sizes& s, StepTimes* steps)
{
    QuietRun quiet;
    core::TmDM dm(savebench::batchArguments(), dir);
    import::TfrmTezmar form(dm, savebench::batchArguments());
    if (!form.CommandLineMode)
        throw std::runtime_error("batch mode not reached");
    form.endProgram = [] {};
    savebench::writeBatch(dm, {s.groups, s.visits});
    savebench::mapBatchValues(dm, {s.groups, s.visits});
    double seconds = timed(steps ? &steps->import : nullptr, [&] { form.btnImportFileClick(); });
    // The tour type the user chooses in the grid for every row.
    dm.MSConnection.execute(QStringLiteral("update xImport set ShpMusTipKodu = 'YAB' where PartNumber = :P"),
                            {{QStringLiteral("P"), form.CurrentPartNumber}});
    seconds += timed(steps ? &steps->codeControl : nullptr, [&] { form.CodeControlClick(); });
    seconds += timed(steps ? &steps->save : nullptr, [&] { form.ShopKaydetBTNClick(); });
    quiet.require("batch");
    if (countRows(dm.TavlonDB, QStringLiteral("ShopEnt")) != 0)
        throw std::runtime_error("the batch was not handed back");
    return seconds;
}

// The ShpMag rows the road saved, as the save's insert statement takes them.
std::vector<db::ParamList> savedVisits(const QString& dir)
{
    core::TmDM dm({}, dir);
    std::vector<db::ParamList> rows;
    db::Query q(&dm.MSConnection);
    q.setSql(QStringLiteral("select * from ShpMag order by ID"));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        db::ParamList row;
        // The statement's parameters are named as the columns they fill.
        for (const char* column : {"Tur", "Tarih", "Bolge", "Sira", "Operator", "MusTipi", "Magaza", "GirYet", "GirCoc",
                                   "GirBeb", "Rehber", "UrunTurEntRec_Id", "UrunTurEntBaslik_Id", "TavTur", "TavBolge",
                                   "TavTarih", "TavGrup5", "TavGelisTarihi", "TavServisTarihi", "TavKatilanPax",
                                   "AnaUrun", "TurRezSira"})
            row.push_back({QString::fromLatin1(column), q.value(QString::fromLatin1(column))});
        rows.push_back(row);
    }
    return rows;
}

// (a) The road's rate and the raw baseline's, and the rows the road saved in its last run.
struct RoadFigures {
    double roadRate = 0;
    double baselineRate = 0;
    size_t visits = 0;
};

RoadFigures measureRoad()
{
    std::vector<double> roadRates, baselineRates;
    RoadFigures f;
    for (int run = 0; run < sizes.iterations; ++run) {
        QTemporaryDir dir;
        savebench::prepareDemoWithContractStores(dir.path(), std::max(sizes.stores, sizes.visits));
        const double seconds = runReport(dir.path(), sizes, &stepTimes) + runBatch(dir.path(), sizes, &stepTimes);
        const std::vector<db::ParamList> rows = savedVisits(dir.path());
        const size_t expected = size_t(sizes.operators * sizes.stores + sizes.groups * sizes.visits);
        if (rows.size() != expected)
            throw std::runtime_error("unexpected number of store visits: " + std::to_string(rows.size()));
        roadRates.push_back(double(rows.size()) / seconds);
        f.visits = rows.size();

        // The baseline on a new database made by the program: the same rows, raw SQLite.
        QTemporaryDir rawDir;
        QString path;
        {
            core::TmDM made({}, rawDir.path());
            import::EnsureImportTables(made.qryTemp);   // the link columns of ShpMag
            path = made.MSConnection.settings().embeddedFilePath();
        }
        rawbench::RawDatabase raw(path);
        rawbench::RawStatement insert(raw, rawbench::translatedStatement(import::saveSql::visitInsert(true)));
        std::vector<std::vector<rawbench::RawValue>> values;
        for (const db::ParamList& row : rows)
            values.push_back(insert.valuesOf(row));
        QElapsedTimer t;
        t.start();
        raw.exec("BEGIN IMMEDIATE");
        for (const auto& v : values)
            insert.run(v);
        raw.exec("COMMIT");
        baselineRates.push_back(double(rows.size()) / (double(t.nsecsElapsed()) / 1e9));
    }
    f.roadRate = median(roadRates);
    f.baselineRate = median(baselineRates);
    return f;
}

// (b) Seconds per group of the batch road at `groups` groups, median of the runs.
double secondsPerGroup(int groups)
{
    Sizes s = sizes;
    s.groups = groups;
    std::vector<double> perGroup;
    for (int run = 0; run < sizes.iterations; ++run) {
        QTemporaryDir dir;
        savebench::prepareDemoWithContractStores(dir.path(), s.visits);
        perGroup.push_back(runBatch(dir.path(), s, nullptr) / groups);
    }
    return median(perGroup);
}

// The file read whole and cut into its lines at CR LF, LF or CR; gives the number of lines.
qsizetype readAndSplit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("report file not read");
    const QByteArray bytes = file.readAll();
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.mid(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.mid(start));
    return lines.size();
}

// (c) Seconds of the report import of a file of `lines` passenger lines, and of reading and splitting that
// file; medians of the runs.
std::pair<double, double> reportImportAndRead(int lines)
{
    Sizes s = sizes;
    s.reportLines = lines;
    std::vector<double> importing, reading;
    for (int run = 0; run < std::max(sizes.iterations, 3); ++run) {
        QTemporaryDir dir;
        QuietRun quiet;
        core::TmDM dm({}, dir.path());
        dm.MSConnection.execute(QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('YAB', 'Yabancı')"));
        import::TfrmTezmar form(dm, {});
        form.cbMusTip->setCurrentIndex(0);
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        writeReport(path, s);
        form.edtResFile->setText(path);
        // Reading first and importing after, in turns, so that both find the file in the page cache.
        std::vector<double> reads;
        for (int r = 0; r < kReadsPerRun; ++r) {
            reads.push_back(timed(nullptr, [&] {
                if (readAndSplit(path) < lines)
                    throw std::runtime_error("report lines missing");
            }));
        }
        reading.push_back(median(reads));
        importing.push_back(timed(nullptr, [&] { form.btnImportFileClick(); }));
        quiet.require("report import");
        if (countRows(dm.MSConnection, QStringLiteral("xImport")) != sizes.operators * sizes.stores)
            throw std::runtime_error("unexpected number of imported rows");
    }
    return {median(importing), median(reading)};
}

// (a) and (b), printed.
void measureRoads()
{
    const RoadFigures road = measureRoad();
    std::printf("(a) road, report of %d lines and batch of %d groups x %d visits, %zu store visits saved:\n"
                "    import + code control + save %.1f visits/s; raw SQLite (same ShpMag rows, one prepared "
                "statement, one transaction, synchronous=NORMAL) %.1f rows/s; ratio %.4f\n",
                sizes.reportLines, sizes.groups, sizes.visits, road.visits, road.roadRate, road.baselineRate,
                road.roadRate / road.baselineRate);
    const double total = stepTimes.import + stepTimes.codeControl + stepTimes.save;
    std::printf("    share of the road's time: import %.0f%%, code control %.0f%%, save %.0f%%\n",
                100 * stepTimes.import / total, 100 * stepTimes.codeControl / total, 100 * stepTimes.save / total);

    const int small = sizes.groups;
    const int large = 4 * sizes.groups;
    const double perSmall = secondsPerGroup(small);
    const double perLarge = secondsPerGroup(large);
    std::printf("(b) batch road per group: %d groups %.2f ms, %d groups %.2f ms; ratio %.2f\n", small,
                1e3 * perSmall, large, 1e3 * perLarge, perLarge / perSmall);
}

} // namespace

int main(int argc, char** argv)
{
    text::readTheLocalTimeZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool reportImportOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--report-import") == 0)
            reportImportOnly = true;
        if (std::strcmp(argv[i], "--short") == 0) {
            // Small sizes and one run, so that CI runs it in seconds.
            sizes = {200, 4, 4, 12, 5, 1};
            reportFileLines = 20000;   // enough lines that the import's fixed steps do not hide its rate
        }
    }
    QApplication app(argc, argv);
    text::useCNumbersInTheCLibrary();
    try {
        const testsupport::LogFolder logs;
        if (!reportImportOnly)
            measureRoads();

        const auto [importing, reading] = reportImportAndRead(reportFileLines);
        std::printf("(c) report import of %d lines %.1f ms; reading and splitting the file %.2f ms; ratio %.1f\n",
                    reportFileLines, 1e3 * importing, 1e3 * reading, importing / reading);
        std::printf("ratio report_import_vs_read %.1f\n", importing / reading);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_import: %s\n", e.what());
        return 1;
    }
    return 0;
}
