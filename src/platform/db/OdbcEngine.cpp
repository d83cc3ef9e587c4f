#include "platform/db/OdbcEngine.h"

#include "platform/db/DateValue.h"
#include "platform/db/OdbcLibrary.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/SqliteErrors.h"
#include "platform/db/Translation.h"
#include "platform/db/tsql/Tsql.h"
#include "platform/text/Cp1254.h"


#include <QHash>
#include <list>

namespace db {

// A statement with parameters, prepared once and executed again, with its markers in their order.
struct OdbcEngine::Prepared {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    QStringList markers;
};

struct OdbcEngine::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    QHash<QString, Prepared> prepared;   // by the text as the engine receives it
    bool commitDropsPrepared = false;   // the driver deletes prepared statements at the end of a transaction

    void freePrepared()
    {
        for (const Prepared& p : std::as_const(prepared))
            odbc().SQLFreeHandle(SQL_HANDLE_STMT, p.statement);
        prepared.clear();
    }
};

namespace {

// The first diagnostic record of a handle as a DbError.
DbError diagnostic(SQLSMALLINT type, SQLHANDLE handle, ErrorCategory category, bool embeddedDialect)
{
    SQLCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLCHAR text[1024] = {0};
    SQLSMALLINT len = 0;
    QString message;
    QString sqlState;
    int number = 0;
    for (SQLSMALLINT rec = 1;
         odbc().SQLGetDiagRecA(type, handle, rec, state, &native, text, sizeof text, &len) == SQL_SUCCESS; ++rec) {
        if (rec == 1) {
            sqlState = QString::fromLatin1(reinterpret_cast<const char*>(state));
            number = int(native);
        }
        if (!message.isEmpty())
            message += QLatin1Char('\n');
        message += QString::fromLocal8Bit(reinterpret_cast<const char*>(text));
    }
    if (message.isEmpty())
        message = QStringLiteral("ODBC call failed");
    if (embeddedDialect && category == ErrorCategory::Statement) {
        DbError mapped = sqliteError(number, message);
        return DbError(category, mapped.nativeError(), sqlState, message);
    }
    return DbError(category, number, sqlState, message);
}

bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// The SQL type name of an ODBC column type, as a result set reports declared types.
QString typeName(SQLSMALLINT type)
{
    switch (type) {
    case SQL_INTEGER: case SQL_SMALLINT: case SQL_TINYINT: case SQL_BIGINT:
        return QStringLiteral("int");
    case SQL_BIT:
        return QStringLiteral("bit");
    case SQL_FLOAT: case SQL_DOUBLE: case SQL_REAL:
        return QStringLiteral("float");
    case SQL_DECIMAL: case SQL_NUMERIC:
        return QStringLiteral("decimal");
    case SQL_TYPE_TIMESTAMP: case SQL_TIMESTAMP:
        return QStringLiteral("datetime");
    case SQL_TYPE_DATE: case SQL_DATE:
        return QStringLiteral("date");
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY:
        return QStringLiteral("varbinary");
    case SQL_CHAR: case SQL_VARCHAR: case SQL_LONGVARCHAR: case SQL_WCHAR: case SQL_WVARCHAR: case SQL_WLONGVARCHAR:
        return QStringLiteral("varchar");
    default:
        return {};
    }
}

// Buffers of bound parameter values; they must live until the statement has run.
struct BoundValue {
    QByteArray bytes;
    qint64 integer = 0;
    double real = 0;
    SQL_TIMESTAMP_STRUCT stamp{};
    SQLLEN indicator = 0;
};

} // namespace

OdbcEngine::OdbcEngine()
    : h_(std::make_unique<Handles>())
{
}

OdbcEngine::~OdbcEngine()
{
    close();
}

