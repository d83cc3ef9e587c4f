// Translated statements run on SQLite give what the server gives.
#include "SqliteTestDb.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using tsqltest::SqliteError;
using tsqltest::SqliteTestDb;

// Each test starts with three rows: Smith (ID 1, Yet 2, 2024-03-05), Brown (ID 2, Turop of two
// blanks, NULL Unvan and Yet, 2024-03-06) and Jones (ID 3, Yet 3, 2024-03-06).
class RunSemantics : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.runTsql(QStringLiteral(
            "CREATE TABLE [dbo].[Musteri]( [ID] [int] IDENTITY(1,1) NOT NULL, [Turop] [varchar](6) NULL, [Unvan] "
            "[varchar](10) NULL, [Adi] [varchar](20) NOT NULL, [Yet] [int] NULL, [Tarih] [datetime] NULL, "
            "CONSTRAINT [PK_Musteri] PRIMARY KEY CLUSTERED ([Turop] ASC, [Adi] ASC) ON [PRIMARY]) ON [PRIMARY]"));
        const QString insert = QStringLiteral(
            "insert into Musteri (Turop, Unvan, Adi, Yet, Tarih) values (:Turop, :Unvan, :Adi, :Yet, :Tarih)");
        db.runTsql(insert, {{":Turop", "TUI"}, {":Unvan", "Mr"}, {":Adi", "Smith"}, {":Yet", 2}, {":Tarih", QDate(2024, 3, 5)}});
        db.runTsql(insert, {{":Turop", "  "}, {":Unvan", QVariant()}, {":Adi", "Brown"}, {":Yet", QVariant()}, {":Tarih", QDate(2024, 3, 6)}});
        db.runTsql(insert, {{":Turop", "NEC"}, {":Unvan", "Ms"}, {":Adi", "Jones"}, {":Yet", 3}, {":Tarih", QDate(2024, 3, 6)}});
    }
    // Returns the first column of the first row, or the text "<no row>" when there is no row, so
    // an empty result can be told apart from NULL.
    QVariant one(const QString& tsql, const QVariantMap& params = {})
    {
        const tsql::Rows r = db.runTsql(tsql, params);
        return r.rows.isEmpty() ? QVariant(QStringLiteral("<no row>")) : r.rows.front().front();
    }
    SqliteTestDb db;
};

TEST_F(RunSemantics, PlusConcatenatesTextsAndAddsNumbers)
{
    EXPECT_EQ(one(QStringLiteral("select Unvan+'.'+Adi from Musteri where Adi = 'Smith'")), QVariant("Mr.Smith"));
    EXPECT_EQ(one(QStringLiteral("select Unvan + Adi from Musteri where Adi = 'Smith'")), QVariant("MrSmith"));
    // Smith's Yet 2 plus ID 1 gives 3.
    EXPECT_EQ(one(QStringLiteral("select Yet + ID from Musteri where Adi = 'Smith'")).toInt(), 3);
    EXPECT_EQ(one(QStringLiteral("select Unvan + Adi from Musteri where Adi = 'Brown'")), QVariant());   // NULL stays NULL
    // Brown's NULL Yet makes his term NULL, and SUM skips it.
    EXPECT_EQ(one(QStringLiteral("select Sum(Yet+ID+ID) from Musteri")).toInt(), (2 + 1 + 1) + (3 + 3 + 3));
    EXPECT_EQ(one(QStringLiteral("select :A + :B"), {{":A", "ab"}, {":B", "cd"}}), QVariant("abcd"));
    EXPECT_EQ(one(QStringLiteral("select :A + :B"), {{":A", 2}, {":B", 5}}).toInt(), 7);
    // a text and a number: the server turns the text into a number and adds
    EXPECT_EQ(one(QStringLiteral("select '10' + 5")).toInt(), 15);
}

// Any non-zero value, including a fraction or a negative number, casts to 1; only 0 gives 0, and
// NULL stays NULL.
TEST_F(RunSemantics, ACastToBitGivesOneForAnyValueButZero)
{
    EXPECT_EQ(one(QStringLiteral("select cast(Yet as bit) from Musteri where Adi = 'Smith'")).toInt(), 1);   // Yet 2
    EXPECT_EQ(one(QStringLiteral("select cast(:V as bit)"), {{":V", 0.5}}).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("select cast(:V as bit)"), {{":V", -3}}).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("select cast(:V as bit)"), {{":V", 0}}).toInt(), 0);
    EXPECT_TRUE(one(QStringLiteral("select cast(Yet as bit) from Musteri where Adi = 'Brown'")).isNull());
}

