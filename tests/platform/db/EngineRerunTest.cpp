// The embedded engine runs a text again on the statement it ran before only while that statement is still
// the one the text's connection keeps: reopened on another file, the same text reads that file; after a change
// of the schema, or once the connection has let go of its kept statements, each text is prepared again.
#include "platform/db/ConnectionSettings.h"
#include "platform/db/SqliteEngine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

db::ConnectionSettings fileSettings(const QTemporaryDir& dir, const QString& database)
{
    db::ConnectionSettings s;
    s.folder = dir.path();
    s.database = database;
    s.schemaFile = QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql");
    return s;
}

int count(db::SqliteEngine& e, const tsql::TextKey& text)
{
    return e.execute(text, {}).result.rows.at(0).at(0).toInt();
}

TEST(EngineRerunTest, ATextRunAgainAfterAReopeningReadsTheNewFile)
{
    QTemporaryDir dir;
    const db::ConnectionSettings one = fileSettings(dir, QStringLiteral("one"));
    const db::ConnectionSettings two = fileSettings(dir, QStringLiteral("two"));
    db::SqliteEngine e;
    for (const auto& [settings, rows] : {std::pair{two, 3}, std::pair{one, 1}}) {
        e.open(settings);
        e.execute(tsql::TextKey(QStringLiteral("create table TT (a int)")), {});
        for (int i = 0; i < rows; ++i)
            e.execute(tsql::TextKey(QStringLiteral("insert into TT (a) values (1)")), {});
        e.close();
    }
    const tsql::TextKey countText(QStringLiteral("select count(*) as N from TT"));
    e.open(one);
    EXPECT_EQ(count(e, countText), 1);
    EXPECT_EQ(count(e, countText), 1);
    e.close();
    e.open(two);
    EXPECT_EQ(count(e, countText), 3);
    // A change of the schema between two runs of the same text.
    e.execute(tsql::TextKey(QStringLiteral("drop table TT")), {});
    e.execute(tsql::TextKey(QStringLiteral("create table TT (b int, c int)")), {});
    EXPECT_EQ(count(e, countText), 0);
    e.close();
}

TEST(EngineRerunTest, TextsRunInTurnEachReadWhatTheirConnectionHoldsNow)
{
    QTemporaryDir dir;
    db::SqliteEngine e;
    e.open(fileSettings(dir, QStringLiteral("one")));
    e.execute(tsql::TextKey(QStringLiteral("create table TT (a int)")), {});
    e.execute(tsql::TextKey(QStringLiteral("create table UU (a int)")), {});
    e.execute(tsql::TextKey(QStringLiteral("insert into TT (a) values (1)")), {});
    const tsql::TextKey countT(QStringLiteral("select count(*) as N from TT"));
    const tsql::TextKey countU(QStringLiteral("select count(*) as N from UU"));
    const tsql::TextKey sumT(QStringLiteral("select sum(a) as N from TT"));
    const auto counts = [&] {
        return QStringLiteral("%1 %2 %3").arg(count(e, countT)).arg(count(e, countU)).arg(count(e, sumT));
    };
    EXPECT_EQ(counts(), QStringLiteral("1 0 1"));
    EXPECT_EQ(counts(), QStringLiteral("1 0 1"));

    // More texts than the connection keeps statements for: those run before are prepared again.
    for (int i = 0; i < 600; ++i)
        EXPECT_EQ(count(e, tsql::TextKey(QStringLiteral("select %1 + a as N from TT").arg(i))), i + 1) << i;
    EXPECT_EQ(counts(), QStringLiteral("1 0 1"));

    e.execute(tsql::TextKey(QStringLiteral("drop table TT")), {});
    e.execute(tsql::TextKey(QStringLiteral("create table TT (b int, a int)")), {});
    e.execute(tsql::TextKey(QStringLiteral("insert into TT (b, a) values (5, 7)")), {});
    e.execute(tsql::TextKey(QStringLiteral("insert into UU (a) values (2)")), {});
    EXPECT_EQ(counts(), QStringLiteral("1 1 7"));
    e.close();

    e.open(fileSettings(dir, QStringLiteral("two")));
    e.execute(tsql::TextKey(QStringLiteral("create table TT (a int)")), {});
    e.execute(tsql::TextKey(QStringLiteral("create table UU (a int)")), {});
    EXPECT_EQ(counts(), QStringLiteral("0 0 0"));
    e.close();
}

} // namespace
