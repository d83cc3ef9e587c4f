// The no-sale commission shares of a store visit: how the guarantee is divided among the store's no-sale
// receivers, what each row carries, and that a rebuild replaces the visit's rows and no others.
#include "PostingEventsOff.h"
#include "SatisYokFixture.h"
#include "tour/visit/SatisYok.h"

#include "platform/db/DbError.h"

#include <ostream>

namespace tourtest {
namespace {

struct Receiver {
    const char* komAlan;
    const char* nerden;
    double oran;
};

struct ShareCase {
    const char* name;
    std::vector<Receiver> receivers;
    QStringList expected;   // "KomAlan|HakEdisTut", sorted
};

void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class SatisYokShares : public SatisYokDb, public ::testing::WithParamInterface<ShareCase> {};

// Visit 1 (M01) with 10 entering adults and a guarantee of 100 per adult: 1000 to divide.
TEST_P(SatisYokShares, GuaranteeIsDividedAmongTheReceivers)
{
    addContract(QStringLiteral("M01"), QStringLiteral("S26"), kSeasonStart, kSeasonEnd);
    for (const Receiver& r : GetParam().receivers)
        addReceiver(QStringLiteral("M01"), QStringLiteral("S26"), QString::fromLatin1(r.komAlan),
                    QString::fromLatin1(r.nerden), r.oran);
    editVisit({{"GirYet", 10}, {"GarHakKont", 100.0}});
    ASSERT_DOUBLE_EQ(m->ShpMag.field(QStringLiteral("GarantiTut")).asFloat(), 1000.0);

    tour::SatisYokRprEkle(*m);

    QStringList got = rows(QStringLiteral("select KomAlan, HakEdisTut from SatisYokKom"));
    got.sort();
    EXPECT_EQ(got, GetParam().expected);
    EXPECT_FALSE(m->SatisYokMem.isActive()) << "the work table is closed at the end";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SatisYokShares,
    ::testing::Values(
        // Each receiver keeps its whole share: A is not reduced by what B and C get of it.
        ShareCase{"Chain", {{"A", "Ciro", 10}, {"B", "A", 50}, {"C", "B", 20}}, {"A|100", "B|50", "C|10"}},
        // Listed before its source, a receiver still gets its share.
        ShareCase{"SubReceiverFirst", {{"C", "B", 20}, {"B", "A", 50}, {"A", "Ciro", 10}}, {"A|100", "B|50", "C|10"}},
        // Two receivers of one source both take their rate of its share.
        ShareCase{"TwoOfOneSource", {{"A", "Ciro", 10}, {"B", "A", 50}, {"C", "A", 30}}, {"A|100", "B|50", "C|30"}},
        // No row for a source that is not in the list, a rate of 0, or a source that has no share.
        ShareCase{"NoShareNoRow",
                  {{"D", "X", 50}, {"E", "Ciro", 0}, {"F", "E", 50}, {"G", "Ciro", 5}},
                  {"G|50"}},
        // Sources that refer to each other, with nothing from the guarantee: the division ends with no row.
        ShareCase{"CycleWithoutGuaranteeShare", {{"P", "Q", 50}, {"Q", "P", 50}}, {}},
        // A receiver whose source is itself never gets a share to pass on.
        ShareCase{"OwnSource", {{"A", "Ciro", 10}, {"S", "A", 50}, {"T", "T", 10}}, {"A|100", "S|50"}},
        // "Ciro" is compared exactly.
        ShareCase{"CiroExactly", {{"A", "CIRO", 10}, {"B", "Ciro", 10}}, {"B|100"}}),
    [](const ::testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

TEST_F(SatisYokDb, ASourceListedTwiceSharesEachOfItsRows)
{
    // Two contracts of the store valid on the day: A is a "Ciro" receiver in one and takes half of B's share
    // in the other, so A, B and A again each get a row and the division still ends.
    addContract(QStringLiteral("M01"), QStringLiteral("S26"), kSeasonStart, kSeasonEnd);
    addContract(QStringLiteral("M01"), QStringLiteral("S26B"), kSeasonStart, kSeasonEnd, QString());
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26"), QStringLiteral("A"), QStringLiteral("Ciro"), 10);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26"), QStringLiteral("B"), QStringLiteral("A"), 50);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26B"), QStringLiteral("A"), QStringLiteral("B"), 50);
    editVisit({{"GirYet", 10}, {"GarHakKont", 100.0}});

    tour::SatisYokRprEkle(*m);

    QStringList got = rows(QStringLiteral("select KomAlan, HakEdisTut from SatisYokKom"));
    got.sort();
    EXPECT_EQ(got, (QStringList{"A|100", "A|25", "B|50"}));
}

TEST_F(SatisYokDb, ShareRowCarriesTheVisitAndTheContractSeason)
{
    addContract(QStringLiteral("M01"), QStringLiteral("S26"), kSeasonStart, kSeasonEnd);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26"), QStringLiteral("ACENTA"), QStringLiteral("Ciro"), 10);
    editVisit({{"GirYet", 10}, {"GirCoc", 2}, {"GirBeb", 1}, {"GirMuk", 3}, {"GarHakKont", 5.0},
               {"GarHakDov", QStringLiteral("EUR")}, {"AyBasTut", 18.0}, {"AyBasDov", QStringLiteral("USD")},
               {"KomTut", 7.5}, {"KomDov", QStringLiteral("EUR")}});

    tour::SatisYokRprEkle(*m);

    EXPECT_EQ(rows(QStringLiteral("select Tur, Bolge, Operator, MusTipi, Magaza, Rehber, SezNo, KomAlan, Nerden, Oran, "
                                  "HakEdisTut from SatisYokKom where Tarih = :D")),
              QStringList{"KAP|ALN|SUN|YAB|M01|R01|S26|ACENTA|Ciro|10|5"});
    EXPECT_EQ(rows(QStringLiteral("select GirYet, GirCoc, GirBeb, Mukerrer, AyBasTut, AyBasDov, GarHakKont, GarTutar, "
                                  "GarDov, KomTut, KomDov from SatisYokKom")),
              QStringList{"10|2|1|3|18|USD|5|50|EUR|7.5|EUR"});
}

TEST_F(SatisYokDb, ReceiversComeFromTheStoresContractsValidOnTheGroupsDate)
{
    // Valid on the day: S26 (the group's operator) and S26X (another operator: the list ignores operators).
    addContract(QStringLiteral("M01"), QStringLiteral("S26"), kSeasonStart, kDayA);
    addContract(QStringLiteral("M01"), QStringLiteral("S26X"), kDayA, kSeasonEnd, QStringLiteral("OTH"));
    addContract(QStringLiteral("M01"), QStringLiteral("S25"), kSeasonStart.addYears(-1), kSeasonEnd.addYears(-1));
    addContract(QStringLiteral("M02"), QStringLiteral("S26"), kSeasonStart, kSeasonEnd);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26"), QStringLiteral("A"), QStringLiteral("Ciro"), 10);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26X"), QStringLiteral("Z"), QStringLiteral("Ciro"), 5);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S25"), QStringLiteral("OLD"), QStringLiteral("Ciro"), 10);
    addReceiver(QStringLiteral("M02"), QStringLiteral("S26"), QStringLiteral("OTHER"), QStringLiteral("Ciro"), 10);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S99"), QStringLiteral("NOCONT"), QStringLiteral("Ciro"), 10);
    editVisit({{"GirYet", 10}, {"GarHakKont", 100.0}});

