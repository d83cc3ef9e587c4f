// The data module's queries on the back-office database.
#include "TourDbFixture.h"
#include "tour/dm/TurRezDM.h"

using tour::TDMtr;

namespace tourtest {
namespace {

class TurRezDMBackOffice : public TourDb {
protected:
    void SetUp() override
    {
        // KAP runs only in ALN, in two turkisi rows on kDayA with SUN. KEM has no turkisi row, so
        // a query that filters by tour must leave it out.
        backOfficeRows({
            "INSERT INTO Tur (Kodu, Adi) VALUES ('KAP', 'Kapadokya')",
            "INSERT INTO Bolge (Kod, Adi) VALUES ('ALN', 'Alanya')",
            "INSERT INTO Bolge (Kod, Adi) VALUES ('KEM', 'Kemer')",
            "INSERT INTO TurOp (Kodu, Adi) VALUES ('SUN', 'Sunwave Reisen')",
            "INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb) "
            "VALUES ('KAP', :D, 'ALN', 'SUN', 10, 2, 1, 9, 2, 0)",
            "INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb) "
            "VALUES ('KAP', :D, 'ALN', 'SUN', 4, 0, 0, 4, 0, 1)",
        });
    }
};

TEST_F(TurRezDMBackOffice, TourRegionOperatorAndPaxOfABackOfficeTour)
{
    TDMtr m(host, &errors);
    m.TurTavlon.setParam(QStringLiteral("Kodu"), QStringLiteral("KAP"));
    m.TurTavlon.open();
    EXPECT_EQ(m.TurTavlon.field(QStringLiteral("Adi")).asString(), QStringLiteral("Kapadokya"));

    m.BolgeTavlon.setParam(QStringLiteral("Tur"), QStringLiteral("KAP"));
    m.BolgeTavlon.open();
    // KEM exists in the back office but has no turkisi row for KAP, so it is excluded.
    ASSERT_EQ(m.BolgeTavlon.recordCount(), 1) << "only regions the tour runs in";
    EXPECT_EQ(m.BolgeTavlon.field(QStringLiteral("AdI")).asString(), QStringLiteral("Alanya"));

    m.TurOpTavlon.setParam(QStringLiteral("Tur"), QStringLiteral("KAP"));
    m.TurOpTavlon.setParam(QStringLiteral("Bolge"), QStringLiteral("ALN"));
    m.TurOpTavlon.open();
    ASSERT_EQ(m.TurOpTavlon.recordCount(), 1);
    EXPECT_EQ(m.TurOpTavlon.field(QStringLiteral("Kodu")).asString(), QStringLiteral("SUN"));

    m.TurKisi.setParam(QStringLiteral("tur"), QStringLiteral("KAP"));
    m.TurKisi.setParam(QStringLiteral("Bolge"), QStringLiteral("ALN"));
    m.TurKisi.setParam(QStringLiteral("Tarih"), kDayA);
    m.TurKisi.setParam(QStringLiteral("TurOp"), QStringLiteral("SUN"));
    m.TurKisi.open();
    // Yet sums KatilanYet over both rows (9 + 4 = 13), not the booked 10 + 4 = 14. Toplam sums the
    // booked columns instead: 14 + 2 + 1 = 17, where the participating total would be 16.
    EXPECT_EQ(m.TurKisi.field(QStringLiteral("Yet")).asInteger(), 13) << "adults who took part";
    EXPECT_EQ(m.TurKisi.field(QStringLiteral("Coc")).asInteger(), 2);
    EXPECT_EQ(m.TurKisi.field(QStringLiteral("Beb")).asInteger(), 1);
    EXPECT_EQ(m.TurKisi.field(QStringLiteral("Toplam")).asInteger(), 17) << "the booked persons' total";
}

} // namespace
} // namespace tourtest
