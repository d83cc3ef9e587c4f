// Which database each connection reaches from the settings file and the command line: the embedded engine
// or a SQL Server, which files may be created, and the SQL login's password setting.
#include "core/MainDM.h"
#include "platform/db/DbError.h"
#include "schema/SchemaFiles.h"
#include "support/SilentServer.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using core::TmDM;

namespace {

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(MainDMConnections, TheSettingsFileChoosesTheEngine)
{
#ifdef Q_OS_WIN
    const QString localServer = QStringLiteral("(local)");
#else
    const QString localServer = QStringLiteral("localhost");
#endif
    struct Case {
        const char* name;
        QByteArray ini;   // null: no settings file
        bool embedded;
        QString server;   // the SQL Server the driver is given
        QString database;
    };
    const Case cases[] = {
        {"no settings file", QByteArray(), true, {}, QStringLiteral("ZEVA_SHOP")},
        {"only the program's own stamps", QByteArray("[Start&Stop]\r\nStart=01/02/2026 10:00\r\n"), true, {},
         QStringLiteral("ZEVA_SHOP")},
        {"an installation's file with an empty server name",
         QByteArray("[DB Settings]\r\nServerType=1\r\nServerName=\r\nDataBaseName=SHOP\r\nSecurtyType=0\r\n"), false,
         localServer, QStringLiteral("SHOP")},
        {"no server name key at all", QByteArray("[DB Settings]\r\nServerType=1\r\nDataBaseName=SHOP\r\n"), false,
         localServer, QStringLiteral("SHOP")},
        {"a named server", QByteArray("[DB Settings]\r\nServerType=1\r\nServerName=SRV01\r\nDataBaseName=SHOP\r\n"),
         false, QStringLiteral("SRV01"), QStringLiteral("SHOP")},
        {"the embedded engine asked for",
         QByteArray("[DB Settings]\r\nServerType=1\r\nServerName=(embedded)\r\nDataBaseName=SHOP\r\n"), true, {},
         QStringLiteral("SHOP")},
        {"another server type keeps the stored settings",
         QByteArray("[DB Settings]\r\nServerType=2\r\nServerName=\r\nDataBaseName=SHOP\r\n"), true, {},
         QStringLiteral("ZEVA_SHOP")},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        if (!c.ini.isNull())
            writeFile(dir.file(QStringLiteral("Shop.INI")), c.ini);
        TmDM dm({}, dir.path());
        dm.TestBaglanti(false);
        const db::ConnectionSettings& s = dm.MSConnection.settings();
        EXPECT_EQ(s.isEmbedded(), c.embedded) << c.name;
        if (!c.embedded) {
            EXPECT_EQ(s.odbcServer(), c.server) << c.name;
        }
        EXPECT_EQ(s.database, c.database) << c.name;
    }
}

TEST(MainDMConnections, SqlLoginWithoutThePasswordSettingFailsNamingIt)
{
    testsupport::SilentServer server(5);
    testsupport::TempDir dir;
    writeFile(dir.file(QStringLiteral("Shop.INI")),
              QStringLiteral("[DB Settings]\r\nServerType=1\r\nServerName=127.0.0.1,%1\r\nDataBaseName=SHOP\r\n"
                             "SecurtyType=1\r\nLoginTimeout=1\r\n")
                  .arg(server.port())
                  .toUtf8());
    TmDM dm({}, dir.path());
    dm.TestBaglanti(false);
    try {
        dm.MSConnection.open();
        ADD_FAILURE() << "opened without a password";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.category(), db::ErrorCategory::Connection);
        EXPECT_TRUE(e.message().contains(QStringLiteral("LoginPassword"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Shop.INI"))) << e.message().toStdString();
    }
    EXPECT_EQ(server.accepted(), 0);   // the server was not even asked
    EXPECT_FALSE(dm.MSConnection.isOpen());
}

TEST(MainDMConnections, TimeoutsComeFromTheSettings)
{
    testsupport::TempDir dir;
    writeFile(dir.file(QStringLiteral("Shop.INI")),
              "[DB Settings]\r\nServerType=1\r\nServerName=SRV01\r\nTavlonDBName=TAV\r\nLoginTimeout=7\r\nQueryTimeout=86400\r\n");
    TmDM dm({}, dir.path());
    dm.TestBaglanti(false);
    for (const db::Connection* c : {&dm.MSConnection, &dm.TavlonDB}) {
        EXPECT_EQ(c->settings().loginTimeoutSeconds, 7) << c->name().toStdString();
        EXPECT_EQ(c->settings().queryTimeoutSeconds, 86400) << c->name().toStdString();   // a day is kept
    }
    // Without the keys: a quarter of a minute to log in, a minute for a statement.
    testsupport::TempDir plain;
    TmDM defaults({}, plain.path());
    defaults.TestBaglanti(false);
    EXPECT_EQ(defaults.MSConnection.settings().loginTimeoutSeconds, 15);
    EXPECT_EQ(defaults.MSConnection.settings().queryTimeoutSeconds, 60);
}

// A value that is not a positive number of seconds up to a day falls back to the default: 0 is "no limit" to
// ODBC, with which a server that never answers hangs the start for ever; 2147484 seconds overflowed the
// embedded engine's wait in milliseconds into no wait at all.
TEST(MainDMConnections, TimeoutThatIsNoPositiveNumberUpToADayGivesTheDefault)
{
    for (const char* value : {"0", "-5", "abc", "10s", "", "86401", "2147484", "2147483647", "99999999999"}) {
        testsupport::TempDir dir;
        writeFile(dir.file(QStringLiteral("Shop.INI")),
                  QByteArray("[DB Settings]\r\nServerType=1\r\nServerName=SRV01\r\nTavlonDBName=TAV\r\nLoginTimeout=")
                      + value + "\r\nQueryTimeout=" + value + "\r\n");
        TmDM dm({}, dir.path());
        for (const db::Connection* c : {&dm.MSConnection, &dm.TavlonDB})
            EXPECT_EQ(c->settings().loginTimeoutSeconds, 15) << value << " stored " << c->name().toStdString();
        dm.TestBaglanti(false);
        for (const db::Connection* c : {&dm.MSConnection, &dm.TavlonDB}) {
            EXPECT_EQ(c->settings().loginTimeoutSeconds, 15) << value << ' ' << c->name().toStdString();
            EXPECT_EQ(c->settings().queryTimeoutSeconds, 60) << value << ' ' << c->name().toStdString();
        }
    }
}

// Only the shop database of the program's folder is made when missing; any other missing database is a
// connection failure that names its file, and no file is left behind.
TEST(MainDMConnections, OnlyTheProgramsOwnShopDatabaseIsCreated)
{
    struct Case {
        const char* name;
        QByteArray ini;          // null: no settings file
        QStringList arguments;   // for ConnectWithParams; empty: the settings file's route
        bool backOffice;         // open the back-office connection instead of the shop's
        QString missingFile;     // empty: the open succeeds and creates ZEVA_SHOP.db
        bool unconfigured = false;   // nothing configures the connection (a command line without the shop server)
    };
    const QStringList misspeltShop = {QStringLiteral("1"), QStringLiteral("(embedded)"), QString(), QStringLiteral("0"),
                                      QStringLiteral("(embedded)"), QStringLiteral("ZEVA_SHOPP")};
    const Case cases[] = {
        {"first start", QByteArray(), {}, false, {}},
        {"the back-office database", QByteArray(), {}, true, QStringLiteral("TAVLON.db")},
        {"a shop database named in the settings",
         QByteArray("[DB Settings]\r\nServerType=1\r\nServerName=(embedded)\r\nDataBaseName=DUKKAN\r\n"), {}, false,
         QStringLiteral("DUKKAN.db")},
        {"a back-office database named in the settings",
         QByteArray("[DB Settings]\r\nServerType=1\r\nServerName=(embedded)\r\nTavlonDBName=TAV2\r\n"), {}, true,
         QStringLiteral("TAV2.db")},
        {"a shop database named on the command line", QByteArray(), misspeltShop, false, QStringLiteral("ZEVA_SHOPP.db")},
        {"another server type in a settings file with database settings",
         QByteArray("[DB Settings]\r\nServerType=2\r\nServerName=SRV01\r\nDataBaseName=SHOP\r\n"), {}, false,
         QStringLiteral("ZEVA_SHOP.db")},
        {"another server type on the command line", QByteArray(),
         {QStringLiteral("2"), QString(), QString(), QStringLiteral("0"), QStringLiteral("SRV01"), QStringLiteral("SHOP")},
         false, QStringLiteral("ZEVA_SHOP.db")},
        {"a command line without the shop server, under database settings",
         QByteArray("[DB Settings]\r\nServerType=1\r\nServerName=SRV01\r\nDataBaseName=SHOP\r\n"), {}, false,
         QStringLiteral("ZEVA_SHOP.db"), true},
        {"the embedded engine without a database name, under database settings",
         QByteArray("[DB Settings]\r\nServerType=1\r\nServerName=(embedded)\r\n"), {}, false,
         QStringLiteral("ZEVA_SHOP.db")},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        if (!c.ini.isNull())
            writeFile(dir.file(QStringLiteral("Shop.INI")), c.ini);
        TmDM dm({}, dir.path());
        try {
            if (c.unconfigured) {
                dm.MSConnection.open();
            } else if (c.arguments.isEmpty()) {
                dm.TestBaglanti(false);
                (c.backOffice ? dm.TavlonDB : dm.MSConnection).open();
            } else {
                dm.ConnectWithParams(c.arguments[0], c.arguments[1], c.arguments[2], c.arguments[3], c.arguments[4],
                                     c.arguments[5]);
            }
            EXPECT_TRUE(c.missingFile.isEmpty()) << c.name << ": opened";
        } catch (const db::DbError& e) {
            EXPECT_FALSE(c.missingFile.isEmpty()) << c.name << ": " << e.message().toStdString();
            EXPECT_EQ(e.category(), db::ErrorCategory::Connection) << c.name;
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(dir.file(c.missingFile))))
                << c.name << ": " << e.message().toStdString();
        }
        if (c.missingFile.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("ZEVA_SHOP.db")))) << c.name;
        } else {
            EXPECT_FALSE(QFileInfo::exists(dir.file(c.missingFile))) << c.name;
        }
    }
}

} // namespace
