// Per statement kind, the time of one statement through the data-access layer (Query on a Connection, as
// the import's code runs it) beside the same statement through raw SQLite (one prepared statement reused),
// and their ratio. The two run on two database files made alike by the program, each round inside a
// transaction of each (begun and committed untimed). A round runs in turns of a few dozen statements: in
// each turn the layer runs its statements and raw SQLite the same ones, the side that goes first alternating
// from turn to turn, so that both sides meet the same moments of a loaded machine; the ratio is the median of
// the turns' ratios, the times per statement the medians of the rounds' totals. The times are the CPU time of
// the thread that runs the statements (the commit that would wait for the disk is not timed), so that other
// programs on a loaded machine do not count.
//
//   bench_statements [--short]
//
// The short form (CI's) runs smaller rounds, but fifteen of them.
#include "RawSqlite.h"
#include "ThreadClock.h"
#include "core/MainDM.h"
#include "import/CodeControl.h"
#include "import/ImportTables.h"
#include "import/ShopSaveQueries.h"
#include "platform/db/Query.h"
#include "platform/db/tsql/Tsql.h"
#include "platform/text/CLibraryNumbers.h"
#include "platform/text/CLibraryTimeZone.h"
#include "support/LogFolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using rawbench::RawDatabase;
using rawbench::RawStatement;
using rawbench::RawValue;
using benchclock::threadSeconds;

struct Sizes {
    int rounds = 7;
    int inserts = 2000;   // per round
    int counts = 2000;    // per round
    int parts = 40;       // code-control updates per round
    int partRows = 50;    // xImport rows per part
};
Sizes sizes;

const QDate kDay(2026, 5, 10);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// The store visit `i` of round `round`, as the save inserts it in command-line mode.
db::ParamList visitRow(int round, int i)
{
    const import::GroupKey key{QStringLiteral("T%1").arg(i / 8), kDay.addDays(round).startOfDay(), QStringLiteral("ANT"),
                               QStringLiteral("OP%1").arg(i % 3), QStringLiteral("YAB")};
    db::ParamList row = import::groupKeyParams(key);
    const QDateTime day = key.tarih;
    row += db::ParamList{{QStringLiteral("Sira"), i % 8 + 1},
                         {QStringLiteral("Magaza"), QStringLiteral("M%1").arg(i % 8)},
                         {QStringLiteral("Rehber"), QStringLiteral("RA")},
                         {QStringLiteral("GirYet"), 10},
                         {QStringLiteral("GirCoc"), 0},
                         {QStringLiteral("GirBeb"), 0},
                         {QStringLiteral("UrunTurEntRec_Id"), round * 100000 + i},
                         {QStringLiteral("UrunTurEntBaslik_Id"), i / 8},
                         {QStringLiteral("TavTur"), key.tur},
                         {QStringLiteral("TavBolge"), key.bolge},
                         {QStringLiteral("TavTarih"), day},
                         {QStringLiteral("TavGrup5"), QStringLiteral("RA")},
                         {QStringLiteral("TavGelisTarihi"), day},
                         {QStringLiteral("TavServisTarihi"), day},
                         {QStringLiteral("TavKatilanPax"), 9},
                         {QStringLiteral("AnaUrun"), QStringLiteral("ANA1")},
                         {QStringLiteral("TurRezSira"), QVariant()}};
    return row;
}

// The parameters of the save's visit test (CountGroupRows on ShpMag with the tour line, guide, store and service
// date).
db::ParamList visitCountParams(int round, int i)
{
    db::ParamList row = visitRow(round, i);
    db::ParamList out(row.begin(), row.begin() + 5);
    out += db::ParamList{{QStringLiteral("UrunTurEntRec_Id"), round * 100000 + i},
                         {QStringLiteral("Rehber"), QStringLiteral("RA")},
                         {QStringLiteral("Magaza"), QStringLiteral("M%1").arg(i % 8)}};
    out += import::serviceDayParams(kDay.addDays(round));
    return out;
}

import::GroupKey keyOf(const db::ParamList& row)
{
    return {row[0].second.toString(), row[1].second.toDateTime(), row[2].second.toString(), row[3].second.toString(),
            row[4].second.toString()};
}

// What the save gives CountGroupRows for one visit test: the group's key and the extra condition's values.
struct VisitCount {
    import::GroupKey key;
    db::ParamList extra;
};

