#pragma once
#include <QString>

namespace db {

// Where and how a connection reaches its database. The server name "(embedded)" (the default) selects the
// embedded engine: the file "<database>.db" in `folder`. Any other name, the empty one too, is a SQL Server;
// the empty name is the default instance on this machine.
struct ConnectionSettings {
    QString server = embeddedServerName();
    QString database;
    bool windowsLogin = false;   // integrated security instead of a SQL Server login
    QString user;
    QString password;
    QString applicationName = QStringLiteral("Tezmar");

    QString odbcDriver;               // empty: the platform's default SQL Server driver
    QString odbcConnectionString;     // when set, used as it stands instead of the one built from the fields
    bool odbcEmbeddedDialect = false; // the ODBC peer is SQLite: statements are translated (tests)
    QString odbcTextEncoding;         // empty: the Turkish code page 1254; "UTF-8" for the SQLite ODBC driver

    static constexpr int defaultLoginTimeoutSeconds = 15;
    static constexpr int defaultQueryTimeoutSeconds = 60;
    // The longest wait a timeout may ask for; the engines take a longer one, 0 or a negative one as the default.
    static constexpr int maxTimeoutSeconds = 24 * 60 * 60;
    int loginTimeoutSeconds = defaultLoginTimeoutSeconds;   // how long an ODBC connect waits for the server
    // How long a statement may run on the server, or wait for another program's lock on the embedded file.
    int queryTimeoutSeconds = defaultQueryTimeoutSeconds;

    QString folder;           // folder of embedded database files
    // The schema of a new embedded file (may be a Qt resource path). Only with a schema is a missing file
    // created; without one a missing file is a connection failure naming it.
    QString schemaFile;

    static QString embeddedServerName() { return QStringLiteral("(embedded)"); }
    // `seconds` when it is a positive number of seconds up to `maxTimeoutSeconds`, else `fallback`.
    static int saneTimeout(int seconds, int fallback);
    int saneLoginTimeout() const { return saneTimeout(loginTimeoutSeconds, defaultLoginTimeoutSeconds); }
    int saneQueryTimeout() const { return saneTimeout(queryTimeoutSeconds, defaultQueryTimeoutSeconds); }
    bool isEmbedded() const;
    // The server as written, as messages name it and a driver other than FreeTDS is given it: the empty name
    // becomes this machine's default instance.
    QString odbcServer() const;
    QString embeddedFilePath() const;
    QString defaultOdbcDriver() const;
    // The connection goes through FreeTDS (named as the driver manager lists it, or by its library's path or
    // file name), which is given the server as a host and a port or an instance.
    bool usesFreeTds() const;
    // Why the settings cannot be handed to the driver as written, or FreeTDS's environment would send the
    // password in clear text (in the program's language); empty when they can. Checked before anything is sent.
    QString odbcFault() const;
    bool odbcTextIsUtf8() const;
    // The character set of the text the ODBC engine sends and reads, as the connection string names it.
    QString odbcClientCharset() const;
    // The ODBC connection string; `forDisplay` masks the password.
    QString odbcConnectionText(bool forDisplay = false) const;
    // "server/database" as shown in logs and the monitor.
    QString describe() const;
};

} // namespace db
