// The import's main road on a new embedded database, timed: a generated excursion report of R passenger
// lines goes through the report import, code control and the save in file mode, and a generated batch of
// G tour groups with V store visits each through the batch import, code control and the save in
// command-line mode. The rate is store visits saved per second of those steps. The baseline inserts the
// same ShpMag rows with the save's own statement in one transaction on the same engine; the ratio says how
// far the road is from that.
//
//   bench_import [--short] [Google Benchmark flags]
#include "core/MainDM.h"
#include "import/BatchImport.h"
#include "import/CodeControl.h"
#include "import/ImportTables.h"
#include "import/ReportImport.h"
#include "import/ShopSaveQueries.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Sizes {
    int reportLines = 2000;   // R
    int operators = 8;
    int stores = 6;
    int groups = 100;         // G
    int visits = 8;           // V
    int iterations = 3;
};
Sizes sizes;

const QDate kDay(2026, 5, 10);

QStringList batchArguments()
{
    return {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"), QStringLiteral("(embedded)"),
            QStringLiteral("TAVLON"), QStringLiteral("0"), QString(), QString(), QStringLiteral("(embedded)"),
            QStringLiteral("ZEVA_SHOP"), QStringLiteral("1001")};
}

// An excursion report in the layout the report import reads: region in the page line, date, guide, the
// tour two lines below the column headings, passenger lines with the operator at 54 and the counts at 93,
// 98 and 103, and the stores on the line after "Observations:".
QByteArray excursionReport()
{
    QList<QByteArray> lines = {
        "SUNWAVE DMC ANTALYA - DAILY EXCURSION REPORT                       page 1 of 1 (KEM)",
        "Printed: 09/05/2026 18:40",
        "Exc Date:  10-MAY-26                   Vehicle: 07 ABC 123",
        "Guide: RH1",
        "Driver: DRIVER",
        "",
        " No Client                        Room  Hotel         Operator   Voucher         Pick-up     Adl  Chd  Inf",
        QByteArray(108, '-'),
        "PAMUKKALE / PICK UP POINT: HOTEL LOBBY 07:15",
        QByteArray(108, '-'),
    };
    for (int i = 0; i < sizes.reportLines; ++i) {
        QByteArray line = QByteArray::number(i % 90 + 10) + "A MR CLIENT " + QByteArray::number(i);
        line = line.leftJustified(53, ' ') + ("OP" + QByteArray::number(i % sizes.operators)).leftJustified(11, ' ');
        line = line.leftJustified(92, ' ') + QByteArray::number(i % 3 + 1).rightJustified(3, ' ') + "  "
               + QByteArray::number(i % 2).rightJustified(3, ' ');
        lines << line;
    }
    QByteArray shops = "Shops visited:";
    for (int s = 0; s < sizes.stores; ++s)
        shops += " + STORE " + QByteArray::number(s);
    lines << QByteArray(108, '-') << "Observations:" << shops + ".";
    return lines.join("\r\n") + "\r\n";
}

void addCrossReference(core::TmDM& dm, const QString& type, const QString& fileValue, const QString& code)
{
    dm.MSConnection.execute(QStringLiteral("insert into xMatch (Type, FileValue, SHPValue) values (:T, :F, :C)"),
                            {{QStringLiteral("T"), type}, {QStringLiteral("F"), fileValue}, {QStringLiteral("C"), code}});
}

// The back-office batch: G headers of one group each, V tour lines per group.
void writeBatch(core::TmDM& dm)
{
    int recId = 1;
    for (int g = 1; g <= sizes.groups; ++g) {
        dm.TavlonDB.execute(QStringLiteral("insert into ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) "
                                           "values (1001, :H, 'ANA1', :H)"),
                            {{QStringLiteral("H"), g}});
        for (int v = 1; v <= sizes.visits; ++v)
            dm.TavlonDB.execute(QStringLiteral("insert into UrunTurEntg (RecID, Grup5, Tur, Bolge, TurCikisTarih, Gun, "
                                               "Pax, Magaza, EntBaslikId, KatilanPax) "
                                               "values (:R, 'RA', :T, 'ANT', :D, 1, 10, :M, :H, 9)"),
                                {{QStringLiteral("R"), recId++},
                                 {QStringLiteral("T"), QStringLiteral("T%1").arg(g)},
                                 {QStringLiteral("D"), kDay},
                                 {QStringLiteral("M"), QStringLiteral("M%1").arg(v)},
                                 {QStringLiteral("H"), g}});
    }
}

