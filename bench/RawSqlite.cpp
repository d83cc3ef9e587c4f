#include "RawSqlite.h"

#include "platform/db/DateValue.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/tsql/Tsql.h"

#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace rawbench {

namespace {

// The thrown message ends with SQLite's latest error text for `db`, which is why every failure is
// reported through the handle that failed.
[[noreturn]] void fail(sqlite3* db, const QString& what)
{
    throw std::runtime_error((what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
}

// Invalid and null variants stay Null. Bool and all integer types become Integer, Double becomes
// Real, and every other type becomes UTF-8 Text.
RawValue rawValueOf(const QVariant& v)
{
    RawValue out;
    if (!v.isValid() || v.isNull())
        return out;
    // This check comes before the type switch because a date value would otherwise reach the
    // default branch and be bound as text instead of as its day number.
    if (db::isDateValue(v)) {
        out.kind = RawValue::Real;
        out.real = db::dayNumberOf(v);
        return out;
    }
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        out.kind = RawValue::Integer;
        out.integer = v.toLongLong();
        return out;
    case QMetaType::Double:
        out.kind = RawValue::Real;
        out.real = v.toDouble();
        return out;
    default:
        out.kind = RawValue::Text;
        out.text = v.toString().toUtf8();
        return out;
    }
}

} // namespace

RawDatabase::RawDatabase(const QString& path)
{
    // Opened as the program opens its connections (no SQLite mutex per call), for the comparison to be fair.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK)
        fail(db_, QStringLiteral("cannot open ") + path);
    // The functions are registered before any statement is prepared, so translated SQL that calls
    // them can compile.
    db::registerSqliteFunctions(db_);
    // The journal and the syncing of the program's connections: a commit waits for the disk no more than
    // the program's does.
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=NORMAL");
}

RawDatabase::~RawDatabase()
{
    sqlite3_close_v2(db_);
}

void RawDatabase::exec(const char* sql)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db_, QString::fromUtf8(sql));
}

RawStatement::RawStatement(RawDatabase& db, const QString& sqliteSql)
    : db_(db)
{
    const QByteArray text = sqliteSql.toUtf8();
    if (sqlite3_prepare_v3(db.handle(), text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &st_, nullptr)
        != SQLITE_OK)
        fail(db.handle(), sqliteSql);
    // SQLite numbers parameters from 1. mid(1) drops the marker character, so ":Tur" is stored as
    // "Tur" and matches ParamList names.
    for (int i = 1, n = sqlite3_bind_parameter_count(st_); i <= n; ++i)
        names_ << QString::fromUtf8(sqlite3_bind_parameter_name(st_, i)).mid(1);
}

RawStatement::~RawStatement()
{
    sqlite3_finalize(st_);
}

// Each parameter is matched case-insensitively, and the loop does not stop at a match, so a later
// duplicate name wins. A parameter with no match stays Null.
std::vector<RawValue> RawStatement::valuesOf(const db::ParamList& params) const
{
    std::vector<RawValue> out(size_t(names_.size()));
    for (qsizetype i = 0; i < names_.size(); ++i) {
        for (const auto& [name, value] : params) {
            if (name.compare(names_[i], Qt::CaseInsensitive) == 0)
                out[size_t(i)] = rawValueOf(value);
        }
    }
    return out;
}

qint64 RawStatement::run(const std::vector<RawValue>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        const RawValue& v = values[i];
        const int index = int(i + 1);
        switch (v.kind) {
        case RawValue::Null: sqlite3_bind_null(st_, index); break;
        case RawValue::Integer: sqlite3_bind_int64(st_, index, v.integer); break;
        case RawValue::Real: sqlite3_bind_double(st_, index, v.real); break;
        // SQLITE_STATIC means SQLite reads `v.text` in place, so these bytes must outlive the step
        // below.
        case RawValue::Text: sqlite3_bind_text(st_, index, v.text.constData(), int(v.text.size()), SQLITE_STATIC); break;
        }
    }
    qint64 first = 0;
    int rc;
    while ((rc = sqlite3_step(st_)) == SQLITE_ROW)
        first = sqlite3_column_int64(st_, 0);
    // The statement is reset before the error check, so it stays reusable even when a step fails.
    sqlite3_reset(st_);
    if (rc != SQLITE_DONE)
        fail(db_.handle(), QStringLiteral("step"));
    return first;
}

QString translatedStatement(const QString& tsql)
{
    tsql::Translator translator;
    const QStringList statements = tsql::statementsOf(*translator.translate(tsql));
    // Anything other than exactly one translated statement is an error, because a RawStatement can
    // hold only one.
    if (statements.size() != 1)
        throw std::runtime_error("not one statement: " + tsql.toStdString());
    return statements.front();
}

} // namespace rawbench
