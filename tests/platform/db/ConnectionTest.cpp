/*
 * Tests of db::Connection, mostly on embedded database files in a temporary folder and once on a
 * closed server port. They cover opening on the first statement and the order of the connect
 * handlers, configured settings taking over from stored ones, the file that a database name and
 * folder lead to, a schema script that fails, and what a failed statement and the monitor report.
 * Each test builds settings, hands them to setStoredSettings, and opens either by open() or by its
 * first execute. A last test checks how login and query timeouts outside their range fall back to
 * the defaults.
 */
#include "DbTestContext.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Settings for a database named shopdb in the temporary folder, built from the small test schema
// unless another script is passed. The tests below expect the file to appear as shopdb.db in that
// folder.
db::ConnectionSettings embedded(const testsupport::TempDir& dir,
                                const QString& schema = QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql"))
{
    db::ConnectionSettings s;
    s.server = QStringLiteral("(embedded)");
    s.database = QStringLiteral("shopdb");
    s.folder = dir.path();
    s.schemaFile = schema;
    return s;
}

TEST(Connection, OpensOnFirstUseWithHandlersInOrder)
{
    testsupport::TempDir dir;
    db::Connection c(QStringLiteral("shop"));
    c.setStoredSettings(embedded(dir, QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql")));
    QStringList order;
    // Each handler records whether the connection was already open when it ran, so the expected
    // list shows that the before-handler ran while closed and the after-handler ran while open.
    c.setBeforeConnect([&](db::Connection& conn) { order << (conn.isOpen() ? "before-open" : "before"); });
    c.setAfterConnect([&](db::Connection& conn) { order << (conn.isOpen() ? "after" : "after-closed"); });
    c.setMonitor([&](const db::MonitorEvent& e) {
        if (e.kind == db::MonitorEvent::Connect)
            order << "connect";
    });
    EXPECT_FALSE(c.isOpen());
    // open() is never called: the first statement opens the connection, running the handlers and
    // the monitor's Connect event on the way.
    c.execute(QStringLiteral("select count(*) from Musteri"));
    EXPECT_TRUE(c.isOpen());
    EXPECT_EQ(order, QStringList({"before", "connect", "after"}));
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("shopdb.db"))));

    // Write-ahead journal: the -wal file stands beside the database while it is open.
    c.execute(QStringLiteral("insert into Musteri (Kod) values ('W')"));
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("shopdb.db-wal"))));
}

TEST(Connection, FailingAfterConnectFailsTheOpenerButStaysOpen)
{
    testsupport::TempDir dir;
    db::Connection c(QStringLiteral("shop"));
    c.setStoredSettings(embedded(dir));
    // An exception from the after-connect handler reaches the caller of open(), yet the connection
    // it ran on is left open.
    c.setAfterConnect([](db::Connection&) { throw std::runtime_error("ShopParam missing"); });
    EXPECT_THROW(c.open(), std::runtime_error);
    EXPECT_TRUE(c.isOpen());
}

TEST(Connection, ConfiguredSettingsOverrideStoredOnes)
{
    testsupport::TempDir dir;
    db::Connection c(QStringLiteral("shop"));
    c.setStoredSettings(embedded(dir));
    db::ConnectionSettings other = embedded(dir);
    other.database = QStringLiteral("other");
    // configure() takes precedence over the stored settings, so only other.db is created.
    // clearConfiguration() closes the connection and falls back to the stored settings, shopdb.
    c.configure(other);
    c.open();
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("other.db"))));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("shopdb.db"))));
    c.clearConfiguration();
    EXPECT_FALSE(c.isOpen());
    EXPECT_EQ(c.settings().database, QStringLiteral("shopdb"));
}

TEST(Connection, EmbeddedFileInAFolderWithTurkishLettersIsTheFileNamed)
{
    testsupport::TempDir dir;
    const QString folder = dir.file(QString::fromUtf8("Şükrü Ağaoğlu İşleri"));
    ASSERT_TRUE(QDir().mkpath(folder));
    db::ConnectionSettings s;
    s.database = QString::fromUtf8("Dükkân");
    s.folder = folder;
    s.schemaFile = QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql");
    {
        // This connection goes out of scope at the end of the block. The second connection below
        // therefore opens the file by its name again, and finding the one row shows that it
        // reached the same file.
        db::Connection c(QStringLiteral("shop"));
        c.setStoredSettings(s);
        c.execute(QStringLiteral("insert into Musteri (Kod) values ('T1')"));
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QString::fromUtf8("Dükkân.db"))));
    db::Connection again(QStringLiteral("shop"));
    again.setStoredSettings(s);
    db::Query q(&again);
    q.setSql(QStringLiteral("select count(*) as N from Musteri"));
    q.open();
    EXPECT_EQ(q.asInt(QStringLiteral("N")), 1);   // the same file, not a new one with a garbled name
}

TEST(Connection, SchemaFailureLeavesNoHalfBuiltFile)
{
    testsupport::TempDir dir;
    db::Connection c(QStringLiteral("shop"));
    // The broken script makes open() throw DbError. The connection stays closed, and no shopdb.db
    // is left in the folder.
    c.setStoredSettings(embedded(dir, QStringLiteral(TEZMAR_FIXTURES "/db/broken_schema.sql")));
    EXPECT_THROW(c.open(), db::DbError);
    EXPECT_FALSE(c.isOpen());
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("shopdb.db"))));
}

