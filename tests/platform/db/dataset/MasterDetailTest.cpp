// Detail queries that take their parameters from a master dataset.
#include "DataSetTestSupport.h"

#include "platform/db/dataset/QueryDataSet.h"

#include <gtest/gtest.h>

using namespace db;

namespace {

struct Orders : ::testing::Test {
    void SetUp() override
    {
        db.exec("insert into Musteri (Kod) values ('A')");
        db.exec("insert into Musteri (Kod) values ('B')");
        db.exec("insert into Musteri (Kod) values ('C')");
        // Customers A, B and C go in first, and the orders refer to them both by code and by
        // MusteriID. A has orders 1 and 2, B has order 1, and C has none, so walking the master
        // gives the detail 2, 1 and 0 rows. DetailOfAPostedMasterRowUsesItsIdentity expects the
        // next customer to get ID 4, which puts A at 1 and B at 2.
        for (const auto& [id, kod, sira] : {std::tuple{1, "A", 1}, std::tuple{1, "A", 2}, std::tuple{2, "B", 1}})
            db.exec("insert into Siparis (MusteriID, MusteriKod, Sira) values (:I, :K, :S)",
                    {{"I", id}, {"K", kod}, {"S", sira}});

        master.setSql("select * from Musteri order by ID");
        master.setTableName("Musteri");
        master.setKeyField("ID");
        master.addField("ID", FieldType::Integer);
        master.addField("Kod", FieldType::String, 10).setRequired(true);

        // The :Kod parameter is filled from the master's field of the same name. It is re-read
        // whenever that value changes.
        detail.setSql("select * from Siparis where MusteriKod = :Kod order by Sira");
        detail.setTableName("Siparis");
        detail.setKeyField("ID");
        detail.addField("ID", FieldType::Integer);
        detail.addField("MusteriKod", FieldType::String, 10);
        detail.addField("Sira", FieldType::Integer).setRequired(true);
        detail.addField("Aciklama", FieldType::String, 30);
        detail.setMaster(&master);
        // Counts every reading of the detail. Tests use it to tell whether a master step re-read
        // the detail or left it alone.
        detail.afterOpen = [this](DataSet&) { ++detailOpens; };
    }
    dstest::Db db;
    QueryDataSet master{db.connection.get()};
    QueryDataSet detail{db.connection.get()};
    int detailOpens = 0;
};

TEST_F(Orders, DetailFollowsTheMastersRow)
{
    master.open();
    detail.open();
    EXPECT_EQ(detail.recordCount(), 2);
    master.next();
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail["MusteriKod"].asString(), "B");
    master.next();
    EXPECT_EQ(detail.recordCount(), 0);
    // One opening on A plus one re-read for each of the two moves gives 3.
    EXPECT_EQ(detailOpens, 3);
    master.locate("Kod", "A");
    EXPECT_EQ(detail.recordCount(), 2);
}

TEST_F(Orders, DetailIsReadBeforeTheMastersAfterScroll)
{
    master.open();
    detail.open();
    int seen = -1;
    // The handler runs after the master has moved to B. It already sees B's single order, so the
    // detail was re-read before it.
    master.afterScroll = [&](DataSet&) { seen = detail.recordCount(); };
    master.next();
    EXPECT_EQ(seen, 1);
}

TEST_F(Orders, DetailIsReReadWhileTheMasterRowIsInserted)
{
    master.open();
    detail.open();
    master.append();
    // The appended row's Kod is null, and a null parameter matches no order.
    EXPECT_EQ(detail.recordCount(), 0);   // a new master row has no details yet
    master["Kod"].setAsString("B");       // a linked field changes: the detail follows
    EXPECT_EQ(detail.recordCount(), 1);
    master["Kod"].setAsString("A");
    EXPECT_EQ(detail.recordCount(), 2);
    master.cancel();
    EXPECT_EQ(detail.recordCount(), 2);   // back on the first master row
}

TEST_F(Orders, UnlinkedMasterFieldChangeDoesNotReReadTheDetail)
{
    master.open();
    detail.open();
    const int opens = detailOpens;
    master.edit();
    // ID is no parameter of the detail's text, so writing it does not count as a linked change.
    master["ID"].setAsInteger(1);
    EXPECT_EQ(detailOpens, opens);
    master.cancel();
}