// The cross-references of every file value of the batch: each code stands for itself.
void mapBatchValues(core::TmDM& dm)
{
    addCrossReference(dm, QStringLiteral("Bolge"), QStringLiteral("ANT"), QStringLiteral("ANT"));
    addCrossReference(dm, QStringLiteral("Rehber"), QStringLiteral("RA"), QStringLiteral("RA"));
    for (int g = 1; g <= sizes.groups; ++g) {
        addCrossReference(dm, QStringLiteral("TurAdi"), QStringLiteral("T%1").arg(g), QStringLiteral("T%1").arg(g));
        addCrossReference(dm, QStringLiteral("TurOp"), QStringLiteral("T%1").arg(g), QStringLiteral("T%1").arg(g));
    }
    for (int v = 1; v <= sizes.visits; ++v)
        addCrossReference(dm, QStringLiteral("Magaza"), QStringLiteral("M%1").arg(v), QStringLiteral("M%1").arg(v));
}

void mapReportValues(core::TmDM& dm)
{
    addCrossReference(dm, QStringLiteral("Bolge"), QStringLiteral("KEM"), QStringLiteral("KEM"));
    addCrossReference(dm, QStringLiteral("Rehber"), QStringLiteral("RH1"), QStringLiteral("RH1"));
    addCrossReference(dm, QStringLiteral("TurAdi"), QStringLiteral("PAMUKKALE"), QStringLiteral("PAM"));
    for (int o = 0; o < sizes.operators; ++o)
        addCrossReference(dm, QStringLiteral("TurOp"), QStringLiteral("OP%1").arg(o), QStringLiteral("OP%1").arg(o));
    for (int s = 0; s < sizes.stores; ++s)
        addCrossReference(dm, QStringLiteral("Magaza"), QStringLiteral("STORE %1").arg(s), QStringLiteral("S%1").arg(s));
}

int countRows(db::Connection& c, const QString& table)
{
    db::Query q(&c);
    q.setSql(QStringLiteral("select count(*) N from ") + table);
    q.open();
    return q.asInt(QStringLiteral("N"));
}

// Fails the run when a step showed an error or a question, or opened a dialog.
void requireQuiet(const platform::ui::ScriptedMessageService& messages, int dialogs, const char* step)
{
    for (const auto& m : messages.shown())
        if (m.kind != platform::ui::MsgInformation)
            throw std::runtime_error(std::string(step) + ": " + m.text.toStdString());
    if (dialogs > 0)
        throw std::runtime_error(std::string(step) + ": a dialog was opened");
}

// Times one step on the user-interface side: the time goes into `seconds`.
template <class F>
void timed(double& seconds, F&& step)
{
    QElapsedTimer t;
    t.start();
    step();
    seconds += double(t.nsecsElapsed()) / 1e9;
}

// The ShpMag rows of the last run, for the baseline.
std::vector<db::ParamList> savedVisits;
bool failed = false;
double roadRate = 0;
double baselineRate = 0;

