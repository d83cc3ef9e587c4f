#pragma once
// The embedded engine: a SQLite file per database, running the program's T-SQL through the translator,
// with SQL Server's text, date and error semantics (see SqliteFunctions).
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/SqliteStatementCache.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;
namespace tsql { class Translator; struct Rows; }

namespace db {

class SqliteEngine : public Engine {
public:
    SqliteEngine();
    ~SqliteEngine() override;

    void open(const ConnectionSettings& settings) override;
    void close() override;
    bool isOpen() const override { return db_ != nullptr; }

    ExecResult execute(const tsql::TextKey& sql, ParamView params) override;
    QStringList sentStatements(const QString& sql) override;
    QVariant lastIdentity() override;

protected:
    void beginWork() override;
    void endWork(bool commit) override;

private:
    // Where a run takes the values of its markers: the caller's parameters (named without ':') when the
    // statement is the whole batch, else the values the batch's interpreter gives.
    struct Markers {
        ParamView params;
        const MarkerValue* valueOf = nullptr;
        const QVariant* value(const QString& marker, qsizetype position) const;
    };

    void createSchema(const ConnectionSettings& settings);
    void exec(const char* sql);
    // The error of SQLite's result `rc` with its `message`, naming the file where it is a fault of storage.
    DbError errorOf(int rc, const QString& message) const;
    tsql::Rows runOne(const tsql::TextKey& sql, const Markers& markers);
    // Runs a text that is not kept, its statements prepared one after another.
    tsql::Rows runUnkept(const QString& sql, const Markers& markers);
    // Binds the statement's parameters from `markers`, steps to the end and resets it.
    void runStatement(SqliteStatementCache::Entry& statement, const Markers& markers, tsql::Rows& out);

    sqlite3* db_ = nullptr;
    std::unique_ptr<tsql::Translator> translator_;
    SqliteStatementCache statements_;
    // The last text run as one kept statement, and that statement: a text run again finds it here without
    // asking the translator and the cache, while the cache's generation is the one it was found in (no
    // statement kept or finalized since, the same connection).
    struct LastRun {
        tsql::TextKey text;
        SqliteStatementCache::Entry* statement = nullptr;
        quint64 generation = 0;
    };
    LastRun last_;
    QString openPath_;   // the file while it is open
    // The file that the faults of storage (a full disk, a damaged file) name: set once the open's own checks of
    // the file have passed, the schema of a new file included.
    QString faultPath_;
};

} // namespace db
