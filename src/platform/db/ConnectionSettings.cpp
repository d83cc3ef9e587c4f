#include "platform/db/ConnectionSettings.h"

#include "platform/db/ServerName.h"

#include <QDir>
#include <QFileInfo>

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
    if (!odbcConnectionString.isEmpty())
        return false;
    // The driver as the driver manager lists it, or its library by path or by file name.
    const QString driver = (odbcDriver.isEmpty() ? defaultOdbcDriver() : odbcDriver).trimmed();
    const QString file = QFileInfo(driver).fileName();
    return driver.contains(QLatin1String("FreeTDS"), Qt::CaseInsensitive)
           || file.startsWith(QLatin1String("libtdsodbc"), Qt::CaseInsensitive)
           || file.startsWith(QLatin1String("tdsodbc"), Qt::CaseInsensitive);
}

namespace {

// FreeTDS ends a value in braces at the first "};" and undoes nothing inside it.
const QLatin1String freeTdsUnquotable("};");

// Braces protect values holding ';' or braces. ODBC doubles a closing brace inside them; FreeTDS takes the
// value up to "};" as it stands, so it gets no doubling (and a value holding "};" is refused before).
QString odbcValue(const QString& v, bool freeTds)
{
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('{')) && !v.contains(QLatin1Char('}')))
        return v;
    QString escaped = v;
    if (!freeTds)
        escaped.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

} // namespace

QString ConnectionSettings::odbcFault() const
{
    if (!usesFreeTds())
        return {};
    const ServerAddress address = parseServerName(server);
    if (!address.fault.isEmpty())
        return address.fault;
    // FreeTDS lets this variable override the connection's protocol version; a version below 7 (or "auto",
    // which falls back to one) sends the login with the password in clear text.
    const QString version = qEnvironmentVariable("TDSVER").trimmed();
    if (!version.isEmpty() && !version.startsWith(QLatin1Char('7')) && !version.startsWith(QLatin1Char('8')))
        return QStringLiteral("Ortam değişkeni TDSVER=%1, FreeTDS'e parolayı açık metin olarak gönderen bir protokol "
                              "sürümü seçtiriyor: değişkeni kaldırın ya da 7.4 yapın")
            .arg(version);
    const struct {
        const QString& value;
        const char* what;
    } values[] = {{database, "Veritabanı adında"}, {user, "Kullanıcı adında"}, {password, "Parolada"}};
    for (const auto& v : values) {
        if (v.value.contains(freeTdsUnquotable))
            return QStringLiteral("%1 '};' bir arada geçiyor: FreeTDS sürücüsü bu ikiliyi bağlantıya taşıyamaz, "
                                  "değeri değiştirin")
                .arg(QString::fromUtf8(v.what));
    }
    return {};
}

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
        s += QStringLiteral("SERVER=%1;").arg(odbcValue(odbcServer(), freeTds));
    } else if (!address.instance.isEmpty()) {
        // FreeTDS asks the server's browser service for the instance's port.
        s += QStringLiteral("SERVER=%1;").arg(odbcValue(address.host + QLatin1Char('\\') + address.instance, freeTds));
    } else {
        // Without a port FreeTDS takes one from its own configuration and, having none, does not connect.
        s += QStringLiteral("SERVER=%1;PORT=%2;").arg(odbcValue(address.host, freeTds)).arg(address.port);
    }
    s += QStringLiteral("DATABASE=%1;APP=%2;").arg(odbcValue(database, freeTds), odbcValue(applicationName, freeTds));
    if (freeTds) {
        // FreeTDS takes text for UTF-8 unless told the client character set of the bytes the engine sends.
        // Left to guess the protocol version, it falls back to Sybase's on a server that does not answer, whose
        // login carries the password in clear text, and then hangs past any login timeout; 7.4 is the highest
        // SQL Server's, which older servers lower, and every 7.x login hides the password.
        s += QStringLiteral("TDS_Version=7.4;ClientCharset=%1;").arg(odbcClientCharset());
    }
    if (windowsLogin)
        s += QStringLiteral("Trusted_Connection=Yes;");
    else
        s += QStringLiteral("UID=%1;PWD=%2;")
                 .arg(odbcValue(user, freeTds), forDisplay ? QStringLiteral("***") : odbcValue(password, freeTds));
    return s;
}

QString ConnectionSettings::describe() const
{
    return (isEmbedded() ? embeddedServerName() : odbcServer()) + QLatin1Char('/') + database;
}

} // namespace db
