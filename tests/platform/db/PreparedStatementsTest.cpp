// A statement prepared once and run again: each run takes its own values, a failed run leaves nothing behind
// for the next, and changes of the schema, by this connection or another, are seen by the next run.
#include "DbTestContext.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

class PreparedStatementsTest : public ::testing::TestWithParam<EngineKind> {
protected:
    DbContext ctx{GetParam()};
    db::Connection& c() { return *ctx.connection; }

    const QString insertSql = QStringLiteral("insert into Musteri (Kod, Adi, Adet) values (:Kod, :Adi, :Adet)");
    const QString readSql = QStringLiteral("select Adi, Adet from Musteri where Kod = :Kod");

    // Adi and Adet of the row of `kod` as "Adi/Adet", NULL shown as "-"; "" when there is no such row.
    QString read(const QString& kod)
    {
        const db::ResultSet r = c().execute(readSql, {{QStringLiteral("Kod"), kod}}).result;
        if (r.rows.isEmpty())
            return {};
        auto shown = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); };
        return shown(r.rows[0][0]) + QLatin1Char('/') + shown(r.rows[0][1]);
    }
};

TEST_P(PreparedStatementsTest, EachRunTakesItsOwnValuesAndNoneOfTheRunBefore)
{
    // One insert text, run in turn; a value left out of a run is NULL, not the value of the run before.
    // Names are found in any case and in any order.
    struct Case {
        const char* kod;
        QVariant adi;
        QVariant adet;
        const char* adetName;   // nullptr: the parameter is not given at all
        const char* stored;
    };
    const Case cases[] = {
        {"A", QStringLiteral("Ayşe"), 3, "Adet", "Ayşe/3"},
        {"B", QVariant(), 4, "Adet", "-/4"},
        {"C", QStringLiteral("Can"), QVariant(), "Adet", "Can/-"},
        {"D", QStringLiteral("Deniz"), 7, "ADET", "Deniz/7"},
        {"E", QStringLiteral("Ece"), {}, nullptr, "Ece/-"},
    };
    for (const Case& k : cases) {
        db::ParamList params = {{QStringLiteral("Adi"), k.adi}, {QStringLiteral("Kod"), QString::fromLatin1(k.kod)}};
        if (k.adetName)
            params.push_front({QString::fromLatin1(k.adetName), k.adet});
        EXPECT_EQ(c().execute(insertSql, params).rowsAffected, 1) << k.kod;
    }
    for (const Case& k : cases)
        EXPECT_EQ(read(QString::fromLatin1(k.kod)), QString::fromUtf8(k.stored)) << k.kod;
    EXPECT_EQ(read(QStringLiteral("Z")), QString());
}

TEST_P(PreparedStatementsTest, ValuesWithoutAValueAreBoundAsNullAndOthersAsGiven)
{
    // A variant that holds no value of its type is NULL; a null or empty text is a text, as are the others.
    struct Case {
        const char* name;
        QVariant value;
        const char* shown;   // "-": NULL
    };
    const Case cases[] = {
        {"no variant", QVariant(), "-"},
        {"typed text without a value", QVariant(QMetaType::fromType<QString>()), "-"},
        {"typed number without a value", QVariant(QMetaType::fromType<int>()), "-"},
        {"typed date without a value", QVariant(QMetaType::fromType<QDateTime>()), "-"},
        {"typed real without a value", QVariant(QMetaType::fromType<double>()), "-"},
        {"null text", QVariant(QString()), ""},
        {"empty text", QVariant(QStringLiteral("")), ""},
        {"text", QVariant(QString::fromUtf8("Işık")), "Işık"},
        {"zero", QVariant(0), "0"},
        {"long", QVariant(qint64(5000000000)), "5000000000"},
        {"flag", QVariant(true), "1"},
    };
    for (const Case& k : cases) {
        // Run in turn on one kept statement: a NULL must not keep the value of the run before, nor the reverse.
        const db::ResultSet r =
            c().execute(QStringLiteral("select case when :V is null then '-' else cast(:V as varchar(20)) end as S"),
                        {{QStringLiteral("V"), k.value}})
                .result;
        ASSERT_EQ(r.rows.size(), 1) << k.name;
        EXPECT_EQ(r.rows[0][0].toString(), QString::fromUtf8(k.shown)) << k.name;
    }
}

