// Moving through rows: flags, record numbers, moveBy, locate and lookup.
#include "DataSetTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/MemTable.h"

#include <gtest/gtest.h>

using namespace db;

namespace {

struct Codes : ::testing::Test {
    void SetUp() override
    {
        t.addField("Kod", FieldType::String, 10);
        t.addField("Adet", FieldType::Integer);
        t.addField("Tarih", FieldType::DateTime);
        t.open();
        const char* codes[] = {"ali", "İzmir", "IŞIK", "izmir", "Ankara"};
        for (int i = 0; i < 5; ++i) {
            t.append();
            t["Kod"].setAsString(QString::fromUtf8(codes[i]));
            t["Adet"].setAsInteger(i + 1);
            t["Tarih"].setAsDateTime(QDateTime(QDate(2024, 1, i + 1), QTime(0, 0)));
            t.post();
        }
        t.first();
    }
    MemTable t;
};

TEST_F(Codes, WalksForwardAndBackWithTheFlags)
{
    QStringList seen;
    for (t.first(); !t.eof(); t.next()) {
        // A step must never take recNo past recordCount.
        ASSERT_LE(t.recNo(), t.recordCount()) << "a step went past the last row";
        seen << QString::number(t["Adet"].asInteger());
    }
    EXPECT_EQ(seen.join(","), "1,2,3,4,5");
    ASSERT_EQ(t.recNo(), 5) << "a step at the end leaves the last row current";
    EXPECT_EQ(t["Adet"].asInteger(), 5);
    // Since the last row stayed current at eof, one step back lands on 4.
    t.prior();
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.recNo(), 4);
    seen.clear();
    for (t.last(); !t.bof(); t.prior())
        seen << QString::number(t["Adet"].asInteger());
    EXPECT_EQ(seen.join(","), "5,4,3,2,1");
}

TEST_F(Codes, MoveByStopsAtTheEndsAndTellsHowFarItWent)
{
    // From row 1, two steps reach row 3. The next ten are cut to the two rows left, and the ten
    // back are cut to four.
    EXPECT_EQ(t.moveBy(2), 2);
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_EQ(t.moveBy(10), 2);
    EXPECT_TRUE(t.eof());
    ASSERT_EQ(t.recNo(), 5) << "a move past the end stops on the last row";
    EXPECT_EQ(t["Adet"].asInteger(), 5);
    EXPECT_EQ(t.moveBy(-10), -4);
    EXPECT_TRUE(t.bof());
    ASSERT_EQ(t.recNo(), 1) << "a move past the start stops on the first row";
    EXPECT_EQ(t["Adet"].asInteger(), 1);
    t.setRecNo(4);
    EXPECT_EQ(t["Adet"].asInteger(), 4);
}

struct LocateCase {
    const char* name;
    QString fields;
    QVariantList values;
    // The first flag asks for case-insensitive matching and the second for a prefix match, as the
    // case names show.
    LocateOptions options;
    int recNo;   // 0: not found
};

// Lets gtest print a case by its name.
void PrintTo(const LocateCase& c, std::ostream* os)
{
    *os << c.name;
}

class Locate : public Codes, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(Locate, FindsTheFirstMatchingRow)
{
    const LocateCase& c = GetParam();
    // Starting on the last row shows that a failed locate leaves the cursor where it was, on row
    // 5.
    t.last();
    EXPECT_EQ(t.locate(c.fields, c.values, c.options), c.recNo != 0);
    EXPECT_EQ(t.recNo(), c.recNo == 0 ? 5 : c.recNo);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Locate,
    ::testing::Values(
        LocateCase{"Exact", "Kod", {QString::fromUtf8("izmir")}, {}, 4},
        LocateCase{"ExactRespectsCase", "Kod", {QString::fromUtf8("IZMIR")}, {}, 0},
        LocateCase{"TurkishCaseInsensitive", "Kod", {QString::fromUtf8("İZMİR")}, {true, false}, 2},
        LocateCase{"DotlessIIsNotI", "Kod", {QString::fromUtf8("izmır")}, {true, false}, 0},
        LocateCase{"Prefix", "Kod", {QString::fromUtf8("IŞ")}, {false, true}, 3},
        LocateCase{"PrefixCaseInsensitive", "Kod", {QString::fromUtf8("ışı")}, {true, true}, 3},
        LocateCase{"NotAPrefixMatchWhenExact", "Kod", {QString::fromUtf8("An")}, {}, 0},
        LocateCase{"Number", "Adet", {3}, {}, 3},
        LocateCase{"NumberAsText", "Adet", {QString("2")}, {}, 2},
        LocateCase{"Date", "Tarih", {QDate(2024, 1, 4)}, {}, 4},
        LocateCase{"TwoFields", "Kod;Adet", {QString("Ankara"), 5}, {}, 5},
        LocateCase{"TwoFieldsOneDiffers", "Kod;Adet", {QString("Ankara"), 4}, {}, 0}),
    [](const ::testing::TestParamInfo<LocateCase>& info) { return std::string(info.param.name); });

TEST_F(Codes, LocateRefusesUnknownFieldsAndMissingValues)
{
    // An unknown field and fewer values than fields are both refused.
    EXPECT_THROW(t.locate("Yok", QVariant(1)), DbError);
    EXPECT_THROW(t.locate("Kod;Adet", QVariantList{QString("ali")}), DbError);
}

TEST_F(Codes, LookupReadsAnotherRowWithoutMoving)
{
    t.setRecNo(2);
    // Adet 4 belongs to izmir, and an Adet that no row has gives an invalid QVariant. In both
    // cases the cursor stays on row 2.
    EXPECT_EQ(t.lookup("Adet", {4}, "Kod").toString(), "izmir");
    EXPECT_FALSE(t.lookup("Adet", {9}, "Kod").isValid());
    EXPECT_EQ(t.recNo(), 2);
}

TEST(DataSet, EmptyAndClosedDataSetsReadNullAndRefuseChanges)
{
    MemTable t;
    t.addField("Kod", FieldType::String, 5);
    // A closed table reads null, and moving or editing it throws.
    EXPECT_TRUE(t["Kod"].isNull());
    EXPECT_THROW(t.next(), DbError);
    EXPECT_THROW(t.edit(), DbError);
    t.open();
    EXPECT_TRUE(t.eof() && t.bof() && t.isEmpty());
    // An open empty table is at both ends and on row 0, and it refuses removing and new fields.
    EXPECT_EQ(t.recNo(), 0);
    EXPECT_TRUE(t["Kod"].isNull());
    EXPECT_THROW(t.remove(), DbError);
    EXPECT_THROW(t.addField("Yeni", FieldType::Integer), DbError);
}

} // namespace
