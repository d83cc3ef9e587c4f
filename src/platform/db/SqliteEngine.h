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
namespace tsql { class Translator; class Program; struct Rows; }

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
        // The value of the statement's parameter at `position` (from 0); nullptr for none (bound as NULL).
        const QVariant* value(SqliteStatementCache::Entry& statement, qsizetype position) const;
        // The same found by the names, where the caller's name in the marker's place is not the one kept.
        const QVariant* lookUp(SqliteStatementCache::Entry& statement, qsizetype position) const;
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
    // What was made of each text run: its translation and, for a single statement that is kept, that
    // statement while the cache's generation is the one it was found in (none finalized since, the same
    // connection). A text is kept by its characters, and its translation depends on nothing else.
    struct Known {
        std::shared_ptr<const tsql::Program> program;
        SqliteStatementCache::Entry* statement = nullptr;
        quint64 generation = 0;
    };
    QHash<tsql::TextKey, Known> known_;
    QString openPath_;   // the file while it is open
    // The file that the faults of storage (a full disk, a damaged file) name: set once the open's own checks of
    // the file have passed, the schema of a new file included.
    QString faultPath_;
};

} // namespace db