void OdbcEngine::open(const ConnectionSettings& settings)
{
    close();
    embeddedDialect_ = settings.odbcEmbeddedDialect;
    utf8_ = settings.odbcTextIsUtf8();
    // The driver's SQLite has neither the collation TR nor the single-row check of scalar sub-selects.
    tsql::TranslateOptions options;
    options.turkishCollation = false;
    options.singleRowSubqueries = false;
    translator_ = std::make_unique<tsql::Translator>(options);

    odbc().SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h_->env);
    odbc().SQLSetEnvAttr(h_->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    odbc().SQLAllocHandle(SQL_HANDLE_DBC, h_->env, &h_->dbc);
    // A server that accepts the connection but never answers must not hold the program forever.
    odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_LOGIN_TIMEOUT,
                             reinterpret_cast<SQLPOINTER>(SQLULEN(std::max(0, settings.loginTimeoutSeconds))), 0);
    queryTimeoutSeconds_ = std::max(0, settings.queryTimeoutSeconds);
    const QByteArray connect = settings.odbcConnectionText(false).toUtf8();
    SQLCHAR out[1024];
    SQLSMALLINT outLen = 0;
    SQLRETURN rc = odbc().SQLDriverConnectA(h_->dbc, nullptr,
                                            reinterpret_cast<SQLCHAR*>(const_cast<char*>(connect.constData())),
                                            SQLSMALLINT(connect.size()), out, sizeof out, &outLen, SQL_DRIVER_NOPROMPT);
    if (!ok(rc)) {
        DbError e = diagnostic(SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Connection, false);
        close();
        throw e;
    }
    h_->connected = true;
    for (const int info : {SQL_CURSOR_COMMIT_BEHAVIOR, SQL_CURSOR_ROLLBACK_BEHAVIOR}) {
        SQLUSMALLINT behavior = SQL_CB_DELETE;
        if (!ok(odbc().SQLGetInfoA(h_->dbc, SQLUSMALLINT(info), &behavior, sizeof behavior, nullptr))
            || behavior == SQL_CB_DELETE)
            h_->commitDropsPrepared = true;
    }
    if (!embeddedDialect_)
        odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_TXN_ISOLATION, reinterpret_cast<SQLPOINTER>(SQL_TXN_READ_COMMITTED),
                                 0);
}

void OdbcEngine::close()
{
    h_->freePrepared();
    h_->commitDropsPrepared = false;
    if (h_->dbc != SQL_NULL_HDBC) {
        if (h_->connected)
            odbc().SQLDisconnect(h_->dbc);
        odbc().SQLFreeHandle(SQL_HANDLE_DBC, h_->dbc);
        h_->dbc = SQL_NULL_HDBC;
    }
    if (h_->env != SQL_NULL_HENV) {
        odbc().SQLFreeHandle(SQL_HANDLE_ENV, h_->env);
        h_->env = SQL_NULL_HENV;
    }
    h_->connected = false;
    transactionDepth_ = 0;
}

bool OdbcEngine::isOpen() const
{
    return h_->connected;
}

QByteArray OdbcEngine::encode(const QString& s) const
{
    return utf8_ ? s.toUtf8() : text::encodeCp1254(s);
}

const OdbcEngine::Prepared* OdbcEngine::preparedStatement(const QString& sql, QStringView markerPrefixes)
{
    const auto it = h_->prepared.constFind(sql);
    if (it != h_->prepared.constEnd())
        return &it.value();
    // Kept: statements with parameters that leave the schema as it is. (A temporary table made inside a
    // prepared statement would end with it on the server.)
    if (changesSchema(sql))
        return nullptr;
    Prepared p;
    const QString positional = toPositional(sql, markerPrefixes, &p.markers);
    if (p.markers.isEmpty())
        return nullptr;
    odbc().SQLAllocHandle(SQL_HANDLE_STMT, h_->dbc, &p.statement);
    const QByteArray text = encode(positional);
    if (!ok(odbc().SQLPrepareA(p.statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.constData())),
                               SQLINTEGER(text.size())))) {
        const DbError e = diagnostic(SQL_HANDLE_STMT, p.statement, ErrorCategory::Statement, embeddedDialect_);
        odbc().SQLFreeHandle(SQL_HANDLE_STMT, p.statement);
        throw e;
    }
    constexpr qsizetype maxPrepared = 500;   // texts that carry values would grow it without end
    if (h_->prepared.size() >= maxPrepared)
        h_->freePrepared();
    return &h_->prepared.insert(sql, p).value();
}

