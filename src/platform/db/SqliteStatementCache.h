#pragma once
// The prepared statements of one SQLite connection, kept by their text and run again with reset and new
// bindings: a statement is prepared once per connection, not once per execution. Statements that change
// the schema are not kept, and running one finalizes every kept statement (their column lists may change).
#include "platform/db/tsql/TextKey.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class SqliteStatementCache {
public:
    // A kept statement and its parameter names as written (":Name", "@v"; empty for "?"), by index from 1,
    // and for each ":Name" the name without its ':' as callers give it (a null text for the others).
    struct Entry {
        sqlite3_stmt* statement = nullptr;
        QStringList parameters;
        QStringList callerNames;
        // The result columns as last read, valid while the statement has been prepared again (after a
        // change of the schema) `columnsRead` times; -1 before the first read.
        int columnsRead = -1;
        QStringList columns;
        QStringList declaredTypes;
        QVector<bool> dateColumn;
        // The bytes of the texts and blobs bound for a run, by parameter; kept between runs so that their room
        // is used again instead of allocated per value.
        QVector<QByteArray> boundBytes;
    };

    SqliteStatementCache() = default;
    ~SqliteStatementCache() { clear(); }
    SqliteStatementCache(const SqliteStatementCache&) = delete;
    SqliteStatementCache& operator=(const SqliteStatementCache&) = delete;

    void setConnection(sqlite3* db);   // finalizes what was kept for the former one

    // The kept statement of `sql` (prepared on first use), or nullptr when `sql` is not one statement that
    // may be kept: several statements, or a statement that changes the schema. A preparation that fails
    // throws the engine's error.
    Entry* find(const tsql::TextKey& sql);

    // Finalizes every kept statement.
    void clear();

    // Fills the parameter names of `e`'s statement.
    static void readParameters(Entry& e);

    // Changes whenever an entry found before may be gone: kept statements finalized, a change of connection.
    // A caller holding an Entry* checks it before using it again (an entry stays where it is while kept).
    quint64 generation() const { return generation_; }

private:
    sqlite3* db_ = nullptr;
    quint64 generation_ = 0;
    QHash<tsql::TextKey, std::shared_ptr<Entry>> entries_;
};

} // namespace db
