/*
 * Tests the data module's start-up and connection behaviour through its public fields: which
 * command-line switches turn on debug and SQL logging, how Shop.INI in the given folder decides
 * the shop and back-office connection settings, how ConnectWithParams stores its arguments and
 * opens both connections, how user rights are refused with warnings, and how a settings file that
 * cannot be written is reported. Each MainDM test builds its TmDM on a fresh temporary folder, so
 * settings files and embedded databases never carry over between tests. The remaining tests check
 * log file naming and line format, and the program's date texts and short-date parsing.
 */
#include "core/LogFile.h"
#include "core/MainDM.h"
#include "core/ProgramFormats.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageBoxContent.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/ProgramDatabases.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using core::TmDM;
using platform::ui::ScriptedMessageService;

namespace {

// Writes the text as Shop.INI in the folder, UTF-8 encoded; callers pass CR LF separated INI
// sections. On failure, ASSERT_TRUE returns only from this helper, so the calling test still goes
// on.
void writeIni(const testsupport::TempDir& dir, const QString& text)
{
    QFile f(dir.file(QStringLiteral("Shop.INI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// Matching is exact and case-sensitive: "-SQL", "-Sql" and "-D" set nothing, while both the "-"
// and "/" prefixes work. The last case places both switches among other positional arguments to
// show that their position does not matter. UserCode stays ADMIN whatever the switches are.
TEST(MainDM, SwitchesAreExactAndMayStandAnywhere)
{
    struct Case { QStringList args; bool debug; bool sql; };
    const Case cases[] = {
        {{}, false, false},
        {{"-d"}, true, false},
        {{"/d"}, true, false},
        {{"-sql"}, false, true},
        {{"/sql"}, false, true},
        {{"-SQL"}, false, false},
        {{"-Sql", "-D"}, false, false},
        {{"a", "b", "1", "srv", "TAV", "0", "x", "y", "-d", "SHOP", "7", "-sql"}, true, true},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so a settings file written by the previous module cannot
        // affect the next one.
        testsupport::TempDir dir;
        TmDM dm(c.args, dir.path());
        // The joined arguments are printed on failure to name the case that broke.
        EXPECT_EQ(dm.DebugLog, c.debug) << c.args.join(' ').toStdString();
        EXPECT_EQ(dm.SqlLog, c.sql) << c.args.join(' ').toStdString();
        EXPECT_EQ(dm.UserCode, QStringLiteral("ADMIN"));
    }
}

// With no Shop.INI the defaults apply: ServerType "1", an empty server name, security type 0, and
// the shop connection configured as the embedded ZEVA_SHOP database with Windows login.
TEST(MainDM, WithoutSettingsFileRunsOnTheEmbeddedShopDatabase)
{
    testsupport::TempDir dir;
    {
        TmDM dm({}, dir.path());
        dm.TestBaglanti(false);
        EXPECT_EQ(dm.ServerType, QStringLiteral("1"));
        EXPECT_EQ(dm.ServerName, QString());
        EXPECT_EQ(dm.SecurtyType, 0);
        EXPECT_TRUE(dm.MSConnection.settings().isEmbedded());
        EXPECT_TRUE(dm.MSConnection.settings().windowsLogin);
        EXPECT_EQ(dm.MSConnection.settings().database, QStringLiteral("ZEVA_SHOP"));
        EXPECT_FALSE(dm.MSConnection.isOpen());   // configured, opened on first use
        EXPECT_FALSE(dm.TavlonDB.isOpen());
        // Running a query is what opens the shop connection, and only after that does the embedded
        // database file exist in the folder.
        dm.qryTemp.setSql(QStringLiteral("select count(*) as N from ShopParam"));
        dm.qryTemp.open();
        EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("ZEVA_SHOP.db"))));
    }
    // The stamps bracket the run.
    platform::settings::IniFile ini(dir.file(QStringLiteral("Shop.INI")));
    // The INI is read after the inner block so that the module has been destroyed and has written
    // Stop as well as Start.
    EXPECT_FALSE(ini.readString(QStringLiteral("Start&Stop"), QStringLiteral("Start")).isEmpty());
    EXPECT_FALSE(ini.readString(QStringLiteral("Start&Stop"), QStringLiteral("Stop")).isEmpty());
}

// A ServerType of "2" from the file is kept in the field, but the shop connection is still
// configured as the embedded ZEVA_SHOP database, not as SRV and OTHER from the file.
TEST(MainDM, ServerTypeOtherThanOneLeavesStoredSettings)
{
    testsupport::TempDir dir;
    writeIni(dir, QStringLiteral("[DB Settings]\r\nServerType=2\r\nServerName=SRV\r\nDataBaseName=OTHER\r\n"));
    TmDM dm({}, dir.path());
    dm.TestBaglanti(false);
    EXPECT_EQ(dm.ServerType, QStringLiteral("2"));
    EXPECT_EQ(dm.MSConnection.settings().database, QStringLiteral("ZEVA_SHOP"));
    EXPECT_TRUE(dm.MSConnection.settings().isEmbedded());
}

// SecurtyType=1 switches the shop connection to a SQL login with user TAVLON and the LoginPassword
// from the file, on server SRV01; the back-office connection gets TavlonDBName and the same
// server.
TEST(MainDM, SqlLoginTakesItsPasswordFromTheSettings)
{
    testsupport::TempDir dir;
    writeIni(dir, QStringLiteral("[DB Settings]\r\nServerType=1\r\nServerName=SRV01\r\nDataBaseName=SHOP\r\n"
                                 "SecurtyType=1\r\nTavlonDBName=TAV\r\nLoginPassword=pw-from-ini\r\n"));
    TmDM dm({}, dir.path());
    dm.TestBaglanti(false);
    const db::ConnectionSettings& s = dm.MSConnection.settings();
    EXPECT_FALSE(s.windowsLogin);
    EXPECT_EQ(s.user, QStringLiteral("TAVLON"));
    EXPECT_EQ(s.password, QStringLiteral("pw-from-ini"));
    EXPECT_EQ(s.server, QStringLiteral("SRV01"));
    EXPECT_EQ(dm.TavlonDB.settings().database, QStringLiteral("TAV"));
    EXPECT_EQ(dm.TavlonDB.settings().server, QStringLiteral("SRV01"));
}

// The test expects the five string arguments to be stored in their fields even though "abc" makes
// the call throw, while the shop connection stays closed on its default database; the conversion
// therefore comes before any connection is touched.
TEST(MainDM, ConnectWithParamsRejectsANonIntegerSecurityTypeBeforeTouchingConnections)
{
    testsupport::TempDir dir;
    TmDM dm({}, dir.path());
    EXPECT_THROW(dm.ConnectWithParams(QStringLiteral("1"), QStringLiteral("S2"), QStringLiteral("TAV"),
                                      QStringLiteral("abc"), QStringLiteral("S1"), QStringLiteral("SHOP")),
                 std::exception);
    EXPECT_EQ(dm.ServerType, QStringLiteral("1"));
    EXPECT_EQ(dm.Server2, QStringLiteral("S2"));
    EXPECT_EQ(dm.ServerName, QStringLiteral("S1"));
    EXPECT_EQ(dm.DataBaseName, QStringLiteral("SHOP"));
    EXPECT_EQ(dm.TavlonDBName, QStringLiteral("TAV"));
    EXPECT_FALSE(dm.MSConnection.isOpen());
    EXPECT_EQ(dm.MSConnection.settings().database, QStringLiteral("ZEVA_SHOP"));
}

TEST(MainDM, ConnectWithParamsOpensBothAndReadsTheCompanyParameters)
{
    testsupport::TempDir dir;
    // Creates the program databases in the folder before the module is built.
    testsupport::createProgramDatabases(dir.path());
    TmDM dm({}, dir.path());
    // Prepare the shop database with its parameter row first.
    dm.MSConnection.execute(QStringLiteral("insert into ShopParam (BaseCurr, KurTipi, BankNo) values ('EUR', 2, 77)"));
    // Closing after the insert makes ConnectWithParams open the connection again, which is when
    // the company parameters are read.
    dm.MSConnection.close();
    dm.ConnectWithParams(QStringLiteral("1"), QStringLiteral("(embedded)"), QString(), QStringLiteral("0"),
                         QStringLiteral("(embedded)"), QStringLiteral("ZEVA_SHOP"));
    EXPECT_TRUE(dm.MSConnection.isOpen());
    EXPECT_TRUE(dm.TavlonDB.isOpen());   // an empty back-office name still connects, with the stored settings
    EXPECT_EQ(dm.TavlonDB.settings().database, QStringLiteral("TAVLON"));
    // The three values come from the row inserted above: EUR, 2 and 77.
    EXPECT_EQ(dm.BaseCurr, QStringLiteral("EUR"));
    EXPECT_EQ(dm.KurTipi, 2);
    EXPECT_EQ(dm.BankNo, 77);
}

// Without ShopParam, reading the parameters that follows the open fails with DbError, yet the test
// expects the connection to remain open instead of being closed again.
TEST(MainDM, MissingShopParamFailsTheOpenerButTheConnectionStaysOpen)
{
    testsupport::TempDir dir;
    TmDM dm({}, dir.path());
    dm.MSConnection.execute(QStringLiteral("drop table ShopParam"));
    dm.MSConnection.close();
    EXPECT_THROW(dm.MSConnection.open(), db::DbError);
    EXPECT_TRUE(dm.MSConnection.isOpen());
}

// With UserCode ADMIN every right is granted without a message. For another user, UserRight(5, …)
// reads Rights[4], so the first argument counts from 1. The three refusals show only two warnings,
// the section text first and the operation text second, so one of the three second arguments
// refuses without a message. Setting Rights[4] to 1 then grants (5, 1).
TEST(MainDM, UserRight)
{
    testsupport::TempDir dir;
    ScriptedMessageService messages;
    TmDM dm({}, dir.path());
    EXPECT_TRUE(dm.UserRight(5, 1));
    EXPECT_TRUE(messages.shown().empty());

    dm.UserCode = QStringLiteral("AHMET");
    EXPECT_FALSE(dm.UserRight(5, 1));
    EXPECT_FALSE(dm.UserRight(5, 2));
    EXPECT_FALSE(dm.UserRight(5, 3));
    dm.Rights[4] = 1;
    EXPECT_TRUE(dm.UserRight(5, 1));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Bu bölüm için yetkiniz yok !"));
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgWarning);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("Bu işlem için yetkiniz yok !"));
}