TEST_P(PreparedStatementsTest, NamesMadeAnewForEachRunFindTheirOwnValues)
{
    // The caller's names are made and dropped for each run, in turn in the text's order and the other: a name
    // may come in the room of another one dropped before, and must still give its own value.
    const QString text = QStringLiteral("select :Alfa as A, :Beta as B");
    for (int i = 0; i < 40; ++i) {
        db::ParamList params;
        const bool inOrder = i % 2 == 0;
        for (const char* name : {"Alfa", "Beta"}) {
            const bool alfa = name[0] == 'A';
            const db::Param p{QString::fromLatin1(name), alfa ? i : -i};
            if (inOrder)
                params.push_back(p);
            else
                params.push_front(p);
        }
        const db::ResultSet r = c().execute(text, params).result;
        ASSERT_EQ(r.rows.size(), 1) << i;
        EXPECT_EQ(r.rows[0][0].toInt(), i) << i;
        EXPECT_EQ(r.rows[0][1].toInt(), -i) << i;
    }
}

TEST_P(PreparedStatementsTest, TextsBoundInTurnComeBackWhole)
{
    // One statement binding texts of every length in turn: a short text after a long one, an empty text
    // (not NULL) and a text past the room a statement keeps between runs all come back as given.
    const QString sql = QStringLiteral("select :Metin as Metin");
    const QString texts[] = {QStringLiteral("Ayşe Yılmaz"), QString(70000, QChar(0x11F)), QStringLiteral("x"),
                             QString(70000, QLatin1Char('a')), QStringLiteral("İĞÜŞÖÇ ığüşöç"),
                             QStringLiteral(""), QStringLiteral("Can")};
    for (const QString& text : texts) {
        const db::ResultSet r = c().execute(sql, {{QStringLiteral("Metin"), text}}).result;
        ASSERT_EQ(r.rows.size(), 1);
        const QVariant& got = r.rows[0][0];
        EXPECT_FALSE(got.isNull()) << text.left(20).toStdString();
        EXPECT_EQ(got.toString(), text) << text.left(20).toStdString();
    }
    if (GetParam() == EngineKind::Embedded) {
        // A lone surrogate cannot be written in UTF-8: it is sent as '?', the rest of the text kept.
        const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
        EXPECT_EQ(c().execute(sql, {{QStringLiteral("Metin"), lone}}).result.rows[0][0].toString(),
                  QStringLiteral("a?b"));
        // A NUL inside a text is part of it, after plain letters as after others.
        for (const QString& around : {QStringLiteral("ab"), QStringLiteral("ğü")}) {
            const QString withNul = QString(around).insert(1, QChar(0));
            EXPECT_EQ(c().execute(sql, {{QStringLiteral("Metin"), withNul}}).result.rows[0][0].toString(), withNul);
        }
    }
}

TEST_P(PreparedStatementsTest, AFailedRunLeavesTheStatementReadyAndTheTransactionWhole)
{
    c().execute(insertSql, {{QStringLiteral("Kod"), QStringLiteral("K1")}, {QStringLiteral("Adi"), QStringLiteral("a")}});
    const db::ParamList duplicate = {{QStringLiteral("Kod"), QStringLiteral("K1")}, {QStringLiteral("Adi"), QStringLiteral("b")}};
    try {
        c().execute(insertSql, duplicate);
        ADD_FAILURE() << "a second row of K1 was inserted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeError(), db::errors::DuplicateKey) << e.message().toStdString();
    }
    // The same statement runs again, and a transaction that fails in it rolls back as a whole.
    c().execute(insertSql, {{QStringLiteral("Kod"), QStringLiteral("K2")}, {QStringLiteral("Adi"), QStringLiteral("c")}});
    {
        db::Transaction t(c());
        c().execute(insertSql, {{QStringLiteral("Kod"), QStringLiteral("K3")}, {QStringLiteral("Adi"), QStringLiteral("d")}});
        EXPECT_THROW(c().execute(insertSql, duplicate), db::DbError);
    }
    EXPECT_EQ(read(QStringLiteral("K1")), QStringLiteral("a/-"));
    EXPECT_EQ(read(QStringLiteral("K2")), QStringLiteral("c/-"));
    EXPECT_EQ(read(QStringLiteral("K3")), QString());
}