TEST(Connection, AFailedStatementNamesItsParametersWithOrWithoutAMonitor)
{
    // The test runs twice, without and with a monitor. The DbError carries the statement and its
    // parameters as name=value pairs joined by ", ", with NULL for an empty QVariant. The monitor
    // sees exactly one Error event, and only when it is set.
    for (const bool monitored : {false, true}) {
        testsupport::TempDir dir;
        db::Connection c(QStringLiteral("shop"));
        c.setStoredSettings(embedded(dir, QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql")));
        QStringList errors;
        if (monitored)
            c.setMonitor([&](const db::MonitorEvent& e) {
                if (e.kind == db::MonitorEvent::Error)
                    errors << e.parameters;
            });
        const QString insert = QStringLiteral("insert into Musteri (Kod, Adi) values (:Kod, :Adi)");
        const db::ParamList params = {{QStringLiteral("Kod"), QStringLiteral("K1")}, {QStringLiteral("Adi"), QVariant()}};
        c.execute(insert, params);
        try {
            // The first execute stored K1. This second one repeats the key and must fail.
            c.execute(insert, params);
            ADD_FAILURE() << "a duplicate key was inserted";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.statement(), insert);
            EXPECT_EQ(e.parameters(), QStringLiteral("Kod=K1, Adi=NULL"));
        }
        EXPECT_EQ(errors, monitored ? QStringList{QStringLiteral("Kod=K1, Adi=NULL")} : QStringList());
    }
}

TEST(Connection, MonitorReportsStatementsAndParametersButNeverThePassword)
{
    const QString secret = QStringLiteral("Gizli.Parola-42");
    db::ConnectionSettings s;
    s.server = QStringLiteral("127.0.0.1,1");   // nothing listens there: the connect fails at once
    s.database = QStringLiteral("ZEVA_SHOP");
    s.user = QStringLiteral("sa");
    s.password = secret;
    db::Connection c(QStringLiteral("shop"));
    c.setStoredSettings(s);
    QStringList seen;
    // Every event's text and parameters are collected during the failed connect, so the password
    // must appear in none of them.
    c.setMonitor([&](const db::MonitorEvent& e) { seen << e.text << e.parameters; });
    try {
        c.open();
        ADD_FAILURE() << "connected to a closed port";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.category(), db::ErrorCategory::Connection);
        EXPECT_FALSE(e.message().contains(secret));
    }
    EXPECT_FALSE(seen.join('|').contains(secret));
    // odbcConnectionText(true) leaves the password out, and odbcConnectionText(false) puts it in.
    EXPECT_FALSE(s.odbcConnectionText(true).contains(secret));
    EXPECT_TRUE(s.odbcConnectionText(false).contains(secret));

    testsupport::TempDir dir;
    db::Connection e(QStringLiteral("shop"));
    e.setStoredSettings(embedded(dir, QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql")));
    seen.clear();
    // On the embedded engine, the monitor shows the statement with its named placeholder as
    // written and the parameter value as given, quote included.
    e.setMonitor([&](const db::MonitorEvent& ev) { seen << ev.text + " [" + ev.parameters + "]"; });
    db::Query q(&e);
    q.setSql(QStringLiteral("select * from Musteri where Kod = :Kod"));
    q.setParam(QStringLiteral("Kod"), QStringLiteral("K'1"));
    q.open();
    EXPECT_TRUE(seen.join('|').contains(QStringLiteral("select * from Musteri where Kod = :Kod [Kod=K'1]")))
        << seen.join('|').toStdString();
}

// A timeout is a positive number of seconds up to a day; anything else is the default, and no wait in
// milliseconds overflows.
TEST(Timeouts, BeyondADayOrNotPositiveGiveTheDefault)
{
    // The kept values are 1, 15 and 86400. 86401 is over a day. 2147484 is under INT_MAX but would
    // wait 2147484000 ms, more than INT_MAX. INT_MAX, 0 and -5 also give the default.
    const struct {
        int seconds;
        bool kept;
    } cases[] = {{1, true},      {15, true},          {86400, true}, {86401, false},
                 {2147484, false}, {2147483647, false}, {0, false},    {-5, false}};
    for (const auto& c : cases) {
        db::ConnectionSettings s;
        s.loginTimeoutSeconds = c.seconds;
        s.queryTimeoutSeconds = c.seconds;
        EXPECT_EQ(s.saneLoginTimeout(), c.kept ? c.seconds : db::ConnectionSettings::defaultLoginTimeoutSeconds)
            << c.seconds;
        EXPECT_EQ(s.saneQueryTimeout(), c.kept ? c.seconds : db::ConnectionSettings::defaultQueryTimeoutSeconds)
            << c.seconds;
        // The embedded engine waits for a lock in milliseconds, as an int.
        EXPECT_LE(qint64(s.saneQueryTimeout()) * 1000, qint64(INT_MAX)) << c.seconds;
    }
}

} // namespace
