// What a FreeTDS connection hands the server, read where the server would read it: a stand-in answers the TDS
// pre-login (so that the 7.4 login is sent) and decodes the login packet. The server, database, user and
// password arrive as written, Turkish letters and braces too; whatever the driver is named, the protocol version
// hides the password; and a failed connect says why in the program's language, with the driver's text after it.
#include "FreeTdsConnect.h"

#include "support/CaseName.h"
#include "support/FreeTdsEnvironment.h"
#include "support/SqlServerStandIn.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using dbtest::connectFailure;
using dbtest::freeTdsSettings;

QString expectedStart(const db::ConnectionSettings& s)
{
    return QStringLiteral("Veritabanı sunucusuna bağlanılamadı: sunucu %1, veritabanı %2").arg(s.server.trimmed(), s.database);
}

struct LoginCase {
    const char* name;
    const char* database;
    const char* user;
    const char* password;
};

void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.name; }

class LoginAsWritten : public ::testing::TestWithParam<LoginCase> {
    testsupport::FreeTdsEnvironment freeTds_;
};

TEST_P(LoginAsWritten, ReachesTheServerLetterForLetter)
{
    const LoginCase& c = GetParam();
    std::optional<testsupport::TdsLoginStandIn> server;
    try {
        server.emplace(QStringLiteral("127.0.0.50"), 14350, testsupport::TdsLoginStandIn::Answer::CloseAfterLogin);
    } catch (const testsupport::CannotListen& e) {
        GTEST_SKIP() << "cannot listen where the server would: " << e.what();
    }
    db::ConnectionSettings s = freeTdsSettings(QStringLiteral("127.0.0.50,14350"));
    s.database = QString::fromUtf8(c.database);
    s.user = QString::fromUtf8(c.user);
    s.password = QString::fromUtf8(c.password);
    const QString message = connectFailure(s);
    const std::optional<testsupport::TdsLogin> login = server->login();
    ASSERT_TRUE(login.has_value()) << "no TDS 7.x login arrived: " << message.toStdString();
    EXPECT_EQ(login->database, s.database);
    EXPECT_EQ(login->user, s.user);
    EXPECT_EQ(login->password, s.password);
    EXPECT_EQ(login->server, QStringLiteral("127.0.0.50"));
    EXPECT_EQ(login->application, QStringLiteral("Tezmar"));
    EXPECT_EQ(server->firstPackets(), std::vector<int>{testsupport::tdsPreLoginPacket});
}

const LoginCase kLogins[] = {
    {"plain", "ZEVA_SHOP", "TAVLON", "gizli"},
    {"Turkish letters everywhere", "ŞUBE_İĞ", "kullanıcı_ÇÖÜ", "şifreĞİı"},
    {"closing brace in the password", "ZEVA_SHOP", "TAVLON", "ab}cd"},
    {"braces and semicolons", "DB;1", "ali}veli", "{a;b}}c"},
    {"closing brace at the end", "ZEVA_SHOP", "TAVLON", "parola}"},
    {"opening brace first", "ZEVA_SHOP", "TAVLON", "{parola"},
    {"blanks kept", "ZEVA_SHOP", "TAVLON", " ara bosluk "},
};

INSTANTIATE_TEST_SUITE_P(Values, LoginAsWritten, ::testing::ValuesIn(kLogins), testsupport::CaseName());

class FreeTdsLogin : public ::testing::Test {
    testsupport::FreeTdsEnvironment freeTds_;
};

