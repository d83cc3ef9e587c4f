#include "platform/db/ConnectionSettings.h"

#include <QDir>

namespace db {

bool ConnectionSettings::isEmbedded() const
{
    const QString s = server.trimmed();
    return s.isEmpty() || s.compare(QLatin1String("(embedded)"), Qt::CaseInsensitive) == 0;
}

QString ConnectionSettings::embeddedFilePath() const
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder).filePath(database + QStringLiteral(".db"));
}

QString ConnectionSettings::defaultOdbcDriver() const
{
#ifdef Q_OS_WIN
    return QStringLiteral("SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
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
    QString s = QStringLiteral("DRIVER={%1};SERVER=%2;DATABASE=%3;APP=%4;")
                    .arg(odbcDriver.isEmpty() ? defaultOdbcDriver() : odbcDriver, odbcValue(server),
                         odbcValue(database), odbcValue(applicationName));
    if (windowsLogin)
        s += QStringLiteral("Trusted_Connection=Yes;");
    else
        s += QStringLiteral("UID=%1;PWD=%2;").arg(odbcValue(user), forDisplay ? QStringLiteral("***") : odbcValue(password));
    return s;
}

QString ConnectionSettings::describe() const
{
    return (isEmbedded() ? QStringLiteral("(embedded)") : server) + QLatin1Char('/') + database;
}

} // namespace db