// Brown's two-blank Turop equals '', "MS" matches Jones's "Ms", and 'tui  ' matches "TUI".
TEST_F(RunSemantics, TextComparisonsIgnoreCaseAndTrailingBlanksAlsoThroughIsNull)
{
    EXPECT_EQ(one(QStringLiteral("select count(*) from Musteri where Turop = 'tui  '")).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("select count(*) from Musteri where isnull(Turop,'') = ''")).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("select count(*) from Musteri where isnull(Unvan,'') = 'MS'")).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("select count(*) from Musteri where Adi like 'sm%'")).toInt(), 1);
}

TEST_F(RunSemantics, KeysAndLengthsAreEnforced)
{
    const QString insert = QStringLiteral("insert into Musteri (Turop, Adi) values (:T, :A)");
    try {
        // ('tui', 'smith ') equals the key (TUI, Smith) once case and trailing blanks are ignored,
        // so the primary key rejects it.
        db.runTsql(insert, {{":T", "tui"}, {":A", "smith "}});
        FAIL() << "a duplicate of the declared key was accepted";
    } catch (const SqliteError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("UNIQUE constraint failed"))) << e.what();
    }
    try {
        db.runTsql(insert, {{":T", "TOOLONG"}, {":A", "X"}});
        FAIL() << "a value longer than varchar(6) was stored";
    } catch (const SqliteError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("len$6$Turop"))) << e.what();
    }
    EXPECT_THROW(db.runTsql(insert, {{":T", QVariant()}, {":A", "X"}}), SqliteError);   // key columns are NOT NULL
    // The identity never hands out a number again, as on the server.
    db.runTsql(QStringLiteral("delete from Musteri where ID = 3"));
    // OUTPUT inserted.* returns the new row as a result set, which is how its ID is read.
    const tsql::Rows r = db.runTsql(QStringLiteral("insert into Musteri (Turop, Adi) output inserted.* values ('X', 'Y')"));
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][r.columns.indexOf(QStringLiteral("ID"))].toInt(), 4);
    EXPECT_EQ(one(QStringLiteral("select @@identity")).toInt(), 4);
}

// Ordered by Adi descending, top 2 keeps Smith and Jones. Jones's date 2024-03-06 is shared with
// Brown, so Jones's Ilk is Brown, the first by Adi.
TEST_F(RunSemantics, TopInSubSelectsAndNameEqualsItems)
{
    const tsql::Rows r = db.runTsql(QStringLiteral(
        "select top 2 Adi, Ilk = (select top 1 Adi from Musteri m2 with (nolock) where m2.Tarih = m.Tarih order by Adi), "
        "Pax=isnull(Yet,0) from Musteri m with (nolock) order by Adi desc"));
    EXPECT_EQ(r.columns, (QStringList{"Adi", "Ilk", "Pax"}));
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0], (QVector<QVariant>{"Smith", "Smith", 2}));
    EXPECT_EQ(r.rows[1], (QVector<QVariant>{"Jones", "Brown", 3}));
}

TEST_F(RunSemantics, ScalarSubSelectGivesItsOneValueOrFailsOnSeveralRows)
{
    // Each case gives the expected text of the single value; "NULL" stands for a NULL value, and
    // nullptr means the statement must fail.
    struct Case { const char* tsql; const char* expected; };   // "NULL"; nullptr: the statement fails
    const Case cases[] = {
        {"select (select Adi from Musteri where Tarih = :D)", "Smith"},
        {"select (select Adi from Musteri where Adi = 'Nobody')", "NULL"},
        {"select (select Adi from Musteri where Tarih > 0)", nullptr},
        {"select (select top 1 Adi from Musteri where Tarih > 0 order by Adi desc)", "Smith"},
        {"select (select Adi from Musteri where Tarih > 0 order by Adi offset 1 rows fetch next 1 rows only)", "Jones"},
        {"select (select count(*) from Musteri where Tarih > 0)", "3"},
        {"select (select Tarih from Musteri where Tarih > :D group by Tarih)", "45357"},
        {"select (select Tarih from Musteri group by Tarih)", nullptr},
        {"select (select Adi from Musteri where Adi = 'Smith' union select Adi from Musteri where Adi = 'Jones')",
         nullptr},
        // correlated, one row for each outer row; the value keeps its type in arithmetic and comparisons
        {"select sum((select m2.Yet from Musteri m2 where m2.ID = m.ID) + 1) from Musteri m", "7"},
        {"select count(*) from Musteri m where m.Adi = (select m2.Adi from Musteri m2 where m2.ID = m.ID)", "3"},
        {"select count(*) from Musteri where Yet = (select Unvan from Musteri where Adi = 'Nobody')", "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tsql);
        const QVariantMap params{{":D", QDate(2024, 3, 5)}};
        // A failing case must raise the server's message about more than one value.
        if (!k.expected) {
            try {
                db.runTsql(QString::fromUtf8(k.tsql), params);
                ADD_FAILURE() << "several rows were taken as one value";
            } catch (const SqliteError& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("Subquery returned more than 1 value")))
                    << e.what();
            }
            continue;
        }
        const QVariant v = one(QString::fromUtf8(k.tsql), params);
        EXPECT_EQ(v.isNull() ? QStringLiteral("NULL") : v.toString(), QString::fromUtf8(k.expected));
    }
}

