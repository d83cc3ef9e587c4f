// The save of a back-office batch on data with master data: the demo's stores with their contracts (foot-in fee
// bands, guarantees, no-sale receivers, pre-payment terms) copied to as many stores as a group visits, so that
// the recalculation of each saved group computes what it computes in use. Every run prepares the databases
// afresh, imports the batch, runs code control and writes the sales of its visits ahead (every third group has
// sales: turnover, a return, commission, and one sale in part on credit) untimed, then times the save alone:
//   - with the recalculation of the group after each store visit it inserts, as the program saves;
//   - without it: the save's own statements only (a host that does not recalculate).
// At 8 and at 50 store visits per group it prints the ratio of the two ways' whole times per visit on a
// smaller batch (the same visits are saved both ways) and the statements each of its store visits costs,
// counted in a run of its own; with a larger batch saved both
// ways as well (at 50 visits a group in the full form only), the ratio of the two ways' cost of one store
// visit more: the difference of the two batches' times over the visits the larger adds, free of the part
// of a save that does not grow with its batch. Each time is the fastest of its runs: on a loaded machine a
// save's CPU time falls in one of a few bands, up to twice as long as the fastest (the core it runs on shared
// with other programs' work), and which band a run falls in is chance; the fastest is the save's own cost.
// The times are the CPU time of the thread that saves (the save writes one transaction, whose commit does
// not wait for the disk in the embedded engine's mode), so that other programs on the machine do not count.
//
// --digest prints instead a digest of every money table after the program's save of the demo batch, of a
// generated batch and of a batch of the timed saves' kind, so that two builds can be compared row for row (time
// stamps of the audit columns left out).
//
// --profile runs one save with the recalculation of one group of 20 store visits and prints its time, for a
// profiler: valgrind --tool=callgrind --toggle-collect='import::ShopSave::run()' bench_save --profile;
// --profile=GxV saves G groups of V store visits instead (--profile=3x8 is the short run's smaller batch of 8
// visits a group), --plain without the recalculation, --no-sales a batch without sales (that of earlier
// builds' figures).
//
//   bench_save [--short] [--digest] [--profile[=GxV] [--plain] [--no-sales]]
#include "QuietRun.h"
#include "SaveRoadData.h"
#include "ThreadClock.h"
#include "core/MainDM.h"
#include "demo/DemoData.h"
#include "import/BatchImport.h"
#include "import/CodeControl.h"
#include "import/RecalcGroupCommissions.h"
#include "import/SaveErrorList.h"
#include "import/ShopSave.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/text/CLibraryNumbers.h"
#include "platform/text/CLibraryTimeZone.h"
#include "support/LogFolder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using savebench::BatchSize;
using benchclock::threadSeconds;

