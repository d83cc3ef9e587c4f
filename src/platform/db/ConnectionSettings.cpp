#include "platform/db/ConnectionSettings.h"

#include "platform/db/ServerName.h"

#include <QDir>

namespace db {

bool ConnectionSettings::isEmbedded() const
{
    return server.trimmed().compare(embeddedServerName(), Qt::CaseInsensitive) == 0;
}

int ConnectionSettings::saneTimeout(int seconds, int fallback)
{
    return seconds > 0 && seconds <= maxTimeoutSeconds ? seconds : fallback;
}

QString ConnectionSettings::odbcServer() const
{
    const QString s = server.trimmed();
    if (!s.isEmpty())
        return s;
#ifdef Q_OS_WIN
    return QStringLiteral("(local)");
#else
    return QStringLiteral("localhost");
#endif
}

QString ConnectionSettings::embeddedFilePath() const
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder).filePath(database + QStringLiteral(".db"));
}

bool ConnectionSettings::odbcTextIsUtf8() const
{
    return odbcTextEncoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
}

QString ConnectionSettings::odbcClientCharset() const
{
    return odbcTextIsUtf8() ? QStringLiteral("UTF-8") : QStringLiteral("CP1254");
}

QString ConnectionSettings::defaultOdbcDriver() const
{
#ifdef Q_OS_WIN
    return QStringLiteral("SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
}

bool ConnectionSettings::usesFreeTds() const
{
    return odbcConnectionString.isEmpty()
           && (odbcDriver.isEmpty() ? defaultOdbcDriver() : odbcDriver).contains(QLatin1String("FreeTDS"),
                                                                                 Qt::CaseInsensitive);
}

namespace {
// Braces protect values holding ';' or '}' as ODBC connection strings define it.
QString odbcValue(const QString& v)
{
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('{')) && !v.contains(QLatin1Char('}')))
        return v;
    QString escaped = v;
    escaped.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}
} // namespace

QString ConnectionSettings::odbcConnectionText(bool forDisplay) const
{
    if (!odbcConnectionString.isEmpty()) {
        if (!forDisplay)
            return odbcConnectionString;
        // Mask a PWD=... entry of a given string.
        QStringList parts = odbcConnectionString.split(QLatin1Char(';'));
        for (QString& p : parts) {
            if (p.trimmed().startsWith(QLatin1String("PWD="), Qt::CaseInsensitive))
                p = QStringLiteral("PWD=***");
        }
        return parts.join(QLatin1Char(';'));
    }
    const QString driver = odbcDriver.isEmpty() ? defaultOdbcDriver() : odbcDriver;
    const bool freeTds = usesFreeTds();
    QString s = QStringLiteral("DRIVER={%1};").arg(driver);
    const ServerAddress address = parseServerName(server);
    if (!freeTds || !address.fault.isEmpty()) {
        s += QStringLiteral("SERVER=%1;").arg(odbcValue(odbcServer()));
    } else if (!address.instance.isEmpty()) {
        // FreeTDS asks the server's browser service for the instance's port.
        s += QStringLiteral("SERVER=%1;").arg(odbcValue(address.host + QLatin1Char('\\') + address.instance));
    } else {
        // Without a port FreeTDS takes one from its own configuration and, having none, does not connect.
        s += QStringLiteral("SERVER=%1;PORT=%2;").arg(odbcValue(address.host)).arg(address.port);
    }
    s += QStringLiteral("DATABASE=%1;APP=%2;").arg(odbcValue(database), odbcValue(applicationName));
    if (freeTds) {
        // FreeTDS takes text for UTF-8 unless told the client character set of the bytes the engine sends.
        // Left to guess the protocol version, it falls back to Sybase's on a server that does not answer and
        // then hangs past any login timeout; 7.4 is the highest SQL Server's, which older servers lower.
        s += QStringLiteral("TDS_Version=7.4;ClientCharset=%1;").arg(odbcClientCharset());
    }
    if (windowsLogin)
        s += QStringLiteral("Trusted_Connection=Yes;");
    else
        s += QStringLiteral("UID=%1;PWD=%2;").arg(odbcValue(user), forDisplay ? QStringLiteral("***") : odbcValue(password));
    return s;
}

QString ConnectionSettings::describe() const
{
    return (isEmbedded() ? embeddedServerName() : odbcServer()) + QLatin1Char('/') + database;
}

} // namespace db
