// The embedded engine runs a text again on the statement it ran last time only while that statement is still
// the one the text's connection keeps: reopened on another file, the same text reads that file.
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

} // namespace