double fastest(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

int countRows(db::Connection& c, const QString& table)
{
    db::Query q(&c);
    q.setSql(QStringLiteral("select count(*) N from ") + table);
    q.open();
    return q.asInt(QStringLiteral("N"));
}

// An error of the save fails the run: the figures are of a clean save.
class FailingErrorList : public import::SaveErrorList {
public:
    void AddError(const QString& tur, const QString&, const QDateTime&, const QString&, const QString&,
                  const QString& aciklama) override
    {
        throw std::runtime_error(("save error in group " + tur + ": " + aciklama).toStdString());
    }
    bool HasErrors() const override { return false; }
    void showModal() override {}
};

class BenchSaveHost : public import::ShopSaveHost {
public:
    explicit BenchSaveHost(bool recalculate) : recalculate_(recalculate) {}
    void recalculateGroup(const import::GroupKey& key) override
    {
        if (recalculate_)
            import::recalculateGroup(key);
    }
    std::unique_ptr<import::SaveErrorList> newErrorList() override { return std::make_unique<FailingErrorList>(); }
    void clearReportFile() override {}
    void endProgram() override {}

private:
    bool recalculate_;
};

// How the sales of a batch's store visits are written before its save.
enum class Sales {
    None,
    Plain,       // turnover, a return and commission in every third group
    WithCredit,  // the same, one of each such group's sales in part on credit
};

// The demo folder in `dir` with the contract stores and the batch of `size`, imported and code-controlled in
// `form`: what the save starts from.
struct PreparedBatch {
    PreparedBatch(const QString& dir, const BatchSize& size, Sales sales)
    {
        savebench::prepareDemoWithContractStores(dir, size.visits);
        dm = std::make_unique<core::TmDM>(savebench::batchArguments(), dir);
        form = std::make_unique<import::TfrmTezmar>(*dm, savebench::batchArguments());
        if (!form->CommandLineMode)
            throw std::runtime_error("batch mode not reached");
        form->endProgram = [] {};
        savebench::writeBatch(*dm, size);
        savebench::mapBatchValues(*dm, size);
        form->btnImportFileClick();
        // The tour type the user chooses in the grid for every row.
        dm->MSConnection.execute(QStringLiteral("update xImport set ShpMusTipKodu = 'YAB' where PartNumber = :P"),
                                 {{QStringLiteral("P"), form->CurrentPartNumber}});
        form->CodeControlClick();
        if (sales != Sales::None)
            savebench::writeSalesAhead(*dm, size, sales == Sales::WithCredit);
    }

    void save(bool recalculate)
    {
        BenchSaveHost host(recalculate);
        import::ShopSave save({*dm, form->qryImport(), true, form->CurrentPartNumber, QString(), form->SectionId},
                              host);
        save.run();
    }

    std::unique_ptr<core::TmDM> dm;
    std::unique_ptr<import::TfrmTezmar> form;
};

// The save of a fresh batch of `size` whose visits have sales (some on credit), with or without the
// recalculation: its CPU seconds, or, with `statements`, the statements it ran (a monitor that would slow a
// timed save counts them).
double saveSeconds(const BatchSize& size, bool recalculate, long* statements = nullptr)
{
    QTemporaryDir dir;
    QuietRun quiet;
    PreparedBatch batch(dir.path(), size, Sales::WithCredit);
    if (statements) {
        *statements = 0;
        for (db::Connection* c : {&batch.dm->MSConnection, &batch.dm->TavlonDB})
            c->setMonitor([statements](const db::MonitorEvent& e) {
                if (e.kind == db::MonitorEvent::Statement)
                    ++*statements;
            });
    }
    const double start = threadSeconds();
    batch.save(recalculate);
    const double seconds = threadSeconds() - start;
    quiet.require("save");
    if (countRows(batch.dm->MSConnection, QStringLiteral("ShpMag")) != size.groups * size.visits)
        throw std::runtime_error("unexpected number of store visits saved");
    return seconds;
}

// At `visits` store visits per group, the saves of a batch of `fewer` groups, with and without the
// recalculation: their ratio of the whole times per visit and the statements per visit. With `more` groups
// (0: none), the saves of that larger batch as well: a save costs a part that does not grow with its batch
// (statements prepared, queries opened and caches filled on first use), which weighs on a small batch's time
// per visit, most of all without the recalculation; the difference of the two batches' times over the store
// visits the larger one adds is the cost of one more store visit, free of that part.
void printSaveFigures(int visits, int fewer, int more, int runs)
{
    const BatchSize small{fewer, visits}, large{more, visits};
    std::vector<double> withSmall, withoutSmall, withLarge, withoutLarge;
    // A save without the recalculation costs little beside its preparation, and the difference of its two
    // batches' times is small: it runs three times as often, for its fastest run to be a true one.
    const int plainRuns = 3;
    for (int run = 0; run < runs; ++run) {
        withSmall.push_back(saveSeconds(small, true));
        if (more > 0)
            withLarge.push_back(saveSeconds(large, true));
        for (int i = 0; i < plainRuns; ++i) {
            withoutSmall.push_back(saveSeconds(small, false));
            if (more > 0)
                withoutLarge.push_back(saveSeconds(large, false));
        }
    }
    long withStatements = 0, withoutStatements = 0;
    saveSeconds(small, true, &withStatements);
    saveSeconds(small, false, &withoutStatements);
    const int smallVisits = fewer * visits;
    const double with = fastest(withSmall), without = fastest(withoutSmall);
    std::printf("save of %d groups x %d store visits, stores with contracts: with the recalculation %.3f ms and "
                "%.1f statements per visit; without it %.3f ms and %.1f statements per visit\n",
                fewer, visits, 1e3 * with / smallVisits, double(withStatements) / smallVisits,
                1e3 * without / smallVisits, double(withoutStatements) / smallVisits);
    std::printf("ratio save_recalc_vs_plain_%d %.2f\n", visits, with / without);
    std::printf("ratio save_statements_per_visit_%d %.1f\n", visits, double(withStatements) / smallVisits);
    if (more > 0) {
        const int added = (more - fewer) * visits;
        const double withPerAdded = (fastest(withLarge) - with) / added;
        const double withoutPerAdded = (fastest(withoutLarge) - without) / added;
        std::printf("each store visit more (%d groups against %d): with the recalculation %.3f ms, without it "
                    "%.3f ms; the part of a save that does not grow with its batch: %.1f ms with, %.1f ms "
                    "without\n",
                    more, fewer, 1e3 * withPerAdded, 1e3 * withoutPerAdded,
                    1e3 * (with - smallVisits * withPerAdded), 1e3 * (without - smallVisits * withoutPerAdded));
        std::printf("ratio save_recalc_vs_plain_per_added_visit_%d %.2f\n", visits, withPerAdded / withoutPerAdded);
    }
    std::fflush(stdout);
}

// --digest -------------------------------------------------------------------------------------------------

// The money tables, each row as text (columns in the table's order, audit time stamps left out), the rows
// sorted so that the digest does not depend on the order the engine returns them in.
QByteArray tableDigest(db::Connection& c, const QString& table, int* rowCount)
{
    db::Query q(&c);
    q.setSql(QStringLiteral("select * from ") + table);
    q.open();
    QStringList rows;
    for (q.first(); !q.eof(); q.next()) {
        QStringList cells;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString name = q.fieldName(i);
            if (name.compare(QStringLiteral("CrtDate"), Qt::CaseInsensitive) == 0
                || name.compare(QStringLiteral("ChgDate"), Qt::CaseInsensitive) == 0)
                continue;
            const QVariant v = q.value(i);
            cells << name + QLatin1Char('=')
                         + (v.isNull() ? QStringLiteral("<null>")
                            : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODateWithMs)
                                                                  : v.toString());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    rows.sort();
    *rowCount = int(rows.size());
    return QCryptographicHash::hash(rows.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256).toHex();
}

void printDigest(const char* batchName, core::TmDM& dm)
{
    QCryptographicHash all(QCryptographicHash::Sha256);
    for (const char* table : {"ShpBas", "ShpMag", "ShpSat", "ShpSatKom", "ShpIadKom", "ShpSatKrdKom", "tahsilat",
                              "SatisYokKom", "OnOdeme"}) {
        int rows = 0;
        const QByteArray digest = tableDigest(dm.MSConnection, QString::fromLatin1(table), &rows);
        std::printf("digest %s %s %d rows %s\n", batchName, table, rows, digest.left(16).constData());
        all.addData(digest);
    }
    std::printf("digest %s all %s\n", batchName, all.result().toHex().constData());
}

// The demo batch as the user saves it: every row's tour type YAB, each back-office code its own
// cross-reference, the tour code's operator SUNW.
void digestOfDemoBatch()
{
    QTemporaryDir dir;
    QuietRun quiet;
    demo::prepareDemoFolder(dir.path());
    core::TmDM dm(savebench::batchArguments(), dir.path());
    import::TfrmTezmar form(dm, savebench::batchArguments());
    form.endProgram = [] {};
    form.btnImportFileClick();
    dm.MSConnection.execute(QStringLiteral("update xImport set ShpMusTipKodu = 'YAB' where PartNumber = :P"),
                            {{QStringLiteral("P"), form.CurrentPartNumber}});
    db::Query values(&dm.MSConnection);
    values.setSql(QStringLiteral("select distinct Bolge, Rehber, TurAdi, TurOp, Magaza from xImport"));
    values.open();
    QSet<QString> added;
    const auto add = [&](const QString& type, const QString& value, const QString& code) {
        if (added.contains(type + value))
            return;
        added << type + value;
        dm.MSConnection.execute(QStringLiteral("insert into xMatch ([Type], FileValue, SHPValue) values (:T, :F, :C)"),
                                {{QStringLiteral("T"), type}, {QStringLiteral("F"), value}, {QStringLiteral("C"), code}});
    };
    for (values.first(); !values.eof(); values.next()) {
        for (const char* column : {"Bolge", "Rehber", "TurAdi", "Magaza"})
            add(QString::fromLatin1(column), values.asString(QString::fromLatin1(column)),
                values.asString(QString::fromLatin1(column)));
        add(QStringLiteral("TurOp"), values.asString(QStringLiteral("TurOp")), QStringLiteral("SUNW"));
    }
    values.close();
    form.CodeControlClick();
    form.ShopKaydetBTNClick();
    quiet.require("demo batch save");
    if (countRows(dm.MSConnection, QStringLiteral("ShpMag")) == 0)
        throw std::runtime_error("the demo batch saved no store visit");
    printDigest("demo_batch", dm);
}

// A generated batch of many groups, some of whose visits have sales, through the program's own save (its host
// recalculates).
void digestOfGeneratedBatch(const char* batchName, const BatchSize& size, Sales sales)
{
    QTemporaryDir dir;
    QuietRun quiet;
    PreparedBatch batch(dir.path(), size, sales);
    batch.form->ShopKaydetBTNClick();
    quiet.require("generated batch save");
    if (countRows(batch.dm->MSConnection, QStringLiteral("ShpMag")) != size.groups * size.visits)
        throw std::runtime_error("unexpected number of store visits saved");
    printDigest(batchName, *batch.dm);
}

} // namespace

