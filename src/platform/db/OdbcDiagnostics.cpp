/*
 * Reads the ODBC driver's diagnostic records through the narrow or wide call the connection uses,
 * and folds them into a DbError. OdbcPeer's encode and decode move text between QString and the
 * connection's byte encoding.
 */
#include "platform/db/OdbcDiagnostics.h"

#include "platform/db/OdbcLibrary.h"
#include "platform/db/SqliteErrors.h"
#include "platform/text/Cp1254.h"

#include <iterator>

namespace db {

QByteArray OdbcPeer::encode(const QString& text) const
{
    return utf8 ? text.toUtf8() : text::encodeCp1254(text);
}

QString OdbcPeer::decode(const QByteArray& bytes) const
{
    return utf8 ? QString::fromUtf8(bytes) : text::decodeCp1254(bytes);
}

QVector<OdbcDiagRecord> odbcDiagRecords(SQLSMALLINT handleType, SQLHANDLE handle, const OdbcPeer& peer)
{
    QVector<OdbcDiagRecord> records;
    // A handle that was never allocated has no records. The empty result makes odbcDiagnostic
    // report the call as failing without a diagnostic.
    if (handle == SQL_NULL_HANDLE)
        return records;
    // Record numbers start at 1. The loop stops at the first call that does not succeed, which
    // past the last record is SQL_NO_DATA.
    for (SQLSMALLINT rec = 1;; ++rec) {
        OdbcDiagRecord r;
        SQLINTEGER native = 0;
        SQLSMALLINT len = 0;
        SQLRETURN rc;
        if (peer.wide) {
            // The state buffer holds five SQLSTATE characters plus the terminator. The driver
            // truncates text longer than the buffer, and that truncation still returns a success
            // code, so the shortened record is kept.
            SQLWCHAR state[6] = {0};
            SQLWCHAR text[1024] = {0};
            rc = odbc().SQLGetDiagRecW(handleType, handle, rec, state, &native, text, SQLSMALLINT(std::size(text)), &len);
            if (!odbcSucceeded(rc))
                break;
            static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager's wide text is UTF-16");
            r.sqlState = QString::fromUtf16(reinterpret_cast<const char16_t*>(state));
            r.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(text));
        } else {
            SQLCHAR state[6] = {0};
            SQLCHAR text[1024] = {0};
            rc = odbc().SQLGetDiagRecA(handleType, handle, rec, state, &native, text, sizeof text, &len);
            if (!odbcSucceeded(rc))
                break;
            // SQLSTATE is plain ASCII, so Latin-1 reads it whatever the code page; only the
            // message text goes through the peer's decoding.
            r.sqlState = QString::fromLatin1(reinterpret_cast<const char*>(state));
            r.text = peer.decode(QByteArray(reinterpret_cast<const char*>(text)));
        }
        r.nativeError = int(native);
        records << r;
    }
    return records;
}

DbError odbcDiagnostic(SQLSMALLINT handleType, SQLHANDLE handle, ErrorCategory category, const OdbcPeer& peer,
                       const char* call)
{
    const QVector<OdbcDiagRecord> records = odbcDiagRecords(handleType, handle, peer);
    QStringList texts;
    for (const OdbcDiagRecord& r : records)
        texts << r.text;
    const QString sqlState = records.isEmpty() ? QString() : records.first().sqlState;
    const int number = records.isEmpty() ? 0 : records.first().nativeError;
    const QString message = records.isEmpty()
                                ? QStringLiteral("ODBC: %1 failed without a diagnostic").arg(QLatin1String(call))
                                : texts.join(QLatin1Char('\n'));
    // On the SQLite driver, a statement error's number is replaced by the one sqliteError maps it
    // to. The SQLSTATE and the joined message stay as the driver gave them, and connection errors
    // keep their raw number.
    if (peer.embeddedDialect && category == ErrorCategory::Statement) {
        DbError mapped = sqliteError(number, message);
        return DbError(category, mapped.nativeError(), sqlState, message);
    }
    return DbError(category, number, sqlState, message);
}

} // namespace db
