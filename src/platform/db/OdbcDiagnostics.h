#pragma once
// What the ODBC driver says about a call: success, or its diagnostic records as a DbError.
#include "platform/db/DbError.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <sql.h>

namespace db {

inline bool odbcSucceeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// How a connection's text crosses the driver manager.
struct OdbcPeer {
    // The peer is the SQLite ODBC driver: a statement's error gets the number SQL Server would give it, and
    // dates travel as day numbers.
    bool embeddedDialect = false;
    // Values (bound parameters, read columns) are UTF-8, else the Turkish code page 1254.
    bool utf8 = false;
    // Statements, column names and diagnostics go through the wide (UTF-16) calls. A connection opened with
    // the wide call must keep to them: the driver manager then re-reads every 8-bit text in the locale's
    // character set, not in the connection's.
    bool wide = false;

    QByteArray encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;
};

struct OdbcDiagRecord {
    QString sqlState;
    int nativeError = 0;
    QString text;
};

// The diagnostic records of a handle, in their order.
QVector<OdbcDiagRecord> odbcDiagRecords(SQLSMALLINT handleType, SQLHANDLE handle, const OdbcPeer& peer);

// The diagnostic records of a handle as a DbError: the first record's SQLSTATE and native number, every
// record's text. `call` names the ODBC function in the message when the driver left no record.
DbError odbcDiagnostic(SQLSMALLINT handleType, SQLHANDLE handle, ErrorCategory category, const OdbcPeer& peer,
                       const char* call);

// One checked call: throws the handle's diagnostics unless `rc` is a success.
struct OdbcCheck {
    SQLSMALLINT handleType;
    SQLHANDLE handle;
    ErrorCategory category;
    OdbcPeer peer;

    void operator()(SQLRETURN rc, const char* call) const
    {
        if (!odbcSucceeded(rc))
            throw odbcDiagnostic(handleType, handle, category, peer, call);
    }
};

} // namespace db
