// Calculated and looked-up fields, the in-memory tables and every statement text of the data module.
#include "TourDbFixture.h"
#include "tour/dm/TurRezDM.h"

#include "platform/db/DbError.h"
#include "platform/ui/ScriptedMessageService.h"

using tour::TDMtr;

namespace tourtest {
namespace {

class TurRezDMFields : public TourDb {
protected:
    // ShpBas gets its own SQL limited to KAP on kDayA. ShpMag and ShpSat are opened after it, and
    // the tests read group A's rows (M01, HALI) from them, not group B's M03 rows.
    void openGroupA(TDMtr& m)
    {
        m.ShpBas.setSql(QStringLiteral("Select * From ShpBas Where Tur='KAP' and Tarih=:Tarih"));
        m.ShpBas.setParam(QStringLiteral("Tarih"), kDayA);
        for (db::DataSet* d : {&m.ShpBas, &m.ShpMag, &m.ShpSat})
            d->open();
    }
};

TEST_F(TurRezDMFields, GroupNamesAndTotalPaxFollowTheRow)
{
    TDMtr m(host, &errors);
    openGroupA(m);
    db::DataSet& g = m.ShpBas;
    EXPECT_EQ(g.field(QStringLiteral("TurAdi")).asString(), QStringLiteral("Kapadokya"));
    EXPECT_EQ(g.field(QStringLiteral("BolgeAdi")).asString(), QStringLiteral("Alanya"));
    EXPECT_EQ(g.field(QStringLiteral("TurOpAdi")).asString(), QStringLiteral("Sunwave Reisen"));
    // TopPax adds Yet, Coc and Beb, with the NULL Beb counted as zero.
    EXPECT_EQ(g.field(QStringLiteral("TopPax")).asInteger(), 23) << "20 + 3 + no babies";

    g.edit();
    g.field(QStringLiteral("Beb")).setAsInteger(2);
    // Beb 2 gives 20 + 3 + 2 = 25 while the row is still in edit.
    EXPECT_EQ(g.field(QStringLiteral("TopPax")).asInteger(), 25) << "recomputed on a change while edited";
    g.field(QStringLiteral("Bolge")).setAsString(QStringLiteral("XYZ"));
    EXPECT_EQ(g.field(QStringLiteral("BolgeAdi")).asString(), QString()) << "an unknown code has no name";
    // Cancel restores Beb, so TopPax returns to 23.
    g.cancel();
    EXPECT_EQ(g.field(QStringLiteral("TopPax")).asInteger(), 23);
}

TEST_F(TurRezDMFields, VisitStoreNameAndGuaranteeAmount)
{
    TDMtr m(host, &errors);
    openGroupA(m);
    db::DataSet& v = m.ShpMag;
    EXPECT_EQ(v.field(QStringLiteral("MagazaAdi")).asString(), QStringLiteral("Halı Sarayı"));
    // GarantiTut is GirYet times GarHakKont. Setting GirYet to 10 gives 10 × 2.5 = 25, and
    // clearing GarHakKont gives 0.
    EXPECT_DOUBLE_EQ(v.field(QStringLiteral("GarantiTut")).asFloat(), 30.0) << "12 adults x 2.5";
    v.edit();
    v.field(QStringLiteral("GirYet")).setAsInteger(10);
    EXPECT_DOUBLE_EQ(v.field(QStringLiteral("GarantiTut")).asFloat(), 25.0);
    v.field(QStringLiteral("GarHakKont")).clear();
    EXPECT_DOUBLE_EQ(v.field(QStringLiteral("GarantiTut")).asFloat(), 0.0) << "no contract guarantee";
    v.cancel();

    // Visit 2 has no GarHakKont, so its guarantee amount is 0.
    v.next();
    EXPECT_EQ(v.field(QStringLiteral("MagazaAdi")).asString(), QStringLiteral("Deri Dünyası"));
    EXPECT_DOUBLE_EQ(v.field(QStringLiteral("GarantiTut")).asFloat(), 0.0);
}

TEST_F(TurRezDMFields, SaleGoodsGroupName)
{
    TDMtr m(host, &errors);
    openGroupA(m);
    EXPECT_EQ(m.ShpSat.field(QStringLiteral("MalGrpTanim")).asString(), QStringLiteral("Halı ve Kilim"));
    m.ShpSat.next();
    EXPECT_EQ(m.ShpSat.field(QStringLiteral("MalGrpTanim")).asString(), QStringLiteral("Deri Giyim"));
}

TEST_F(TurRezDMFields, SummaryTablesLookNamesUp)
{
    TDMtr m(host, &errors);
    m.Magicm.open();
    m.Magicm.append();
    m.Magicm.field(QStringLiteral("Magaza")).setAsString(QStringLiteral("M03"));
    m.Magicm.post();
    EXPECT_EQ(m.Magicm.field(QStringLiteral("MagazaTanim")).asString(), QStringLiteral("Lokum Çarşısı"));

    // ShopKomAl is opened before the KomAlan lookup on MnlKomMem is read.
    m.ShopKomAl.open();
    m.MnlKomMem.open();
    m.MnlKomMem.append();
    m.MnlKomMem.field(QStringLiteral("KomAlan")).setAsString(QStringLiteral("ACENTA"));
    m.MnlKomMem.post();
    EXPECT_EQ(m.MnlKomMem.field(QStringLiteral("KomAlanTanim")).asString(), QStringLiteral("Acenta Payı"));
}

TEST_F(TurRezDMFields, InMemoryTablesLoseTheirRowsWhenClosed)
{
    TDMtr m(host, &errors);
    // Each table gets two rows, is closed and reopened, and must come back empty.
    for (db::MemTable* t : {&m.Magicm, &m.Shpicm, &m.SatisYokMem, &m.ShpKomHes, &m.KrdKomHes, &m.MnlKomMem,
                            &m.KaynakChk}) {
        t->open();
        for (int i = 0; i < 2; ++i) {
            t->append();
            // The value goes into the second field, or into the only field when a table has just
            // one.
            t->field(1 == t->fieldCount() ? 0 : 1).setAsString(QStringLiteral("1"));
            t->post();
        }
        ASSERT_EQ(t->recordCount(), 2);
        t->close();
        t->open();
        EXPECT_EQ(t->recordCount(), 0) << "table with first field " << t->field(0).name().toStdString();
    }
}

// RecNo follows the order of appending, 1 to 3, and is not set by the test.
TEST_F(TurRezDMFields, NoSaleReceiversAreNumberedAsAdded)
{
    TDMtr m(host, &errors);
    m.SatisYokMem.open();
    for (const char* receiver : {"ACENTA", "REHBER", "SOFOR"}) {
        m.SatisYokMem.append();
        m.SatisYokMem.field(QStringLiteral("KomAlan")).setAsString(QString::fromLatin1(receiver));
        m.SatisYokMem.post();
    }
    QList<int> numbers;
    for (m.SatisYokMem.first(); !m.SatisYokMem.eof(); m.SatisYokMem.next())
        numbers << m.SatisYokMem.field(QStringLiteral("RecNo")).asInteger();
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3}));
}