TEST_P(PreparedStatementsTest, ARunAfterAChangeOfTheSchemaSeesTheNewTable)
{
    const QString all = QStringLiteral("select * from #tmp");
    c().execute(QStringLiteral("create table #tmp (a int, b varchar(5))"));
    c().execute(QStringLiteral("insert into #tmp (a, b) values (1, 'x')"));
    EXPECT_EQ(c().execute(all).result.columns, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    c().execute(QStringLiteral("drop table #tmp"));
    c().execute(QStringLiteral("create table #tmp (c int)"));
    c().execute(QStringLiteral("insert into #tmp (c) values (2)"));
    const db::ResultSet r = c().execute(all).result;
    EXPECT_EQ(r.columns, QStringList{QStringLiteral("c")});
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][0].toInt(), 2);

    c().execute(QStringLiteral("alter table #tmp add d varchar(3) null"));
    EXPECT_EQ(c().execute(all).result.columns, (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
}

TEST_P(PreparedStatementsTest, AddingAColumnThatIsThereFailsWithTheEnginesMessageAndChangesNothing)
{
    const auto addFails = [this](const QString& sql, const char* column) {
        try {
            c().execute(sql);
            ADD_FAILURE() << "added again: " << sql.toStdString();
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("duplicate column name: ") + QLatin1StringView(column)))
                << e.message().toStdString();
        }
    };
    const QString all = QStringLiteral("select * from Musteri");
    const QStringList columns = c().execute(all).result.columns;
    addFails(QStringLiteral("alter table Musteri add ADET int null"), "ADET");
    addFails(QStringLiteral("Alter Table [dbo].[Musteri] Add [Adi] varchar(10) null"), "Adi");
    EXPECT_EQ(c().execute(all).result.columns, columns);

    c().execute(QStringLiteral("alter table Musteri add Notu varchar(10) null"));
    addFails(QStringLiteral("alter table Musteri add notu varchar(10) null"), "notu");
    c().execute(insertSql, {{QStringLiteral("Kod"), QStringLiteral("K1")}, {QStringLiteral("Adet"), 2}});
    EXPECT_EQ(read(QStringLiteral("K1")), QStringLiteral("-/2"));

    c().execute(QStringLiteral("create table #tmp (a int)"));
    addFails(QStringLiteral("alter table #tmp add a int null"), "a");
    c().execute(QStringLiteral("alter table #tmp add [row id] int null"));
    addFails(QStringLiteral("alter table #tmp add [row id] int null"), "row id");

    // A column that another program added since this connection last read the schema.
    db::Connection other(QStringLiteral("other"));
    other.setStoredSettings(c().storedSettings());
    c().execute(all);
    other.execute(QStringLiteral("alter table Musteri add Yeni int null"));
    addFails(QStringLiteral("alter table Musteri add Yeni int null"), "Yeni");
}

TEST_P(PreparedStatementsTest, TwoConnectionsOnOneFileSeeEachOthersWritesAndColumns)
{
    db::Connection other(QStringLiteral("other"));
    other.setStoredSettings(c().storedSettings());
    const QString count = QStringLiteral("select count(*) as N from Musteri");
    const QString all = QStringLiteral("select * from Musteri where Kod = :Kod");
    auto countOn = [&count](db::Connection& on) { return on.execute(count).result.rows.at(0).at(0).toInt(); };

    EXPECT_EQ(countOn(c()), 0);
    c().execute(all, {{QStringLiteral("Kod"), QStringLiteral("W1")}});
    other.execute(insertSql, {{QStringLiteral("Kod"), QStringLiteral("W1")}});
    EXPECT_EQ(countOn(c()), 1);            // the first run holds no snapshot of the file
    c().execute(insertSql, {{QStringLiteral("Kod"), QStringLiteral("W2")}});
    EXPECT_EQ(countOn(other), 2);

    other.execute(QStringLiteral("alter table Musteri add Notu varchar(10) null"));
    other.execute(QStringLiteral("update Musteri set Notu = 'n' where Kod = 'W1'"));
    const db::ResultSet r = c().execute(all, {{QStringLiteral("Kod"), QStringLiteral("W1")}}).result;
    ASSERT_EQ(r.rows.size(), 1);
    if (ctx.columnsAddedElsewhereSeenAtOnce()) {
        EXPECT_EQ(r.columns.last(), QStringLiteral("Notu"));
        EXPECT_EQ(r.rows[0].last().toString(), QStringLiteral("n"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PreparedStatementsTest,
                         ::testing::Values(EngineKind::Embedded, EngineKind::OdbcSqlite),
                         [](const auto& info) { return std::string(engineName(info.param)); });

} // namespace
