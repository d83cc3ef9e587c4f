#include "platform/db/OdbcDiagnostics.h"

#include "platform/db/OdbcLibrary.h"
#include "platform/db/SqliteErrors.h"

namespace db {

DbError odbcDiagnostic(SQLSMALLINT handleType, SQLHANDLE handle, ErrorCategory category, bool embeddedDialect,
                       const char* call)
{
    SQLCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLCHAR text[1024] = {0};
    SQLSMALLINT len = 0;
    QString message;
    QString sqlState;
    int number = 0;
    for (SQLSMALLINT rec = 1;
         handle != SQL_NULL_HANDLE
         && odbcSucceeded(odbc().SQLGetDiagRecA(handleType, handle, rec, state, &native, text, sizeof text, &len));
         ++rec) {
        if (rec == 1) {
            sqlState = QString::fromLatin1(reinterpret_cast<const char*>(state));
            number = int(native);
        }
        if (!message.isEmpty())
            message += QLatin1Char('\n');
        message += QString::fromLocal8Bit(reinterpret_cast<const char*>(text));
    }
    if (message.isEmpty())
        message = QStringLiteral("ODBC: %1 failed without a diagnostic").arg(QLatin1String(call));
    if (embeddedDialect && category == ErrorCategory::Statement) {
        DbError mapped = sqliteError(number, message);
        return DbError(category, mapped.nativeError(), sqlState, message);
    }
    return DbError(category, number, sqlState, message);
}

} // namespace db
