/*
 * Reads every result a statement produced through the driver manager. readAll steps through the
 * results with SQLMoreResults. The first result that has columns is described: names go to the
 * output, their ODBC types go to types_, and their type names go to declaredTypes. That result's
 * rows are then read cell by cell, with readColumn choosing a C type for each ODBC type. Later row
 * sets are fetched and dropped, and results without columns add their row counts to changes.
 * types_ is filled by describeColumns and read by readRows, so rows are kept only after the kept
 * set is described.
 */
#include "platform/db/OdbcResults.h"

#include "platform/db/DateValue.h"
#include "platform/db/OdbcLibrary.h"

#include <iterator>
#include <sqlext.h>

namespace db {

namespace {

// The SQL type name of an ODBC column type, as a result set reports declared types.
QString typeName(SQLSMALLINT type)
{
    // A type not listed here gets an empty declared name.
    switch (type) {
    case SQL_INTEGER: case SQL_SMALLINT: case SQL_TINYINT: case SQL_BIGINT:
        return QStringLiteral("int");
    case SQL_BIT:
        return QStringLiteral("bit");
    case SQL_FLOAT: case SQL_DOUBLE: case SQL_REAL:
        return QStringLiteral("float");
    case SQL_DECIMAL: case SQL_NUMERIC:
        return QStringLiteral("decimal");
    case SQL_TYPE_TIMESTAMP: case SQL_TIMESTAMP:
        return QStringLiteral("datetime");
    case SQL_TYPE_DATE: case SQL_DATE:
        return QStringLiteral("date");
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY:
        return QStringLiteral("varbinary");
    case SQL_CHAR: case SQL_VARCHAR: case SQL_LONGVARCHAR: case SQL_WCHAR: case SQL_WVARCHAR: case SQL_WLONGVARCHAR:
        return QStringLiteral("varchar");
    default:
        return {};
    }
}

} // namespace

OdbcResults::OdbcResults(SQLHSTMT statement, const OdbcPeer& peer)
    : statement_(statement),
      peer_(peer),
      check_{SQL_HANDLE_STMT, statement, ErrorCategory::Statement, peer}
{
}

tsql::Rows OdbcResults::readAll()
{
    tsql::Rows out;
    while (true) {
        SQLSMALLINT columns = 0;
        check_(odbc().SQLNumResultCols(statement_, &columns), "SQLNumResultCols");
        // No columns means this result is a count, not a row set.
        if (columns == 0) {
            SQLLEN count = 0;
            check_(odbc().SQLRowCount(statement_, &count), "SQLRowCount");
            // SQLRowCount may report -1 when the count is unknown, so only positive counts are
            // summed.
            if (count > 0)
                out.changes += count;
        } else {
            // In a batch of two SELECTs, the first is described and kept, and the second is only
            // fetched through. This leaves types_ as the first set's types.
            const bool keep = !out.hasResultSet;
            if (keep)
                describeColumns(columns, out);
            readRows(out, keep);
        }
        const SQLRETURN rc = odbc().SQLMoreResults(statement_);
        if (rc == SQL_NO_DATA)
            return out;
        // Any return other than SQL_NO_DATA is checked, and the loop goes on with the next result.
        check_(rc, "SQLMoreResults");
    }
}

void OdbcResults::describeColumns(SQLSMALLINT count, tsql::Rows& out)
{
    out.hasResultSet = true;
    types_.resize(count);
    for (SQLUSMALLINT c = 1; c <= count; ++c) {
        SQLSMALLINT type = 0;
        out.columns << columnName(c, type);
        // ODBC numbers columns from 1; types_ and row cells count from 0.
        types_[c - 1] = type;
        out.declaredTypes << typeName(type);
    }
}

QString OdbcResults::columnName(SQLUSMALLINT c, SQLSMALLINT& type)
{
    SQLSMALLINT nameLen = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    if (peer_.wide) {
        SQLWCHAR name[256] = {0};
        check_(odbc().SQLDescribeColW(statement_, c, name, SQLSMALLINT(std::size(name)), &nameLen, &type, &size, &digits,
                                      &nullable),
               "SQLDescribeCol");
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(name));
    }
    SQLCHAR name[256] = {0};
    check_(odbc().SQLDescribeColA(statement_, c, name, sizeof name, &nameLen, &type, &size, &digits, &nullable),
           "SQLDescribeCol");
    // Narrow names come in the connection's 8-bit code page and are decoded by the peer.
    return peer_.decode(QByteArray(reinterpret_cast<const char*>(name)));
}