// A named instance with Turkish letters: the browser service is asked for it by name and the login names it.
TEST_F(FreeTdsLogin, InstanceWithTurkishLettersIsAskedForAsWritten)
{
    std::optional<testsupport::TdsLoginStandIn> server;
    std::unique_ptr<testsupport::BrowserResponder> browser;
    const QString instance = QStringLiteral("ŞUBE_İĞ");
    try {
        server.emplace(QStringLiteral("127.0.0.51"), 0, testsupport::TdsLoginStandIn::Answer::CloseAfterLogin);
        browser = std::make_unique<testsupport::BrowserResponder>(QStringLiteral("127.0.0.51"), instance, server->port());
    } catch (const testsupport::CannotListen& e) {
        GTEST_SKIP() << "cannot listen where the server would: " << e.what();
    }
    const QString message = connectFailure(freeTdsSettings(QStringLiteral("127.0.0.51\\") + instance));
    EXPECT_EQ(browser->requests(), QStringList{instance}) << message.toStdString();
    const std::optional<testsupport::TdsLogin> login = server->login();
    ASSERT_TRUE(login.has_value()) << message.toStdString();
    // FreeTDS puts a separator of its own between the host and the instance.
    EXPECT_TRUE(login->server.startsWith(QStringLiteral("127.0.0.51"))) << login->server.toStdString();
    EXPECT_TRUE(login->server.endsWith(instance)) << login->server.toStdString();
}

// A value FreeTDS cannot carry, or an environment that would make it send the password in clear text, is refused
// before anything is sent.
TEST_F(FreeTdsLogin, WhatCannotBeSentSafelyIsRefusedBeforeAnyConnect)
{
    std::optional<testsupport::TdsLoginStandIn> server;
    try {
        server.emplace(QStringLiteral("127.0.0.52"), 14352, testsupport::TdsLoginStandIn::Answer::CloseAfterLogin);
    } catch (const testsupport::CannotListen& e) {
        GTEST_SKIP() << "cannot listen where the server would: " << e.what();
    }
    const struct {
        const char* name;
        const char* password;
        const char* tdsVersion;   // TDSVER; nullptr: unset
        const char* reason;
    } cases[] = {
        {"brace and semicolon together", "ab};PWD=x", nullptr, "Parolada '};' bir arada geçiyor"},
        {"Sybase protocol from the environment", "gizli", "5.0", "TDSVER=5.0"},
        {"guessed protocol from the environment", "gizli", "auto", "TDSVER=auto"},
    };
    for (const auto& c : cases) {
        if (c.tdsVersion)
            qputenv("TDSVER", c.tdsVersion);
        db::ConnectionSettings s = freeTdsSettings(QStringLiteral("127.0.0.52,14352"));
        s.password = QString::fromLatin1(c.password);
        const QString message = connectFailure(s);
        qunsetenv("TDSVER");
        EXPECT_TRUE(message.startsWith(expectedStart(s) + QStringLiteral(". "))) << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << c.name << ": " << message.toStdString();
        EXPECT_FALSE(message.contains(s.password)) << c.name;
    }
    EXPECT_TRUE(server->received().isEmpty());
    // A 7.x version in the environment is no reason to refuse.
    qputenv("TDSVER", "7.4");
    connectFailure(freeTdsSettings(QStringLiteral("127.0.0.52,14352")));
    qunsetenv("TDSVER");
    EXPECT_TRUE(server->login().has_value());
}

// The FreeTDS library of this machine, where the driver manager's configuration puts it; empty when not found.
QString freeTdsLibraryPath()
{
    for (const QString& folder : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = QStringLiteral("/usr/lib/%1/odbc/libtdsodbc.so").arg(folder);
        if (QFileInfo::exists(path))
            return path;
    }
    return QFileInfo::exists(QStringLiteral("/usr/lib/odbc/libtdsodbc.so")) ? QStringLiteral("/usr/lib/odbc/libtdsodbc.so")
                                                                           : QString();
}

