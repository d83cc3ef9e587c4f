// The ODBC driver manager is loaded by the first ODBC connection, not with the program: a run on the embedded
// engine does not load or relocate it at its start.
#include "DbTestContext.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// In a child run of this test program, so that no ODBC connection of another test has loaded it before.
TEST(OdbcDriverManager, IsLoadedByTheFirstOdbcConnectionOnly)
{
    testsupport::expectChildTestPasses(QStringLiteral("OdbcDriverManagerChild.*"),
                                       QStringLiteral("TEZMAR_ODBC_LOAD_CHILD"));
}

TEST(OdbcDriverManagerChild, NotLoadedBeforeTheFirstOdbcConnection)
{
    if (!qEnvironmentVariableIsSet("TEZMAR_ODBC_LOAD_CHILD"))
        GTEST_SKIP() << "runs only as the child of OdbcDriverManager.IsLoadedByTheFirstOdbcConnectionOnly";
    {
        dbtest::DbContext embedded(dbtest::EngineKind::Embedded);
        embedded.connection->execute(QStringLiteral("select 1"));
    }
    EXPECT_FALSE(testsupport::processHasLoaded("/libodbc.so"));

    dbtest::DbContext odbc(dbtest::EngineKind::OdbcSqlite);
    odbc.connection->execute(QStringLiteral("select 1"));
    EXPECT_TRUE(testsupport::processHasLoaded("/libodbc.so"));
}

} // namespace
