// Using datasets again from inside their own events, and the silent stop from before-events.
#include "DataSetTestSupport.h"

#include "platform/db/dataset/MemTable.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace db;

namespace {

// Two customers, A and B, and a query with table name and key, so both writes and scrolling raise
// the dataset's events.
struct Visits : ::testing::Test {
    void SetUp() override
    {
        db.exec("insert into Musteri (Kod, Adet) values ('A', 1)");
        db.exec("insert into Musteri (Kod, Adet) values ('B', 2)");
        q.setSql("select * from Musteri order by Kod");
        q.setTableName("Musteri");
        q.setKeyField("ID");
        q.addField("ID", FieldType::Integer);
        q.addField("Kod", FieldType::String, 10);
        q.addField("Adi", FieldType::String, 30);
        q.addField("Adet", FieldType::Integer);
        q.open();
    }
    dstest::Db db;
    QueryDataSet q{db.connection.get()};
};

TEST_F(Visits, AfterPostEditsAndPostsTheSameDataSetAgain)
{
    int afterPosts = 0;
    q.afterPost = [&](DataSet& ds) {
        // The nested post raises afterPost again. The counter stops the second call, so the count
        // ends at 2: the insert's, then the nested update's.
        if (++afterPosts > 1)
            return;
        // As the program writes dependent values once the row has its identity.
        ds.edit();
        ds["Adi"].setAsString(QStringLiteral("no %1").arg(ds["ID"].asInteger()));
        ds.post();
    };
    q.append();
    q["Kod"].setAsString("C");
    q.post();
    EXPECT_EQ(afterPosts, 2);
    EXPECT_EQ(q.state(), DataSetState::Browse);
    EXPECT_EQ(q.recordCount(), 3);
    // The nested edit ran after the identity was read back, so the new row's ID 3 is written into
    // Adi.
    EXPECT_EQ(db.scalar("select Adi from Musteri where Kod = 'C'").toString(), "no 3");
    EXPECT_EQ(db.scalar("select count(*) from Musteri").toInt(), 3);
}

TEST_F(Visits, BeforePostPostsAnotherDataSet)
{
    // No fields are declared, so Siparis's columns become the fields. Its ID is read back after
    // the post made inside q's beforePost.
    QueryDataSet orders(db.connection.get());
    orders.setSql("select * from Siparis");
    orders.setTableName("Siparis");
    orders.setKeyField("ID");
    orders.open();
    q.beforePost = [&](DataSet& ds) {
        orders.append();
        orders["MusteriKod"].setAsString(ds["Kod"].asString());
        orders["Sira"].setAsInteger(1);
        orders.post();
    };
    q.edit();
    q["Adet"].setAsInteger(5);
    q.post();
    EXPECT_EQ(db.scalar("select count(*) from Siparis where MusteriKod = 'A'").toInt(), 1);
    EXPECT_EQ(db.scalar("select Adet from Musteri where Kod = 'A'").toInt(), 5);
    EXPECT_EQ(orders["ID"].asInteger(), 1);
}

TEST_F(Visits, ANestedEventLoopInsideAnEventSeesTheRowBeingPosted)
{
    // A modal dialog runs its own event loop: here a timer reads the dataset from inside it.
    QString shownInDialog;
    // The timer fires inside loop.exec(), while post is still running. It sees Kod and the new
    // Adet of the row not yet written: B/7.
    q.beforePost = [&](DataSet& ds) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            shownInDialog = ds["Kod"].asString() + "/" + ds["Adet"].asString();
            loop.quit();
        });
        loop.exec();
    };
    q.next();
    q.edit();
    q["Adet"].setAsInteger(7);
    q.post();
    EXPECT_EQ(shownInDialog, "B/7");
    EXPECT_EQ(db.scalar("select Adet from Musteri where Kod = 'B'").toInt(), 7);
}

TEST_F(Visits, AfterScrollMovingAnotherDataSetOnTheSameConnection)
{
    QueryDataSet other(db.connection.get());
    other.setSql("select * from Musteri order by Kod desc");
    other.open();
    // q's afterScroll moves another dataset on the same connection. q.next() makes B current, and
    // since other is sorted descending, B is its record 1.
    q.afterScroll = [&](DataSet& ds) { other.locate("Kod", ds["Kod"].asString()); };
    q.next();
    EXPECT_EQ(other["Kod"].asString(), "B");
    EXPECT_EQ(other.recNo(), 1);
}

// The silent stop thrown from each before-event: the operation does not happen and the dataset stays
// as it was.
struct StopCase {
    const char* name;
    // The before-event whose handler throws in this case. prepare runs before the handler is set,
    // and action must let the throw out.
    DataSet::Event DataSet::*event;
    std::function<void(MemTable&)> prepare;
    std::function<void(MemTable&)> action;
    DataSetState state;   // state afterwards
    int recNo;
    int recordCount;
    int adet;             // value of Adet in the active row afterwards
};

// Lets the test framework print a case by its name.
void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

void editTo9(MemTable& t)
{
    t.edit();
    t["Adet"].setAsInteger(9);
}

