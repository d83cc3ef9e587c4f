// A query run again and again keeps what it made of its text (the order of its parameters, what the engine
// prepared) only while the text is the same: a new text, even of the same length in the same room, a text
// changed in place, another connection, are each run as they are.
#include "DbTestContext.h"

#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

class QueryRerunTest : public ::testing::TestWithParam<EngineKind> {
protected:
    DbContext ctx{GetParam()};
    db::Connection& c() { return *ctx.connection; }
};

TEST_P(QueryRerunTest, EachTextOfTheSameLengthIsRunWithItsOwnParameters)
{
    // Texts of one length made and dropped in turn, each naming a parameter of its own: a text may come in
    // the room of the one before, and must still not be taken for it.
    db::Query q(&c());
    for (int i = 10; i < 40; ++i) {
        {
            const QString text = QStringLiteral("select :P%1 as V, :Q as W").arg(i);
            q.setSql(text);
        }
        q.setParam(QStringLiteral("P%1").arg(i), i);
        q.setParam(QStringLiteral("Q"), -i);
        q.open();
        ASSERT_EQ(q.recordCount(), 1) << i;
        EXPECT_EQ(q.value(QStringLiteral("V")).toInt(), i);
        EXPECT_EQ(q.value(QStringLiteral("W")).toInt(), -i);
    }
}

TEST_P(QueryRerunTest, ATextChangedInPlaceIsRunAsChanged)
{
    // addSql and addWhere change the query's own text; each run takes the text as it stands.
    db::Query q(&c());
    q.setSql(QStringLiteral("select :A as V"));
    q.setParam(QStringLiteral("A"), 1);
    q.setParam(QStringLiteral("B"), 2);
    q.open();
    EXPECT_EQ(q.value(QStringLiteral("V")).toInt(), 1);
    q.addSql(QStringLiteral(", :B as W"));
    q.open();
    EXPECT_EQ(q.value(QStringLiteral("V")).toInt(), 1);
    EXPECT_EQ(q.value(QStringLiteral("W")).toInt(), 2);

    c().execute(QStringLiteral("insert into Musteri (Kod, Adet) values ('K1', 5), ('K2', 7)"));
    q.setSql(QStringLiteral("select Adet from Musteri"));
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    q.addWhere(QStringLiteral("Kod = :Kod"));
    q.setParam(QStringLiteral("Kod"), QStringLiteral("K2"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.value(QStringLiteral("Adet")).toInt(), 7);
}

TEST_P(QueryRerunTest, TheMonitorShowsTheParametersOfTheTextRunOnly)
{
    // Values set for an earlier text are kept by name, but a run sends and shows only its text's own.
    QStringList shown;
    c().setMonitor([&](const db::MonitorEvent& e) {
        if (e.kind == db::MonitorEvent::Statement)
            shown << e.parameters;
    });
    db::Query q(&c());
    q.setSql(QStringLiteral("select :Aa as X, :Bb as Y"));
    q.setParam(QStringLiteral("bb"), 2);
    q.setParam(QStringLiteral("Aa"), 1);
    q.open();
    q.setSql(QStringLiteral("select :Cc as X"));
    q.setParam(QStringLiteral("Cc"), 3);
    q.open();
    q.setSql(QStringLiteral("select :BB as X, :Dd as Y"));
    q.open();
    EXPECT_EQ(q.value(QStringLiteral("X")).toInt(), 2);
    EXPECT_TRUE(q.value(QStringLiteral("Y")).isNull());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Aa=1, Bb=2"), QStringLiteral("Cc=3"),
                                  QStringLiteral("BB=2, Dd=NULL")}));
}

TEST_P(QueryRerunTest, AQueryMovedToAnotherConnectionReadsThatDatabase)
{
    DbContext other(GetParam());
    c().execute(QStringLiteral("insert into Musteri (Kod, Adet) values ('K', 1)"));
    other.connection->execute(QStringLiteral("insert into Musteri (Kod, Adet) values ('K', 2)"));
    db::Query q(&c());
    q.setSql(QStringLiteral("select Adet from Musteri where Kod = :Kod"));
    q.setParam(QStringLiteral("Kod"), QStringLiteral("K"));
    const int expected[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        q.setConnection(i == 1 ? other.connection.get() : &c());
        q.open();
        ASSERT_EQ(q.recordCount(), 1) << i;
        EXPECT_EQ(q.value(QStringLiteral("Adet")).toInt(), expected[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, QueryRerunTest, ::testing::Values(EngineKind::Embedded, EngineKind::OdbcSqlite),
                         [](const auto& info) { return std::string(engineName(info.param)); });

} // namespace