void OdbcResults::readRows(tsql::Rows& out, bool keep)
{
    SQLRETURN rc;
    while ((rc = odbc().SQLFetch(statement_)) != SQL_NO_DATA) {
        check_(rc, "SQLFetch");
        // The rows of a dropped set are still fetched, so the statement can move past them.
        if (!keep)
            continue;
        QVector<QVariant> row(types_.size());
        for (SQLUSMALLINT c = 1; c <= types_.size(); ++c)
            row[c - 1] = readColumn(c, types_[c - 1]);
        out.rows.push_back(std::move(row));
    }
}

QVariant OdbcResults::readColumn(SQLUSMALLINT c, SQLSMALLINT type)
{
    switch (type) {
    case SQL_INTEGER: case SQL_SMALLINT: case SQL_TINYINT: case SQL_BIGINT: case SQL_BIT: {
        const std::optional<qint64> x = readFixed<qint64>(c, SQL_C_SBIGINT);
        if (!x)
            return {};
        // A value that fits in int stays an int, for example 42, while 3000000000 stays a qint64.
        // bit is read the same way and comes back as 0 or 1.
        return (*x >= INT_MIN && *x <= INT_MAX) ? QVariant(int(*x)) : QVariant(*x);
    }
    case SQL_FLOAT: case SQL_DOUBLE: case SQL_REAL: case SQL_DECIMAL: case SQL_NUMERIC: {
        const std::optional<double> x = readFixed<double>(c, SQL_C_DOUBLE);
        return x ? QVariant(*x) : QVariant();
    }
    case SQL_TYPE_TIMESTAMP: case SQL_TYPE_DATE: case SQL_TIMESTAMP: case SQL_DATE: {
        // The embedded dialect gives dates as a day number, which fromDayNumber turns into a date
        // and time.
        if (peer_.embeddedDialect) {
            const std::optional<double> x = readFixed<double>(c, SQL_C_DOUBLE);
            return x ? QVariant(fromDayNumber(*x)) : QVariant();
        }
        const std::optional<SQL_TIMESTAMP_STRUCT> ts = readFixed<SQL_TIMESTAMP_STRUCT>(c, SQL_C_TYPE_TIMESTAMP);
        if (!ts)
            return {};
        // ODBC gives fraction in billionths of a second, so dividing by 1000000 gives
        // milliseconds: 123456789 becomes 123.
        return QDateTime(QDate(ts->year, ts->month, ts->day),
                         QTime(ts->hour, ts->minute, ts->second, int(ts->fraction / 1000000u)));
    }
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY: {
        const std::optional<QByteArray> bytes = readParts(c, SQL_C_BINARY);
        return bytes ? QVariant(*bytes) : QVariant();
    }
    default: {
        const std::optional<QByteArray> bytes = readParts(c, SQL_C_CHAR);
        return bytes ? QVariant(peer_.decode(*bytes)) : QVariant();
    }
    }
}

template <class T>
std::optional<T> OdbcResults::readFixed(SQLUSMALLINT c, SQLSMALLINT cType)
{
    T value{};
    SQLLEN indicator = 0;
    check_(odbc().SQLGetData(statement_, c, cType, &value, sizeof value, &indicator), "SQLGetData");
    if (indicator == SQL_NULL_DATA)
        return std::nullopt;
    return value;
}

std::optional<QByteArray> OdbcResults::readParts(SQLUSMALLINT c, SQLSMALLINT cType)
{
    QByteArray all;
    char buffer[4096];
    // Text parts end with a terminator the driver writes into the buffer; binary parts fill it.
    const SQLLEN room = SQLLEN(sizeof buffer) - (cType == SQL_C_CHAR ? 1 : 0);
    while (true) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = odbc().SQLGetData(statement_, c, cType, buffer, sizeof buffer, &indicator);
        // An empty non-null value returns SQL_SUCCESS with indicator 0 on the first call, so it
        // yields an empty array, not nullopt.
        if (rc == SQL_NO_DATA)   // every part has been read
            break;
        check_(rc, "SQLGetData");
        if (indicator == SQL_NULL_DATA)
            return std::nullopt;
        // With more to come the driver reports the whole remaining length, or that it does not know it.
        const SQLLEN got = (indicator < 0 || indicator > room) ? room : indicator;   // SQL_NO_TOTAL < 0
        all.append(buffer, got);
        // SQL_SUCCESS marks the final part; a truncation warning means more parts follow.
        if (rc == SQL_SUCCESS)
            break;
    }
    return all;
}

} // namespace db
