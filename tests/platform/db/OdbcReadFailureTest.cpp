// A driver that fails in the middle of a statement, at each checked step of binding, running and reading it:
// the caller gets a DbError with the driver's diagnostics and the statement, never a partial or wrong value, and
// the connection serves the next statement as before. The driver manager is the SQLite ODBC driver's, with one
// function replaced so that its Nth call fails.
#include "DbTestContext.h"
#include "OdbcFaultRecord.h"

#include "platform/db/DbError.h"
#include "platform/db/OdbcLibrary.h"
#include "support/CaseName.h"

#include <QDateTime>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Function pointers carry no state: the test program has one shim.
struct Shim {
    db::OdbcLibrary real;
    db::OdbcLibrary library;
    int callsLeft = 0;   // the replaced function fails on the call that brings this to 0
    bool failed = false;
} shim;

const char kFault[] = "[test driver] Communication link failure in the middle of the result";
const char kFaultState[] = "08S01";

bool failsNow()
{
    if (shim.failed || --shim.callsLeft > 0)
        return false;
    shim.failed = true;
    return true;
}

template <auto member>
struct FailingCall;

template <class... Args, SQLRETURN (*db::OdbcLibrary::*member)(Args...)>
struct FailingCall<member> {
    static SQLRETURN call(Args... args) { return failsNow() ? SQL_ERROR : (shim.real.*member)(args...); }
};

// After the failure the driver's diagnostics tell the fault.
SQLRETURN toldFault(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLCHAR* state, SQLINTEGER* native,
                    SQLCHAR* text, SQLSMALLINT size, SQLSMALLINT* length)
{
    if (!shim.failed)
        return shim.real.SQLGetDiagRecA(type, handle, record, state, native, text, size, length);
    return dbtest::faultRecord(kFaultState, 10054, kFault, record, state, native, text, size, length);
}

struct FailureCase {
    const char* name;
    void (*replace)(db::OdbcLibrary&);
    int failingCall;
    const char* sql;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Each row is read column by column: a whole number, a text (the second row's in two parts), a real number
// and a date-time; so the second row's values are the 5th to the 9th reads.
const char kSelect[] = "select Kod, Metin, Tutar, Tarih from Zarf where Kod >= :Kod order by Kod";
const char kUpdate[] = "update Zarf set Tutar = Tutar + 1 where Kod >= :Kod";

template <auto member>
void failing(db::OdbcLibrary& library)
{
    library.*member = &FailingCall<member>::call;
}

using L = db::OdbcLibrary;
const FailureCase kFailures[] = {
    {"statement handle", failing<&L::SQLAllocHandle>, 1, kSelect},
    {"query timeout", failing<&L::SQLSetStmtAttr>, 1, kSelect},
    {"parameter", failing<&L::SQLBindParameter>, 1, kSelect},
    {"execution", failing<&L::SQLExecute>, 1, kSelect},
    {"column count", failing<&L::SQLNumResultCols>, 1, kSelect},
    {"column description", failing<&L::SQLDescribeColA>, 3, kSelect},
    {"fetch of the second row", failing<&L::SQLFetch>, 2, kSelect},
    {"whole number on the second row", failing<&L::SQLGetData>, 5, kSelect},
    {"text on the second row", failing<&L::SQLGetData>, 6, kSelect},
    {"second part of a long text", failing<&L::SQLGetData>, 7, kSelect},
    {"real number on the second row", failing<&L::SQLGetData>, 8, kSelect},
    {"date time on the second row", failing<&L::SQLGetData>, 9, kSelect},
    {"next result", failing<&L::SQLMoreResults>, 1, kSelect},
    {"row count of an update", failing<&L::SQLRowCount>, 1, kUpdate},
};

class OdbcReadFailure : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override
    {
        c_.execute(QStringLiteral("create table Zarf (Kod int, Metin varchar(9000), Tutar float, Tarih timestamp)"));
        for (const auto& row : rows_)
            c_.execute(QStringLiteral("insert into Zarf values (:Kod, :Metin, :Tutar, :Tarih)"),
                       {{QStringLiteral("Kod"), row[0]}, {QStringLiteral("Metin"), row[1]}, {QStringLiteral("Tutar"), row[2]},
                        {QStringLiteral("Tarih"), row[3]}});
    }
    void TearDown() override { db::replaceOdbcLibrary(nullptr); }

    db::ExecResult run(const char* sql)
    {
        return c_.execute(QString::fromLatin1(sql), {{QStringLiteral("Kod"), 1}});
    }

    dbtest::ServerDialect peer_;
    db::Connection& c_ = peer_.connection;
    // A text of 6000 letters of the Turkish code page: more than one part of the engine's 4 KB reads.
    const QVector<QVector<QVariant>> rows_ = {
        {1, QStringLiteral("kısa"), 1.5, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))},
        {2, QString(6000, QChar(0x15F)), 2.5, QDateTime(QDate(2026, 3, 6), QTime(8, 0, 0))},
    };
};

