// The contract of a store visit, its foot-in fee with the fee bands, and its commission total.
#include "MagazaTutarTestFixture.h"
#include "tour/visit/MagazaTutar.h"

#include <optional>
#include <vector>

using tour::TDMtr;

namespace tourtest {
namespace {
// The MagazaTutarDb database with no additions.
class MagazaTutar : public MagazaTutarDb {};

// Looks up the contract of visit 3 through MagKontOku with various sets of MagKont rows.
TEST_F(MagazaTutar, ContractLookupPrefersTheOperatorsOwnAndHoldsBothEndsOfTheValidity)
{
    const QDate june1(2026, 6, 1);
    const QDate june30(2026, 6, 30);
    const QDate day = kDayA.date();   // visit 3 of group A: M03, operator SUN
    struct Contract {
        const char* magaza;
        const char* sezNo;
        const char* turop;
        QDate bas;
        QDate bit;
    };
    struct Case {
        const char* name;
        std::vector<Contract> contracts;
        const char* found;   // SezNo of the row read, nullptr for none
    };
    // In "the operator's own wins" the SUN row beats both a null and an empty general row.
    const Case cases[] = {
        {"one for every operator", {{"M03", "GEN", nullptr, june1, june30}}, "GEN"},
        {"empty operator is every operator", {{"M03", "GEN", "", june1, june30}}, "GEN"},
        {"the operator's own wins",
         {{"M03", "GEN", nullptr, june1, june30}, {"M03", "OWN", "SUN", june1, june30}, {"M03", "GE2", "", june1, june30}},
         "OWN"},
        {"another operator's is not used", {{"M03", "OTH", "XYZ", june1, june30}}, nullptr},
        {"another store's is not used", {{"M01", "GEN", nullptr, june1, june30}}, nullptr},
        {"ends on the day", {{"M03", "END", nullptr, june1, day}}, "END"},
        {"starts on the day", {{"M03", "BEG", nullptr, day, june30}}, "BEG"},
        {"ended the day before", {{"M03", "OLD", nullptr, june1, day.addDays(-1)}}, nullptr},
        {"starts the day after", {{"M03", "NEW", nullptr, day.addDays(1), june30}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no contracts at all.
        exec("DELETE FROM MagKont");
        for (const Contract& k : c.contracts)
            addContract(k.magaza, k.sezNo, k.turop, k.bas, k.bit);
        TDMtr m(host, &errors);
        editVisit(m, 3);
        // MagKontOku reports whether a contract was found and leaves that row in m.MagKont.
        EXPECT_EQ(tour::MagKontOku(m), c.found != nullptr);
        if (c.found) {
            EXPECT_EQ(m.MagKont.field(QStringLiteral("SezNo")).asString(), QString::fromLatin1(c.found));
        }
    }
}

// A fee band: first and last count of entering adults, both inclusive, the fee per adult and its
// currency.
struct Band {
    int bas;
    int bit;
    double ucr;
    const char* dov;
};

// Flags of the contract and visit, bands and adults, and the fee, currency and pax expected
// (nullopt: null).
struct FeeCase {
    const char* name;
    const char* contractAyBas;
    const char* visitAyBas;
    std::vector<Band> bands;
    int girYet;
    std::optional<double> tut;   // nullopt: cleared
    const char* dov;
    std::optional<int> pax;
};

// 12 adults in 11–20 pay 12 × 1.5 = 18; 21 or 25 above every band take the highest band below
// (31.5, 37.5); 9 or 5 below every band fall back to the contract's 4 TRY (36, 20); of overlapping
// 1–15 and 11–20, 12 adults take the one with the higher end. An "N" flag on either side clears
// the fee, and a flag other than Y or N leaves it.
TEST_F(MagazaTutar, FootInFeeTakesTheBandOfTheEnteringAdultsElseTheContractRate)
{
    const std::vector<Band> twoBands{{1, 10, 2, "EUR"}, {11, 20, 1.5, "EUR"}};
    // A visit's fee before the computation: 99 "XXX" for 7 adults.
    const FeeCase cases[] = {
        {"12 adults in the 11-20 band", "Y", "Y", twoBands, 12, 18, "EUR", 12},
        {"10 adults at the end of the 1-10 band", "Y", "Y", twoBands, 10, 20, "EUR", 10},
        {"11 adults at the start of the 11-20 band", "Y", "Y", twoBands, 11, 16.5, "EUR", 11},
        {"20 adults at the end of the 11-20 band", "Y", "Y", twoBands, 20, 30, "EUR", 20},
        {"21 adults just above the highest band", "Y", "Y", twoBands, 21, 31.5, "EUR", 21},
        {"10 adults at the start of the only band", "Y", "Y", {{10, 20, 3, "USD"}}, 10, 30, "USD", 10},
        {"9 adults just below the only band", "Y", "Y", {{10, 20, 3, "USD"}}, 9, 36, "TRY", 9},
        {"25 adults take the highest band below", "Y", "Y", twoBands, 25, 37.5, "EUR", 25},
        {"of overlapping bands the highest end", "Y", "Y", {{1, 15, 2, "EUR"}, {11, 20, 1.5, "USD"}}, 12, 18, "USD", 12},
        {"no band reaches down to 5 adults", "Y", "Y", {{10, 20, 3, "USD"}}, 5, 20, "TRY", 5},
        {"no bands at all", "Y", "Y", {}, 5, 20, "TRY", 5},
        {"contract without fee clears it", "N", "Y", twoBands, 12, std::nullopt, "", std::nullopt},
        {"contract without fee, visit without fee", "N", "N", twoBands, 12, std::nullopt, "", std::nullopt},
        {"visit without fee clears it", "Y", "N", twoBands, 12, std::nullopt, "", std::nullopt},
        {"visit flag neither Y nor N leaves it", "Y", "y", twoBands, 12, 99, "XXX", 7},
        {"contract flag neither Y nor N leaves it", "", "Y", twoBands, 12, 99, "XXX", 7},
    };
    for (const FeeCase& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM MagKont");
        exec("DELETE FROM MagKontAyBasti");
        addJuneContract("M03", "S26", {{QStringLiteral("AyBas"), QString::fromLatin1(c.contractAyBas)},
                                       {QStringLiteral("AyBasUcr"), 4.0},
                                       {QStringLiteral("AyBasDov"), QStringLiteral("TRY")}});
        // Bands of another season and of another store never apply.
        exec("INSERT INTO MagKontAyBasti (magaza, SezNo, baslangic, bitis, AyBasUcr, AyBasDov) "
             "VALUES ('M03', 'S25', 1, 100, 9, 'GBP'), ('M01', 'S26', 1, 100, 8, 'CHF')");
        for (const Band& b : c.bands)
            exec("INSERT INTO MagKontAyBasti (magaza, SezNo, baslangic, bitis, AyBasUcr, AyBasDov) "
                 "VALUES ('M03', 'S26', :Bas, :Bit, :Ucr, :Dov)",
                 {{QStringLiteral("Bas"), b.bas}, {QStringLiteral("Bit"), b.bit}, {QStringLiteral("Ucr"), b.ucr},
                  {QStringLiteral("Dov"), QString::fromLatin1(b.dov)}});

        TDMtr m(host, &errors);
        editVisit(m, 3);
        // The visit's fee is preset to 99 "XXX" for 7 adults, so cases that leave it differ from
        // cases that clear or recompute it.
        m.ShpMag.field(QStringLiteral("AyBas")).setAsString(QString::fromLatin1(c.visitAyBas));
        m.ShpMag.field(QStringLiteral("GirYet")).setAsInteger(c.girYet);
        m.ShpMag.field(QStringLiteral("AyBasTut")).setAsFloat(99);
        m.ShpMag.field(QStringLiteral("AyBasDov")).setAsString(QStringLiteral("XXX"));
        m.ShpMag.field(QStringLiteral("AyBasPax")).setAsInteger(7);
        ASSERT_TRUE(tour::MagKontOku(m));
        tour::AyakBasti_Hesapla(m);

        if (c.tut) {
            EXPECT_DOUBLE_EQ(visitFloat(m, "AyBasTut"), *c.tut);
        } else {
            EXPECT_TRUE(visitValue(m, "AyBasTut").isNull());
        }
        EXPECT_EQ(visitText(m, "AyBasDov"), QString::fromLatin1(c.dov));
        if (c.pax) {
            EXPECT_EQ(visitValue(m, "AyBasPax").toInt(), *c.pax);
        } else {
            EXPECT_TRUE(visitValue(m, "AyBasPax").isNull());
        }
    }
}

// Posting keeps the computed fee: visit 3's 10 adults × 2.5 = 25 EUR, pax 10.
TEST_F(MagazaTutar, FootInFeeIsWrittenWithTheVisit)
{
    addJuneContract("M03", "S26", {{QStringLiteral("AyBas"), QStringLiteral("Y")},
                                   {QStringLiteral("AyBasUcr"), 2.5},
                                   {QStringLiteral("AyBasDov"), QStringLiteral("EUR")}});
    TDMtr m(host, &errors);
    editVisit(m, 3);
    ASSERT_TRUE(tour::MagKontOku(m));
    tour::AyakBasti_Hesapla(m);
    m.ShpMag.post();

    db::Query stored(&dm.MSConnection);
    stored.setSql(QStringLiteral("select AyBasTut, AyBasDov, AyBasPax from ShpMag where Sira = 3 and Tarih = :D"));
    stored.setParam(QStringLiteral("D"), kDayA);
    stored.open();
    EXPECT_DOUBLE_EQ(stored.asFloat(QStringLiteral("AyBasTut")), 25.0);
    EXPECT_EQ(stored.asString(QStringLiteral("AyBasDov")), QStringLiteral("EUR"));
    EXPECT_EQ(stored.asInt(QStringLiteral("AyBasPax")), 10);
}

TEST_F(MagazaTutar, CommissionTotalIsTheSalesCommissionOfOneCurrency)
{
    // Visit 1 of group A: sales 1 and 2 in EUR, a third in USD; group B's sale of the same numbers must not
    // count. The grouped sums come in the order of their currencies, so EUR's is the first: 30 + 20.25, and
    // the USD sale's 10 is not added to it.
    exec("UPDATE ShpSat SET CiroDov = 'EUR', KomTut = 30 WHERE Sira = 1 AND Tarih = :D", {{QStringLiteral("D"), kDayA}});
    exec("UPDATE ShpSat SET CiroDov = 'EUR', KomTut = 20.25 WHERE Sira = 2 AND Tarih = :D", {{QStringLiteral("D"), kDayA}});
    exec("UPDATE ShpSat SET CiroDov = 'EUR', KomTut = 1000 WHERE Tarih = :D", {{QStringLiteral("D"), kDayB}});
    exec("INSERT INTO ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza, CiroDov, KomTut) "
         "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 4, 'M01', 'USD', 10)",
         {{QStringLiteral("D"), kDayA}});

    TDMtr m(host, &errors);
    editVisit(m, 1);
    // No contract is read here; the total comes from the visit's sales.
    tour::MagTopKom_Hesapla(m);
    EXPECT_EQ(visitText(m, "KomDov"), QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(visitFloat(m, "KomTut"), 50.25);
}

// A sale with a null KomTut adds 0, so the total is 12.5 and the preset 999 is replaced.
TEST_F(MagazaTutar, CommissionTotalCountsASaleWithoutCommissionAsNothing)
{
    exec("UPDATE ShpSat SET CiroDov = 'EUR', KomTut = NULL WHERE Sira = 1 AND Tarih = :D", {{QStringLiteral("D"), kDayA}});
    exec("UPDATE ShpSat SET CiroDov = 'EUR', KomTut = 12.5 WHERE Sira = 2 AND Tarih = :D", {{QStringLiteral("D"), kDayA}});
    TDMtr m(host, &errors);
    editVisit(m, 1);
    m.ShpMag.field(QStringLiteral("KomTut")).setAsFloat(999);
    tour::MagTopKom_Hesapla(m);
    EXPECT_DOUBLE_EQ(visitFloat(m, "KomTut"), 12.5);
    EXPECT_EQ(visitText(m, "KomDov"), QStringLiteral("EUR"));
}

// Visit 3 has no sales, so its KomTut and KomDov, set here the way the guarantee would set them,
// stay as they are.
TEST_F(MagazaTutar, CommissionTotalOfAVisitWithoutSalesKeepsTheGuaranteesCommission)
{
    TDMtr m(host, &errors);
    editVisit(m, 3);
    m.ShpMag.field(QStringLiteral("KomTut")).setAsFloat(7.5);
    m.ShpMag.field(QStringLiteral("KomDov")).setAsString(QStringLiteral("EUR"));
    tour::MagTopKom_Hesapla(m);
    EXPECT_DOUBLE_EQ(visitFloat(m, "KomTut"), 7.5);
    EXPECT_EQ(visitText(m, "KomDov"), QStringLiteral("EUR"));
}

} // namespace
} // namespace tourtest
