// Rows written through the data module's datasets: each finds the row it read, never a row of another group.
#include "TourDbFixture.h"
#include "tour/dm/TurRezDM.h"

#include "platform/db/Query.h"

using tour::TDMtr;

namespace tourtest {
namespace {

// Fixture for writes through the data module m. scalar() and openGroupA() read and set up rows,
// and every check reads the database directly on the fixture's own connection dm.MSConnection, not
// through m.
class TurRezDMWrite : public TourDb {
protected:
    // The first value of a statement's first row.
    QVariant scalar(const QString& sql, const QDateTime& day = kDayA)
    {
        // The statement is opened on dm's connection, separate from the module under test, so the
        // value read is what was stored rather than what m still holds.
        db::Query q(&dm.MSConnection);
        q.setSql(sql);
        // :D is bound only when the statement declares it, so statements without that parameter
        // run unchanged. The day defaults to kDayA, group A's date.
        if (q.paramNames().contains(QStringLiteral("D")))
            q.setParam(QStringLiteral("D"), day);
        q.open();
        // An empty result gives a null QVariant, so toInt() yields 0 and isNull() holds for a
        // missing row.
        return q.isEmpty() ? QVariant() : q.value(0);
    }

    void openGroupA(TDMtr& m)
    {
        // The header query is narrowed to the KAP group of kDayA, so the tests work on group A
        // while group B stays in the database as the row that must not change.
        m.ShpBas.setSql(QStringLiteral("Select * From ShpBas Where Tur='KAP' and Tarih=:Tarih"));
        m.ShpBas.setParam(QStringLiteral("Tarih"), kDayA);
        // ShpBas is opened first, before the visit, sale and commission datasets whose rows the
        // tests expect to belong to its current group.
        for (db::DataSet* d : {&m.ShpBas, &m.ShpMag, &m.ShpSat, &m.ShpSatKom, &m.ShpIadKom, &m.ShpSatKrdKom})
            d->open();
    }
};

// Group A's header is updated. Group B's Yet, seeded as 9, is read afterwards to show that the
// update reached only the row it was read from.
TEST_F(TurRezDMWrite, GroupIsUpdatedByTheKeyItWasReadWith)
{
    TDMtr m(host, &errors);
    openGroupA(m);
    m.ShpBas.edit();
    m.ShpBas.field(QStringLiteral("Yet")).setAsInteger(30);
    m.ShpBas.field(QStringLiteral("Kilit")).setAsString(QStringLiteral("Y"));
    // The post writes Yet 30 and Kilit Y. Both are read back by date, so a write to the wrong key
    // would show up as an unchanged value.
    m.ShpBas.post();
    EXPECT_EQ(scalar(QStringLiteral("select Yet from ShpBas where Tarih = :D")).toInt(), 30);
    EXPECT_EQ(scalar(QStringLiteral("select Kilit from ShpBas where Tarih = :D")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(scalar(QStringLiteral("select Yet from ShpBas where Tarih = :D"), kDayB).toInt(), 9)
        << "the other group is left alone";
}

TEST_F(TurRezDMWrite, NewGroupIsInsertedWithItsOwnStatement)
{
    TDMtr m(host, &errors);
    m.ShpBas.edit();   // on the empty design-time result an edit starts a new row
    // Stops the test if edit did not start an insert, so the field writes below cannot land on
    // some existing row.
    ASSERT_EQ(m.ShpBas.state(), db::DataSetState::Insert);
    m.ShpBas.field(QStringLiteral("Tur")).setAsString(QStringLiteral("KAP"));
    // The date is two days after kDayA. The check below reads it back with kDayA.addDays(2).
    m.ShpBas.field(QStringLiteral("Tarih")).setAsDateTime(kDayA.addDays(1 + 1));
    m.ShpBas.field(QStringLiteral("Bolge")).setAsString(QStringLiteral("SID"));
    m.ShpBas.field(QStringLiteral("Operator")).setAsString(QStringLiteral("SUN"));
    m.ShpBas.field(QStringLiteral("MusTipi")).setAsString(QStringLiteral("YAB"));
    m.ShpBas.field(QStringLiteral("Yet")).setAsInteger(5);   // a group is written with its pax
    m.ShpBas.field(QStringLiteral("Mukerrer")).setAsInteger(1);
    m.ShpBas.post();
    // The row is found by Bolge SID together with its date, which picks out the inserted group and
    // no seeded one.
    EXPECT_EQ(scalar(QStringLiteral("select Mukerrer from ShpBas where Bolge = 'SID' and Tarih = :D"),
                     kDayA.addDays(2))
                  .toInt(),
              1);
}

// Covers both write paths of ShpMag: an update located by the visit's ID, and an insert whose
// server identity must reach the dataset.
TEST_F(TurRezDMWrite, VisitIsUpdatedByItsIdentityAndANewVisitGetsOne)
{
    // A visit is written with a listed guide and its store's contract.
    dm.MSConnection.execute(QStringLiteral("INSERT INTO Rehber (Kodu, Adi) VALUES ('R02', 'Ayşe Demir')"));
    // A contract row for M02 and M03 over kDayA alone, one for each store the test writes: visit
    // 2's store and the new visit's store.
    for (const char* store : {"M02", "M03"})
        dm.MSConnection.execute(QStringLiteral("INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, RecNo) "
                                               "VALUES (:M, '2026', :B, :E, 1)"),
                                {{QStringLiteral("M"), QString::fromLatin1(store)},
                                 {QStringLiteral("B"), kDayA},
                                 {QStringLiteral("E"), kDayA}});
    TDMtr m(host, &errors);
    openGroupA(m);
    // next() moves from visit 1 to visit 2, so the update has to reach a row that is not the
    // group's first.
    m.ShpMag.next();
    const int id = m.ShpMag.field(QStringLiteral("ID")).asInteger();
    m.ShpMag.edit();
    m.ShpMag.field(QStringLiteral("Aciklama")).setAsString(QStringLiteral("ikinci mağaza"));
    m.ShpMag.post();
    EXPECT_EQ(scalar(QStringLiteral("select Aciklama from ShpMag where ID = %1").arg(id)).toString(),
              QStringLiteral("ikinci mağaza"));
    // Visit 1 keeps a null Aciklama, which shows that the update changed one row.
    EXPECT_TRUE(scalar(QStringLiteral("select Aciklama from ShpMag where Sira = 1 and Tarih = :D")).isNull());

    m.ShpMag.append();
    for (const char* k : {"Tur", "Bolge", "Operator", "MusTipi"})
        m.ShpMag.field(QString::fromLatin1(k)).setValue(m.ShpBas.field(QString::fromLatin1(k)).value());
    m.ShpMag.field(QStringLiteral("Tarih")).setAsDateTime(kDayA);
    // Sira 3 follows the seeded visits 1 and 2.
    m.ShpMag.field(QStringLiteral("Sira")).setAsInteger(3);
    m.ShpMag.field(QStringLiteral("Magaza")).setAsString(QStringLiteral("M03"));
    m.ShpMag.field(QStringLiteral("GirYet")).setAsInteger(4);   // a new visit counts its foot-in fee and guarantee
    m.ShpMag.post();
    // The new ID must exceed visit 2's, so a value that was never read back, or a stale one, fails
    // the check.
    EXPECT_GT(m.ShpMag.field(QStringLiteral("ID")).asInteger(), id) << "the identity is read back";
    // The sales follow the current visit. After the post that is the new visit, which has none.
    EXPECT_TRUE(m.ShpSat.isEmpty()) << "the new visit has no sales";
}

// Group B also has a commission row numbered 1. An update or delete keyed by Sira alone would
// reach it, and the SOFOR check below would fail.
TEST_F(TurRezDMWrite, CommissionRowsAreFoundByGroupKeyAndNumber)
{
    TDMtr m(host, &errors);
    openGroupA(m);
    // Sale 1 of group A: rows 1 (ACENTA) and 2 (REHBER); group B also has a row 1.
    ASSERT_TRUE(m.ShpSatKom.locate(QStringLiteral("Sira"), 1));
    m.ShpSatKom.edit();
    m.ShpSatKom.field(QStringLiteral("HakKomTut")).setAsFloat(75.5);
    m.ShpSatKom.post();
    m.ShpSatKom.remove();   // row 1 again: the current row after the post
    // Group A keeps two rows after row 1 of sale 1 is deleted.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ShpSatKom where Tarih = :D")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select KomAlan from ShpSatKom where Sira = 1 and Tarih = :D"), kDayB).toString(),
              QStringLiteral("SOFOR"))
        << "the other group's row of the same number stays";

    m.ShpSatKom.append();
    // The key columns come from the current sale, sale 1. ShpSira 1 ties the row to that sale.
    for (const char* k : {"Tur", "Tarih", "Bolge", "Operator", "MusTipi"})
        m.ShpSatKom.field(QString::fromLatin1(k)).setValue(m.ShpSat.field(QString::fromLatin1(k)).value());
    m.ShpSatKom.field(QStringLiteral("ShpSira")).setAsInteger(1);
    m.ShpSatKom.field(QStringLiteral("Sira")).setAsInteger(4);
    m.ShpSatKom.field(QStringLiteral("KomAlan")).setAsString(QStringLiteral("SOFOR"));
    m.ShpSatKom.post();
    // Re-reads the table. Sale 1 had rows 1 and 2; row 1 was deleted and row 4 added, so 2 rows
    // remain.
    m.ShpSatKom.refresh();
    EXPECT_EQ(m.ShpSatKom.recordCount(), 2);
    EXPECT_TRUE(m.ShpSatKom.locate(QStringLiteral("Sira"), 4));
    // Row 2's HakKomTut is still 0.0: the earlier edit went to row 1 only.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select HakKomTut from ShpSatKom where Sira = 2 and Tarih = :D")).toDouble(),
                     0.0)
        << "the edit changed row 1 only";
}

// The row is inserted through SatKrdKom and checked through ShpSatKrdKom, a different dataset,
// which must be refreshed to see it.
TEST_F(TurRezDMWrite, CreditCommissionIsWrittenThroughItsInsertStatement)
{
    TDMtr m(host, &errors);
    openGroupA(m);
    // openGroupA does not open SatKrdKom, so it is opened here before the append.
    m.SatKrdKom.open();
    m.SatKrdKom.append();
    for (const char* k : {"Tur", "Tarih", "Bolge", "Operator", "MusTipi"})
        m.SatKrdKom.field(QString::fromLatin1(k)).setValue(m.ShpSat.field(QString::fromLatin1(k)).value());
    m.SatKrdKom.field(QStringLiteral("ShpSira")).setAsInteger(1);
    m.SatKrdKom.field(QStringLiteral("KomAlan")).setAsString(QStringLiteral("REHBER"));
    m.SatKrdKom.field(QStringLiteral("ThsTarih")).setAsDateTime(kDayB);
    m.SatKrdKom.post();
    m.ShpSatKrdKom.refresh();
    // The new row joins the single row that ShpSatKrdKom read for sale 1 before the insert.
    EXPECT_EQ(m.ShpSatKrdKom.recordCount(), 2);
}

TEST_F(TurRezDMWrite, PrePaymentAndNoSaleRowsAreFoundByTheirVisit)
{
    TDMtr m(host, &errors);
    openGroupA(m);
    // Neither dataset is opened by openGroupA.
    m.SatisYokKom.open();
    m.OnOdeme.open();
    // Visit 1 (M01, R01) and its first sale.
    for (db::DataSet* d : {static_cast<db::DataSet*>(&m.SatisYokKom), static_cast<db::DataSet*>(&m.OnOdeme)}) {
        // Both rows copy the group key, store and guide from visit 1, the current visit, so each
        // is bound to that visit.
        d->append();
        for (const char* k : {"Tur", "Tarih", "Bolge", "Operator", "MusTipi", "Magaza", "Rehber"})
            d->field(QString::fromLatin1(k)).setValue(m.ShpMag.field(QString::fromLatin1(k)).value());
        // KomAlan is set only on the no-sale share row.
        if (d == &m.SatisYokKom)
            d->field(QStringLiteral("KomAlan")).setAsString(QStringLiteral("ACENTA"));
        d->post();
    }
    m.SatisYokKom.refresh();
    m.OnOdeme.refresh();
    // After the refresh each dataset holds the one row just appended for visit 1.
    ASSERT_EQ(m.SatisYokKom.recordCount(), 1);
    ASSERT_EQ(m.OnOdeme.recordCount(), 1);
    m.OnOdeme.edit();
    m.OnOdeme.field(QStringLiteral("OnOdeTut")).setAsFloat(12.5);
    m.OnOdeme.post();
    // The update is located by the row that was read: only the M01 row carries 12.5.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select OnOdeTut from OnOdeme where Magaza = 'M01'")).toDouble(), 12.5);
    m.SatisYokKom.remove();
    // The count covers the whole table, so 0 shows that the delete removed the one row and no
    // other.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from SatisYokKom")).toInt(), 0);

    m.ShpMag.next();   // visit 2 (M02, R02)
    // Both datasets follow the current visit. Visit 2 has no rows in either.
    EXPECT_TRUE(m.SatisYokKom.isEmpty());
    EXPECT_TRUE(m.OnOdeme.isEmpty());
}

TEST_F(TurRezDMWrite, CollectionRowGetsItsIdentity)
{
    TDMtr m(host, &errors);
    // qryTahsilat is opened without any group, so the row stands alone.
    m.qryTahsilat.open();
    m.qryTahsilat.append();
    m.qryTahsilat.field(QStringLiteral("KodTuru")).setAsString(QStringLiteral("M"));
    m.qryTahsilat.field(QStringLiteral("Tur")).setAsString(QStringLiteral("KAPADOKY"));
    m.qryTahsilat.post();
    // The ID is filled in after the post, so the server identity was read back into the dataset.
    EXPECT_FALSE(m.qryTahsilat.field(QStringLiteral("ID")).isNull());
    // The table is read without a filter: the test expects the inserted row to be the first one it
    // returns.
    EXPECT_EQ(scalar(QStringLiteral("select Tur from tahsilat")).toString(), QStringLiteral("KAPADOKY"));
}

} // namespace
} // namespace tourtest
