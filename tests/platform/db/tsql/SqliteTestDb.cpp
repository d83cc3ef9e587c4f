/*
 * Wraps an in-memory SQLite connection that runs one statement at a time with named parameters and
 * returns its column names, declared types, rows and change count as tsql::Rows. The constructor
 * registers the collation TR, a two- and a three-argument like and the engine's single-row check,
 * and it turns off double-quoted string literals, so translated text meets the names it expects.
 * run is the only path into SQLite. runTsql translates a batch with the member translator and
 * hands each statement back to run through runner, and hasTable, columnsOf and value are queries
 * built on run. The connection lives as long as the object, which cannot be copied.
 */
#include "SqliteTestDb.h"

#include "platform/db/SqliteFunctions.h"

#include <QDate>
#include <QRegularExpression>

namespace tsqltest {

namespace {

// Only spaces are removed, not tabs or other blanks, so "A\t" and "A" stay different.
QString trimRight(QString s)
{
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

// Collation callback: SQLite passes byte lengths, not terminated strings, so each side is read
// with its length. With case and trailing spaces ignored, "Ali  " and "ALI" compare equal.
int compareTr(void*, int n1, const void* a, int n2, const void* b)
{
    const QString x = trimRight(QString::fromUtf8(static_cast<const char*>(a), n1));
    const QString y = trimRight(QString::fromUtf8(static_cast<const char*>(b), n2));
    return x.compare(y, Qt::CaseInsensitive);
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // A NULL pattern or value makes the result NULL, not 0.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // SQLite evaluates "Y LIKE X" as like(X, Y), so argv[0] is the pattern and argv[1] the value.
    const QString pattern = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])));
    const QString escape = argc > 2 ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[2]))) : QString();
    QString re;
    // Builds the regular expression one pattern character at a time. With escape '\', the pattern
    // "a\%_%" becomes "a", a literal "%", "." and ".*". Only the first character of the escape
    // text is used, and an escape character in the last place is read as an ordinary pattern
    // character.
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!escape.isEmpty() && c == escape[0] && i + 1 < pattern.size())
            re += QRegularExpression::escape(QString(pattern[++i]));
        else if (c == u'%')
            re += QStringLiteral(".*");
        else if (c == u'_')
            re += u'.';
        else
            re += QRegularExpression::escape(QString(c));
    }
    // anchoredPattern makes the whole value match, as LIKE requires; DotMatchesEverythingOption
    // lets "%" and "_" also cover line breaks.
    const QRegularExpression rx(QRegularExpression::anchoredPattern(re),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    sqlite3_result_int(ctx, rx.match(value).hasMatch() ? 1 : 0);
}

// Maps each SQLite storage class to a QVariant; NULL and any other type give an invalid QVariant.
QVariant columnValue(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
    default:
        return QVariant();
    }
}

// Both invalid and null variants bind NULL. Bools bind as the integers 0 or 1.
void bindValue(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, i);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_bind_int64(st, i, v.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(st, i, v.toDouble());
        break;
    // For example, 1 January 1900 is two days after the start and binds as 2.0.
    case QMetaType::QDate:   // day numbers since 30 December 1899
        sqlite3_bind_double(st, i, double(QDate(1899, 12, 30).daysTo(v.toDate())));
        break;
    default: {
        // Any other type, QString included, binds as its toString() text. SQLITE_TRANSIENT makes
        // SQLite copy the bytes, because u is destroyed at the end of this block.
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    }
}

}  // namespace

