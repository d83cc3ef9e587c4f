// What the posting events hand to the amount, share, collection-row and summary routines: a store visit's
// amounts from its contract (kept while the form recalculates), the summaries when the visit changes, the
// visit's shares and pre-payment row when it is deleted, the credit notice when its sales are read.
#include "TurRezEventsFixture.h"
#include "tour/dm/Today.h"

namespace tourtest {
namespace {

class CalledRoutines : public PostingEvents {
protected:
    // Store M02's contract charges a foot-in fee of 10 EUR per entering adult.
    void feeContract()
    {
        exec(QStringLiteral("UPDATE MagKont SET AyBas = 'Y', AyBasUcr = 10, AyBasDov = 'EUR' WHERE Magaza = 'M02'"));
    }
    // Visit 2 (store M02, 8 adults) is edited with the fee asked for and posted.
    void postVisit2WithFee()
    {
        m->ShpMag.last();
        m->ShpMag.edit();
        set(m->ShpMag, "AyBas", QStringLiteral("Y"));
        set(m->ShpMag, "Rehber", QStringLiteral("R01"));   // R02 is no listed guide
        m->ShpMag.post();
    }
    int count(const QString& sql) { return scalar(sql).toInt(); }
};

TEST_F(CalledRoutines, VisitTakesItsFootInFeeFromTheContractAndOwesIt)
{
    feeContract();
    openGroup();
    postVisit2WithFee();
    EXPECT_DOUBLE_EQ(m->ShpMag.field(QStringLiteral("AyBasTut")).asFloat(), 80.0);
    EXPECT_EQ(text(m->ShpMag, "AyBasDov"), QStringLiteral("EUR"));
    const int id = m->ShpMag.field(QStringLiteral("ID")).asInteger();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tahsilat where MgzID = %1").arg(id)), 1);
    EXPECT_FALSE(m->MagKont.isActive()) << "the contract is closed after the post";
}

TEST_F(CalledRoutines, VisitInErrorInBatchModeIsWrittenWithItsAmounts)
{
    feeContract();
    m->HataListesiModu = true;
    openGroup();
    m->ShpMag.last();
    m->ShpMag.edit();
    set(m->ShpMag, "AyBas", QStringLiteral("Y"));
    set(m->ShpMag, "GirYet", 21);   // the group has 20 adults; guide R02 is not listed
    m->ShpMag.post();
    ASSERT_EQ(errors.rows.size(), 2u);
    EXPECT_EQ(errors.rows[0].Aciklama, QStringLiteral("Rehber kodu bulunamadı."));
    EXPECT_EQ(errors.rows[1].Aciklama, QStringLiteral("Toplam yetişkin sayısını aştınız kontol ediniz."));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select AyBasTut from ShpMag where Sira = 2 and Tarih = :D")).toDouble(),
                     210.0);
    const int id = m->ShpMag.field(QStringLiteral("ID")).asInteger();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tahsilat where MgzID = %1").arg(id)), 1);
}

TEST_F(CalledRoutines, RecalculationKeepsTheVisitsAmounts)
{
    feeContract();
    recHost.topluHesap = true;
    openGroup();
    m->ShpMag.last();
    m->ShpMag.edit();
    set(m->ShpMag, "AyBas", QStringLiteral("Y"));
    set(m->ShpMag, "Rehber", QStringLiteral("R01"));
    set(m->ShpMag, "AyBasTut", 5.0);
    set(m->ShpMag, "KomTut", 7.0);
    m->ShpMag.post();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select AyBasTut from ShpMag where Sira = 2 and Tarih = :D")).toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select KomTut from ShpMag where Sira = 2 and Tarih = :D")).toDouble(), 7.0);
}

TEST_F(CalledRoutines, SummariesFollowTheCurrentVisit)
{
    openGroup();
    EXPECT_EQ(m->Magicm.recordCount(), 2) << "stores M01 and M02 have sales";
    EXPECT_EQ(m->Shpicm.recordCount(), 2) << "goods groups HALI and DERI";
    openGroup(kDayB);
    EXPECT_EQ(m->Magicm.recordCount(), 1);
    EXPECT_EQ(m->Shpicm.recordCount(), 1);
}

TEST_F(CalledRoutines, DeletedVisitTakesItsSharesAndPrePaymentRowAlong)
{
    for (const char* store : {"M01", "M02"}) {
        const db::ParamList params{{QStringLiteral("D"), kDayA}, {QStringLiteral("M"), QString::fromLatin1(store)},
                                   {QStringLiteral("R"), store == QLatin1String("M01") ? QStringLiteral("R01")
                                                                                      : QStringLiteral("R02")}};
        exec(QStringLiteral("INSERT INTO SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, KomAlan) "
                            "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', :M, :R, 'ACENTA')"),
             params);
        exec(QStringLiteral("INSERT INTO OnOdeme (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, OnOdeTut) "
                            "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', :M, :R, 100)"),
             params);
    }
    openGroup();
    m->ShpMag.remove();
    for (const char* table : {"SatisYokKom", "OnOdeme"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1 where Magaza = 'M01'").arg(QString::fromLatin1(table))),
                  0);
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1 where Magaza = 'M02'").arg(QString::fromLatin1(table))),
                  1);
    }
}

TEST_F(CalledRoutines, SalesDueTodayAreNoticedWhenTheSalesAreRead)
{
    const tour::FixedToday today(QDate(2026, 6, 15));   // one date, even across midnight
    exec(QStringLiteral("UPDATE ShpSat SET KrdTut = 300, KrdDov = 'EUR', KrdTarih = :T WHERE Sira = 2 AND Tarih = :D"),
         {{QStringLiteral("T"), QDateTime(tour::today(), QTime(0, 0))}, {QStringLiteral("D"), kDayA}});
    m->HataListesiModu = true;   // shown in batch mode too
    openGroup();
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_TRUE(messages.texts().front().contains(QStringLiteral("M01")));
}

} // namespace
} // namespace tourtest
