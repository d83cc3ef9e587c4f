#pragma once
// An in-memory SQLite database for running translated statements, with stand-ins for what the embedded engine
// registers: the collation TR (case and trailing blanks ignored) and the function like (case ignored); the
// single-row check of scalar sub-selects is the engine's own.
#include "platform/db/tsql/Tsql.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tsqltest {

class SqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqliteTestDb {
public:
    SqliteTestDb();
    ~SqliteTestDb();
    SqliteTestDb(const SqliteTestDb&) = delete;
    SqliteTestDb& operator=(const SqliteTestDb&) = delete;

    // One SQLite statement; params by name as written (":Name", "@v"). Throws SqliteError.
    tsql::Rows run(const QString& sql, const QVariantMap& params = {});
    tsql::RunStatement runner();
    // Translates and runs a T-SQL batch.
    tsql::Rows runTsql(const QString& tsql, const QVariantMap& params = {});
    tsql::Translator& translator() { return m_translator; }
    bool hasTable(const QString& name);
    QStringList columnsOf(const QString& table);
    QVariant value(const QString& sql, const QVariantMap& params = {});   // first column of the first row

private:
    sqlite3* m_db = nullptr;
    tsql::Translator m_translator;
};

}  // namespace tsqltest
