#pragma once
#include <QString>

namespace db {

// Where and how a connection reaches its database. A server name that is empty or "(embedded)" selects the
// embedded engine: the file "<database>.db" in `folder`.
struct ConnectionSettings {
    QString server;
    QString database;
    bool windowsLogin = false;   // integrated security instead of a SQL Server login
    QString user;
    QString password;
    QString applicationName = QStringLiteral("Tezmar");

    QString odbcDriver;               // empty: the platform's default SQL Server driver
    QString odbcConnectionString;     // when set, used as it stands instead of the one built from the fields
    bool odbcEmbeddedDialect = false; // the ODBC peer is SQLite: statements are translated (tests)
    QString odbcTextEncoding;         // empty: the Turkish code page 1254; "UTF-8" for the SQLite ODBC driver

    QString folder;           // folder of embedded database files
    QString schemaFile;       // schema applied to a new embedded file (may be a Qt resource path)

    bool isEmbedded() const;
    QString embeddedFilePath() const;
    QString defaultOdbcDriver() const;
    // The ODBC connection string; `forDisplay` masks the password.
    QString odbcConnectionText(bool forDisplay = false) const;
    // "server/database" as shown in logs and the monitor.
    QString describe() const;
};

} // namespace db