TEST_F(Orders, LinkedFieldWrittenWithItsOwnValueDoesNotReReadTheDetail)
{
    master.open();
    detail.open();
    int opens = detailOpens;
    master.edit();
    // Writing A, the value the detail holds, three times causes no reading.
    for (int i = 0; i < 3; ++i)
        master["Kod"].setAsString("A");   // the value the detail was read with
    EXPECT_EQ(detailOpens, opens);
    master["Kod"].setAsString("B");       // a real change is followed at once
    EXPECT_EQ(detailOpens, opens + 1);
    EXPECT_EQ(detail.recordCount(), 1);
    // B is now the value the detail was last read with, so nothing is re-read.
    master["Kod"].setAsString("B");
    EXPECT_EQ(detailOpens, opens + 1);
    master.cancel();

    // Writing the master row still reads the detail once: the post's handlers may have written its rows.
    opens = detailOpens;
    master.edit();
    // After the cancel the detail went back to A, so this write alone does not re-read it. Only
    // the post adds the one reading.
    master["Kod"].setAsString("A");
    master.post();
    EXPECT_EQ(detailOpens, opens + 1);
    EXPECT_EQ(detail.recordCount(), 2);
}

// Orders as the master of their customer: two orders of one customer follow each other.
TEST_F(Orders, MovingBetweenMasterRowsOfOneKeyDoesNotReReadTheDetail)
{
    // Neither dataset declares fields. The customer's :MusteriKod takes the orders field of that
    // name, and ordered by ID the orders run A, A, B.
    QueryDataSet orders(db.connection.get());
    orders.setSql("select * from Siparis order by ID");
    QueryDataSet customer(db.connection.get());
    customer.setSql("select * from Musteri where Kod = :MusteriKod");
    customer.setMaster(&orders);
    int customerOpens = 0;
    customer.afterOpen = [&](DataSet&) { ++customerOpens; };
    orders.open();
    customer.open();
    ASSERT_EQ(customerOpens, 1);
    orders.next();   // the second order of A
    EXPECT_EQ(customerOpens, 1);
    EXPECT_EQ(customer["Kod"].asString(), "A");
    orders.next();   // B
    EXPECT_EQ(customerOpens, 2);
    EXPECT_EQ(customer["Kod"].asString(), "B");
    // Going from B back to A is a change of value, so this is the third reading.
    orders.first();
    EXPECT_EQ(customerOpens, 3);
    orders.first();   // the same row again
    EXPECT_EQ(customerOpens, 3);
    EXPECT_EQ(customer["Kod"].asString(), "A");
}

TEST_F(Orders, PendingDetailRowIsPostedBeforeTheMasterMoves)
{
    master.open();
    detail.open();
    // The detail row is left pending, with neither post nor cancel.
    detail.append();
    detail["MusteriKod"].setAsString("A");
    detail["Sira"].setAsInteger(3);
    master.next();
    // The master's move posted the pending row first, so A now has 3 orders in the table. The
    // detail was then read for B.
    EXPECT_EQ(db.scalar("select count(*) from Siparis where MusteriKod = 'A'").toInt(), 3);
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail.state(), DataSetState::Browse);
}

TEST_F(Orders, APendingDetailRowWhosePostPostsTheMasterFirstLeavesTheMastersPostNothingToDo)
{
    // As a row whose post writes its master row first, held off the master meanwhile.
    master.open();
    detail.open();
    int masterPosts = 0;
    // The master's beforePost counts its runs. The setAsString is refused once the row has left
    // editing, so a second master post would fail here.
    master.beforePost = [&](DataSet& ds) {
        ++masterPosts;
        ds["Kod"].setAsString(ds["Kod"].asString());   // refused unless the row is being edited
    };
    // While the master is still in Edit, posting the detail posts the master first. The detail is
    // detached during that inner post and attached again after it.
    detail.beforePost = [&](DataSet&) {
        if (master.state() != DataSetState::Edit)
            return;
        detail.setMaster(nullptr);
        master.post();
        detail.setMaster(&master);
    };
    master.edit();
    detail.edit();
    detail["Aciklama"].setAsString("yeni");
    // This post writes the pending detail. The detail's handler posts the master, which leaves
    // this outer post nothing to write, so masterPosts stays 1.
    master.post();
    EXPECT_EQ(masterPosts, 1);
    EXPECT_EQ(master.state(), DataSetState::Browse);
    EXPECT_EQ(detail.state(), DataSetState::Browse);
    EXPECT_EQ(db.scalar("select Aciklama from Siparis where MusteriKod = 'A' and Sira = 1").toString(), "yeni");
}

