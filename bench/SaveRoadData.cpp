/*
 * Builds the save benchmark's data on the demo databases. Demo stores are cloned into contract
 * stores K001… by copying their rows. A back-office batch is written to TavlonDB, sales are
 * written ahead into ShpSat, and xMatch cross-references are added. writeBatch, writeSalesAhead
 * and mapBatchValues share kTours, kOperators and dayOfGroup through the index (g - 1) %
 * kTourCount, so a group's tour, operator and day agree everywhere. Batch visit v goes to store
 * contractStoreCode(v), so at least `visits` contract stores must already exist.
 */
#include "SaveRoadData.h"

#include "core/MainDM.h"
#include "demo/DemoData.h"
#include "platform/db/Query.h"

#include <QDate>

#include <algorithm>

namespace savebench {

namespace {

// The demo's tours; each tour's groups travel with one operator.
const char* const kTours[] = {"PAM", "KAP", "DEM", "ASP", "KOP"};
// Index t is the operator of kTours[t], and both arrays must keep the same length and order.
const char* const kOperators[] = {"SUNW", "NORD", "BRIT", "SUNW", "NORD"};
constexpr int kTourCount = 5;

// Five consecutive groups share a day. For example, groups 1–5 fall on the first day and group 7
// gives (7 - 1) / 5 = 1, the next day.
QDate dayOfGroup(int group)
{
    return QDate(2026, 5, 11).addDays((group - 1) / kTourCount);
}

// Copies the rows of `table` whose `storeColumn` is `from` as rows of the store `to`.
void copyStoreRows(db::Connection& c, const QString& table, const QString& storeColumn, const QString& from,
                   const QString& to)
{
    // When `from` has no rows, the loop below inserts nothing. Every column is listed by name, and
    // markers P0…Pn follow column order.
    db::Query rows(&c);
    rows.setSql(QStringLiteral("select * from %1 where %2 = :S").arg(table, storeColumn));
    rows.setParam(QStringLiteral("S"), from);
    rows.open();
    QStringList columns;
    for (int i = 0; i < rows.fieldCount(); ++i)
        columns << rows.fieldName(i);
    QStringList markers;
    for (int i = 0; i < columns.size(); ++i)
        markers << QStringLiteral(":P%1").arg(i);
    const QString insert = QStringLiteral("insert into %1 ([%2]) values (%3)")
                               .arg(table, columns.join(QStringLiteral("], [")), markers.join(QStringLiteral(", ")));
    for (rows.first(); !rows.eof(); rows.next()) {
        db::ParamList values;
        for (int i = 0; i < columns.size(); ++i) {
            // Only the store column is replaced by `to`. Every other value is copied unchanged.
            const bool store = columns[i].compare(storeColumn, Qt::CaseInsensitive) == 0;
            values.push_back({QStringLiteral("P%1").arg(i), store ? QVariant(to) : rows.value(columns[i])});
        }
        c.execute(insert, values);
    }
}

} // namespace

QStringList batchArguments()
{
    return {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"), QStringLiteral("(embedded)"),
            QStringLiteral("TAVLON"), QStringLiteral("0"), QString(), QString(), QStringLiteral("(embedded)"),
            QStringLiteral("ZEVA_SHOP"), QStringLiteral("1001")};
}

QString contractStoreCode(int store)
{
    // The width of 3 is a minimum: 1 gives K001 and 12 gives K012, while 1000 gives K1000.
    return QStringLiteral("K%1").arg(store, 3, 10, QLatin1Char('0'));
}

void prepareDemoWithContractStores(const QString& dir, int contractStores)
{
    demo::prepareDemoFolder(dir);
    // The TmDM opens the prepared folder's databases and is destroyed when this function returns.
    core::TmDM dm({}, dir);
    addContractStores(dm, contractStores);
}

void addContractStores(core::TmDM& dm, int count)
{
    db::Connection& c = dm.MSConnection;
    for (int s = 1; s <= count; ++s) {
        // Demo stores are reused in turn: s = 8 maps to M001 and s = 9 to M002.
        const QString demoStore = QStringLiteral("M%1").arg((s - 1) % 7 + 1, 3, 10, QLatin1Char('0'));
        const QString store = contractStoreCode(s);
        // The store's own row is copied first, then its rows in each contract table, which all key
        // the store by the Magaza column.
        copyStoreRows(c, QStringLiteral("Magaza"), QStringLiteral("Kodu"), demoStore, store);
        for (const char* table : {"MagKont", "MagKontMal", "MagKontKom", "MagKontAyBasti", "SatisYok", "OnOdeKesTar"})
            copyStoreRows(c, QString::fromLatin1(table), QStringLiteral("Magaza"), demoStore, store);
    }
}

void writeBatch(core::TmDM& dm, const BatchSize& size)
{
    db::Connection& c = dm.TavlonDB;
    // Both tables are emptied first so that only the generated batch remains.
    c.execute(QStringLiteral("delete from UrunTurEntg"));
    c.execute(QStringLiteral("delete from ShopEnt"));
    // RecID runs across all groups, so 10 groups × 8 visits give IDs 1 to 80.
    int recId = 1;
    for (int g = 1; g <= size.groups; ++g) {
        c.execute(QStringLiteral("insert into ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) "
                                 "values (1001, :H, 'ANA1', :H)"),
                  {{QStringLiteral("H"), g}});
        const QDate day = dayOfGroup(g);
        for (int v = 1; v <= size.visits; ++v) {
            // pax ranges from 3 to 36. For example, g = 1 and v = 1 give 3 + 12 % 34 = 15.
            const int pax = 3 + (g * 7 + v * 5) % 34;
            c.execute(QStringLiteral("insert into UrunTurEntg (RecID, GelisTarihi, Grup5, Tur, Bolge, TurCikisTarih, "
                                     "Gun, Pax, Magaza, EntBaslikId, KatilanPax) "
                                     "values (:R, :D, 'R002', :T, 'ALN', :D, 1, :P, :M, :H, :P)"),
                      {{QStringLiteral("R"), recId++},
                       {QStringLiteral("D"), day},
                       {QStringLiteral("T"), QString::fromLatin1(kTours[(g - 1) % kTourCount])},
                       {QStringLiteral("P"), pax},
                       {QStringLiteral("M"), contractStoreCode(v)},
                       {QStringLiteral("H"), g}});
        }
    }
}

void writeSalesAhead(core::TmDM& dm, const BatchSize& size, bool credit)
{
    const char* const goods[] = {"HALI", "DERI", "ALTIN"};
    // Sales are written for groups 3, 6, 9 and so on, for at most three visits, which keeps
    // goods[v - 1] in range.
    for (int g = 3; g <= size.groups; g += 3) {
        for (int v = 1; v <= std::min(3, size.visits); ++v) {
            const QDateTime day = dayOfGroup(g).startOfDay();
            // For g = 3 and v = 2 with credit: turnover 303, a return of 40, commission 25, credit
            // 103 EUR due 20 days after the group's day.
            const bool onCredit = credit && v == 2;
            dm.MSConnection.execute(
                QStringLiteral("insert into ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza, "
                               "Rehber, MalGrup, CiroTut, CiroDov, CiroiadeTut, KomTut, KomDov, ManuelKomisyon, "
                               "KrdTut, KrdDov, KrdTarih) "
                               "values (:T, :D, 'ALN', :O, 'YAB', :V, :V, :M, 'R002', :G, :C, 'EUR', :I, :K, 'EUR', "
                               "'N', :KT, :KD, :KA)"),
                {{QStringLiteral("T"), QString::fromLatin1(kTours[(g - 1) % kTourCount])},
                 {QStringLiteral("D"), day},
                 {QStringLiteral("O"), QString::fromLatin1(kOperators[(g - 1) % kTourCount])},
                 {QStringLiteral("V"), v},
                 {QStringLiteral("M"), contractStoreCode(v)},
                 {QStringLiteral("G"), QString::fromLatin1(goods[v - 1])},
                 {QStringLiteral("C"), 150.0 * v + g},
                 {QStringLiteral("I"), v == 2 ? 40.0 : 0.0},
                 {QStringLiteral("K"), 12.5 * v},
                 {QStringLiteral("KT"), onCredit ? QVariant(100.0 + g) : QVariant()},
                 {QStringLiteral("KD"), onCredit ? QVariant(QStringLiteral("EUR")) : QVariant()},
                 {QStringLiteral("KA"), onCredit ? QVariant(day.addDays(20)) : QVariant()}});
        }
    }
}

void addCrossReference(core::TmDM& dm, const QString& type, const QString& fileValue, const QString& code)
{
    // Rows are inserted without a duplicate check, so calling this twice adds two rows.
    dm.MSConnection.execute(QStringLiteral("insert into xMatch ([Type], FileValue, SHPValue) values (:T, :F, :C)"),
                            {{QStringLiteral("T"), type}, {QStringLiteral("F"), fileValue}, {QStringLiteral("C"), code}});
}

void mapBatchValues(core::TmDM& dm, const BatchSize& size)
{
    // Region and guide map to themselves. TurOp is keyed by the tour name, giving that tour's
    // operator.
    addCrossReference(dm, QStringLiteral("Bolge"), QStringLiteral("ALN"), QStringLiteral("ALN"));
    addCrossReference(dm, QStringLiteral("Rehber"), QStringLiteral("R002"), QStringLiteral("R002"));
    for (int t = 0; t < kTourCount; ++t) {
        const QString tour = QString::fromLatin1(kTours[t]);
        addCrossReference(dm, QStringLiteral("TurAdi"), tour, tour);
        addCrossReference(dm, QStringLiteral("TurOp"), tour, QString::fromLatin1(kOperators[t]));
    }
    // Only stores 1 to `visits` are mapped, matching the stores writeBatch uses.
    for (int v = 1; v <= size.visits; ++v)
        addCrossReference(dm, QStringLiteral("Magaza"), contractStoreCode(v), contractStoreCode(v));
}

} // namespace savebench
