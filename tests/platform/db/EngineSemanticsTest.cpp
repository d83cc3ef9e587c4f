// Reads, writes and error numbers on every engine, and the SQL Server text semantics of the embedded one.
#include "DbTestContext.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace dbtest;
using db::DbError;
using db::Query;

namespace {

// Each test of this suite runs once per EngineKind, on a fresh DbContext whose new database holds
// the small test schema.
class EngineTest : public ::testing::TestWithParam<EngineKind> {
protected:
    DbContext ctx{GetParam()};
    // The connection is owned by the context. Tests reach it through this accessor rather than
    // holding their own.
    db::Connection& c() { return *ctx.connection; }

    // Inserts one Musteri row through four named parameters. A default QVariant binds NULL. The
    // ASSERT ends only this helper, not the calling test, when the row count is not 1.
    void insert(const QString& kod, const QVariant& adi, const QVariant& tarih = {}, const QVariant& tutar = {})
    {
        Query q(&c());
        q.setSql(QStringLiteral("insert into Musteri (Kod, Adi, Tarih, Tutar) values (:Kod, :Adi, :Tarih, :Tutar)"));
        q.setParam(QStringLiteral("Kod"), kod);
        q.setParam(QStringLiteral("Adi"), adi);
        q.setParam(QStringLiteral("Tarih"), tarih);
        q.setParam(QStringLiteral("Tutar"), tutar);
        q.execute();
        ASSERT_EQ(q.rowsAffected(), 1);
    }
    // Counts the Musteri rows matching one condition with one parameter. The alias N is read back
    // as "n", so this relies on field names being matched without regard to case, as
    // TypedReadsAndNulls also does with "ADI" and "tarih".
    int count(const QString& where, const QString& param, const QVariant& value)
    {
        Query q(&c());
        q.setSql(QStringLiteral("select count(*) as N from Musteri with (nolock) where ") + where);
        q.setParam(param, value);
        q.open();
        return q.asInt(QStringLiteral("n"));
    }
};

TEST_P(EngineTest, TypedReadsAndNulls)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 30));
    insert(QStringLiteral("A1"), QString::fromUtf8("Şükrü Ağa"), when, 1234.5);
    insert(QStringLiteral("A2"), QVariant(), QVariant(), QVariant());

    Query q(&c());
    q.setSql(QStringLiteral("select ID, Kod, Adi, Tarih, Tutar, Adet from Musteri order by Kod"));
    q.open();
    // Rows come in Kod order: A1 with every value set, then A2 with NULL in every optional column.
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.asString(QStringLiteral("ADI")), QString::fromUtf8("Şükrü Ağa"));
    EXPECT_EQ(q.asDateTime(QStringLiteral("tarih")), when);
    EXPECT_DOUBLE_EQ(q.asFloat(QStringLiteral("Tutar")), 1234.5);
    EXPECT_TRUE(q.isNull(QStringLiteral("Adet")));
    // ID is read as 1 because the database is new for each test.
    EXPECT_EQ(q.asInt(QStringLiteral("ID")), 1);
    q.next();
    EXPECT_FALSE(q.eof());
    EXPECT_TRUE(q.isNull(QStringLiteral("Adi")));
    EXPECT_TRUE(q.isNull(QStringLiteral("Tarih")));
    // A NULL read as a string gives an empty QString, not an error.
    EXPECT_EQ(q.asString(QStringLiteral("Adi")), QString());
    q.next();
    // A second next() moves past the last of the two rows, so eof() turns true.
    EXPECT_TRUE(q.eof());
    EXPECT_THROW(q.value(QStringLiteral("NoSuchField")), DbError);
}

