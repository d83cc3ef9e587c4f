// The ODBC driver manager is loaded by the first ODBC connection, not with the program: a run on the embedded
// engine does not load or relocate it at its start.
#include "DbTestContext.h"
#include "support/TestProgram.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

bool processHasLoaded(const QByteArray& libraryName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(libraryName);
}

// In a child run of this test program, so that no ODBC connection of another test has loaded it before.
TEST(OdbcDriverManager, IsLoadedByTheFirstOdbcConnectionOnly)
{
    QProcess child;
    testsupport::startTestProgram(child, QStringLiteral("OdbcDriverManagerChild.*"),
                                  {{QStringLiteral("TEZMAR_ODBC_LOAD_CHILD"), QStringLiteral("1")}});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(OdbcDriverManagerChild, NotLoadedBeforeTheFirstOdbcConnection)
{
    if (!qEnvironmentVariableIsSet("TEZMAR_ODBC_LOAD_CHILD"))
        GTEST_SKIP() << "runs only as the child of OdbcDriverManager.IsLoadedByTheFirstOdbcConnectionOnly";
    {
        dbtest::DbContext embedded(dbtest::EngineKind::Embedded);
        embedded.connection->execute(QStringLiteral("select 1"));
    }
    EXPECT_FALSE(processHasLoaded("/libodbc.so"));

    dbtest::DbContext odbc(dbtest::EngineKind::OdbcSqlite);
    odbc.connection->execute(QStringLiteral("select 1"));
    EXPECT_TRUE(processHasLoaded("/libodbc.so"));
}

} // namespace