TEST(MainDM, UnwritableSettingsFileIsShownAndTheRestIsSkipped)
{
    // A folder in the settings file's place cannot be written, whatever the rights of the test's user.
    testsupport::TempDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Shop.INI")));
    ScriptedMessageService messages;
    {
        TmDM dm({}, dir.path());
        // The Start stamp written during construction fails: exactly one error, and its text names
        // Shop.INI.
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("Shop.INI"))) << messages.shown()[0].text.toStdString();
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
        dm.TestBaglanti(false);   // still reads the defaults and configures the shop connection
        EXPECT_TRUE(dm.MSConnection.settings().isEmbedded());
    }
    // Writing Stop at the end fails the same way.
    ASSERT_EQ(messages.shown().size(), 2u);
}

// The log as WriteLog names it, from `offset` on.
QString logTextFrom(qint64 offset)
{
    // Returns an empty string if the log cannot be opened or positioned at offset, so a log that
    // does not exist yet reads as nothing logged.
    QFile f(core::programLogPath());
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
        return {};
    return QString::fromUtf8(f.readAll());
}

qint64 logSize()
{
    // QFileInfo reports size 0 for a missing file, so an offset taken before the first write
    // starts at the beginning.
    return QFileInfo(core::programLogPath()).size();
}

// Runs a query with a bound parameter while -sql is on, then checks the newly added part of the
// log for the IMPORTDEBUG prefix, the statement text and the bound value. It also checks that the
// SQL login password from the settings never appears.
TEST(MainDM, SqlSwitchLogsStatementsWithTheirValuesButNeverThePassword)
{
    testsupport::TempDir dir;
    testsupport::createProgramDatabases(dir.path());   // under database settings no database is made
    // While ownLog lives, the log is tied to a path inside the temp folder, so before/after sizes
    // measure only this test's lines.
    const core::ScopedLogExecutable ownLog(dir.file(QStringLiteral("tezmar")));
    writeIni(dir, QStringLiteral("[DB Settings]\r\nServerType=1\r\nServerName=(embedded)\r\nSecurtyType=1\r\n"
                                 "LoginPassword=pw-secret-47\r\n"));
    {
        // Only text appended after this offset counts for this module.
        const qint64 before = logSize();
        TmDM dm({QStringLiteral("-sql")}, dir.path());
        dm.TestBaglanti(false);
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select count(*) as N from ShopParam where BaseCurr = :Curr"));
        q.setParam(QStringLiteral("Curr"), QStringLiteral("EUR"));
        q.open();
        const QString logged = logTextFrom(before);
        EXPECT_TRUE(logged.contains(QStringLiteral("] IMPORTDEBUG:"))) << logged.toStdString();
        EXPECT_TRUE(logged.contains(QStringLiteral("where BaseCurr = :Curr"))) << logged.toStdString();
        EXPECT_TRUE(logged.contains(QStringLiteral("EUR"))) << logged.toStdString();
        EXPECT_FALSE(logged.contains(QStringLiteral("pw-secret-47"))) << logged.toStdString();
    }
    {
        // A second module on the same folder without -sql: the log must not grow at all.
        const qint64 before = logSize();
        TmDM dm({}, dir.path());
        dm.qryTemp.setSql(QStringLiteral("select count(*) as N from ShopParam"));
        dm.qryTemp.open();
        EXPECT_EQ(logTextFrom(before), QString()) << "without -sql nothing is logged";
    }
}

