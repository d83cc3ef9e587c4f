// Every way an installation names its SQL Server reaches it through FreeTDS: stand-ins listen where the server
// would (its TCP port, the browser service on UDP 1434 for a named instance), check that the TDS pre-login
// packet arrives, and close the connection so that the connect fails at once with the message naming the
// server and the database tried.
#include "FreeTdsConnect.h"

#include "support/CaseName.h"
#include "support/FreeTdsEnvironment.h"
#include "support/SqlServerStandIn.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class ServerReach : public ::testing::Test {
protected:
    // Opens a FreeTDS connection to `server` and returns the message it fails with.
    static QString failureOf(const QString& server) { return dbtest::connectFailure(dbtest::freeTdsSettings(server)); }

private:
    testsupport::FreeTdsEnvironment freeTds_;
};

// The failure names the server as written and the database, and gives FreeTDS's own text after them.
void expectToldInTurkish(const QString& message, const QString& server)
{
    const QString start = QStringLiteral("Veritabanı sunucusuna bağlanılamadı: sunucu %1, veritabanı ZEVA_SHOP").arg(server);
    EXPECT_TRUE(message.startsWith(start)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(" ([FreeTDS]"))) << message.toStdString();
}

struct NameCase {
    const char* name;
    const char* address;     // where the stand-in listens
    int listenPort;          // 0: a port the system chooses, told by the browser service
    const char* instance;    // nullptr: no browser service is asked
    const char* server;      // the name as the settings write it
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ServerReachByName : public ServerReach, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ServerReachByName, ReachTheServerWithTheTdsPreLogin)
{
    const NameCase& c = GetParam();
    std::optional<testsupport::PreLoginListener> listener;
    std::unique_ptr<testsupport::BrowserResponder> browser;
    try {
        listener.emplace(QString::fromLatin1(c.address), c.listenPort);
        if (c.instance)
            browser = std::make_unique<testsupport::BrowserResponder>(QString::fromLatin1(c.address),
                                                                      QString::fromLatin1(c.instance), listener->port());
    } catch (const testsupport::CannotListen& e) {
        GTEST_SKIP() << "cannot listen where the server would: " << e.what();
    }
    const QString server = QString::fromLatin1(c.server);
    QElapsedTimer clock;
    clock.start();
    const QString message = failureOf(server);
    expectToldInTurkish(message, server.trimmed());
    EXPECT_EQ(listener->firstBytes(), std::vector<int>{testsupport::tdsPreLoginPacket}) << message.toStdString();
    if (browser) {
        EXPECT_EQ(browser->requests(), QStringList{QString::fromLatin1(c.instance)}) << message.toStdString();
    }
    EXPECT_LT(clock.elapsed(), 10000);   // the closed connection ends the connect, not a timeout
}

// One address per case, so that the cases may run side by side.
const NameCase kNames[] = {
    {"plain address on the default port", "127.0.0.40", 1433, nullptr, "127.0.0.40"},
    {"address and port", "127.0.0.41", 14341, nullptr, "127.0.0.41,14341"},
    {"address and port with spaces", "127.0.0.42", 14342, nullptr, " 127.0.0.42 , 14342 "},
    {"named instance through the browser service", "127.0.0.43", 0, "SHOP", "127.0.0.43\\SHOP"},
    {"named instance with a port asks no browser", "127.0.0.44", 14344, nullptr, "127.0.0.44\\SHOP,14344"},
};

INSTANTIATE_TEST_SUITE_P(Forms, ServerReachByName, ::testing::ValuesIn(kNames), testsupport::CaseName());

// The names Windows installations give this machine: all of them on the one address and port this machine's
// default instance has, so they are tried one after the other.
TEST_F(ServerReach, ThisMachineUnderEveryNameInstallationsUse)
{
    std::optional<testsupport::PreLoginListener> listener;
    try {
        listener.emplace(QStringLiteral("127.0.0.1"), 1433);
    } catch (const testsupport::CannotListen& e) {
        GTEST_SKIP() << "cannot listen where this machine's server would: " << e.what();
    }
    const struct {
        const char* server;
        const char* shown;   // the server the message names
    } names[] = {{"(local)", "(local)"}, {".", "."}, {"localhost", "localhost"}, {"LOCALHOST", "LOCALHOST"},
                 {"", "localhost"}, {"  ", "localhost"}};
    for (const auto& n : names) {
        const size_t before = listener->firstBytes().size();
        const QString message = failureOf(QString::fromLatin1(n.server));
        expectToldInTurkish(message, QString::fromLatin1(n.shown));
        const std::vector<int> seen = listener->firstBytes();
        ASSERT_EQ(seen.size(), before + 1) << "'" << n.server << "': " << message.toStdString();
        EXPECT_EQ(seen.back(), testsupport::tdsPreLoginPacket) << "'" << n.server << "'";
    }
}

TEST_F(ServerReach, NamedInstanceOfThisMachine)
{
    std::optional<testsupport::PreLoginListener> listener;
    std::unique_ptr<testsupport::BrowserResponder> browser;
    try {
        listener.emplace(QStringLiteral("127.0.0.1"), 0);
        browser = std::make_unique<testsupport::BrowserResponder>(QStringLiteral("127.0.0.1"), QStringLiteral("SQLEXPRESS"),
                                                                  listener->port());
    } catch (const testsupport::CannotListen& e) {
        GTEST_SKIP() << "cannot listen where this machine's browser service would: " << e.what();
    }
    const QString message = failureOf(QStringLiteral(".\\SQLEXPRESS"));
    expectToldInTurkish(message, QStringLiteral(".\\SQLEXPRESS"));
    EXPECT_EQ(browser->requests(), QStringList{QStringLiteral("SQLEXPRESS")});
    EXPECT_EQ(listener->firstBytes(), std::vector<int>{testsupport::tdsPreLoginPacket});
}

// A name whose port or instance cannot be read is refused before anything is sent, with the reason.
TEST_F(ServerReach, UnreadableNameIsRefusedBeforeAnyConnect)
{
    std::optional<testsupport::PreLoginListener> listener;
    try {
        listener.emplace(QStringLiteral("127.0.0.45"), 1433);
    } catch (const testsupport::CannotListen& e) {
        GTEST_SKIP() << "cannot listen where the server would: " << e.what();
    }
    const struct {
        const char* server;
        const char* reason;
    } names[] = {
        {"127.0.0.45,abc", "port numarası geçersiz"},
        {"127.0.0.45,0", "port numarası geçersiz"},
        {"127.0.0.45,70000", "port numarası geçersiz"},
        {"127.0.0.45,", "port numarası geçersiz"},
        {"127.0.0.45\\", "örnek (instance) adı yok"},
    };
    for (const auto& n : names) {
        const QString message = failureOf(QString::fromLatin1(n.server));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Veritabanı sunucusuna bağlanılamadı: sunucu %1, veritabanı ZEVA_SHOP. ")
                                           .arg(QString::fromLatin1(n.server))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(n.reason))) << n.server << ": " << message.toStdString();
    }
    EXPECT_TRUE(listener->firstBytes().empty());
}

} // namespace