// BeforeScrollOfInsert shows that insert raises beforeScroll. BeforePostOnScroll shows that next()
// in Edit posts first, so stopping it keeps row 1 in Edit with 9. BeforeOpen closes the table
// first, so the expected record number, count and Adet are all 0.
const StopCase stopCases[] = {
    {"BeforeEdit", &DataSet::beforeEdit, nullptr, [](MemTable& t) { t.edit(); }, DataSetState::Browse, 1, 2, 1},
    {"BeforeInsert", &DataSet::beforeInsert, nullptr, [](MemTable& t) { t.append(); }, DataSetState::Browse, 1, 2, 1},
    {"BeforeScrollOfInsert", &DataSet::beforeScroll, nullptr, [](MemTable& t) { t.insert(); }, DataSetState::Browse, 1, 2, 1},
    {"OnNewRecord", &DataSet::onNewRecord, nullptr, [](MemTable& t) { t.append(); }, DataSetState::Browse, 1, 2, 1},
    {"BeforePost", &DataSet::beforePost, editTo9, [](MemTable& t) { t.post(); }, DataSetState::Edit, 1, 2, 9},
    {"BeforePostOnScroll", &DataSet::beforePost, editTo9, [](MemTable& t) { t.next(); }, DataSetState::Edit, 1, 2, 9},
    {"BeforeCancel", &DataSet::beforeCancel, editTo9, [](MemTable& t) { t.cancel(); }, DataSetState::Edit, 1, 2, 9},
    {"BeforeDelete", &DataSet::beforeDelete, nullptr, [](MemTable& t) { t.remove(); }, DataSetState::Browse, 1, 2, 1},
    {"BeforeScroll", &DataSet::beforeScroll, nullptr, [](MemTable& t) { t.next(); }, DataSetState::Browse, 1, 2, 1},
    {"BeforeScrollOfLocate", &DataSet::beforeScroll, nullptr, [](MemTable& t) { t.locate("Adet", 2); },
     DataSetState::Browse, 1, 2, 1},
    {"BeforeClose", &DataSet::beforeClose, nullptr, [](MemTable& t) { t.close(); }, DataSetState::Browse, 1, 2, 1},
    {"BeforeOpen", &DataSet::beforeOpen, [](MemTable& t) { t.close(); }, [](MemTable& t) { t.open(); },
     DataSetState::Inactive, 0, 0, 0},
};

class SilentStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(SilentStop, AbortsTheOperationAndLeavesTheRowInItsState)
{
    const StopCase& c = GetParam();
    MemTable t;
    t.addField("Adet", FieldType::Integer);
    t.open();
    // Two rows with Adet 1 and 2. first() makes row 1 current, which is why most cases expect
    // recNo 1 and Adet 1.
    for (int i = 1; i <= 2; ++i) {
        t.append();
        t["Adet"].setAsInteger(i);
        t.post();
    }
    t.first();
    if (c.prepare)
        c.prepare(t);
    t.*c.event = [](DataSet&) { throw dstest::Stop(); };
    EXPECT_THROW(c.action(t), dstest::Stop);
    EXPECT_EQ(t.state(), c.state);
    EXPECT_EQ(t.recNo(), c.recNo);
    EXPECT_EQ(t.recordCount(), c.recordCount);
    EXPECT_EQ(t["Adet"].asInteger(), c.adet);

    // Once the handler lets it, the same operation goes through.
    t.*c.event = nullptr;
    // With the handler cleared, the same action must now complete without throwing.
    c.action(t);
}

INSTANTIATE_TEST_SUITE_P(BeforeEvents, SilentStop, ::testing::ValuesIn(stopCases),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// A refused post sends no statement: the stored Adet stays 1, and the row keeps its change in
// Edit.
TEST(SilentStopInQuery, RefusedPostWritesNothing)
{
    dstest::Db db;
    db.exec("insert into Musteri (Kod, Adet) values ('A', 1)");
    QueryDataSet q(db.connection.get());
    q.setSql("select * from Musteri");
    q.setTableName("Musteri");
    q.setKeyField("ID");
    q.open();
    q.beforePost = [](DataSet&) { throw dstest::Stop(); };
    q.edit();
    q["Adet"].setAsInteger(3);
    EXPECT_THROW(q.post(), dstest::Stop);
    EXPECT_EQ(db.scalar("select Adet from Musteri").toInt(), 1);
    EXPECT_EQ(q.state(), DataSetState::Edit);
}

// Bound objects that leave, or bind others, while they are told of a change: those that left are no longer
// told, one bound meanwhile is told from the next change on; alone or among others.
struct Listener : DataSetListener {
    std::function<void()> onChange;
    int told = 0;
    void dataSetChanged(DataSet&, DataChange, const Field*) override
    {
        ++told;
        if (onChange)
            onChange();
    }
};

TEST(BoundObjects, ThoseThatLeaveWhileToldAreNotToldAgainAndNewOnesFromTheNextChange)
{
    MemTable t;
    t.addField("Adet", FieldType::Integer);
    t.open();
    t.append();
    Listener first, second, third, late;
    for (Listener* l : {&first, &second, &third})
        t.addListener(l);
    // During the first change, first removes itself and second, then adds late. second is removed
    // before its turn, so it is not told, and late is not told about this change. The result is
    // {1,0,1,0}. The next change reaches only third and late.
    first.onChange = [&] {
        t.removeListener(&first);
        t.removeListener(&second);
        t.addListener(&late);
    };
    const auto told = [&] { return std::vector<int>({first.told, second.told, third.told, late.told}); };
    t["Adet"].setAsInteger(1);   // one change told
    EXPECT_EQ(told(), std::vector<int>({1, 0, 1, 0}));
    t["Adet"].setAsInteger(2);
    EXPECT_EQ(told(), std::vector<int>({1, 0, 2, 1}));

    t.removeListener(&third);
    late.onChange = [&] { t.removeListener(&late); };
    // late removes itself while being told of change 3, so it counts that change but not change 4.
    t["Adet"].setAsInteger(3);   // the only one bound leaves while told
    t["Adet"].setAsInteger(4);
    EXPECT_EQ(told(), std::vector<int>({1, 0, 2, 2}));
}

} // namespace
