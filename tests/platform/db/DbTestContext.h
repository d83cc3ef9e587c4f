#pragma once
// The engines every data-access test runs against, with their quirks in one place.
#include "platform/db/Connection.h"
#include "platform/db/tsql/Tsql.h"
#include "support/TempDir.h"

#include <QFile>
#include <memory>

namespace dbtest {

enum class EngineKind { Embedded, OdbcSqlite };

inline const char* engineName(EngineKind k)
{
    return k == EngineKind::Embedded ? "Embedded" : "OdbcSqlite";
}

// A connection on a new database of the small test schema.
struct DbContext {
    explicit DbContext(EngineKind kind)
        : kind(kind), connection(std::make_unique<db::Connection>(QStringLiteral("test")))
    {
        db::ConnectionSettings s;
        s.database = QStringLiteral("testdb");
        s.folder = dir.path();
        s.schemaFile = QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql");
        if (kind == EngineKind::OdbcSqlite) {
            // The ODBC driver opens a file made by the embedded engine without its collation: the schema
            // is created here through the driver itself with the translator's collation switched off.
            s.server = QStringLiteral("odbc-test");
            s.odbcConnectionString = QStringLiteral("DRIVER={SQLite3};DATABASE=%1").arg(dir.file(QStringLiteral("odbc.db")));
            s.odbcEmbeddedDialect = true;
            s.odbcTextEncoding = QStringLiteral("UTF-8");
        }
        connection->setStoredSettings(s);
        if (kind == EngineKind::OdbcSqlite) {
            QFile f(s.schemaFile);
            f.open(QIODevice::ReadOnly);
            for (const QString& batch : tsql::splitBatches(QString::fromUtf8(f.readAll())))
                connection->execute(batch);
        }
    }
    // Text comparisons follow the Turkish collation only where the engine registers it.
    bool turkishCollation() const { return kind == EngineKind::Embedded; }
    // The ODBC driver's SQLite still reads a double-quoted name of no column as a text.
    bool quotedNamesChecked() const { return kind == EngineKind::Embedded; }
    // The ODBC driver describes a statement's columns before it runs it: a column another connection has
    // just added shows from the next statement on.
    bool columnsAddedElsewhereSeenAtOnce() const { return kind == EngineKind::Embedded; }

    EngineKind kind;
    testsupport::TempDir dir;
    std::unique_ptr<db::Connection> connection;
};

// A connection that talks to its peer as to SQL Server: no translation, text in the Turkish code page; the peer
// is the SQLite ODBC driver on a new file.
struct ServerDialect {
    ServerDialect()
    {
        db::ConnectionSettings s;
        s.server = QStringLiteral("odbc-test");
        s.odbcConnectionString = QStringLiteral("DRIVER={SQLite3};DATABASE=%1").arg(dir.file(QStringLiteral("odbc.db")));
        connection.setStoredSettings(s);
    }
    testsupport::TempDir dir;
    db::Connection connection{QStringLiteral("server-dialect")};
};

} // namespace dbtest