    tour::SatisYokRprEkle(*m);

    QStringList got = rows(QStringLiteral("select KomAlan, HakEdisTut from SatisYokKom"));
    got.sort();
    EXPECT_EQ(got, (QStringList{"A|100", "Z|50"}));
}

TEST_F(SatisYokDb, RebuildReplacesTheVisitsSharesOnly)
{
    addContract(QStringLiteral("M01"), QStringLiteral("S26"), kSeasonStart, kSeasonEnd);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26"), QStringLiteral("A"), QStringLiteral("Ciro"), 10);
    const QString other = QStringLiteral(
        "insert into SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, KomAlan, HakEdisTut) "
        "values ('KAP', :D, 'ALN', 'SUN', 'YAB', :Magaza, :Rehber, 'KEEP', 1)");
    exec(other, {{QStringLiteral("D"), kDayA}, {QStringLiteral("Magaza"), QStringLiteral("M01")},
                 {QStringLiteral("Rehber"), QStringLiteral("R09")}});   // another guide in the same store
    exec(other, {{QStringLiteral("D"), kDayB}, {QStringLiteral("Magaza"), QStringLiteral("M01")},
                 {QStringLiteral("Rehber"), QStringLiteral("R01")}});   // the same visit key in group B
    exec(other, {{QStringLiteral("D"), kDayA}, {QStringLiteral("Magaza"), QStringLiteral("M02")},
                 {QStringLiteral("Rehber"), QStringLiteral("R02")}});   // visit 2
    editVisit({{"GirYet", 10}, {"GarHakKont", 100.0}});

    tour::SatisYokRprEkle(*m);
    m->ShpMag.field(QStringLiteral("GarHakKont")).setAsFloat(50.0);
    tour::SatisYokRprEkle(*m);

    EXPECT_EQ(rows(QStringLiteral("select KomAlan, HakEdisTut from SatisYokKom where Rehber = 'R01' and Tarih = :D")),
              QStringList{"A|50"})
        << "the second rebuild replaced the first";
    EXPECT_EQ(rows(QStringLiteral("select count(*) from SatisYokKom where KomAlan = 'KEEP'")), QStringList{"3"});
}

