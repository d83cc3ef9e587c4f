#pragma once
// SQL Server through ODBC (FreeTDS on Linux, the system driver on Windows). T-SQL goes to the server as
// written, with the ":Name" markers bound as positional parameters and values sent as 8-bit code-page-1254.
// With `odbcEmbeddedDialect` the peer is the SQLite ODBC driver and statements are translated first.
#include "platform/db/Engine.h"
#include "platform/db/OdbcDiagnostics.h"
#include "platform/db/SqlScanner.h"

#include <list>
#include <memory>
#include <sql.h>

namespace tsql { class Translator; struct Rows; }

namespace db {

class OdbcEngine : public Engine {
public:
    OdbcEngine();
    ~OdbcEngine() override;

    void open(const ConnectionSettings& settings) override;
    void close() override;
    bool isOpen() const override;

    ExecResult execute(const tsql::TextKey& sql, ParamView params) override;
    QStringList sentStatements(const QString& sql) override;
    QVariant lastIdentity() override;

protected:
    void beginWork() override;
    void endWork(bool commit) override;

private:
    struct Handles;
    struct BoundValue;
    // The driver's calls of opening, each checked; open() tells a failure with the server and database.
    void connect(const ConnectionSettings& settings);
    // Runs one statement and reads all it returns; an error carries `sql` unless it names a statement already.
    tsql::Rows runOne(const QString& sql, const MarkerValue& valueOf, QStringView markerPrefixes);
    tsql::Rows runChecked(const QString& sql, const MarkerValue& valueOf, QStringView markerPrefixes);
    void bindParameters(SQLHSTMT statement, const QStringList& markers, const MarkerValue& valueOf,
                        std::list<BoundValue>& buffers);
    SQLHSTMT newStatement();
    struct Prepared;
    // The kept prepared statement of `sql`, prepared on first use; nullptr when `sql` is run directly (no
    // parameters, or a change of the schema).
    const Prepared* preparedStatement(const QString& sql, QStringView markerPrefixes);
    // A statement's text handed to the driver, in the form the connection takes it.
    SQLRETURN prepareText(SQLHSTMT statement, const QString& sql) const;
    SQLRETURN executeText(SQLHSTMT statement, const QString& sql) const;
    // close() where a failure to disconnect has no one to be told to (the handles are freed all the same).
    void closeQuietly() noexcept;

    std::unique_ptr<Handles> h_;
    std::unique_ptr<tsql::Translator> translator_;
    OdbcPeer peer_;
    int queryTimeoutSeconds_ = 0;
    // The server and database as a failure to disconnect names them.
    QString serverShown_;
    QString databaseShown_;
};

} // namespace db
