// A tour group whose date carries a time of day, as groups of a batch were stored with the tour's start
// time: a visit's rows are deleted and updated by the key they were written with, so rebuilding them
// replaces them instead of adding a set on every post.
#include "TurRezEventsFixture.h"
#include "tour/visit/SatisYok.h"

namespace tourtest {
namespace {

const QDateTime kStartA = kDayA.addSecs(10 * 3600 + 30 * 60);   // 15/06/2026 10:30

class TimeOfDayGroup : public PostingEvents {
protected:
    TimeOfDayGroup()
    {
        for (const char* table : {"ShpBas", "ShpMag", "ShpSat", "ShpSatKom", "ShpSatKrdKom"})
            exec(QStringLiteral("update %1 set Tarih = :T where Tarih = :D").arg(QString::fromLatin1(table)),
                 {{QStringLiteral("T"), kStartA}, {QStringLiteral("D"), kDayA}});
        // Store M01 shares a visit's guarantee with A and has pre-payment terms.
        exec(QStringLiteral("insert into SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran) "
                            "values ('M01', '2026', 'A', 'Ciro', 10)"));
        exec(QStringLiteral("insert into OnOdeKesTar (Magaza, BasTarih, BitTarih, Tutar, Doviz, AyBasDus, KomsynDus) "
                            "values ('M01', :B, :E, 250, 'EUR', 'Y', 'Y')"),
             {{QStringLiteral("B"), kDayA}, {QStringLiteral("E"), kDayA}});
        openGroup(kStartA);
    }

    int count(const QString& table, const QString& where)
    {
        return scalar(QStringLiteral("select count(*) from %1 where Tarih = :D and %2").arg(table, where), kStartA)
            .toInt();
    }
};

TEST_F(TimeOfDayGroup, RebuiltVisitRowsReplaceTheEarlierOnesAndAreDeletedWithTheVisit)
{
    ASSERT_EQ(text(m->ShpMag, "Magaza"), QStringLiteral("M01"));
    m->ShpMag.edit();
    set(m->ShpMag, "GarHakKont", 100.0);   // 12 adults: a guarantee of 1200
    for (int post = 1; post <= 3; ++post) {
        SCOPED_TRACE(post);
        tour::SatisYokRprEkle(*m);
        tour::OnOdeme_Ekle(*m);
        EXPECT_EQ(count(QStringLiteral("SatisYokKom"), QStringLiteral("Rehber = 'R01' and HakEdisTut = 120")), 1);
        EXPECT_EQ(count(QStringLiteral("OnOdeme"), QStringLiteral("Rehber = 'R01' and OnOdeTut = 250")), 1);
    }
    tour::SatisYokRprSil(*m);
    tour::OnOdeme_Sil(*m);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from SatisYokKom")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from OnOdeme")).toInt(), 0);
    m->ShpMag.cancel();
}

TEST_F(TimeOfDayGroup, ChangedGuideAndStoreReachTheRowsOfTheVisit)
{
    exec(QStringLiteral("insert into SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, KomAlan) "
                        "values ('KAP', :T, 'ALN', 'SUN', 'YAB', 'M01', 'R01', 'A')"),
         {{QStringLiteral("T"), kStartA}});
    m->ShpMag.edit();
    set(m->ShpMag, "Rehber", QVariant());
    m->ShpMag.post();
    EXPECT_EQ(count(QStringLiteral("SatisYokKom"), QStringLiteral("Rehber = 'R01'")), 0)
        << "the old guide's shares are dropped";

    m->ShpMag.edit();
    set(m->ShpMag, "Magaza", QStringLiteral("M02"));
    m->ShpMag.post();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("ShpSat"), QStringLiteral("MgzSira = 1 and Magaza = 'M02'")), 2)
        << "the visit's two sales follow its store";
    EXPECT_EQ(count(QStringLiteral("ShpSat"), QStringLiteral("Magaza = 'M01'")), 0);
}

} // namespace
} // namespace tourtest
