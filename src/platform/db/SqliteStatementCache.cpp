#include "platform/db/SqliteStatementCache.h"

#include "platform/db/SqlScanner.h"
#include "platform/db/SqliteErrors.h"

#include <sqlite3.h>

namespace db {

namespace {

// Statements whose text carries values instead of parameters would fill the cache without end: past this
// many texts it starts again.
constexpr qsizetype maxKeptStatements = 500;

} // namespace

void SqliteStatementCache::setConnection(sqlite3* db)
{
    clear();
    db_ = db;
}

void SqliteStatementCache::clear()
{
    for (const auto& e : std::as_const(entries_))
        sqlite3_finalize(e->statement);
    entries_.clear();
    ++generation_;
}

SqliteStatementCache::Entry* SqliteStatementCache::find(const tsql::TextKey& key)
{
    const auto it = entries_.constFind(key);
    if (it != entries_.constEnd())
        return it.value().get();
    const QString& sql = key.text();
    if (changesSchema(sql))
        return nullptr;

    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                      &statement, &tail);
    if (rc != SQLITE_OK)
        throw sqliteError(rc, QString::fromUtf8(sqlite3_errmsg(db_)));
    if (!statement)
        return nullptr;   // only blanks or comments
    for (const char* p = tail; p && *p; ++p) {
        if (!QChar::isSpace(uchar(*p))) {
            // Several statements: each is prepared when the one before it has run.
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    if (entries_.size() >= maxKeptStatements)
        clear();
    auto e = std::make_shared<Entry>();
    e->statement = statement;
    readParameters(*e);
    return entries_.insert(key, e).value().get();
}

void SqliteStatementCache::readParameters(Entry& e)
{
    for (int i = 1, n = sqlite3_bind_parameter_count(e.statement); i <= n; ++i) {
        const char* name = sqlite3_bind_parameter_name(e.statement, i);
        e.parameters << (name ? QString::fromUtf8(name) : QString());
        e.callerNames << (name && name[0] == ':' ? QString::fromUtf8(name + 1) : QString());
    }
}

} // namespace db
