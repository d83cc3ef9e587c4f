// How the server names of installations' settings are read, and what each ODBC driver is given.
#include "platform/db/ConnectionSettings.h"
#include "platform/db/ServerName.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// A server name as the settings write it, with how it should be parsed and what FreeTDS should
// receive. host and freeTdsServer are nullptr together for a name that must be refused.
struct NameCase {
    const char* name;
    const char* server;         // as the settings write it
    const char* host;           // nullptr: the name cannot be read
    // Port is 0 where a named instance is given without a port, and 1433 where neither is given.
    int port;
    const char* instance;
    const char* freeTdsServer;  // what FreeTDS's connection string gets
};

// Lets GoogleTest print a failing case as its name instead of raw field values.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// The table fixes these rules. Local spellings (".", "(local)" in any case, "localhost", empty)
// become "localhost". A "tcp:" prefix in any case is dropped. An explicit port wins over an
// instance, so "SRV01\\SHOP,2433" gives instance "". A port must be a number from 1 to 65535, at
// most one comma is allowed, and an empty port or empty instance is refused.
const NameCase kNames[] = {
    {"host name", "SRV01", "SRV01", 1433, "", "SERVER=SRV01;PORT=1433;"},
    {"address", "10.0.0.5", "10.0.0.5", 1433, "", "SERVER=10.0.0.5;PORT=1433;"},
    {"host and port", "SRV01,2433", "SRV01", 2433, "", "SERVER=SRV01;PORT=2433;"},
    {"host and port with spaces", " SRV01 , 2433 ", "SRV01", 2433, "", "SERVER=SRV01;PORT=2433;"},
    {"named instance", "SRV01\\SHOP", "SRV01", 0, "SHOP", "SERVER=SRV01\\SHOP;"},
    {"named instance with a port", "SRV01\\SHOP,2433", "SRV01", 2433, "", "SERVER=SRV01;PORT=2433;"},
    {"local in parentheses", "(local)", "localhost", 1433, "", "SERVER=localhost;PORT=1433;"},
    {"local in capitals", "(LOCAL)", "localhost", 1433, "", "SERVER=localhost;PORT=1433;"},
    {"dot", ".", "localhost", 1433, "", "SERVER=localhost;PORT=1433;"},
    {"localhost", "localhost", "localhost", 1433, "", "SERVER=localhost;PORT=1433;"},
    {"empty", "", "localhost", 1433, "", "SERVER=localhost;PORT=1433;"},
    {"dot and instance", ".\\SQLEXPRESS", "localhost", 0, "SQLEXPRESS", "SERVER=localhost\\SQLEXPRESS;"},
    {"local and port", "(local),2433", "localhost", 2433, "", "SERVER=localhost;PORT=2433;"},
    {"port alone", ",2433", "localhost", 2433, "", "SERVER=localhost;PORT=2433;"},
    {"protocol and port", "tcp:SRV01,2433", "SRV01", 2433, "", "SERVER=SRV01;PORT=2433;"},
    {"protocol in capitals", "TCP:10.0.0.5", "10.0.0.5", 1433, "", "SERVER=10.0.0.5;PORT=1433;"},
    {"protocol and instance", "tcp:SRV01\\SHOP", "SRV01", 0, "SHOP", "SERVER=SRV01\\SHOP;"},
    {"protocol and this machine", "tcp:(local),2433", "localhost", 2433, "", "SERVER=localhost;PORT=2433;"},
    {"two commas", "SRV01,1433,14333", nullptr, 0, "", nullptr},
    {"protocol alone", "tcp:", "localhost", 1433, "", "SERVER=localhost;PORT=1433;"},
    {"port not a number", "SRV01,abc", nullptr, 0, "", nullptr},
    {"port zero", "SRV01,0", nullptr, 0, "", nullptr},
    {"port too large", "SRV01,65536", nullptr, 0, "", nullptr},
    {"port negative", "SRV01,-1", nullptr, 0, "", nullptr},
    {"port empty", "SRV01,", nullptr, 0, "", nullptr},
    {"instance empty", "SRV01\\", nullptr, 0, "", nullptr},
};

class ServerNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ServerNames, AreReadAsTheServersClientsReadThem)
{
    const NameCase& c = GetParam();
    const db::ServerAddress a = db::parseServerName(QString::fromLatin1(c.server));
    // For a refused name only a non-empty fault is required; host and port are printed to show
    // what was read instead.
    if (!c.host) {
        EXPECT_FALSE(a.fault.isEmpty()) << "read as " << a.host.toStdString() << ":" << a.port;
        return;
    }
    EXPECT_TRUE(a.fault.isEmpty()) << a.fault.toStdString();
    EXPECT_EQ(a.host, QString::fromLatin1(c.host));
    EXPECT_EQ(a.port, c.port);
    EXPECT_EQ(a.instance, QString::fromLatin1(c.instance));
}

TEST_P(ServerNames, GiveFreeTdsAHostAndAPortOrAnInstance)
{
    const NameCase& c = GetParam();
    // Names that parseServerName refuses have no connection text to check.
    if (!c.freeTdsServer)
        return;   // refused before the driver is called
    db::ConnectionSettings s;
    s.server = QString::fromLatin1(c.server);
    s.database = QStringLiteral("ZEVA_SHOP");
    s.odbcDriver = QStringLiteral("FreeTDS");
    // ASSERT because the checks below only hold when the driver is recognised as FreeTDS.
    ASSERT_TRUE(s.usesFreeTds());
    const QString text = s.odbcConnectionText();
    EXPECT_TRUE(text.contains(QString::fromLatin1(c.freeTdsServer))) << text.toStdString();
    // Exactly one SERVER key, and exactly as many PORT keys as the expected fragment has: for
    // "SRV01\\SHOP" that is zero, for "SRV01,2433" one.
    EXPECT_EQ(text.count(QStringLiteral("SERVER=")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("PORT=")), QString::fromLatin1(c.freeTdsServer).count(QStringLiteral("PORT=")))
        << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, ServerNames, ::testing::ValuesIn(kNames), testsupport::CaseName());

// Another driver reads the name itself: it gets the name as written.
TEST(ServerNamesOfOtherDrivers, AreGivenAsWritten)
{
    // These include forms that FreeTDS would have rewritten ("(local)", ".\\SQLEXPRESS",
    // "SRV01,2433"); here each goes into SERVER verbatim and no PORT key appears.
    for (const char* server : {"SRV01", "SRV01\\SHOP", "SRV01,2433", "(local)", ".\\SQLEXPRESS"}) {
        db::ConnectionSettings s;
        s.server = QString::fromLatin1(server);
        s.database = QStringLiteral("ZEVA_SHOP");
        s.odbcDriver = QStringLiteral("ODBC Driver 18 for SQL Server");
        EXPECT_FALSE(s.usesFreeTds());
        const QString text = s.odbcConnectionText();
        EXPECT_TRUE(text.contains(QStringLiteral("SERVER=%1;").arg(QString::fromLatin1(server)))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("PORT="))) << text.toStdString();
    }
}

// FreeTDS is known by the name the driver manager lists it under, by its library's path or file name, and is then
// always given the host and port and the protocol version that hides the password.
TEST(OdbcDriverNames, FreeTdsIsKnownByNamePathOrFileName)
{
    // freeTds is the expected result of usesFreeTds for each driver spelling.
    const struct {
        const char* driver;
        bool freeTds;
    } drivers[] = {
        {"FreeTDS", true},
        {"freetds", true},
        {"/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so", true},
        {"libtdsodbc.so", true},
        {"libtdsodbc.so.0", true},
        {"ODBC Driver 18 for SQL Server", false},
        {"/opt/microsoft/msodbcsql18/lib64/libmsodbcsql-18.3.so.2.1", false},
    };
    // Every driver gets "SRV01,2433". Only FreeTDS spellings (any case, a library path, or a bare
    // or versioned file name) get it split into host and port, plus the TDS version. The other
    // driver's library path gets neither.
    for (const auto& d : drivers) {
        db::ConnectionSettings s;
        s.server = QStringLiteral("SRV01,2433");
        s.database = QStringLiteral("ZEVA_SHOP");
        s.odbcDriver = QString::fromLatin1(d.driver);
        EXPECT_EQ(s.usesFreeTds(), d.freeTds) << d.driver;
        const QString text = s.odbcConnectionText();
        EXPECT_EQ(text.contains(QStringLiteral("SERVER=SRV01;PORT=2433;")), d.freeTds) << d.driver << ": " << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("TDS_Version=7.4;")), d.freeTds) << d.driver << ": " << text.toStdString();
    }
}

} // namespace