int main(int argc, char** argv)
{
    text::readTheLocalTimeZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool quick = false;
    bool digest = false;
    bool profile = false;
    bool plain = false;
    Sales profiledSales = Sales::WithCredit;
    BatchSize profiled{1, 20};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            quick = true;   // small batches, so that CI runs it in seconds
        else if (std::strcmp(argv[i], "--digest") == 0)
            digest = true;
        else if (std::strcmp(argv[i], "--profile") == 0)
            profile = true;
        else if (std::strcmp(argv[i], "--plain") == 0)
            plain = true;
        else if (std::strcmp(argv[i], "--no-sales") == 0)
            profiledSales = Sales::None;
        else if (std::sscanf(argv[i], "--profile=%dx%d", &profiled.groups, &profiled.visits) == 2)
            profile = profiled.groups > 0 && profiled.visits > 0;
    }
    QApplication app(argc, argv);
    text::useCNumbersInTheCLibrary();
    try {
        const testsupport::LogFolder logs;
        if (digest) {
            digestOfDemoBatch();
            digestOfGeneratedBatch("generated_batch", {30, 12}, Sales::Plain);
            // The timed saves' kind of batch, with sales on credit.
            digestOfGeneratedBatch("credit_batch", {24, 8}, Sales::WithCredit);
            return 0;
        }
        if (profile) {
            QTemporaryDir dir;
            QuietRun quiet;
            PreparedBatch batch(dir.path(), profiled, profiledSales);
            const double start = threadSeconds();
            batch.save(!plain);
            std::printf("save of %d group(s) x %d store visits %s the recalculation: %.1f ms\n", profiled.groups,
                        profiled.visits, plain ? "without" : "with", 1e3 * (threadSeconds() - start));
            quiet.require("save");
            return 0;
        }
        const int runs = 5;
        // The smaller batches are those of the whole-save ratios of earlier builds. The larger batch is large
        // enough that the small difference of the saves without the recalculation stands out of the noise
        // of their times; at 50 visits a group that would take too long for the short form.
        printSaveFigures(8, quick ? 3 : 12, quick ? 24 : 48, runs);
        printSaveFigures(50, quick ? 1 : 2, quick ? 0 : 8, runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_save: %s\n", e.what());
        return 1;
    }
    return 0;
}