TEST_F(Orders, DetailOfAPostedMasterRowUsesItsIdentity)
{
    QueryDataSet byId(db.connection.get());
    byId.setSql("select * from Siparis where MusteriID = :ID");
    // :ID is bound to the master's ID field.
    byId.setMaster(&master);
    master.open();
    byId.open();
    EXPECT_EQ(byId.recordCount(), 2);
    master.append();
    master["Kod"].setAsString("D");
    // The new master row has no ID until it is posted, so the detail finds nothing.
    EXPECT_EQ(byId.recordCount(), 0);
    master.post();
    EXPECT_EQ(master["ID"].asInteger(), 4);
    db.exec("insert into Siparis (MusteriID, Sira) values (4, 1)");
    // Refreshing the master re-reads the detail with ID 4, which picks up the order just inserted.
    master.refresh();
    EXPECT_EQ(byId.recordCount(), 1);
}

TEST_F(Orders, DetailOutlivingItsMasterKeepsWorking)
{
    // This master reads only the Kod column. That is enough for :Kod, and its first row is taken
    // to be A.
    auto shortLived = std::make_unique<QueryDataSet>(db.connection.get());
    shortLived->setSql("select Kod from Musteri");
    shortLived->open();
    detail.setMaster(shortLived.get());
    detail.open();
    EXPECT_EQ(detail.recordCount(), 2);
    shortLived.reset();
    // Destroying the master clears the detail's link, and the detail's refresh goes on working
    // without it.
    EXPECT_EQ(detail.master(), nullptr);
    detail.refresh();
    EXPECT_EQ(detail.recordCount(), 2);
}

TEST_F(Orders, ANewDetailTextTakesTheMastersFieldsOfItsOwnNames)
{
    master.open();
    detail.open();
    EXPECT_EQ(detail.recordCount(), 2);
    // The new text names :ID, so it binds the master's ID 1. It does not reuse the 'A' that filled
    // :Kod before.
    detail.setSql("select * from Siparis where MusteriID = :ID order by Sira");
    detail.open();
    EXPECT_EQ(detail.recordCount(), 2);   // customer 1's, not the orders of a customer numbered 'A'
    master.next();
    ASSERT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail["MusteriKod"].asString(), "B");
    // With both parameters each is bound by name. B with ID 2 gives 1 row, and A with ID 1 gives
    // 2.
    detail.setSql("select * from Siparis where MusteriKod = :Kod and MusteriID = :ID order by Sira");
    detail.open();
    EXPECT_EQ(detail.recordCount(), 1);
    master.prior();
    EXPECT_EQ(detail.recordCount(), 2);
}

TEST_F(Orders, AMasterReadWithOtherFieldsBindsTheDetailByName)
{
    // Without declared fields the master's fields are its columns, made at each opening in their order.
    QueryDataSet columns(db.connection.get());
    // With no declared fields the master's fields come from its columns.
    columns.setSql("select ID, Kod from Musteri order by ID");
    detail.setMaster(&columns);
    columns.open();
    detail.open();
    EXPECT_EQ(detail.recordCount(), 2);
    columns.close();
    columns.setSql("select Kod, ID from Musteri order by ID desc");
    // The second reading swaps the columns and reverses the order, so the first row is C and has
    // no orders. The detail still finds Kod by name.
    columns.open();   // on C now
    EXPECT_EQ(detail.recordCount(), 0);
    columns.next();
    ASSERT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail["MusteriKod"].asString(), "B");
}

TEST_F(Orders, AMasterColumnWithoutAFieldFillsTheDetailsParameter)
{
    // The master declares only ID and Kod, so MKod is a column without a field. It still fills
    // :MKod.
    master.setSql("select ID, Kod, Kod as MKod from Musteri order by ID");
    detail.setSql("select * from Siparis where MusteriKod = :MKod order by Sira");
    master.open();
    ASSERT_EQ(master.findField("MKod"), nullptr);
    detail.open();
    EXPECT_EQ(detail.recordCount(), 2);
    master.next();
    ASSERT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail["MusteriKod"].asString(), "B");
    master.close();
    master.setSql("select ID, Kod from Musteri order by ID");
    master.open();
    // After the master's new reading has no MKod, a value given with setParam is the one the
    // refresh uses.
    detail.setParam("MKod", "B");   // the master no longer has it: the value set stays
    detail.refresh();
    ASSERT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail["MusteriKod"].asString(), "B");
}

} // namespace