// After Green is added, Smith's and Green's sub-selects each find two rows, so the whole update is
// rejected.
TEST_F(RunSemantics, UpdateFromSeveralRowsFailsAndChangesNothing)
{
    db.runTsql(QStringLiteral("insert into Musteri (Turop, Adi) values ('TUI', 'Green')"));
    const QString update = QStringLiteral(
        "update Musteri set Unvan = (select m2.Adi from Musteri m2 where m2.Turop = Musteri.Turop)");
    EXPECT_THROW(db.runTsql(update), SqliteError);   // Smith and Green share TUI
    // Brown and Green still have NULL Unvan, and Smith keeps "Mr", so no row was changed.
    EXPECT_EQ(one(QStringLiteral("select count(*) from Musteri where Unvan is null")).toInt(), 2);
    EXPECT_EQ(one(QStringLiteral("select Unvan from Musteri where Adi = 'Smith'")), QVariant("Mr"));
    db.runTsql(QStringLiteral("delete from Musteri where Adi = 'Green'"));
    db.runTsql(update);   // now every sub-select gives one row
    EXPECT_EQ(one(QStringLiteral("select count(*) from Musteri where Unvan is null")).toInt(), 0);
    EXPECT_EQ(one(QStringLiteral("select Unvan from Musteri where Adi = 'Smith'")), QVariant("Smith"));
}

TEST_F(RunSemantics, DatesAreDayNumbers)
{
    EXPECT_DOUBLE_EQ(one(QStringLiteral("select Tarih + 1 from Musteri where Adi = 'Smith'")).toDouble(), 45357.0);
    // Both Brown and Jones fall on 2024-03-06, which lies inside the range.
    EXPECT_EQ(one(QStringLiteral("select count(*) from Musteri where Tarih between :A and :B"),
                  {{":A", QDate(2024, 3, 6)}, {":B", QDate(2024, 3, 7)}})
                  .toInt(),
              2);
    EXPECT_EQ(one(QStringLiteral("select year(Tarih) * 10000 + month(Tarih) * 100 + day(Tarih) from Musteri where Adi = 'Smith'"))
                  .toInt(),
              20240305);
    // The expected current time is computed in days from the same epoch; the tolerance is one
    // minute.
    const double now = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).msecsTo(QDateTime::currentDateTime()) / 86400000.0;
    EXPECT_NEAR(one(QStringLiteral("select getdate()")).toDouble(), now, 1.0 / 24 / 60);
}

TEST_F(RunSemantics, TextFunctions)
{
    // len ignores trailing blanks, so 'ab  ' counts 2.
    EXPECT_EQ(one(QStringLiteral("select len('ab  ')")).toInt(), 2);
    // right('ab', 5) gives the whole 'ab', and right('ab', 0) gives '', so the result is
    // "ab"+"ef"+"ab".
    EXPECT_EQ(one(QStringLiteral("select left('abcdef', 2) + right('abcdef', 2) + right('ab', 5) + right('ab', 0)")),
              QVariant("abefab"));
    EXPECT_EQ(one(QStringLiteral("select cast('abcdef' as varchar(3)) + convert(varchar, 12)")), QVariant("abc12"));
    // varchar without a length holds 30 characters, so the 34-digit text is cut to 30.
    EXPECT_EQ(one(QStringLiteral("select len(cast(Digits as varchar)) from (select '1234567890123456789012345678901234' as Digits) x")).toInt(), 30);
    // decimal(10,2) rounds 2.346 to 2.35.
    EXPECT_DOUBLE_EQ(one(QStringLiteral("select cast(2.346 as decimal(10,2))")).toDouble(), 2.35);
}

