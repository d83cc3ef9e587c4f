// The shared lookup of a store's contract: the operator's own before one for every operator, then a fixed
// order among several of a kind, and only contracts valid on the day.
#include "TourDbFixture.h"
#include "support/CaseName.h"
#include "platform/db/Query.h"
#include "tour/visit/MagazaKontrat.h"

namespace tourtest {
namespace {

// One MagKont row for store M01: its season, first and last valid day, operator (null, empty or a
// name) and record number.
struct Kontrat {
    const char* sezNo;
    QDate bas, bit;
    QVariant turop;
    int recNo;
};

// A named set of contract rows, with the season the lookup is expected to find for a visit to M01
// by SUN on 15 June.
struct LookupCase {
    const char* name;
    std::vector<Kontrat> kontratlar;
    const char* expected;   // the season found; "" when none
};

// kJun15 is the visit day; the other dates sit on it, around it or a day off it, to test both ends
// of the validity.
const QDate kJan1(2026, 1, 1), kDec31(2026, 12, 31), kJun1(2026, 6, 1), kJun15(2026, 6, 15), kJun30(2026, 6, 30);
// kNull and kEmpty both mark a contract for every operator, kSun matches the visit's operator, and
// kOther belongs to an operator the lookup must skip.
const QVariant kNull;
const QVariant kEmpty = QStringLiteral("");
const QVariant kSun = QStringLiteral("SUN");
const QVariant kOther = QStringLiteral("TUI");

// An expected value with '#' also checks the record number: in the last case two S1 rows with
// RecNo 7 and 3 must yield "S1#3".
const LookupCase kCases[] = {
    {"none", {}, ""},
    {"all operators", {{"S1", kJan1, kDec31, kNull, 1}}, "S1"},
    {"operator's own before all operators", {{"S1", kJan1, kDec31, kNull, 1}, {"S2", kJun1, kJun30, kSun, 2}}, "S2"},
    {"operator's own before an empty operator", {{"S1", kJan1, kDec31, kEmpty, 1}, {"S2", kJun1, kJun30, kSun, 2}}, "S2"},
    {"another operator's contract is not read", {{"S1", kJan1, kDec31, kOther, 1}}, ""},
    {"both ends of the dates count", {{"S1", kJun15, kJun15, kNull, 1}}, "S1"},
    {"a contract ending the day before", {{"S1", kJan1, QDate(2026, 6, 14), kNull, 1}}, ""},
    {"a contract starting the day after", {{"S1", QDate(2026, 6, 16), kDec31, kNull, 1}}, ""},
    {"earliest start first", {{"S2", kJun1, kJun30, kNull, 1}, {"S1", kJan1, kDec31, kEmpty, 2}}, "S1"},
    {"then the lowest season", {{"S2", kJan1, kDec31, kNull, 1}, {"S1", kJan1, kDec31, kEmpty, 2}}, "S1"},
    {"then the lowest record number", {{"S1", kJan1, kDec31, kNull, 7}, {"S1", kJan1, kDec31, kNull, 3}}, "S1#3"},
};

// Gives each case the TourDb database plus its own LookupCase parameter.
class MagazaKontrat : public TourDb, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(MagazaKontrat, FindsTheContractOfTheDay)
{
    const LookupCase& c = GetParam();
    // Each row is stored for store M01 with its dates at midnight.
    for (const Kontrat& k : c.kontratlar)
        dm.MSConnection.execute(
            QStringLiteral("INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, RecNo) "
                           "VALUES ('M01', :S, :B, :E, :T, :R)"),
            {{QStringLiteral("S"), QString::fromLatin1(k.sezNo)}, {QStringLiteral("B"), QDateTime(k.bas, QTime(0, 0))},
             {QStringLiteral("E"), QDateTime(k.bit, QTime(0, 0))}, {QStringLiteral("T"), k.turop},
             {QStringLiteral("R"), k.recNo}});
    // KontratAc leaves this query on the row it chose, so SezNo and RecNo are read from it
    // afterwards.
    db::Query q(&dm.MSConnection);
    // A time of day on the visit does not matter.
    const bool found = tour::KontratAc(q, {QStringLiteral("M01"), QDateTime(kJun15, QTime(14, 30)), QStringLiteral("SUN")});
    QString season;
    if (found) {
        season = q.asString(QStringLiteral("SezNo"));
        // The record number is appended only when the expected value asks for it, so most cases
        // compare the season alone.
        if (QString::fromLatin1(c.expected).contains(QLatin1Char('#')))
            season += QStringLiteral("#%1").arg(q.asInt(QStringLiteral("RecNo")));
    }
    // An empty expected season means no contract should be found.
    EXPECT_EQ(found, *c.expected != '\0');
    EXPECT_EQ(season, QString::fromLatin1(c.expected));
}

// Each instance is named by testsupport::CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, MagazaKontrat, ::testing::ValuesIn(kCases),
                         testsupport::CaseName());

// Y, y and T count as yes, also at the start of "true" and "Yes"; empty, N, F, 1 and " Y", which
// starts with a space, do not.
TEST(KontratBayragi, ReadsTheFirstCharacter)
{
    for (const char* yes : {"Y", "y", "T", "true", "Yes"})
        EXPECT_TRUE(tour::kontratBayragi(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"", "N", "F", "1", " Y"})
        EXPECT_FALSE(tour::kontratBayragi(QString::fromLatin1(no))) << no;
}

} // namespace
} // namespace tourtest
