// A commit the peer refuses, on every engine: the transaction's work is rolled back, the failure is told, and
// the connection commits each statement again, so a statement after the failure is stored. A disconnect the
// driver refuses is told, and the connection's handle (with its locks) is freed all the same.
#include "DbTestContext.h"
#include "OdbcFaultRecord.h"

#include "platform/db/DbError.h"
#include "platform/db/OdbcLibrary.h"
#include "support/CaseName.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>
#include <optional>

using namespace dbtest;

namespace {

// The driver manager with chosen calls refused, as a driver refuses them after a lost link or a server's veto.
// Function pointers carry no state: the test program has one shim.
struct Shim {
    db::OdbcLibrary real;
    db::OdbcLibrary library;
    int commitsRefused = 0;     // SQLEndTran(SQL_COMMIT) calls still to refuse
    int rollbacksRefused = 0;   // SQLEndTran(SQL_ROLLBACK) calls still to refuse
    int disconnectsRefused = 0;
    bool refusedLast = false;   // the last call was refused: the diagnostics tell it
    int connectionsFreed = 0;   // connection handles the driver manager really freed
} shim;

const char kFault[] = "[test driver] the server ended the transaction";
const char kFaultState[] = "40001";

bool refuse(int& left)
{
    shim.refusedLast = left > 0;
    if (left > 0)
        --left;
    return shim.refusedLast;
}

SQLRETURN endTran(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT completion)
{
    if (refuse(completion == SQL_COMMIT ? shim.commitsRefused : shim.rollbacksRefused))
        return SQL_ERROR;
    return shim.real.SQLEndTran(type, handle, completion);
}

SQLRETURN disconnect(SQLHDBC handle)
{
    return refuse(shim.disconnectsRefused) ? SQL_ERROR : shim.real.SQLDisconnect(handle);
}

SQLRETURN freeHandle(SQLSMALLINT type, SQLHANDLE handle)
{
    const SQLRETURN rc = shim.real.SQLFreeHandle(type, handle);
    if (type == SQL_HANDLE_DBC && rc == SQL_SUCCESS)
        ++shim.connectionsFreed;
    return rc;
}

SQLRETURN diagnostics(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLCHAR* state, SQLINTEGER* native,
                      SQLCHAR* text, SQLSMALLINT size, SQLSMALLINT* length)
{
    if (!shim.refusedLast)
        return shim.real.SQLGetDiagRecA(type, handle, record, state, native, text, size, length);
    return faultRecord(kFaultState, 1205, kFault, record, state, native, text, size, length);
}

// Installed for the life of the object; the real driver manager again after it.
struct ReplacedOdbc {
    ReplacedOdbc()
    {
        shim = Shim{};
        shim.real = db::odbc();
        shim.library = shim.real;
        shim.library.SQLEndTran = endTran;
        shim.library.SQLDisconnect = disconnect;
        shim.library.SQLFreeHandle = freeHandle;
        shim.library.SQLGetDiagRecA = diagnostics;
        db::replaceOdbcLibrary(&shim.library);
    }
    ~ReplacedOdbc() { db::replaceOdbcLibrary(nullptr); }
    ReplacedOdbc(const ReplacedOdbc&) = delete;
    ReplacedOdbc& operator=(const ReplacedOdbc&) = delete;
};

void insert(db::Connection& c, const char* kod)
{
    c.execute(QStringLiteral("insert into Musteri (Kod) values (:Kod)"), {{QStringLiteral("Kod"), QString::fromLatin1(kod)}});
}

// The codes stored, as a connection opened afresh reads them.
QStringList storedCodes(DbContext& context)
{
    context.connection->close();
    QStringList codes;
    for (const QVector<QVariant>& row :
         context.connection->execute(QStringLiteral("select Kod from Musteri order by Kod")).result.rows)
        codes << row.value(0).toString();
    return codes;
}

// How a commit is refused on each engine: the ODBC driver refusing SQLEndTran (and, in the second case, the
// rollback that follows as well), or the embedded engine's disk full when the commit writes the journal.
struct RefusalCase {
    const char* name;
    EngineKind engine;
    int commitsRefused;
    int rollbacksRefused;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase kRefusals[] = {
    {"odbc commit refused", EngineKind::OdbcSqlite, 1, 0},
    {"odbc commit and its rollback refused", EngineKind::OdbcSqlite, 1, 1},
    {"embedded commit on a full disk", EngineKind::Embedded, 0, 0},
};

class RefusedCommit : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedCommit, UndoesTheTransactionAndStoresTheNextStatement)
{
    const RefusalCase& c = GetParam();
    std::optional<testsupport::FullDisk> disk;
    if (c.engine == EngineKind::Embedded)
        disk.emplace();   // before the database is opened, so that its files are written through it
    DbContext context(c.engine);
    db::Connection& connection = *context.connection;
    insert(connection, "A");
    std::optional<ReplacedOdbc> odbc;
    try {
        db::Transaction outer(connection);
        insert(connection, "B");
        {
            db::Transaction inner(connection);   // a nested unit commits with the outer one
            insert(connection, "C");
            inner.commit();
        }
        if (c.engine == EngineKind::OdbcSqlite) {
            odbc.emplace();
            shim.commitsRefused = c.commitsRefused;
            shim.rollbacksRefused = c.rollbacksRefused;
        } else {
            disk->fill();
        }
        outer.commit();
        ADD_FAILURE() << "a refused commit was taken for stored work";
    } catch (const db::DbError& e) {
        if (c.engine == EngineKind::OdbcSqlite) {
            EXPECT_EQ(e.sqlState(), QLatin1String(kFaultState));
            EXPECT_TRUE(e.message().contains(QStringLiteral("geri alındı"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String(kFault))) << e.message().toStdString();
            EXPECT_EQ(shim.commitsRefused + shim.rollbacksRefused, 0) << "a refusal was never met";
        } else {
            EXPECT_EQ(e.nativeError(), db::errors::DiskFull) << e.message().toStdString();
        }
    }
    if (disk)
        disk->makeRoom();

    insert(connection, "D");   // on its own, after the failure
    odbc.reset();
    EXPECT_EQ(storedCodes(context), QStringList({"A", "D"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, RefusedCommit, ::testing::ValuesIn(kRefusals), testsupport::CaseName());

// A rollback the driver refuses is told, and the connection is ended rather than left in a transaction of
// unknown state: the peer drops the work, and the next statement connects again and is stored.
TEST(RefusedRollback, IsToldAndTheNextStatementIsStoredAlone)
{
    DbContext context(EngineKind::OdbcSqlite);
    db::Connection& connection = *context.connection;
    {
        ReplacedOdbc odbc;
        connection.beginTransaction();
        insert(connection, "B");
        shim.rollbacksRefused = 1;
        EXPECT_THROW(connection.rollback(), db::DbError);
        EXPECT_EQ(shim.rollbacksRefused, 0);
        EXPECT_FALSE(connection.isOpen());
        insert(connection, "D");
    }
    EXPECT_EQ(storedCodes(context), QStringList({"D"}));
}

// The driver refuses to disconnect once. The failure is told naming the server and the database, the handle is
// freed (the file's lock with it: another connection writes at once), and the connection opens again.
TEST(RefusedDisconnect, IsToldAndFreesTheConnection)
{
    DbContext context(EngineKind::OdbcSqlite);
    db::Connection& connection = *context.connection;
    std::optional<db::Transaction> unfinished;
    {
        ReplacedOdbc odbc;
        insert(connection, "A");
        unfinished.emplace(connection);
        insert(connection, "B");   // a transaction left open holds the file's write lock
        shim.disconnectsRefused = 1;
        try {
            connection.close();
            ADD_FAILURE() << "a refused disconnect went untold";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.category(), db::ErrorCategory::Connection);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Veritabanı bağlantısı kapatılamadı: sunucu ")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String(kFault))) << e.message().toStdString();
        }
        EXPECT_EQ(shim.disconnectsRefused, 0);
        EXPECT_EQ(shim.connectionsFreed, 1);
        EXPECT_FALSE(connection.isOpen());
    }
    unfinished.reset();

    db::Connection second(QStringLiteral("second"));
    second.setStoredSettings(connection.settings());
    insert(second, "C");
    EXPECT_EQ(storedCodes(context), QStringList({"A", "C"}));
}

} // namespace
