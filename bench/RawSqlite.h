#pragma once
// The baseline of the benchmarks: SQLite called directly, one prepared statement reused (reset, bind, step),
// on a database file made by the program, opened with the program's settings (no SQLite mutex per call,
// write-ahead journal, synchronous=NORMAL) and the same functions registered. Values are converted to what
// SQLite binds before the timing starts, so that a run measures SQLite's own work on those rows.
#include "platform/db/ResultSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rawbench {

// A parameter value as SQLite binds it.
struct RawValue {
    enum Kind { Null, Integer, Real, Text } kind = Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray text;
};

class RawDatabase {
public:
    explicit RawDatabase(const QString& path);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const char* sql);
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class RawStatement {
public:
    // `sqliteSql`: one statement as the embedded engine sends it (its ":Name" and "@v" markers).
    RawStatement(RawDatabase& db, const QString& sqliteSql);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    // The values of `params` (names without ':', any case) in the statement's parameter order.
    std::vector<RawValue> valuesOf(const db::ParamList& params) const;
    // Binds, steps to the end and resets; gives the first column of the last row (0 when none).
    qint64 run(const std::vector<RawValue>& values);

private:
    RawDatabase& db_;
    sqlite3_stmt* st_ = nullptr;
    QStringList names_;
};

// The single SQLite statement the embedded engine sends for a T-SQL statement of one statement.
QString translatedStatement(const QString& tsql);

} // namespace rawbench