TEST_P(OdbcReadFailure, IsAnErrorWithTheDiagnosticsNeverAValue)
{
    const FailureCase& c = GetParam();
    shim.real = db::odbc();
    shim.library = shim.real;
    shim.library.SQLGetDiagRecA = toldFault;
    c.replace(shim.library);
    shim.callsLeft = c.failingCall;
    shim.failed = false;
    db::replaceOdbcLibrary(&shim.library);
    try {
        const db::ExecResult r = run(c.sql);
        ADD_FAILURE() << "a driver fault gave a result of " << r.result.rows.size() << " rows, " << r.rowsAffected
                      << " changed";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.category(), db::ErrorCategory::Statement);
        EXPECT_EQ(e.sqlState(), QLatin1String(kFaultState));
        EXPECT_TRUE(e.message().contains(QLatin1String(kFault))) << e.message().toStdString();
        EXPECT_EQ(e.statement(), QLatin1String(c.sql));
    }
    db::replaceOdbcLibrary(nullptr);
    ASSERT_TRUE(shim.failed) << "the statement never made the call that was to fail";

    // The connection goes on: the same statement runs whole.
    const db::ExecResult again = run(c.sql);
    if (std::strcmp(c.sql, kUpdate) == 0) {
        EXPECT_EQ(again.rowsAffected, 2);
        return;
    }
    ASSERT_EQ(again.result.rows.size(), rows_.size());
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        EXPECT_EQ(again.result.rows[i][0].toInt(), rows_[i][0].toInt());
        EXPECT_EQ(again.result.rows[i][1].toString(), rows_[i][1].toString());
        EXPECT_DOUBLE_EQ(again.result.rows[i][2].toDouble(), rows_[i][2].toDouble());
        EXPECT_EQ(again.result.rows[i][3].toDateTime(), rows_[i][3].toDateTime());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, OdbcReadFailure, ::testing::ValuesIn(kFailures), testsupport::CaseName());

// A statement the driver itself stops in the middle of its rows (SQLite's integer overflow on the third row).
TEST(OdbcReadFailureOfTheDriver, StopsTheResultWithAnError)
{
    dbtest::ServerDialect peer;
    peer.connection.execute(QStringLiteral("create table Sayi (N int)"));
    peer.connection.execute(QStringLiteral("insert into Sayi values (1), (2), (-9223372036854775807 - 1)"));
    try {
        const db::ExecResult r = peer.connection.execute(QStringLiteral("select abs(N) as A from Sayi order by rowid"));
        ADD_FAILURE() << "read " << r.result.rows.size() << " rows past the driver's error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.category(), db::ErrorCategory::Statement);
        EXPECT_TRUE(e.message().contains(QStringLiteral("overflow"), Qt::CaseInsensitive)) << e.message().toStdString();
    }
}

} // namespace
