// The pre-payment row of a store visit: written from the store's terms valid on the visit's date with the
// deductions the terms ask for, replacing the visit's earlier row; left alone when no terms apply.
#include "SatisYokFixture.h"
#include "tour/visit/SatisYok.h"

#include <ostream>

namespace tourtest {
namespace {

// The pre-payment columns in the order the expected strings list them, with '|' between columns
// and nothing for a null. rows() is called with no bindings, so the fixture's own value for :D
// picks the day.
const QString kRow = QStringLiteral(
    "select Tur, Bolge, Operator, MusTipi, Magaza, Rehber, OnOdeTut, OnOdeDov, AyBasTut, AyBasDov, KomTutar, KomDov, "
    "OdeKalan from OnOdeme where Tarih = :D");

// One set of terms. ayBasDus and komsynDus go to addTerms as the foot-in-fee and the commission
// deduction flags, in that order. An empty expected list means no row is written.
struct TermsCase {
    const char* name;
    const char* ayBasDus;
    const char* komsynDus;
    QStringList expected;   // the visit's rows as kRow reads them
};

// Lets gtest print a case by its name alone in failure messages.
void PrintTo(const TermsCase& c, std::ostream* os) { *os << c.name; }

class OnOdemeTerms : public SatisYokDb, public ::testing::WithParamInterface<TermsCase> {};

// Visit 1 (M01, R01) with a foot-in fee of 18 USD and a commission total of 7.5 EUR; terms of 250 EUR.
TEST_P(OnOdemeTerms, RowCarriesTheDeductionsTheTermsAskFor)
{
    // Terms for M01 that span the whole season, so they are the ones valid on the visit's date;
    // only the two flags change from case to case.
    addTerms(QStringLiteral("M01"), kSeasonStart, kSeasonEnd, 250, QStringLiteral("EUR"),
             QString::fromLatin1(GetParam().ayBasDus), QString::fromLatin1(GetParam().komsynDus));
    // The fee and commission the row copies when the flags ask for them. With FeeOnly the row
    // carries 18 USD and a commission of 0 with no currency; CommissionOnly is the reverse.
    editVisit({{"AyBasTut", 18.0}, {"AyBasDov", QStringLiteral("USD")}, {"KomTut", 7.5},
               {"KomDov", QStringLiteral("EUR")}});

    tour::OnOdeme_Ekle(*m);

    EXPECT_EQ(rows(kRow), GetParam().expected);
}

// Each case is named by its name field, which gtest requires to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnOdemeTerms,
    ::testing::Values(
        TermsCase{"FeeOnly", "Y", "N", {"KAP|ALN|SUN|YAB|M01|R01|250|EUR|18|USD|0||-"}},
        TermsCase{"CommissionOnly", "N", "Y", {"KAP|ALN|SUN|YAB|M01|R01|250|EUR|0||7.5|EUR|-"}},
        TermsCase{"Both", "Y", "Y", {"KAP|ALN|SUN|YAB|M01|R01|250|EUR|18|USD|7.5|EUR|-"}},
        // Terms that deduct nothing are not terms of a pre-payment.
        TermsCase{"Neither", "N", "N", {}},
        // The terms are found by the database's comparison, which ignores case; the deductions are taken
        // only for a flag that is exactly "Y".
        TermsCase{"LowerCaseFlag", "y", "N", {"KAP|ALN|SUN|YAB|M01|R01|250|EUR|0||0||-"}}),
    [](const ::testing::TestParamInfo<TermsCase>& info) { return std::string(info.param.name); });

// The visit falls on kDayA. In the first pass the 100 terms start on kDayA. In the second pass
// they start a day later, while the 200 terms run from two days before kDayA to kDayA itself.
// Getting 100 and then 200 shows that both ends of a period count as valid.
TEST_F(SatisYokDb, TermsAreValidFromTheirFirstToTheirLastDay)
{
    for (const QDateTime& day : {kDayA, kDayA.addDays(1)}) {
        // Clears the previous pass's terms so each pass sees only its own three periods.
        exec(QStringLiteral("delete from OnOdeKesTar"));
        addTerms(QStringLiteral("M01"), day, day.addDays(3), 100, QStringLiteral("EUR"), QStringLiteral("Y"),
                 QStringLiteral("Y"));
        addTerms(QStringLiteral("M01"), day.addDays(-3), day.addDays(-1), 200, QStringLiteral("EUR"),
                 QStringLiteral("Y"), QStringLiteral("Y"));
        // M02's season-long terms belong to another store and must not be picked up for the M01
        // visit.
        addTerms(QStringLiteral("M02"), kSeasonStart, kSeasonEnd, 300, QStringLiteral("EUR"), QStringLiteral("Y"),
                 QStringLiteral("Y"));
        // Drops the previous pass's row so the single expected value comes from this pass alone.
        exec(QStringLiteral("delete from OnOdeme"));
        tour::OnOdeme_Ekle(*m);
        const QStringList expected = day == kDayA ? QStringList{"100"} : QStringList{"200"};
        // The day is printed with a failure to tell the two passes apart.
        EXPECT_EQ(rows(QStringLiteral("select OnOdeTut from OnOdeme")), expected) << day.toString().toStdString();
    }
}

TEST_F(SatisYokDb, NewTermsReplaceTheVisitsRowAndLeaveOtherVisits)
{
    // An earlier row with an amount of 1, so a row that is left untouched still reads 1.
    const QString old = QStringLiteral(
        "insert into OnOdeme (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, OnOdeTut) "
        "values ('KAP', :D, 'ALN', 'SUN', 'YAB', :Magaza, :Rehber, 1)");
    // The visit's own row: kDayA, M01, R01.
    exec(old, {{QStringLiteral("D"), kDayA}, {QStringLiteral("Magaza"), QStringLiteral("M01")},
               {QStringLiteral("Rehber"), QStringLiteral("R01")}});
    // Another visit on the same day, which must keep its 1.
    exec(old, {{QStringLiteral("D"), kDayA}, {QStringLiteral("Magaza"), QStringLiteral("M02")},
               {QStringLiteral("Rehber"), QStringLiteral("R02")}});
    // The same store and guide on kDayB, which must also survive.
    exec(old, {{QStringLiteral("D"), kDayB}, {QStringLiteral("Magaza"), QStringLiteral("M01")},
               {QStringLiteral("Rehber"), QStringLiteral("R01")}});
    addTerms(QStringLiteral("M01"), kSeasonStart, kSeasonEnd, 250, QStringLiteral("EUR"), QStringLiteral("Y"),
             QStringLiteral("N"));

    // Called twice: the second call must replace the first call's row, not add another.
    tour::OnOdeme_Ekle(*m);
    tour::OnOdeme_Ekle(*m);

    // M01 now carries the terms' 250, while M02 keeps 1.
    EXPECT_EQ(rows(QStringLiteral("select Magaza, OnOdeTut from OnOdeme where Tarih = :D order by Magaza")),
              (QStringList{"M01|250", "M02|1"}));
    // Three rows in all, so the kDayB row was not replaced and no duplicate was added.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from OnOdeme")), QStringList{"3"});
}

TEST_F(SatisYokDb, WithoutTermsTheVisitsEarlierRowStays)
{
    addTerms(QStringLiteral("M01"), kSeasonStart, kSeasonEnd, 250, QStringLiteral("EUR"), QStringLiteral("Y"),
             QStringLiteral("N"));
    // Writes a row of 250 while the terms still cover the visit's day.
    tour::OnOdeme_Ekle(*m);
    // Ends the terms the day before kDayA, so no terms apply to the visit on the second call.
    exec(QStringLiteral("update OnOdeKesTar set BitTarih = :Bit"), {{QStringLiteral("Bit"), kDayA.addDays(-1)}});

    tour::OnOdeme_Ekle(*m);

    // The earlier 250 row is neither deleted nor changed.
    EXPECT_EQ(rows(QStringLiteral("select OnOdeTut from OnOdeme")), QStringList{"250"});
}

TEST_F(SatisYokDb, VisitWithoutGuideGetsOneRowWithAnEmptyGuide)
{
    addTerms(QStringLiteral("M01"), kSeasonStart, kSeasonEnd, 250, QStringLiteral("EUR"), QStringLiteral("N"),
             QStringLiteral("Y"));
    // A null guide; the row must still be matched by it when it is replaced or deleted.
    editVisit({{"Rehber", QVariant()}});

    tour::OnOdeme_Ekle(*m);
    tour::OnOdeme_Ekle(*m);
    // One row after two calls, its null guide shown as nothing.
    EXPECT_EQ(rows(QStringLiteral("select Magaza, Rehber from OnOdeme")), QStringList{"M01|"});

    tour::OnOdeme_Sil(*m);
    // The delete also finds the row with a null guide.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from OnOdeme")), QStringList{"0"});
}

TEST_F(SatisYokDb, DeletingTheRowLeavesOtherVisitsRows)
{
    const QString row = QStringLiteral(
        "insert into OnOdeme (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber) "
        "values ('KAP', :D, 'ALN', 'SUN', 'YAB', 'M01', :Rehber)");
    // The visit's row (kDayA, R01), then the same store with another guide, then the same store
    // and guide on kDayB.
    exec(row, {{QStringLiteral("D"), kDayA}, {QStringLiteral("Rehber"), QStringLiteral("R01")}});
    exec(row, {{QStringLiteral("D"), kDayA}, {QStringLiteral("Rehber"), QStringLiteral("R02")}});
    exec(row, {{QStringLiteral("D"), kDayB}, {QStringLiteral("Rehber"), QStringLiteral("R01")}});

    tour::OnOdeme_Sil(*m);

    // On the visit's day only the other guide's row is left, and the kDayB row remains as well,
    // making two in all.
    EXPECT_EQ(rows(QStringLiteral("select Rehber from OnOdeme where Tarih = :D")), QStringList{"R02"});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from OnOdeme")), QStringList{"2"});
    // The scratch query used for the delete is closed when the delete returns.
    EXPECT_FALSE(m->TmpQry.isOpen());
}

// As the store visit's events call them: the shares while the visit is posted, the pre-payment row after.
TEST_F(SatisYokDb, PostOfTheVisitWritesItsSharesAndItsPrePaymentRow)
{
    addContract(QStringLiteral("M01"), QStringLiteral("S26"), kSeasonStart, kSeasonEnd);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26"), QStringLiteral("A"), QStringLiteral("Ciro"), 10);
    addTerms(QStringLiteral("M01"), kSeasonStart, kSeasonEnd, 250, QStringLiteral("EUR"), QStringLiteral("N"),
             QStringLiteral("Y"));
    // Wires the dataset's events as the visit form does: the shares are written inside the post,
    // and the pre-payment row once the post is done.
    m->ShpMag.beforePost = [this](db::DataSet&) { tour::SatisYokRprEkle(*m); };
    m->ShpMag.afterPost = [this](db::DataSet&) { tour::OnOdeme_Ekle(*m); };

    // 10 adults at a guarantee of 5 give 50, and the receiver's 10 % of that is the 5 expected in
    // SatisYokKom. The commission of 7.5 EUR reaches the pre-payment row because these terms
    // deduct commission.
    editVisit({{"GirYet", 10}, {"GarHakKont", 5.0}, {"KomTut", 7.5}, {"KomDov", QStringLiteral("EUR")}});
    m->ShpMag.post();

    EXPECT_EQ(rows(QStringLiteral("select KomAlan, HakEdisTut, KomTut from SatisYokKom")), QStringList{"A|5|7.5"});
    EXPECT_EQ(rows(QStringLiteral("select OnOdeTut, KomTutar, KomDov from OnOdeme")), QStringList{"250|7.5|EUR"});
    // The visit's detail dataset holds the one share row after the post.
    EXPECT_EQ(m->SatisYokKom.recordCount(), 1);
}

} // namespace
} // namespace tourtest