// Opening TavlonDB while the shop connection is closed also opens the shop connection and fills
// BaseCurr, KurTipi and BankNo from ShopParam (USD, 3, 12). BaseCurr is cleared first so a value
// left over from construction cannot pass the check.
TEST(MainDM, OpeningTheBackOfficeFirstOpensTheShopForTheCompanyParameters)
{
    testsupport::TempDir dir;
    testsupport::createProgramDatabases(dir.path());
    TmDM dm({}, dir.path());
    dm.MSConnection.execute(QStringLiteral("insert into ShopParam (BaseCurr, KurTipi, BankNo) values ('USD', 3, 12)"));
    dm.MSConnection.close();
    dm.BaseCurr.clear();
    dm.TavlonDB.open();
    EXPECT_TRUE(dm.MSConnection.isOpen());
    EXPECT_EQ(dm.BaseCurr, QStringLiteral("USD"));
    EXPECT_EQ(dm.KurTipi, 3);
    EXPECT_EQ(dm.BankNo, 12);
}

// logFilePath appends ".log" to a path without a suffix and replaces ".exe". Each writeLogFor line
// starts with a bracketed digits/digits/four-digit-year date and time stamp and ends in CR LF, so
// splitting on LF leaves a CR at the end of each line and an empty last piece.
TEST(LogFile, AppendsLinesAndIsNamedAfterTheExecutable)
{
    testsupport::TempDir dir;
    const QString exe = dir.file(QStringLiteral("tezmar"));
    EXPECT_EQ(core::logFilePath(exe), exe + QStringLiteral(".log"));
    EXPECT_EQ(core::logFilePath(dir.file(QStringLiteral("Tezmar.exe"))), dir.file(QStringLiteral("Tezmar.log")));
    core::writeLogFor(exe, QStringLiteral("IMPORTDEBUG:select 1"));
    core::writeLogFor(exe, QStringLiteral("DoCreate:frmMatch"));
    QFile f(core::logFilePath(exe));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);   // two CR LF ended lines
    EXPECT_TRUE(lines[0].endsWith("] IMPORTDEBUG:select 1\r"));
    EXPECT_TRUE(lines[1].endsWith("] DoCreate:frmMatch\r"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\] "))
                    .match(QString::fromUtf8(lines[0])).hasMatch());
    // A log that cannot be written is not an error of the caller.
    core::writeLogFor(dir.file(QStringLiteral("missing/dir/tezmar")), QStringLiteral("x"));
}