// object_id is NULL for a missing name; a temporary table is named as tempdb..#x.
TEST_F(RunSemantics, ObjectIdFindsTablesAndTemporaryTables)
{
    EXPECT_EQ(one(QStringLiteral("select case when object_id('Musteri') is null then 0 else 1 end")).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("select case when object_id('dbo.Yok') is null then 0 else 1 end")).toInt(), 0);
    EXPECT_EQ(one(QStringLiteral("select case when object_id('tempdb..#x') is null then 0 else 1 end")).toInt(), 0);
    // Only Jones has Yet above 2, so #x gets one row.
    db.runTsql(QStringLiteral("select Adi, Yet into #x from Musteri where Yet > 2"));
    EXPECT_EQ(one(QStringLiteral("select case when object_id('tempdb..#x') is null then 0 else 1 end")).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("select Adi from #x")), QVariant("Jones"));
}

// Names are matched regardless of case, schema prefix or brackets, and a missing table, column or
// index gives NULL.
TEST_F(RunSemantics, ColumnLengthAndIndexPropertyTellWhetherTheObjectExists)
{
    db.runTsql(QStringLiteral("create index IX_Musteri_Adi on Musteri (Adi)"));
    struct Case {
        const char* expression;
        bool exists;
    };
    const Case cases[] = {
        {"col_length('Musteri', 'Adi')", true},
        {"col_length('dbo.musteri', 'YET')", true},
        {"col_length('Musteri', 'Yok')", false},
        {"col_length('Yok', 'Adi')", false},
        {"indexproperty(object_id('Musteri'), 'IX_Musteri_Adi', 'IndexID')", true},
        {"indexproperty(object_id('[dbo].[MUSTERI]'), 'ix_musteri_adi', 'indexid')", true},
        {"indexproperty(object_id('Musteri'), 'IX_Yok', 'IndexID')", false},
        {"indexproperty(object_id('Yok'), 'IX_Musteri_Adi', 'IndexID')", false},
    };
    for (const Case& c : cases) {
        const QString sql = QStringLiteral("select case when %1 is null then 0 else 1 end").arg(QLatin1String(c.expression));
        EXPECT_EQ(one(sql).toInt(), c.exists ? 1 : 0) << c.expression;
    }
}

// The update sets Brown's Yet to 5 (one change), the first SELECT returns Brown, the count's
// result is dropped, and the delete removes Jones (one change), for 2 changes in all.
TEST_F(RunSemantics, BatchReturnsItsFirstResultSetAndSumsChanges)
{
    const tsql::Rows r = db.runTsql(QStringLiteral(
        "update Musteri set Yet = 5 where Yet is null select Adi from Musteri where Yet = 5 "
        "select count(*) from Musteri delete from Musteri where Adi = 'Jones'"));
    ASSERT_TRUE(r.hasResultSet);
    EXPECT_EQ(r.columns, QStringList{QStringLiteral("Adi")});
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][0], QVariant("Brown"));
    EXPECT_EQ(r.changes, 2);
    const tsql::Rows dml = db.runTsql(QStringLiteral("update Musteri set Yet = 1"));
    EXPECT_FALSE(dml.hasResultSet);
    // Two rows remain after Jones was deleted.
    EXPECT_EQ(dml.changes, 2);
}

TEST_F(RunSemantics, CallerParametersAreFoundWithOrWithoutColonAndMissingOnesAreNotBound)
{
    // A key without the colon is found as well; a parameter absent from the map stays unbound and
    // reads as NULL.
    EXPECT_EQ(one(QStringLiteral("select Adi from Musteri where Yet = :Yet"), {{"Yet", 3}}), QVariant("Jones"));
    EXPECT_EQ(one(QStringLiteral("select Adi from Musteri where Yet = :Yet"), {{":Yet", 2}}), QVariant("Smith"));
    EXPECT_EQ(one(QStringLiteral("select :Missing")), QVariant());
}

