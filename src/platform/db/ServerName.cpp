/*
 * Reads a server name into a ServerAddress: an optional "tcp:" prefix is dropped, then a port
 * after a comma and an instance after a backslash are taken off, and what remains is the host. A
 * malformed part sets fault and returns at once.
 */
#include "platform/db/ServerName.h"

namespace db {

namespace {

bool namesThisMachine(const QString& host)
{
    // An empty host, as "\INST" leaves, counts as this machine like "." and the two names compared
    // ignoring case.
    return host.isEmpty() || host == QLatin1String(".")
           || host.compare(QLatin1String("(local)"), Qt::CaseInsensitive) == 0
           || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

} // namespace

ServerAddress parseServerName(const QString& name)
{
    ServerAddress address;
    QString rest = name.trimmed();
    const QLatin1String tcp("tcp:");
    if (rest.startsWith(tcp, Qt::CaseInsensitive))
        rest = rest.mid(tcp.size()).trimmed();
    // More than one comma cannot be split into host and port, so "a,b,c" is refused rather than
    // read at its first comma.
    if (rest.count(QLatin1Char(',')) > 1) {
        address.fault = QStringLiteral("Sunucu adında birden çok virgül var: '%1' (yalnızca SUNUCU,PORT yazılabilir)")
                            .arg(name.trimmed());
        return address;
    }
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        const QString portText = rest.mid(comma + 1).trimmed();
        bool isNumber = false;
        const int port = portText.toInt(&isNumber, 10);
        // toInt() accepts a leading '+' ("+1433" gives 1433), so it is refused apart; "0", "70000"
        // and "x" fail the other checks.
        if (!isNumber || port < 1 || port > 65535 || portText.startsWith(QLatin1Char('+'))) {
            address.fault = QStringLiteral("Sunucu adındaki port numarası geçersiz: '%1' (1 ile 65535 arasında bir "
                                           "sayı olmalı)")
                                .arg(portText);
            return address;
        }
        address.port = port;
        rest = rest.left(comma).trimmed();
    }
    // Only the text before the comma is searched: "HOST\INST,1500" gives host HOST and port 1500,
    // and the instance is then dropped below.
    const qsizetype backslash = rest.indexOf(QLatin1Char('\\'));
    if (backslash >= 0) {
        const QString instance = rest.mid(backslash + 1).trimmed();
        if (instance.isEmpty()) {
            address.fault = QStringLiteral("Sunucu adında ters bölü işaretinden sonra örnek (instance) adı yok: '%1'")
                                .arg(name.trimmed());
            return address;
        }
        // With a port the instance's port is known: the browser service is not asked.
        if (address.port == 0)
            address.instance = instance;
        rest = rest.left(backslash).trimmed();
    }
    address.host = namesThisMachine(rest) ? QStringLiteral("localhost") : rest;
    // "srv" gets port 1433; "srv\INST" keeps port 0 for the browser service to tell.
    if (address.port == 0 && address.instance.isEmpty())
        address.port = defaultSqlServerPort;
    return address;
}

} // namespace db