// The xImport rows of every part and their cross-references, written before the timing.
void writeImportRows(db::Connection& c)
{
    db::Transaction t(c);
    const QStringList kinds = {QStringLiteral("Bolge"), QStringLiteral("Rehber"), QStringLiteral("TurAdi"),
                               QStringLiteral("TurOp"), QStringLiteral("Magaza")};
    for (int v = 0; v < sizes.partRows; ++v)
        for (const QString& kind : kinds)
            c.execute(QStringLiteral("insert into xMatch (Type, FileValue, SHPValue) values (:T, :F, :C)"),
                      {{QStringLiteral("T"), kind}, {QStringLiteral("F"), QStringLiteral("V%1").arg(v)},
                       {QStringLiteral("C"), QStringLiteral("C%1").arg(v)}});
    for (int p = 1; p <= sizes.parts; ++p)
        for (int v = 0; v < sizes.partRows; ++v)
            c.execute(QStringLiteral("insert into xImport (PartNumber, Bolge, Rehber, TurAdi, TurOp, Magaza, SendShop) "
                                     "values (:P, :V, :V, :V, :V, :V, 'N')"),
                      {{QStringLiteral("P"), p}, {QStringLiteral("V"), QStringLiteral("V%1").arg(v)}});
    t.commit();
}

// One statement kind: `layer` and `raw` each run the statements [from, to) of the `count` of round `round`,
// `perTurn` of them in a turn.
struct Kind {
    const char* name;
    const char* ratioName;   // of its `ratio NAME VALUE` line; null: none
    int count;
    int perTurn;
    std::function<void(int round, int from, int to)> layer;
    std::function<void(int round, int from, int to)> raw;
    std::vector<double> layerSeconds, rawSeconds;   // per round
    std::vector<double> ratios;                     // per turn
};

// A few dozen statements: long enough that reading the clock weighs nothing, short enough that the two sides
// of a turn run under the same load.
constexpr int kStatementsPerTurn = 50;

double timed(const std::function<void(int, int, int)>& run, int round, int from, int to)
{
    const double start = threadSeconds();
    run(round, from, to);
    return threadSeconds() - start;
}

