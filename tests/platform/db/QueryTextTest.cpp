/*
 * Tests the query text handling that needs no database. db::paramNames lists the named markers of
 * a statement, skipping quoted text, bracketed names, comments and "::" casts, and keeps one entry
 * per name regardless of case. db::toPositional turns every marker into '?' and records each
 * occurrence with its prefix, repeats included. Query::addWhere splices a condition into the
 * top-level statement ahead of any trailing order by or group by. setParam, boundParams and param
 * match names without regard to case, while keeping the text's spelling and order.
 */
#include "platform/db/Query.h"
#include "platform/db/SqlScanner.h"

#include <gtest/gtest.h>

namespace {

TEST(SqlScanner, FindsMarkersOutsideStringsAndComments)
{
    // names is the expected result: each name once, in the order of its first appearance and
    // spelled as it first appears (":A" then ":a" yields only "A").
    struct Case { const char* sql; QStringList names; };
    const Case cases[] = {
        {"select * from T where A = :A and B = :b", {"A", "b"}},
        {"select ':NotA', \"x:y\", [a:b] from T where C = :C", {"C"}},
        {"select 1 -- :Comment\nfrom T where D = :D /* :E */", {"D"}},
        {"select * from T where A = :A or A2 = :a", {"A"}},
        {"select '10:30' as T, 'it''s :x' as S, :Real", {"Real"}},
        {"select a::int from T", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::paramNames(QString::fromLatin1(c.sql)), c.names) << c.sql;
}

TEST(SqlScanner, ToPositionalKeepsOrderAndRepeats)
{
    QStringList names;
    // The prefix set u":@" makes both ':' and '@' markers; "@@IDENTITY" is left alone because of
    // its doubled '@'.
    const QString out = db::toPositional(QStringLiteral("update T set A = :X where B = @prm and C = :X and D = @@IDENTITY"),
                                         u":@", &names);
    EXPECT_EQ(out, QStringLiteral("update T set A = ? where B = ? and C = ? and D = @@IDENTITY"));
    // One entry per '?' written, so ":X" appears twice and positions line up with the three
    // placeholders.
    EXPECT_EQ(names, QStringList({":X", "@prm", ":X"}));
}

TEST(Query, AddWhere)
{
    struct Case { const char* sql; const char* expected; };
    // With no where clause one is added; otherwise "and (...)" is appended. Either way it goes
    // before a top-level order by or group by, but not before one nested in parentheses. Keywords
    // inside strings, brackets, double quotes or comments are ignored, and a trailing "--" comment
    // gets a newline first so the new clause is not commented out.
    const Case cases[] = {
        {"select * from T", "select * from T where (A = 1) "},
        {"select * from T where B = 2", "select * from T where B = 2 and (A = 1) "},
        {"select * from T where B = 2 order by C", "select * from T where B = 2 and (A = 1) order by C"},
        {"select * from T group by C", "select * from T where (A = 1) group by C"},
        {"select * from T where X in (select Y from U where Z = 1 order by Y)",
         "select * from T where X in (select Y from U where Z = 1 order by Y) and (A = 1) "},
        {"select 'where' from T", "select 'where' from T where (A = 1) "},
        {"select * from T where [Order] = 1 and \"Group\" = 2 /* order */",
         "select * from T where [Order] = 1 and \"Group\" = 2 /* order */ and (A = 1) "},
        {"select top 1 * from T -- where B = :B", "select top 1 * from T -- where B = :B\nwhere (A = 1) "},
        {"select * from T where B = 2 -- by date\norder by C",
         "select * from T where B = 2 -- by date\nand (A = 1) order by C"},
    };
    for (const Case& c : cases) {
        // A fresh Query is built for each case with no connection, because addWhere only rewrites
        // the text.
        db::Query q;
        q.setSql(QString::fromLatin1(c.sql));
        q.addWhere(QStringLiteral("A = 1"));
        EXPECT_EQ(q.sql().toStdString(), std::string(c.expected)) << c.sql;
    }
}

TEST(Query, ParameterValuesByNameIgnoringCase)
{
    db::Query q;
    q.setSql(QStringLiteral("select * from T where A = :Kod and B = :Tarih"));
    // "KOD" finds ":Kod", and boundParams reports the name as the text spells it rather than as
    // the caller did.
    q.setParam(QStringLiteral("KOD"), 5);
    const db::ParamList params = q.boundParams();
    // boundParams has one entry per marker in the text, set or not; ":Tarih" was never set, so its
    // value is null.
    ASSERT_EQ(params.size(), 2);
    EXPECT_EQ(params[0].first, QStringLiteral("Kod"));
    EXPECT_EQ(params[0].second.toInt(), 5);
    EXPECT_TRUE(params[1].second.isNull());
}

TEST(Query, ParameterValuesSetAgainInAnyOrderOrCaseReplaceTheFormer)
{
    db::Query q;
    q.setSql(QStringLiteral("select * from T where A = :Kod and B = :Tarih and C = :Adi"));
    q.setParam(QStringLiteral("Kod"), 1);
    q.setParam(QStringLiteral("Tarih"), 2);
    q.setParam(QStringLiteral("Adi"), 3);
    // Set again in another order, one name in another case, one twice: each replaces its own value.
    q.setParam(QStringLiteral("Adi"), 30);
    q.setParam(QStringLiteral("KOD"), 10);
    q.setParam(QStringLiteral("Tarih"), 20);
    // "tarih" replaces the 20 set through "Tarih", so the expected value is 21.
    q.setParam(QStringLiteral("tarih"), 21);
    const db::ParamList params = q.boundParams();
    ASSERT_EQ(params.size(), 3);
    const QStringList names = {QStringLiteral("Kod"), QStringLiteral("Tarih"), QStringLiteral("Adi")};
    const int values[] = {10, 21, 30};
    // The order is the text's (Kod, Tarih, Adi), not the order of the setParam calls (Adi, KOD,
    // Tarih).
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(params[i].first, names[i]);
        EXPECT_EQ(params[i].second.toInt(), values[i]) << i;
        EXPECT_EQ(q.param(names[i]).toInt(), values[i]) << i;
    }
}

} // namespace
