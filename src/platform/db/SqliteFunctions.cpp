/*
 * Implements the collation and SQL functions that registerSqliteFunctions installs on a
 * connection. Each one is a thin adapter: it reads SQLite's arguments as QStrings through textArg,
 * hands them to the text or date helpers, and returns the answer through resultText or SQLite's
 * result calls. registerSingleRowCheck can also be called on its own to install only the row-count
 * check.
 */
#include "platform/db/SqliteFunctions.h"

#include "platform/db/DateValue.h"
#include "platform/db/tsql/Tsql.h"
#include "platform/text/TurkishText.h"

#include <QDateTime>
#include <sqlite3.h>

namespace db {
namespace {

QString textArg(sqlite3_value* v)
{
    // sqlite3_value_text is called before sqlite3_value_bytes, so the length counts the UTF-8
    // bytes; a NULL value gives a null QString.
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // this function returns.
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

int collateTr(void*, int lenA, const void* a, int lenB, const void* b)
{
    // SQLite's ranges are not NUL-terminated, so both lengths are passed along; the sign of the
    // result orders the texts.
    return text::collateCompareUtf8(QByteArrayView(static_cast<const char*>(a), lenA),
                                    QByteArrayView(static_cast<const char*>(b), lenB));
}

// like(pattern, value [, escape]) is what SQLite calls for "value LIKE pattern [ESCAPE e]".
void likeFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // Either side NULL makes the match unknown, so the result is NULL rather than 0.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = textArg(argv[2]);
        // An escape of zero or several characters, e.g. '' or '!!', is refused, and so is a NULL
        // escape, which textArg turns into an empty text.
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    // argv[1], the value, is passed first and argv[0], the pattern, second; a default QChar stands
    // for no escape.
    sqlite3_result_int(ctx, text::collateLike(textArg(argv[1]), textArg(argv[0]), escape) ? 1 : 0);
}

void upperFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, text::turkishUpper(textArg(argv[0])));
}

void lowerFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, text::turkishLower(textArg(argv[0])));
}

void getdateFn(sqlite3_context* ctx, int, sqlite3_value**)
{
    sqlite3_result_double(ctx, toDayNumber(QDateTime::currentDateTime()));
}

// The check of a scalar sub-select's row count (see tsql::TranslateOptions::singleRowSubqueries).
void singleRowFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // The argument is the sub-select's row count: 0 or 1 gives 1, while 2 or more fails the
    // statement with tsql::singleRowMessage.
    if (sqlite3_value_int64(argv[0]) > 1) {
        sqlite3_result_error(ctx, tsql::singleRowMessage, -1);
        return;
    }
    sqlite3_result_int(ctx, 1);
}

} // namespace

void registerSingleRowCheck(sqlite3* db)
{
    sqlite3_create_function(db, tsql::singleRowCheckFunction, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            singleRowFn, nullptr, nullptr);
}

void registerSqliteFunctions(sqlite3* db)
{
    registerSingleRowCheck(db);
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Registered under SQLite's own names and argument counts, these replace the built-in like,
    // upper and lower on this connection.
    sqlite3_create_collation(db, "TR", SQLITE_UTF8, nullptr, collateTr);
    sqlite3_create_function(db, "like", 2, flags, nullptr, likeFn, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, flags, nullptr, likeFn, nullptr, nullptr);
    sqlite3_create_function(db, "upper", 1, flags, nullptr, upperFn, nullptr, nullptr);
    sqlite3_create_function(db, "lower", 1, flags, nullptr, lowerFn, nullptr, nullptr);
    // getdate is not marked deterministic, because each call reads the clock.
    sqlite3_create_function(db, "getdate", 0, SQLITE_UTF8, nullptr, getdateFn, nullptr, nullptr);
}

} // namespace db