// However FreeTDS is named, against a server that never answers it sends only the 7.x pre-login (never the
// Sybase login, which carries the password in clear text) and gives up after the login timeout.
TEST_F(FreeTdsLogin, EveryNameOfTheDriverHidesThePasswordAndKeepsTheTimeout)
{
    const QString path = freeTdsLibraryPath();
    if (path.isEmpty())
        GTEST_SKIP() << "FreeTDS's library is not installed where the driver manager looks";
    const QString names[] = {QStringLiteral("FreeTDS"), path, QFileInfo(path).fileName()};
    for (const QString& driver : names) {
        std::optional<testsupport::TdsLoginStandIn> server;
        try {
            server.emplace(QStringLiteral("127.0.0.53"), 14353, testsupport::TdsLoginStandIn::Answer::Silent);
        } catch (const testsupport::CannotListen& e) {
            GTEST_SKIP() << "cannot listen where the server would: " << e.what();
        }
        db::ConnectionSettings s = freeTdsSettings(QStringLiteral("127.0.0.53,14353"));
        s.odbcDriver = driver;
        s.password = QStringLiteral("ParolaGizli42");
        s.loginTimeoutSeconds = 2;
        QElapsedTimer clock;
        clock.start();
        const QString message = connectFailure(s);
        const qint64 elapsed = clock.elapsed();
        EXPECT_LT(elapsed, (s.loginTimeoutSeconds + 5) * 1000) << driver.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Sunucu 2 saniye içinde yanıt vermedi"))) << message.toStdString();
        const QByteArray seen = server->received();
        EXPECT_FALSE(seen.contains(s.password.toLatin1())) << driver.toStdString() << ": the password went in clear text";
        EXPECT_FALSE(seen.contains(QByteArray(reinterpret_cast<const char*>(s.password.utf16()), s.password.size() * 2)))
            << driver.toStdString();
        EXPECT_EQ(server->firstPackets(), std::vector<int>{testsupport::tdsPreLoginPacket}) << driver.toStdString();
    }
}

// The server's refusal is told in the connection's language, not the local 8-bit encoding, after the reason.
TEST_F(FreeTdsLogin, RefusedLoginTellsWhyWithTheServersTurkishText)
{
    const QString refusal = QStringLiteral("Oturum açılamadı: 'TAVLON' kullanıcısının şifresi yanlış (İĞŞÇÖÜ ığşçöü)");
    std::optional<testsupport::TdsLoginStandIn> server;
    try {
        server.emplace(QStringLiteral("127.0.0.54"), 14354, testsupport::TdsLoginStandIn::Answer::RefuseLogin, refusal);
    } catch (const testsupport::CannotListen& e) {
        GTEST_SKIP() << "cannot listen where the server would: " << e.what();
    }
    const db::ConnectionSettings s = freeTdsSettings(QStringLiteral("127.0.0.54,14354"));
    const QString message = connectFailure(s);
    EXPECT_TRUE(message.startsWith(expectedStart(s) + QStringLiteral(". Sunucu oturum açmayı reddetti")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(refusal)) << message.toStdString();
    // The reason comes first, the driver's text after it.
    EXPECT_LT(message.indexOf(QStringLiteral("reddetti")), message.indexOf(refusal)) << message.toStdString();
}

// Each way a connect fails gets its reason.
TEST_F(FreeTdsLogin, FailedConnectSaysWhy)
{
    std::optional<testsupport::TdsLoginStandIn> closing;
    try {
        closing.emplace(QStringLiteral("127.0.0.55"), 14355, testsupport::TdsLoginStandIn::Answer::CloseAfterLogin);
    } catch (const testsupport::CannotListen& e) {
        GTEST_SKIP() << "cannot listen where the server would: " << e.what();
    }
    const struct {
        const char* name;
        const char* server;
        const char* reason;
    } cases[] = {
        {"host that does not resolve", "sunucu-yok.invalid", "Sunucu bulunamadı"},
        {"nothing listening on the port", "127.0.0.56,14356", "Sunucuda bu portta dinleyen yok"},
        {"connection closed after the login", "127.0.0.55,14355", "Sunucu bağlantıyı oturum açılmadan kapattı"},
    };
    for (const auto& c : cases) {
        const db::ConnectionSettings s = freeTdsSettings(QString::fromLatin1(c.server));
        const QString message = connectFailure(s);
        EXPECT_TRUE(message.startsWith(expectedStart(s) + QStringLiteral(". ") + QString::fromUtf8(c.reason)))
            << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral(" ([FreeTDS]"))) << c.name << ": " << message.toStdString();
    }
}

} // namespace