TEST_F(RunSemantics, VariablesKeepTheirDeclaredTypes)
{
    EXPECT_EQ(one(QStringLiteral("declare @s varchar(3) set @s = 'abcdef' select @s")), QVariant("abc"));
    EXPECT_EQ(one(QStringLiteral("declare @n int set @n = '12' select @n + 1")).toInt(), 13);
    // Assigning 2.9 to an int keeps 2.
    EXPECT_EQ(one(QStringLiteral("declare @n int set @n = 2.9 select @n")).toInt(), 2);
    // char without a length holds one character, so 'xyz' becomes 'x'.
    EXPECT_EQ(one(QStringLiteral("declare @c char select @c = 'xyz' select @c")), QVariant("x"));
    const QString longText(40, u'x');   // longer than the 30 of a length left out
    EXPECT_EQ(one(QStringLiteral("declare @m varchar(max) set @m = :M select @m"), {{":M", longText}}), QVariant(longText));
    EXPECT_EQ(one(QStringLiteral("declare @b bit set @b = 5 select @b")).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("declare @b bit set @b = 0 select @b")).toInt(), 0);
    EXPECT_DOUBLE_EQ(one(QStringLiteral("declare @r float set @r = '2.5' select @r")).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(one(QStringLiteral("declare @d datetime set @d = :D select @d"), {{":D", QDate(2024, 3, 5)}}).toDouble(),
                     45356.0);
    // SELECT @v = ... keeps the value when no row comes, and takes the last row otherwise
    EXPECT_EQ(one(QStringLiteral("declare @a varchar(20) = 'none' select @a = Adi from Musteri where 1 = 0 select @a")),
              QVariant("none"));
    // @A and @a name the same variable; ordered by Adi, the last row assigned is Smith.
    EXPECT_EQ(one(QStringLiteral("declare @a varchar(20) select @A = Adi from Musteri order by Adi select @a")),
              QVariant("Smith"));
    EXPECT_EQ(one(QStringLiteral("declare @p int = :P select Adi from Musteri where Yet = @p"), {{":P", 3}}),
              QVariant("Jones"));
}

// A failed conversion raises RunError carrying the server's error number for that case.
TEST_F(RunSemantics, AValueThatDoesNotConvertToTheVariablesTypeFailsAsOnTheServer)
{
    const struct {
        const char* batch;
        int serverError;
    } cases[] = {
        {"declare @n int set @n = 'abc' select @n", 245},
        {"declare @b bit set @b = 'abc' select @b", 245},
        {"declare @r float set @r = 'abc' select @r", 8114},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.batch);
        try {
            one(QString::fromLatin1(c.batch));
            ADD_FAILURE() << "converted";
        } catch (const tsql::RunError& e) {
            EXPECT_EQ(e.serverError(), c.serverError) << e.what();
        }
    }
}

TEST_F(RunSemantics, IfElseChoosesTheBranch)
{
    const QString batch = QStringLiteral(
        "declare @n int set @n = (select count(*) from Musteri where Turop = :T)\n"
        "if @n = 0 begin insert into Musteri (Turop, Adi) values (:T, 'New') select 'inserted' end\n"
        "else if not exists (select 1 from Musteri where Turop = :T and Yet > 2) select 'small'\n"
        "else begin select 'big' end");
    // For XYZ the count is 0, so a row is inserted; on the second call the count is 1 and the new
    // row's NULL Yet is not above 2, giving "small". NEC has Jones with Yet 3, giving "big".
    EXPECT_EQ(one(batch, {{":T", "XYZ"}}), QVariant("inserted"));
    EXPECT_EQ(one(batch, {{":T", "XYZ"}}), QVariant("small"));
    EXPECT_EQ(one(batch, {{":T", "NEC"}}), QVariant("big"));
    // NULL is not true: the ELSE branch runs
    EXPECT_EQ(one(QStringLiteral("if NULL = NULL select 1 else select 2")).toInt(), 2);
}

TEST_F(RunSemantics, StatementsListsEveryStatementOfTheBatch)
{
    // The SET becomes a SELECT of its sub-query, and the IF condition becomes a SELECT CASE giving
    // 1 or 0, followed by both branches.
    const auto p = db.translator().translate(QStringLiteral("declare @n int set @n = (select 1) if @n = 1 select 2 else select 3"));
    EXPECT_EQ(tsql::statementsOf(*p), (QStringList{"SELECT (select 1)", "SELECT CASE WHEN @n = 1 THEN 1 ELSE 0 END",
                                                   "select 2", "select 3"}));
    // The third step names the variable @n among its parameters.
    EXPECT_EQ(p->steps()[2].params, QStringList{QStringLiteral("@n")});
}

}  // namespace
