/*
 * Turns a failed connect into a DbError a user can act on. connectFailureReason scans the driver's
 * diagnostic records for known SQLSTATEs and FreeTDS or server numbers, and picks one explanation.
 * connectionFailure wraps that reason with the server, the database and the driver's text.
 * connectionRefusedBeforeSending covers settings that were rejected before any call reached the
 * driver.
 */
#include "platform/db/OdbcConnectFailure.h"

#include "platform/db/ServerName.h"

#include <algorithm>

namespace db {

namespace {

// FreeTDS's own numbers for a connect's failures.
constexpr int freeTdsConnectFailed = 20009;   // nothing accepted the connection (or no instance port was told)
constexpr int freeTdsUnknownHost = 20013;
constexpr int freeTdsTimedOut = 20003;
constexpr int freeTdsUnexpectedEof = 20017;

// The server's numbers of a refused login: login failed, untrusted domain, account disabled, locked or
// expired, password expired or to be changed, the database of the login cannot be opened.
constexpr int serverLoginRefused[] = {18456, 18452, 18470, 18486, 18487, 18488, 4060, 4064};

// Generic over the predicate: true as soon as one record passes it, and false for an empty list.
bool anyRecord(const QVector<OdbcDiagRecord>& records, auto&& test)
{
    return std::any_of(records.cbegin(), records.cend(), test);
}

QString shownServer(const ConnectionSettings& settings)
{
    return settings.odbcServer();
}

} // namespace

QString connectFailureReason(const QVector<OdbcDiagRecord>& records, const ConnectionSettings& settings)
{
    const auto numbered = [&records](int number) {
        return anyRecord(records, [number](const OdbcDiagRecord& r) { return r.nativeError == number; });
    };
    // The checks run in a fixed order and the first match wins, so a login refusal outranks every
    // transport number: records holding both 18456 and 20017 give the login message. SQLSTATE
    // class 28 is the standard's invalid-authorization class.
    if (anyRecord(records, [](const OdbcDiagRecord& r) {
            return r.sqlState.startsWith(QLatin1String("28"))
                   || std::find(std::begin(serverLoginRefused), std::end(serverLoginRefused), r.nativeError)
                          != std::end(serverLoginRefused);
        }))
        return QStringLiteral("Sunucu oturum açmayı reddetti: kullanıcı adını, parolayı (LoginPassword) ve veritabanı "
                              "adını denetleyin.");
    if (numbered(freeTdsUnknownHost))
        return QStringLiteral("Sunucu bulunamadı: sunucu adını denetleyin.");
    if (numbered(freeTdsTimedOut)
        || anyRecord(records, [](const OdbcDiagRecord& r) { return r.sqlState == QLatin1String("HYT00"); }))
        return QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi (LoginTimeout): sunucunun çalıştığını ve ağı "
                              "denetleyin.")
            .arg(settings.saneLoginTimeout());
    if (numbered(freeTdsConnectFailed)) {
        // The same FreeTDS number reads differently when the server name carries an instance: then
        // the port had to come from the browser service, so the message points at the instance
        // lookup.
        if (!parseServerName(settings.server).instance.isEmpty())
            return QStringLiteral("Sunucu örneği bulunamadı: sunucunun tarayıcı hizmeti (UDP 1434) örneğin portunu "
                                  "bildirmedi ya da o portta dinleyen yok; sunucu ve örnek adını denetleyin.");
        return QStringLiteral("Sunucuda bu portta dinleyen yok: sunucunun çalıştığını ve port numarasını denetleyin.");
    }
    if (numbered(freeTdsUnexpectedEof))
        return QStringLiteral("Sunucu bağlantıyı oturum açılmadan kapattı.");
    // Empty when no rule matched; connectionFailure then leaves the reason out of its message.
    return {};
}

DbError connectionFailure(const ConnectionSettings& settings, const DbError& cause, const QString& reason)
{
    QString driverText = cause.message();
    // The driver's multi-line text becomes a single line, so "A\nB" shows as "A; B".
    driverText.replace(QLatin1Char('\n'), QLatin1String("; "));
    QString message = QStringLiteral("Veritabanı sunucusuna bağlanılamadı: sunucu %1, veritabanı %2")
                          .arg(shownServer(settings), settings.database);
    if (!reason.isEmpty())
        message += QStringLiteral(". ") + reason;
    message += QStringLiteral(" (%1)").arg(driverText);
    // Keeps the driver's native number and SQLSTATE, and falls back to 08001 when the cause
    // carried no SQLSTATE.
    return DbError(ErrorCategory::Connection, cause.nativeError(),
                   cause.sqlState().isEmpty() ? QStringLiteral("08001") : cause.sqlState(), message);
}

DbError connectionRefusedBeforeSending(const ConnectionSettings& settings, const QString& fault)
{
    // Nothing reached the driver, so the native number is 0 and the SQLSTATE is always 08001.
    return DbError(ErrorCategory::Connection, 0, QStringLiteral("08001"),
                   QStringLiteral("Veritabanı sunucusuna bağlanılamadı: sunucu %1, veritabanı %2. %3")
                       .arg(shownServer(settings), settings.database, fault));
}

} // namespace db