TEST_F(SatisYokDb, WithoutReceiversTheVisitKeepsNoShares)
{
    addContract(QStringLiteral("M01"), QStringLiteral("S26"), kSeasonStart, kSeasonEnd);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26"), QStringLiteral("A"), QStringLiteral("Ciro"), 10);
    editVisit({{"GirYet", 10}, {"GarHakKont", 100.0}});
    tour::SatisYokRprEkle(*m);
    ASSERT_EQ(rows(QStringLiteral("select count(*) from SatisYokKom")), QStringList{"1"});

    exec(QStringLiteral("delete from SatisYok"));
    tour::SatisYokRprEkle(*m);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from SatisYokKom")), QStringList{"0"});
}

TEST_F(SatisYokDb, TwoVisitsOfDifferentStoresGetTheirOwnReceivers)
{
    // The posts only write each visit and move on: the shares are the routine's alone.
    takePostingEventsOff(*m);
    addContract(QStringLiteral("M01"), QStringLiteral("S26"), kSeasonStart, kSeasonEnd);
    addContract(QStringLiteral("M02"), QStringLiteral("S26"), kSeasonStart, kSeasonEnd);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26"), QStringLiteral("HALICI"), QStringLiteral("Ciro"), 10);
    addReceiver(QStringLiteral("M02"), QStringLiteral("S26"), QStringLiteral("DERICI"), QStringLiteral("Ciro"), 20);

    editVisit({{"GirYet", 10}, {"GarHakKont", 100.0}});
    tour::SatisYokRprEkle(*m);
    m->ShpMag.post();
    m->ShpMag.next();
    ASSERT_EQ(m->ShpMag.field(QStringLiteral("Magaza")).asString(), QStringLiteral("M02"));
    editVisit({{"GarHakKont", 10.0}});   // 8 entering adults: 80
    tour::SatisYokRprEkle(*m);
    m->ShpMag.post();

    QStringList got = rows(QStringLiteral("select Magaza, Rehber, KomAlan, HakEdisTut from SatisYokKom"));
    got.sort();
    EXPECT_EQ(got, (QStringList{"M01|R01|HALICI|100", "M02|R02|DERICI|16"}));
    m->ShpMag.first();
    EXPECT_EQ(m->SatisYokKom.recordCount(), 1) << "the visit's dataset shows its share after the post";
}

TEST_F(SatisYokDb, DeleteRemovesTheRowsOfTheVisitsStoreAndGuide)
{
    const QString row = QStringLiteral(
        "insert into SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, KomAlan) "
        "values ('KAP', :D, 'ALN', 'SUN', 'YAB', 'M01', :Rehber, :KomAlan)");
    exec(row, {{QStringLiteral("D"), kDayA}, {QStringLiteral("Rehber"), QStringLiteral("R01")},
               {QStringLiteral("KomAlan"), QStringLiteral("A")}});
    exec(row, {{QStringLiteral("D"), kDayA}, {QStringLiteral("Rehber"), QStringLiteral("R01")},
               {QStringLiteral("KomAlan"), QStringLiteral("B")}});
    exec(row, {{QStringLiteral("D"), kDayA}, {QStringLiteral("Rehber"), QStringLiteral("R02")},
               {QStringLiteral("KomAlan"), QStringLiteral("OTHERGUIDE")}});
    exec(row, {{QStringLiteral("D"), kDayB}, {QStringLiteral("Rehber"), QStringLiteral("R01")},
               {QStringLiteral("KomAlan"), QStringLiteral("OTHERDAY")}});

    tour::SatisYokRprSil(*m);

    QStringList got = rows(QStringLiteral("select KomAlan from SatisYokKom"));
    got.sort();
    EXPECT_EQ(got, (QStringList{"OTHERDAY", "OTHERGUIDE"}));
    EXPECT_FALSE(m->TmpQry.isOpen());
}

TEST_F(SatisYokDb, VisitWithoutGuideFindsTheSharesWrittenForIt)
{
    addContract(QStringLiteral("M01"), QStringLiteral("S26"), kSeasonStart, kSeasonEnd);
    addReceiver(QStringLiteral("M01"), QStringLiteral("S26"), QStringLiteral("A"), QStringLiteral("Ciro"), 10);
    editVisit({{"Rehber", QVariant()}, {"GirYet", 10}, {"GarHakKont", 100.0}});

    tour::SatisYokRprEkle(*m);
    tour::SatisYokRprEkle(*m);
    EXPECT_EQ(rows(QStringLiteral("select Rehber, KomAlan from SatisYokKom")), QStringList{"|A"});

    tour::SatisYokRprSil(*m);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from SatisYokKom")), QStringList{"0"});
}

TEST_F(SatisYokDb, DatabaseErrorReachesTheCallerAndLeavesTheScratchQueryClosed)
{
    exec(QStringLiteral("drop table SatisYokKom"));
    EXPECT_THROW(tour::SatisYokRprEkle(*m), db::DbError);
    EXPECT_FALSE(m->TmpQry.isOpen());
}

} // namespace
} // namespace tourtest