tsql::Rows OdbcEngine::runOne(const QString& sql, const MarkerValue& valueOf, QStringView markerPrefixes)
{
    const Prepared* kept = preparedStatement(sql, markerPrefixes);
    QStringList directMarkers;
    const QString direct = kept ? QString() : toPositional(sql, markerPrefixes, &directMarkers);
    const QStringList& markers = kept ? kept->markers : directMarkers;
    SQLHSTMT st = SQL_NULL_HSTMT;
    if (kept)
        st = kept->statement;
    else
        odbc().SQLAllocHandle(SQL_HANDLE_STMT, h_->dbc, &st);
    // A kept statement is closed and its parameters unbound for its next run; another one is freed.
    struct Release {
        SQLHSTMT s;
        bool kept;
        ~Release()
        {
            if (kept) {
                odbc().SQLFreeStmt(s, SQL_CLOSE);
                odbc().SQLFreeStmt(s, SQL_RESET_PARAMS);
            } else {
                odbc().SQLFreeHandle(SQL_HANDLE_STMT, s);
            }
        }
    } release{st, kept != nullptr};
    auto fail = [&]() { return diagnostic(SQL_HANDLE_STMT, st, ErrorCategory::Statement, embeddedDialect_); };
    if (queryTimeoutSeconds_ > 0)
        odbc().SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(queryTimeoutSeconds_)),
                              0);

    auto decode = [this](const QByteArray& b) { return utf8_ ? QString::fromUtf8(b) : text::decodeCp1254(b); };

    std::list<BoundValue> buffers;   // stable addresses
    for (int i = 0; i < markers.size(); ++i) {
        const QVariant* given = valueOf(markers[i], i);
        const QVariant v = given ? *given : QVariant();
        BoundValue& b = buffers.emplace_back();
        const SQLUSMALLINT index = SQLUSMALLINT(i + 1);
        SQLRETURN rc;
        if (!v.isValid() || v.isNull()) {
            b.indicator = SQL_NULL_DATA;
            rc = odbc().SQLBindParameter(st, index, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0,
                                         &b.indicator);
        } else if (isDateValue(v) && embeddedDialect_) {
            b.real = dayNumberOf(v);
            rc = odbc().SQLBindParameter(st, index, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &b.real, 0,
                                         nullptr);
        } else if (isDateValue(v)) {
            const QDateTime dt = v.metaType().id() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            b.stamp = {SQLSMALLINT(dt.date().year()), SQLUSMALLINT(dt.date().month()), SQLUSMALLINT(dt.date().day()),
                       SQLUSMALLINT(dt.time().hour()), SQLUSMALLINT(dt.time().minute()), SQLUSMALLINT(dt.time().second()),
                       SQLUINTEGER(dt.time().msec()) * 1000000u};
            rc = odbc().SQLBindParameter(st, index, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3,
                                         &b.stamp, 0, nullptr);
        } else if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float) {
            b.real = v.toDouble();
            rc = odbc().SQLBindParameter(st, index, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &b.real, 0,
                                         nullptr);
        } else if (v.metaType().id() == QMetaType::QString || v.metaType().id() == QMetaType::QByteArray
                   || v.metaType().id() == QMetaType::QChar) {
            b.bytes = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : encode(v.toString());
            b.indicator = SQLLEN(b.bytes.size());
            rc = odbc().SQLBindParameter(st, index, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                         SQLULEN(std::max<qsizetype>(1, b.bytes.size())), 0, b.bytes.data(),
                                         SQLLEN(b.bytes.size()), &b.indicator);
        } else {
            b.integer = v.toLongLong();
            rc = odbc().SQLBindParameter(st, index, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &b.integer, 0,
                                         nullptr);
        }
        if (!ok(rc))
            throw fail();
    }

    SQLRETURN rc;
    if (kept) {
        rc = odbc().SQLExecute(st);
    } else {
        const QByteArray text = encode(direct);
        rc = odbc().SQLExecDirectA(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.constData())),
                                   SQLINTEGER(text.size()));
        if ((ok(rc) || rc == SQL_NO_DATA) && changesSchema(sql))
            h_->freePrepared();   // kept statements may name what changed
    }
    tsql::Rows out;
    if (rc == SQL_NO_DATA)
        return out;
    if (!ok(rc))
        throw fail();

    // Every result of the batch is read; the first result set is kept, row counts are summed.
    do {
        SQLSMALLINT columns = 0;
        odbc().SQLNumResultCols(st, &columns);
        if (columns == 0) {
            SQLLEN count = 0;
            if (ok(odbc().SQLRowCount(st, &count)) && count > 0)
                out.changes += count;
            continue;
        }
        const bool keep = !out.hasResultSet;
        QVector<SQLSMALLINT> types(columns);
        if (keep) {
            out.hasResultSet = true;
            for (SQLUSMALLINT c = 1; c <= columns; ++c) {
                SQLCHAR name[256] = {0};
                SQLSMALLINT nameLen = 0, type = 0, digits = 0, nullable = 0;
                SQLULEN size = 0;
                odbc().SQLDescribeColA(st, c, name, sizeof name, &nameLen, &type, &size, &digits, &nullable);
                out.columns << decode(QByteArray(reinterpret_cast<const char*>(name)));
                types[c - 1] = type;
                out.declaredTypes << typeName(type);
            }
        }
        while (ok(rc = odbc().SQLFetch(st))) {
            if (!keep)
                continue;
            QVector<QVariant> row(columns);
            for (SQLUSMALLINT c = 1; c <= columns; ++c) {
                SQLLEN ind = 0;
                const SQLSMALLINT type = types[c - 1];
                QVariant value;
                switch (type) {
                case SQL_INTEGER: case SQL_SMALLINT: case SQL_TINYINT: case SQL_BIGINT: case SQL_BIT: {
                    qint64 x = 0;
                    odbc().SQLGetData(st, c, SQL_C_SBIGINT, &x, 0, &ind);
                    if (ind != SQL_NULL_DATA)
                        value = (x >= INT_MIN && x <= INT_MAX) ? QVariant(int(x)) : QVariant(x);
                    break;
                }
                case SQL_FLOAT: case SQL_DOUBLE: case SQL_REAL: case SQL_DECIMAL: case SQL_NUMERIC: {
                    double x = 0;
                    odbc().SQLGetData(st, c, SQL_C_DOUBLE, &x, 0, &ind);
                    if (ind != SQL_NULL_DATA)
                        value = x;
                    break;
                }
                case SQL_TYPE_TIMESTAMP: case SQL_TYPE_DATE: case SQL_TIMESTAMP: case SQL_DATE: {
                    if (embeddedDialect_) {
                        double x = 0;
                        odbc().SQLGetData(st, c, SQL_C_DOUBLE, &x, 0, &ind);
                        if (ind != SQL_NULL_DATA)
                            value = fromDayNumber(x);
                        break;
                    }
                    SQL_TIMESTAMP_STRUCT ts{};
                    odbc().SQLGetData(st, c, SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &ind);
                    if (ind != SQL_NULL_DATA)
                        value = QDateTime(QDate(ts.year, ts.month, ts.day),
                                          QTime(ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000u)));
                    break;
                }
                case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY: {
                    QByteArray all;
                    char buf[4096];
                    while (true) {
                        const SQLRETURN r = odbc().SQLGetData(st, c, SQL_C_BINARY, buf, sizeof buf, &ind);
                        if (r == SQL_NO_DATA || !ok(r) || ind == SQL_NULL_DATA)
                            break;
                        const SQLLEN got = (ind == SQL_NO_TOTAL || ind > SQLLEN(sizeof buf)) ? SQLLEN(sizeof buf) : ind;
                        all.append(buf, got);
                        if (r == SQL_SUCCESS)
                            break;
                    }
                    if (ind != SQL_NULL_DATA)
                        value = all;
                    break;
                }
                default: {
                    QByteArray all;
                    char buf[4096];
                    bool isNull = false;
                    while (true) {
                        const SQLRETURN r = odbc().SQLGetData(st, c, SQL_C_CHAR, buf, sizeof buf, &ind);
                        if (r == SQL_NO_DATA || !ok(r))
                            break;
                        if (ind == SQL_NULL_DATA) {
                            isNull = true;
                            break;
                        }
                        const SQLLEN room = SQLLEN(sizeof buf) - 1;
                        const SQLLEN got = (ind == SQL_NO_TOTAL || ind > room) ? room : ind;
                        all.append(buf, got);
                        if (r == SQL_SUCCESS)
                            break;
                    }
                    if (!isNull)
                        value = decode(all);
                }
                }
                row[c - 1] = value;
            }
            out.rows.push_back(std::move(row));
        }
        if (rc != SQL_NO_DATA)
            throw fail();
    } while (ok(rc = odbc().SQLMoreResults(st)));
    if (rc != SQL_NO_DATA && !ok(rc))
        throw fail();
    return out;
}

