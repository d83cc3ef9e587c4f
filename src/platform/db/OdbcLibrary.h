#pragma once
// The ODBC driver manager, loaded when the first ODBC connection opens rather than at the start of every run:
// the embedded engine, where the program starts by default, never needs it. The headers still give the
// functions' types; the library is found by its soname.
#include <sql.h>
#include <sqlext.h>

namespace db {

// The functions of the driver manager that the ODBC engine calls.
#define TEZMAR_ODBC_FUNCTIONS(X)                                                                               \
    X(SQLAllocHandle)                                                                                          \
    X(SQLFreeHandle)                                                                                           \
    X(SQLSetEnvAttr)                                                                                           \
    X(SQLSetConnectAttr)                                                                                       \
    X(SQLDriverConnectA)                                                                                       \
    X(SQLDriverConnectW)                                                                                       \
    X(SQLGetInfoA)                                                                                             \
    X(SQLDisconnect)                                                                                           \
    X(SQLGetDiagRecA)                                                                                          \
    X(SQLGetDiagRecW)                                                                                          \
    X(SQLPrepareA)                                                                                             \
    X(SQLPrepareW)                                                                                             \
    X(SQLFreeStmt)                                                                                             \
    X(SQLBindParameter)                                                                                        \
    X(SQLExecute)                                                                                              \
    X(SQLExecDirectA)                                                                                          \
    X(SQLExecDirectW)                                                                                          \
    X(SQLSetStmtAttr)                                                                                          \
    X(SQLNumResultCols)                                                                                        \
    X(SQLRowCount)                                                                                             \
    X(SQLDescribeColA)                                                                                         \
    X(SQLDescribeColW)                                                                                         \
    X(SQLFetch)                                                                                                \
    X(SQLGetData)                                                                                              \
    X(SQLMoreResults)                                                                                          \
    X(SQLEndTran)

struct OdbcLibrary {
#define TEZMAR_ODBC_MEMBER(name) decltype(&::name) name = nullptr;
    TEZMAR_ODBC_FUNCTIONS(TEZMAR_ODBC_MEMBER)
#undef TEZMAR_ODBC_MEMBER
};

// The driver manager, loaded on the first call and kept for the rest of the run. When it cannot be loaded
// (or lacks one of the functions) every call throws a connection failure naming it.
const OdbcLibrary& odbc();

// Puts `library` in the place of the driver manager for every later call of odbc(), until it is called again
// with nullptr. Tests use it to make a driver fail where a real one rarely does; `library` must outlive its use.
void replaceOdbcLibrary(const OdbcLibrary* library);

} // namespace db
