// The import's main road on a new embedded database, timed: a generated excursion report of R passenger
// lines goes through the report import, code control and the save in file mode, and a generated batch of
// G tour groups with V store visits each through the batch import, code control and the save in
// command-line mode. The rate is store visits saved per second of those steps. The baseline inserts the
// same ShpMag rows with the save's own statement in one transaction on the same engine; the ratio says how
// far the road is from that.
//
//   bench_import [--short] [Google Benchmark flags]
#include "ImportRoadData.h"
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

using namespace importbench;

Sizes sizes;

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

// Seconds spent in each step of the road over all runs, so that the rate can be read step by step.
struct StepTimes {
    double import = 0;
    double codeControl = 0;
    double save = 0;
};
StepTimes stepTimes;

// Times one step on the user-interface side: the time goes into `seconds` and into the step's total.
template <class F>
void timed(double& seconds, double& stepTotal, F&& step)
{
    QElapsedTimer t;
    t.start();
    step();
    const double s = double(t.nsecsElapsed()) / 1e9;
    seconds += s;
    stepTotal += s;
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
        if (!report.open(QIODevice::WriteOnly) || report.write(excursionReport(sizes)) < 0)
            throw std::runtime_error("report file not written");
        report.close();
        mapReportValues(dm, sizes);
        form.edtResFile->setText(report.fileName());
        timed(seconds, stepTimes.import, [&] { import::ImportReportFile(form); });
        timed(seconds, stepTimes.codeControl, [&] { import::btnCodeControlClick(form); });
        timed(seconds, stepTimes.save, [&] { form.ShopKaydetBTNClick(); });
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
        writeBatch(dm, sizes);
        mapBatchValues(dm, sizes);
        timed(seconds, stepTimes.import, [&] { import::ImportBackOfficeBatch(form); });
        // The tour type the user chooses in the grid for every row.
        dm.MSConnection.execute(QStringLiteral("update xImport set ShpMusTipKodu = 'YAB' where PartNumber = :P"),
                                {{QStringLiteral("P"), import::CurrentPartNumber}});
        timed(seconds, stepTimes.codeControl, [&] { import::btnCodeControlClick(form); });
        timed(seconds, stepTimes.save, [&] { form.ShopKaydetBTNClick(); });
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
    const double total = stepTimes.import + stepTimes.codeControl + stepTimes.save;
    if (total > 0)
        std::printf("share of the road's time: import %.0f%%, code control %.0f%%, save %.0f%%\n",
                    100 * stepTimes.import / total, 100 * stepTimes.codeControl / total, 100 * stepTimes.save / total);
    return !failed && roadRate > 0 && baselineRate > 0 ? 0 : 1;
}