ExecResult OdbcEngine::execute(const tsql::TextKey& key, ParamView params)
{
    const QString& sql = key.text();
    if (!isOpen())
        throw DbError(ErrorCategory::Connection, 0, QStringLiteral("08003"), QStringLiteral("Connection is not open"));
    tsql::Rows rows;
    if (embeddedDialect_) {
        const std::shared_ptr<const tsql::Program> program = translateStatement(*translator_, key);
        rows = runProgram(*program, params,
                          [this](const QString& s, const MarkerValue& valueOf) { return runOne(s, valueOf, u":@"); });
    } else {
        rows = runOne(sql, [&params](const QString& marker, qsizetype position) {
            return findParamValue(params, marker, position);
        }, u":");
    }
    return toExecResult(std::move(rows));
}

QStringList OdbcEngine::sentStatements(const QString& sql)
{
    return embeddedDialect_ ? translatedStatements(*translator_, sql) : QStringList{sql};
}

QVariant OdbcEngine::lastIdentity()
{
    const tsql::Rows r = runOne(embeddedDialect_ ? QStringLiteral("select last_insert_rowid()")
                                                 : QStringLiteral("select @@IDENTITY"),
                                [](const QString&, qsizetype) -> const QVariant* { return nullptr; }, u":");
    return r.rows.isEmpty() ? QVariant() : r.rows.first().value(0);
}

void OdbcEngine::beginTransaction()
{
    // Counted only once begun, as on the embedded engine.
    if (transactionDepth_ == 0
        && !ok(odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                                        0)))
        throw diagnostic(SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Statement, embeddedDialect_);
    ++transactionDepth_;
}

void OdbcEngine::endTransaction(bool commitWork)
{
    SQLRETURN rc = odbc().SQLEndTran(SQL_HANDLE_DBC, h_->dbc, commitWork ? SQL_COMMIT : SQL_ROLLBACK);
    if (h_->commitDropsPrepared)
        h_->freePrepared();
    odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    if (!ok(rc))
        throw diagnostic(SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Statement, embeddedDialect_);
}

void OdbcEngine::commit()
{
    if (transactionDepth_ > 0 && --transactionDepth_ == 0)
        endTransaction(true);
}

void OdbcEngine::rollback()
{
    if (transactionDepth_ > 0) {
        transactionDepth_ = 0;
        endTransaction(false);
    }
}

} // namespace db