TEST_P(EngineTest, AsIntReadsEachKindOfValueAsTheValueConverts)
{
    // Integers are read as they are; texts, reals and NULL as their value converts; no row reads 0.
    Query q(&c());
    q.setSql(QStringLiteral("select 7 as I, -3 as M, '12' as T, 2.75 as D, NULL as N, 5000000000 as L"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    // For each field, asInt must equal QVariant::toInt of the raw value. For the real 2.75 and the
    // 5000000000 beyond int, that conversion is the only expectation.
    for (const char* field : {"I", "M", "T", "D", "N", "L"}) {
        const QString name = QString::fromLatin1(field);
        EXPECT_EQ(q.asInt(name), q.value(name).toInt()) << field;
    }
    EXPECT_EQ(q.asInt(QStringLiteral("i")), 7);
    EXPECT_EQ(q.asInt(QStringLiteral("M")), -3);
    EXPECT_EQ(q.asInt(QStringLiteral("T")), 12);
    EXPECT_EQ(q.asInt(QStringLiteral("N")), 0);
    EXPECT_THROW(q.asInt(QStringLiteral("NoSuchField")), DbError);
    // With no row, asInt gives 0 and isNull is true, rather than a throw.
    q.setSql(QStringLiteral("select 7 as I where 1 = 0"));
    q.open();
    EXPECT_EQ(q.asInt(QStringLiteral("I")), 0);
    EXPECT_TRUE(q.isNull(QStringLiteral("I")));
}

TEST_P(EngineTest, IdentityIsReadBackAfterInsert)
{
    insert(QStringLiteral("K1"), QStringLiteral("a"));
    // The identity counts from 1 on the new table, so the two inserts read back 1 and then 2.
    EXPECT_EQ(c().lastIdentity().toLongLong(), 1);
    insert(QStringLiteral("K2"), QStringLiteral("b"));
    EXPECT_EQ(c().lastIdentity().toLongLong(), 2);
}

TEST_P(EngineTest, ErrorNumbersAreSqlServers)
{
    insert(QStringLiteral("K1"), QStringLiteral("a"));
    struct Case { const char* sql; int number; };
    // Each statement must throw DbError with the SQL Server number from db::errors and must echo
    // its own text. '12345678901' is 11 characters, one more than Kod's varchar(10).
    const Case cases[] = {
        {"insert into Musteri (Kod) values ('K1')", db::errors::DuplicateKey},
        {"insert into Musteri (Kod) values ('12345678901')", db::errors::Truncation},
        {"insert into Musteri (Kod) values (NULL)", db::errors::NullNotAllowed},
        {"select * from NoSuchTable", db::errors::InvalidObject},
        {"select Kod from Musteri where \"NoSuchColumn\" = 'x'", db::errors::InvalidColumn},
        {"select [No Such Column] from Musteri", db::errors::InvalidColumn},   // not the text 'No Such Column'
    };
    for (const Case& k : cases) {
        // Where the engine reads a quoted name of no column as text, the cases naming No Such
        // Column would not fail, so they are skipped.
        if (!ctx.quotedNamesChecked() && QByteArray(k.sql).contains("No Such Column"))
            continue;
        try {
            c().execute(QString::fromLatin1(k.sql));
            ADD_FAILURE() << "no error for " << k.sql;
        } catch (const DbError& e) {
            EXPECT_EQ(e.nativeError(), k.number) << k.sql << ": " << e.message().toStdString();
            EXPECT_EQ(e.statement(), QString::fromLatin1(k.sql));
        }
    }
}

TEST_P(EngineTest, BlanksBeyondTheLengthPassButOtherCharactersFail)
{
    // Kod is varchar(10): the server drops trailing blanks that do not fit without an error (no 8152).
    struct Case { const char* kod; bool stored; };
    // Kod holds 10 characters. "12345678  " is exactly 10. "ABCDEFGHIJ    " has only blanks beyond
    // the tenth, so it is stored. "12345678901" has a non-blank eleventh. " 1234567890" is pushed
    // to 11 by its leading blank. "123456789 1 " has '1' at position 11. All three fail with
    // Truncation.
    const Case cases[] = {
        {"1234567890", true},  {"12345678  ", true},   {"ABCDEFGHIJ    ", true},
        {"12345678901", false}, {" 1234567890", false}, {"123456789 1 ", false},
    };
    for (const Case& k : cases) {
        const QString kod = QString::fromLatin1(k.kod);
        try {
            c().execute(QStringLiteral("insert into Musteri (Kod) values (:Kod)"), {{QStringLiteral("Kod"), kod}});
            EXPECT_TRUE(k.stored) << "'" << k.kod << "' was stored";
        } catch (const DbError& e) {
            EXPECT_FALSE(k.stored) << "'" << k.kod << "': " << e.message().toStdString();
            EXPECT_EQ(e.nativeError(), db::errors::Truncation) << k.kod;
        }
    }
    // The row stored from "ABCDEFGHIJ    " must match "ABCDEFGHIJ", which is checked only where
    // the Turkish collation is registered.
    if (ctx.turkishCollation()) {   // blanks at the end do not count in comparisons
        EXPECT_EQ(count(QStringLiteral("Kod = :K"), QStringLiteral("K"), QStringLiteral("ABCDEFGHIJ")), 1);
    }
}

TEST_P(EngineTest, DateArithmeticAndComparison)
{
    // 2024 is a leap year: Tarih + 1 on 28 February must give 29 February. Date parameters also
    // compare against the stored start-of-day value.
    const QDate day(2024, 2, 28);
    insert(QStringLiteral("D1"), QStringLiteral("x"), day.startOfDay());
    Query q(&c());
    q.setSql(QStringLiteral("select Tarih + 1 as Ertesi from Musteri where Tarih between :A and :B"));
    q.setParam(QStringLiteral("A"), QDate(2024, 2, 1));
    q.setParam(QStringLiteral("B"), QDate(2024, 2, 29));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.asDateTime(QStringLiteral("Ertesi")).date(), QDate(2024, 2, 29));
    EXPECT_EQ(count(QStringLiteral("Tarih = :T"), QStringLiteral("T"), day), 1);
}

TEST_P(EngineTest, BatchVariablesTakeDatesAndRefuseTextsThatAreNoNumbers)
{
    insert(QStringLiteral("D1"), QStringLiteral("x"), QDateTime(QDate(2024, 2, 28), QTime(18, 0)));
    Query q(&c());
    // A datetime batch variable keeps its time of day: 18:00 plus one day stays at 18:00.
    q.setSql(QStringLiteral("declare @d datetime select @d = Tarih from Musteri where Kod = 'D1' select @d + 1 as Ertesi"));
    q.open();
    EXPECT_EQ(q.asDateTime(QStringLiteral("Ertesi")), QDateTime(QDate(2024, 2, 29), QTime(18, 0)));

    QStringList errors;
    c().setMonitor([&errors](const db::MonitorEvent& e) {
        if (e.kind == db::MonitorEvent::Error)
            errors << e.text;
    });
    try {
        // A text that is no number, assigned to an int variable, must fail with 245. It must name
        // its parameter, and it must reach the monitor as exactly one Error event.
        c().execute(QStringLiteral("declare @n int set @n = :V select @n"), {{QStringLiteral("V"), QStringLiteral("abc")}});
        ADD_FAILURE() << "'abc' was taken as a number";
    } catch (const DbError& e) {
        EXPECT_EQ(e.nativeError(), 245) << e.message().toStdString();
        EXPECT_EQ(e.parameters(), QStringLiteral("V=abc"));
    }
    EXPECT_EQ(errors.size(), 1);
}

TEST_P(EngineTest, TextComparisonFollowsTheCollation)
{
    insert(QStringLiteral("C1"), QStringLiteral("istanbul"));
    insert(QStringLiteral("C2"), QStringLiteral("ANTALYA  "));
    // Without the Turkish collation, only the exact match is checked, and the test ends there.
    if (!ctx.turkishCollation()) {
        EXPECT_EQ(count(QStringLiteral("Adi = :A"), QStringLiteral("A"), QStringLiteral("istanbul")), 1);
        return;
    }
    struct Case { const char* where; const char* value; int expected; };
    // Under the Turkish collation, "istanbul" matches dotted "İSTANBUL" but not "ISTANBUL". Case
    // is ignored for "antalya". Trailing blanks on either side do not count, and LIKE and upper()
    // follow the same rules.
    const Case cases[] = {
        {"Adi = :V", "İSTANBUL", 1},
        {"Adi = :V", "ISTANBUL", 0},
        {"Adi = :V", "antalya", 1},
        {"Adi = :V", "Antalya ", 1},
        {"Adi like :V", "İst%", 1},
        {"Adi like :V", "%TALY%", 1},
        {"upper(Adi) = :V", "İSTANBUL", 1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(count(QString::fromLatin1(k.where), QStringLiteral("V"), QString::fromUtf8(k.value)), k.expected)
            << k.where << " " << k.value;
}

TEST_P(EngineTest, RowsAffectedCountOnlyTheRowsOfThisStatement)
{
    insert(QStringLiteral("R1"), QStringLiteral("a"));
    insert(QStringLiteral("R2"), QStringLiteral("b"));
    struct Case { const char* sql; qint64 rows; };
    // Each count belongs to its own statement. Statements that change no row report 0, not the 2
    // of the update before them. The update and create batch reports the 1 row of its update.
    const Case cases[] = {
        {"update Musteri set Adet = 1", 2},
        {"create table Bos (A int)", 0},            // not the rows of the update before it
        {"select count(*) from Musteri", 0},
        {"update Musteri set Adet = 2 where Kod = 'R1' create table Bos2 (A int)", 1},
        {"delete from Musteri where Kod = 'None'", 0},
        {"drop table Bos", 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c().execute(QString::fromLatin1(k.sql)).rowsAffected, k.rows) << k.sql;
}

TEST_P(EngineTest, TransactionRollsBackUnlessCommitted)
{
    {
        // The Transaction is left without commit, so the insert of T1 is undone. T2 below is
        // committed and kept.
        db::Transaction t(c());
        insert(QStringLiteral("T1"), QStringLiteral("a"));
    }
    EXPECT_EQ(count(QStringLiteral("Kod = :K"), QStringLiteral("K"), QStringLiteral("T1")), 0);
    {
        db::Transaction t(c());
        insert(QStringLiteral("T2"), QStringLiteral("a"));
        t.commit();
    }
    EXPECT_EQ(count(QStringLiteral("Kod = :K"), QStringLiteral("K"), QStringLiteral("T2")), 1);
}

// A batch whose second statement fails is undone whole, and the connection goes on committing what follows:
// nothing after the failure is left inside a transaction that closing the file would throw away.
TEST(EmbeddedEngine, FailedBatchIsUndoneWholeAndLaterStatementsAreKept)
{
    // B1 and the duplicate K1 form one batch. The duplicate makes the whole batch fail, so B1 is
    // gone too. L1, run afterwards, must survive close and reopen, leaving K1 and L1.
    DbContext ctx(EngineKind::Embedded);
    db::Connection& c = *ctx.connection;
    c.execute(QStringLiteral("insert into Musteri (Kod, Adi) values ('K1', 'first')"));
    EXPECT_THROW(c.execute(QStringLiteral("insert into Musteri (Kod, Adi) values ('B1', 'batch')\n"
                                          "insert into Musteri (Kod, Adi) values ('K1', 'duplicate')")),
                 DbError);
    c.execute(QStringLiteral("insert into Musteri (Kod, Adi) values ('L1', 'later')"));
    c.close();
    c.open();
    Query q(&c);
    q.setSql(QStringLiteral("select Kod from Musteri order by Kod"));
    q.open();
    QStringList codes;
    for (; !q.eof(); q.next())
        codes << q.asString(QStringLiteral("Kod"));
    EXPECT_EQ(codes, (QStringList{QStringLiteral("K1"), QStringLiteral("L1")}));
}

// The code control's update takes the one cross-reference of each value; two of them fail as on the server.
TEST(EmbeddedEngine, ScalarSubSelectOfSeveralRowsFailsWithError512AndChangesNothing)
{
    DbContext ctx(EngineKind::Embedded);
    db::Connection& c = *ctx.connection;
    c.execute(QStringLiteral("CREATE TABLE [dbo].[xMatch]([ID] [int] IDENTITY(1,1) NOT NULL, [Type] [varchar](20) NULL, "
                             "[FileValue] [varchar](100) NULL, [SHPValue] [varchar](10) NULL)"));
    c.execute(QStringLiteral("CREATE TABLE [dbo].[xImport]([ID] [int] IDENTITY(1,1) NOT NULL, [PartNumber] [int] NULL, "
                             "[Bolge] [varchar](100) NULL, [BolgeSHP] [varchar](10) NULL)"));
    // Both xImport rows have PartNumber 7. Under the embedded collation, both 'Kemer' and 'KEMER'
    // match Kemer, so its sub-select yields two rows.
    c.execute(QStringLiteral("insert into xImport (PartNumber, Bolge) values (7, 'Side'), (7, 'Kemer')"));
    c.execute(QStringLiteral("insert into xMatch ([Type], FileValue, SHPValue) values ('Bolge', 'Side', 'S1'), "
                             "('Bolge', 'Kemer', 'K1'), ('Bolge', 'KEMER', 'K2')"));
    const QString control = QStringLiteral(
        "declare @prm int set @prm = 7update xImport set BolgeSHP = (select xm.SHPValue from xMatch xm where xm.[Type] = "
        "'Bolge' and xm.FileValue = Bolge) where PartNumber = @prm  ");
    // Reads BolgeSHP of each xImport row in ID order, with isnull showing a NULL as '-'.
    auto codes = [&c]() {
        Query q(&c);
        q.setSql(QStringLiteral("select isnull(BolgeSHP, '-') as S from xImport order by ID"));
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.asString(QStringLiteral("S"));
        return out;
    };
    try {
        c.execute(control);
        ADD_FAILURE() << "two cross-references of Kemer were taken as one";
    } catch (const DbError& e) {
        EXPECT_EQ(e.nativeError(), db::errors::SubqueryReturnedSeveralRows) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QLatin1String("Subquery returned more than 1 value"))) << e.message().toStdString();
    }
    // The failed update must have set neither row, Side included.
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("-"), QStringLiteral("-")}));

    // Once K2 is removed, each value has one match, and the same update fills S1 and K1.
    c.execute(QStringLiteral("delete from xMatch where SHPValue = 'K2'"));
    c.execute(control);
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("S1"), QStringLiteral("K1")}));
}

// Tests are named after engineName, so each runs as its Embedded and its OdbcSqlite instance.
INSTANTIATE_TEST_SUITE_P(Engines, EngineTest, ::testing::Values(EngineKind::Embedded, EngineKind::OdbcSqlite),
                         [](const auto& info) { return std::string(engineName(info.param)); });

} // namespace
