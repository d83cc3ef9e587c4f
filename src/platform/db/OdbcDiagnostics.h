#pragma once
// What the ODBC driver says about a call: success, or its diagnostic records as a DbError.
#include "platform/db/DbError.h"

#include <sql.h>

namespace db {

inline bool odbcSucceeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// The diagnostic records of a handle as a DbError: the first record's SQLSTATE and native number, every
// record's text. `call` names the ODBC function in the message when the driver left no record. On the SQLite
// ODBC driver (`embeddedDialect`) a statement's error gets the number SQL Server would give it.
DbError odbcDiagnostic(SQLSMALLINT handleType, SQLHANDLE handle, ErrorCategory category, bool embeddedDialect,
                       const char* call);

// One checked call: throws the handle's diagnostics unless `rc` is a success.
struct OdbcCheck {
    SQLSMALLINT handleType;
    SQLHANDLE handle;
    ErrorCategory category;
    bool embeddedDialect;

    void operator()(SQLRETURN rc, const char* call) const
    {
        if (!odbcSucceeded(rc))
            throw odbcDiagnostic(handleType, handle, category, embeddedDialect, call);
    }
};

} // namespace db