// One run of the road on new databases; gives the seconds of the timed steps and the visits saved.
double runRoad(int& visitsSaved)
{
    QTemporaryDir dir;
    double seconds = 0;
    int dialogs = 0;
    platform::ui::ScopedModalRunner noDialogs([&dialogs](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    {
        // File mode: the report.
        platform::ui::ScriptedMessageService messages;
        core::TmDM dm({}, dir.path());
        dm.MSConnection.execute(QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('YAB', 'Yabancı')"));
        import::TfrmTezmar form(dm, {});
        form.cbMusTip->setCurrentIndex(0);
        QFile report(dir.filePath(QStringLiteral("report.txt")));
        if (!report.open(QIODevice::WriteOnly) || report.write(excursionReport()) < 0)
            throw std::runtime_error("report file not written");
        report.close();
        mapReportValues(dm);
        form.edtResFile->setText(report.fileName());
        timed(seconds, [&] {
            import::ImportReportFile(form);
            import::btnCodeControlClick(form);
            form.ShopKaydetBTNClick();
        });
        requireQuiet(messages, dialogs, "report");
    }
    {
        // Command-line mode: the batch.
        platform::ui::ScriptedMessageService messages;
        core::TmDM dm(batchArguments(), dir.path());
        import::TfrmTezmar form(dm, batchArguments());
        if (!form.CommandLineMode)
            throw std::runtime_error("batch mode not reached");
        form.endProgram = [] {};
        writeBatch(dm);
        mapBatchValues(dm);
        timed(seconds, [&] { import::ImportBackOfficeBatch(form); });
        // The tour type the user chooses in the grid for every row.
        dm.MSConnection.execute(QStringLiteral("update xImport set ShpMusTipKodu = 'YAB' where PartNumber = :P"),
                                {{QStringLiteral("P"), import::CurrentPartNumber}});
        timed(seconds, [&] {
            import::btnCodeControlClick(form);
            form.ShopKaydetBTNClick();
        });
        requireQuiet(messages, dialogs, "batch");
        if (countRows(dm.TavlonDB, QStringLiteral("ShopEnt")) != 0)
            throw std::runtime_error("the batch was not handed back");

        visitsSaved = countRows(dm.MSConnection, QStringLiteral("ShpMag"));
        if (visitsSaved != sizes.operators * sizes.stores + sizes.groups * sizes.visits)
            throw std::runtime_error("unexpected number of store visits: " + std::to_string(visitsSaved));
        savedVisits.clear();
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select * from ShpMag order by ID"));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            db::ParamList row;
            // The statement's parameters are named as the columns they fill.
            for (const char* column : {"Tur", "Tarih", "Bolge", "Sira", "Operator", "MusTipi", "Magaza", "GirYet",
                                       "GirCoc", "GirBeb", "Rehber", "UrunTurEntRec_Id", "UrunTurEntBaslik_Id", "TavTur",
                                       "TavBolge", "TavTarih", "TavGrup5", "TavGelisTarihi", "TavServisTarihi",
                                       "TavKatilanPax", "AnaUrun", "TurRezSira"})
                row.push_back({QString::fromLatin1(column), q.value(QString::fromLatin1(column))});
            savedVisits.push_back(row);
        }
    }
    return seconds;
}

void BM_ImportCodeControlSave(benchmark::State& state)
{
    double seconds = 0;
    int visits = 0;
    for (auto _ : state) {
        int saved = 0;
        double s = 0;
        try {
            s = runRoad(saved);
        } catch (const std::exception& e) {
            failed = true;
            state.SkipWithError(e.what());
            break;
        }
        state.SetIterationTime(s);
        seconds += s;
        visits += saved;
    }
    roadRate = seconds > 0 ? visits / seconds : 0;
    state.counters["visits"] = double(savedVisits.size());
    state.counters["visits_per_s"] = roadRate;
}

void BM_ShpMagOneTransaction(benchmark::State& state)
{
    double seconds = 0;
    int visits = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        core::TmDM dm({}, dir.path());
        import::EnsureImportTables(dm.qryTemp);   // the link columns of ShpMag
        db::Query insert(&dm.MSConnection);
        insert.setSql(import::saveSql::visitInsert(true));
        QElapsedTimer t;
        t.start();
        {
            db::Transaction transaction(dm.MSConnection);
            for (const db::ParamList& row : savedVisits) {
                for (const auto& p : row)
                    insert.setParam(p.first, p.second);
                insert.execute();
            }
            transaction.commit();
        }
        const double s = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(s);
        seconds += s;
        visits += int(savedVisits.size());
    }
    baselineRate = seconds > 0 ? visits / seconds : 0;
    state.counters["visits"] = double(savedVisits.size());
    state.counters["visits_per_s"] = baselineRate;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // "--short" is ours: small sizes and one iteration, so that CI runs it in seconds.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            sizes = {200, 4, 4, 12, 5, 1};
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    QApplication app(count, args.data());

    benchmark::RegisterBenchmark("import_codecontrol_save", BM_ImportCodeControlSave)
        ->Iterations(sizes.iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("shpmag_insert_one_transaction", BM_ShpMagOneTransaction)
        ->Iterations(sizes.iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&count, args.data());
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_import: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();

    std::printf("report lines %d, batch %d groups x %d visits: %zu store visits saved\n", sizes.reportLines,
                sizes.groups, sizes.visits, savedVisits.size());
    std::printf("import + code control + save: %.1f visits/s; baseline (same ShpMag rows, one transaction): "
                "%.1f rows/s; ratio %.4f\n",
                roadRate, baselineRate, baselineRate > 0 ? roadRate / baselineRate : 0.0);
    return !failed && roadRate > 0 && baselineRate > 0 ? 0 : 1;
}