SqliteTestDb::SqliteTestDb()
{
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
        throw SqliteError("cannot open an in-memory database");
    // The name TR must match the collation that translated text writes in its COLLATE clauses.
    sqlite3_create_collation(m_db, "TR", SQLITE_UTF8, nullptr, compareTr);
    // Registering a function named like replaces the one SQLite's LIKE operator calls; the
    // three-argument form serves LIKE ... ESCAPE.
    sqlite3_create_function(m_db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(m_db, "like", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr, nullptr);
    db::registerSingleRowCheck(m_db);   // the engine's own check, not a stand-in
    // as the engine: a quoted name of no column is an error, not a text
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

SqliteTestDb::~SqliteTestDb()
{
    sqlite3_close(m_db);
}

tsql::Rows SqliteTestDb::run(const QString& sql, const QVariantMap& params)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    // prepare compiles only the first statement, and tail points just past it.
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &st, &tail) != SQLITE_OK)
        throw SqliteError(std::string(sqlite3_errmsg(m_db)) + " in: " + text.toStdString());
    // Anything after the first statement other than blanks or a text starting with "--" is
    // refused, because it would otherwise never run.
    if (tail && !QByteArray(tail).trimmed().isEmpty() && !QByteArray(tail).trimmed().startsWith("--")) {
        sqlite3_finalize(st);
        throw SqliteError("more than one statement in: " + text.toStdString());
    }
    // Parameter indices start at 1, and the names SQLite reports keep their ":" or "@", so the
    // keys of params must too. A parameter missing from params stays unbound, which SQLite reads
    // as NULL.
    for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
        const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(st, i));
        if (params.contains(name))
            bindValue(st, i, params.value(name));
    }
    tsql::Rows rows;
    const int n = sqlite3_column_count(st);
    // A statement with result columns counts as giving a result set even when it returns no rows.
    rows.hasResultSet = n > 0;
    for (int i = 0; i < n; ++i) {
        rows.columns << QString::fromUtf8(sqlite3_column_name(st, i));
        const char* d = sqlite3_column_decltype(st, i);
        rows.declaredTypes << (d ? QString::fromUtf8(d) : QString());
    }
    // The difference of the totals taken before and after stepping is the number of rows this
    // statement changed.
    const qint64 before = sqlite3_total_changes64(m_db);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVector<QVariant> row;
        for (int i = 0; i < n; ++i)
            row << columnValue(st, i);
        rows.rows << row;
    }
    // Any step result other than SQLITE_ROW or SQLITE_DONE is an error; the message is copied
    // before finalize.
    if (rc != SQLITE_DONE) {
        const std::string msg = sqlite3_errmsg(m_db);
        sqlite3_finalize(st);
        throw SqliteError(msg + " in: " + text.toStdString());
    }
    sqlite3_finalize(st);
    rows.changes = sqlite3_total_changes64(m_db) - before;
    return rows;
}

tsql::RunStatement SqliteTestDb::runner()
{
    // The lambda captures this, so the runner must not be called after the object is gone.
    return [this](const QString& sql, const QVariantMap& params) { return run(sql, params); };
}

tsql::Rows SqliteTestDb::runTsql(const QString& tsql, const QVariantMap& params)
{
    // translate returns a shared program cached by text in the member translator; execute runs its
    // statements through runner.
    return tsql::execute(*m_translator.translate(tsql), params, runner());
}

bool SqliteTestDb::hasTable(const QString& name)
{
    // Looks in both the main and the temp schema, since temporary tables such as "#tmp" are listed
    // in sqlite_temp_master. The one :n value binds both places.
    return !run(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :n "
                               "UNION ALL SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND name = :n"),
                {{QStringLiteral(":n"), name}})
                .rows.isEmpty();
}

QStringList SqliteTestDb::columnsOf(const QString& table)
{
    QStringList out;
    for (const auto& row : run(QStringLiteral("SELECT name FROM pragma_table_info(:t)"), {{QStringLiteral(":t"), table}}).rows)
        out << row.front().toString();
    return out;
}

QVariant SqliteTestDb::value(const QString& sql, const QVariantMap& params)
{
    const tsql::Rows r = run(sql, params);
    // An empty result gives an invalid QVariant; front() of the first row relies on the statement
    // having at least one column.
    return r.rows.isEmpty() ? QVariant() : r.rows.front().front();
}

}  // namespace tsqltest
