// In-memory tables: counting rows, keeping them over a close, emptying.
#include "DataSetTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/MemTable.h"

#include <gtest/gtest.h>

using namespace db;

namespace {

// Appends and posts one row, which leaves the new row current.
void addRow(MemTable& t, const QString& kod)
{
    t.append();
    t["Kod"].setAsString(kod);
    t.post();
}

// Joins every Kod from first to last with commas. The cursor is left on the last row.
QString codes(MemTable& t)
{
    QStringList out;
    for (t.first(); !t.eof(); t.next())
        out << t["Kod"].asString();
    return out.join(",");
}

struct Table : ::testing::Test {
    void SetUp() override
    {
        t.addField("Kod", FieldType::String, 5);
        t.open();
    }
    MemTable t;
};

TEST_F(Table, RecordCountCountsPostedRowsOnly)
{
    t.append();
    t["Kod"].setAsString("A");
    // An appended row is not counted before its post, yet the table is no longer empty.
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_FALSE(t.isEmpty());
    t.post();
    EXPECT_EQ(t.recordCount(), 1);
    t.append();
    t["Kod"].setAsString("B");
    EXPECT_EQ(t.recordCount(), 1);
    t.cancel();
    EXPECT_EQ(t.recordCount(), 1);
    t.insert();
    t.remove();   // deleting a new row only cancels it
    EXPECT_EQ(t.recordCount(), 1);
}

TEST_F(Table, RowsKeepTheirInsertionPlace)
{
    addRow(t, "A");
    addRow(t, "C");
    t.first();
    t.next();
    t.insert();   // before the current row
    t["Kod"].setAsString("B");
    t.post();
    // The posted row stays current in its place between A and C.
    EXPECT_EQ(t.recNo(), 2);
    addRow(t, "D");   // at the end
    EXPECT_EQ(codes(t), "A,B,C,D");
}

TEST_F(Table, RowsStayOverACloseUnlessEmptiedOnClose)
{
    addRow(t, "A");
    addRow(t, "B");
    t.close();
    t.open();
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(codes(t), "A,B");

    // From now on, closing drops the rows.
    t.setEmptyOnClose(true);
    t.close();
    t.open();
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_TRUE(t.eof());
}

TEST_F(Table, EmptyTableRemovesEveryRowAndAPendingOne)
{
    addRow(t, "A");
    addRow(t, "B");
    t.append();
    // Emptying also throws away the pending append and returns the table to Browse.
    t.emptyTable();
    EXPECT_EQ(t.state(), DataSetState::Browse);
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_TRUE(t.eof() && t.bof());
    addRow(t, "C");
    EXPECT_EQ(codes(t), "C");
}

TEST(MemTable, NeedsDeclaredFields)
{
    MemTable t;
    // A MemTable with no declared fields cannot be opened and stays inactive.
    EXPECT_THROW(t.open(), DbError);
    EXPECT_FALSE(t.isActive());
}

} // namespace