TEST_F(TurRezDMFields, EveryShopStatementRunsOnTheEmbeddedEngine)
{
    TDMtr m(host, &errors);
    // ShpBas, MgzSatKom and DovKur take parameters, so they are set before the loop opens each
    // dataset.
    m.ShpBas.setSql(QStringLiteral("Select * From ShpBas Where Tur='KAP' and Tarih=:Tarih"));
    m.ShpBas.setParam(QStringLiteral("Tarih"), kDayA);
    m.MgzSatKom.setParam(QStringLiteral("Tur"), QStringLiteral("KAP"));
    m.MgzSatKom.setParam(QStringLiteral("Bolge"), QStringLiteral("ALN"));
    m.MgzSatKom.setParam(QStringLiteral("Tarih"), kDayA);
    m.MgzSatKom.setParam(QStringLiteral("TurOp"), QStringLiteral("SUN"));
    m.MgzSatKom.setParam(QStringLiteral("MusTipi"), QStringLiteral("YAB"));
    m.MgzSatKom.setParam(QStringLiteral("Magaza"), QStringLiteral("M01"));
    m.DovKur.setParam(QStringLiteral("BankNo"), 1);
    m.DovKur.setParam(QStringLiteral("Tarih"), kDayA);
    for (db::QueryDataSet* d : {&m.ShpBas, &m.ShpMag, &m.ShpSat, &m.ShpSatKom, &m.ShpIadKom, &m.ShpSatKrdKom,
                                &m.SatKrdKom, &m.SatisYokKom, &m.OnOdeme, &m.qryTahsilat, &m.MgzSatKom, &m.MagKont,
                                &m.MagKontMal, &m.MagKontKom, &m.SatisYok, &m.OnOdeKesTar, &m.DovKur, &m.ShopKomAl}) {
        EXPECT_NO_THROW(d->open()) << d->sql().toStdString();
        EXPECT_TRUE(d->isActive());
    }
    // Commission sums per receiver of store M01's two sales.
    ASSERT_EQ(m.MgzSatKom.recordCount(), 2);
    ASSERT_TRUE(m.MgzSatKom.locate(QStringLiteral("KomAlan"), QStringLiteral("ACENTA")));
    EXPECT_DOUBLE_EQ(m.MgzSatKom.field(QStringLiteral("TahKomTut")).asFloat(), 140.0);
}

TEST_F(TurRezDMFields, ACreationStepThatFailsIsShownAndLeavesTheLaterListsClosed)
{
    // Dropping Magaza before the TDMtr is built makes one creation step fail. The message service
    // is created first so it records what the constructor shows.
    dm.MSConnection.execute(QStringLiteral("DROP TABLE Magaza"));
    platform::ui::ScriptedMessageService messages;
    TDMtr m(host, &errors);
    // The constructor does not throw. It shows exactly one message, and that message names the
    // missing table.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().at(0).text.contains(QStringLiteral("Magaza"))) << messages.shown().at(0).text.toStdString();
    // Lists opened before the failing step stay active, while Magaza and the later lists stay
    // closed.
    EXPECT_TRUE(m.ShpBas.isActive());
    EXPECT_TRUE(m.Bolge.isActive());
    EXPECT_FALSE(m.Magaza.isActive());
    EXPECT_FALSE(m.Tur.isActive()) << "creation goes no further";
    EXPECT_FALSE(m.ShopParam.isActive());
}

} // namespace
} // namespace tourtest