// generalDateTimeText leaves the time out at midnight. parseShortDate resolves two-digit years
// against today: with today in 2026 the window runs from 1976 to 2075, so "76" becomes 1976 and
// "75" becomes 2075. An impossible day, the ISO form and empty text all give no date.
TEST(ProgramFormats, StampsAndShortDates)
{
    using core::ProgramFormats;
    EXPECT_EQ(text::generalDateTimeText(QDateTime(QDate(2025, 2, 3), QTime(9, 5))), QStringLiteral("03/02/2025 09:05"));
    EXPECT_EQ(text::generalDateTimeText(QDateTime(QDate(2025, 2, 3), QTime(0, 0))), QStringLiteral("03/02/2025"));
    EXPECT_EQ(ProgramFormats::emptyDateText(), QStringLiteral("  /  /    "));
    const QDate today(2026, 12, 12);
    struct Case { const char* text; QDate expected; };
    const Case cases[] = {
        {"31/12/2024", QDate(2024, 12, 31)},
        {"5/3/24", QDate(2024, 3, 5)},
        {"5/3/76", QDate(1976, 3, 5)},     // window starts 50 years back: 1976..2075
        {"5/3/75", QDate(2075, 3, 5)},
        {"31/02/2024", QDate()},
        {"2024-12-31", QDate()},
        {"", QDate()},
    };
    for (const Case& c : cases) {
        const auto parsed = ProgramFormats::parseShortDate(QString::fromLatin1(c.text), today);
        // A missing result is compared as a null QDate, which is how the table marks the cases
        // that must fail.
        EXPECT_EQ(parsed ? parsed->date() : QDate(), c.expected) << c.text;
    }
}

} // namespace