int runBenchmark()
{
    QTemporaryDir layerDir, rawDir;
    QString rawPath;
    {
        // The raw side's file, made by the program as the layer's is.
        core::TmDM made({}, rawDir.path());
        import::EnsureImportTables(made.qryTemp);
        writeImportRows(made.MSConnection);
        rawPath = made.MSConnection.settings().embeddedFilePath();
    }
    core::TmDM dm({}, layerDir.path());
    import::EnsureImportTables(dm.qryTemp);
    writeImportRows(dm.MSConnection);
    db::Connection& shop = dm.MSConnection;

    RawDatabase raw(rawPath);
    RawStatement rawInsert(raw, rawbench::translatedStatement(import::saveSql::visitInsert(true)));
    const QString countSql = QStringLiteral("Select Count(*) SAY from ShpMag where Tur=:Tur and Tarih=:Tarih and "
                                            "Bolge=:Bolge and Operator=:Operator and MusTipi=:MusTipi ")
                             + import::saveSql::visitExtra(true);
    RawStatement rawCount(raw, rawbench::translatedStatement(countSql));
    std::vector<std::unique_ptr<RawStatement>> rawUpdates;
    {
        tsql::Translator translator;
        for (const tsql::Step& step : translator.translate(import::codeControlBatch())->steps())
            if (step.kind == tsql::Step::Kind::Exec)
                rawUpdates.push_back(std::make_unique<RawStatement>(raw, step.sql));
    }

    // Every row of every round is built before the timing: the layer is given its parameter lists (and for
    // the visit test the group key and extra values the save has at hand), raw SQLite the values converted
    // to what it binds.
    std::vector<std::vector<db::ParamList>> visits(size_t(sizes.rounds));
    std::vector<std::vector<VisitCount>> counts(size_t(sizes.rounds));
    std::vector<std::vector<std::vector<RawValue>>> rawVisits(size_t(sizes.rounds)), rawCounts(size_t(sizes.rounds));
    for (int round = 0; round < sizes.rounds; ++round) {
        for (int i = 0; i < sizes.inserts; ++i) {
            visits[size_t(round)].push_back(visitRow(round, i));
            rawVisits[size_t(round)].push_back(rawInsert.valuesOf(visits[size_t(round)].back()));
        }
        for (int i = 0; i < sizes.counts; ++i) {
            const db::ParamList p = visitCountParams(round, i % sizes.inserts);
            counts[size_t(round)].push_back({keyOf(p), p.mid(5)});
            rawCounts[size_t(round)].push_back(rawCount.valuesOf(p));
        }
    }
    std::vector<std::vector<RawValue>> rawParts;
    for (int p = 1; p <= sizes.parts; ++p)
        rawParts.push_back(rawUpdates.front()->valuesOf({{QStringLiteral("prm"), p}}));

    db::Query insert(&shop);
    db::Query scratch(&shop);
    std::vector<Kind> kinds;
    kinds.push_back({"ShpMag insert (the save's)", "insert_vs_raw", sizes.inserts, kStatementsPerTurn,
                     [&](int round, int from, int to) {
                         for (int i = from; i < to; ++i) {
                             insert.setSql(import::saveSql::visitInsert(true));
                             for (const auto& p : visits[size_t(round)][size_t(i)])
                                 insert.setParam(p.first, p.second);
                             insert.execute();
                         }
                     },
                     [&](int round, int from, int to) {
                         for (int i = from; i < to; ++i)
                             rawInsert.run(rawVisits[size_t(round)][size_t(i)]);
                     },
                     {}, {}, {}});
    kinds.push_back({"CountGroupRows (visit test)", "select_vs_raw", sizes.counts, kStatementsPerTurn,
                     [&](int round, int from, int to) {
                         for (int i = from; i < to; ++i) {
                             const VisitCount& c = counts[size_t(round)][size_t(i)];
                             if (import::CountGroupRows(scratch, c.key, QStringLiteral("ShpMag"),
                                                        import::saveSql::visitExtra(true), c.extra) != 1)
                                 throw std::runtime_error("visit not found through the layer");
                         }
                     },
                     [&](int round, int from, int to) {
                         for (int i = from; i < to; ++i)
                             if (rawCount.run(rawCounts[size_t(round)][size_t(i)]) != 1)
                                 throw std::runtime_error("visit not found through raw SQLite");
                     },
                     {}, {}, {}});
    // A part's five updates are some milliseconds of work: one part a turn.
    kinds.push_back({"code-control update (5 kinds)", "code_control_update_vs_raw", sizes.parts, 1,
                     [&](int, int from, int to) {
                         for (int p = from; p < to; ++p)
                             import::fillCodes(scratch, p + 1);
                     },
                     [&](int, int from, int to) {
                         for (int p = from; p < to; ++p)
                             for (const auto& update : rawUpdates)
                                 update->run(rawParts[size_t(p)]);
                     },
                     {}, {}, {}});

    for (int round = 0; round < sizes.rounds; ++round) {
        for (Kind& k : kinds) {
            // Each side in a transaction of its own, on its own file: both stay open through the round.
            shop.beginTransaction();
            raw.exec("BEGIN IMMEDIATE");
            double l = 0, r = 0;
            for (int from = 0, turn = 0; from < k.count; from += k.perTurn, ++turn) {
                const int to = std::min(k.count, from + k.perTurn);
                // The side that goes first alternates, so that neither gains from following the other.
                double lt = 0, rt = 0;
                if ((round + turn) % 2 == 0) {
                    lt = timed(k.layer, round, from, to);
                    rt = timed(k.raw, round, from, to);
                } else {
                    rt = timed(k.raw, round, from, to);
                    lt = timed(k.layer, round, from, to);
                }
                l += lt;
                r += rt;
                k.ratios.push_back(rt > 0 ? lt / rt : 0);
            }
            shop.commit();
            raw.exec("COMMIT");
            k.layerSeconds.push_back(l);
            k.rawSeconds.push_back(r);
        }
    }

    std::printf("%-32s %12s %12s %8s   (medians of %d rounds; the ratio: of their turns)\n", "statement",
                "layer us", "raw us", "ratio", sizes.rounds);
    for (const Kind& k : kinds)
        std::printf("%-32s %12.2f %12.2f %8.2f\n", k.name, 1e6 * median(k.layerSeconds) / k.count,
                    1e6 * median(k.rawSeconds) / k.count, median(k.ratios));
    for (const Kind& k : kinds)
        if (k.ratioName)
            std::printf("ratio %s %.2f\n", k.ratioName, median(k.ratios));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    text::readTheLocalTimeZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            sizes = {15, 1000, 1000, 10, 20};
    }
    QApplication app(argc, argv);
    text::useCNumbersInTheCLibrary();
    try {
        const testsupport::LogFolder logs;
        return runBenchmark();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_statements: %s\n", e.what());
        return 1;
    }
}
