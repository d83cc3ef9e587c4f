#include "platform/db/OdbcEngine.h"

#include "platform/db/DateValue.h"
#include "platform/db/OdbcDiagnostics.h"
#include "platform/db/OdbcLibrary.h"
#include "platform/db/OdbcResults.h"
#include "platform/db/ServerName.h"
#include "platform/db/SqlScanner.h"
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

// Buffers of bound parameter values; they must live until the statement has run.
struct OdbcEngine::BoundValue {
    QByteArray bytes;
    qint64 integer = 0;
    double real = 0;
    SQL_TIMESTAMP_STRUCT stamp{};
    SQLLEN indicator = 0;
};

namespace {

// A connection that could not be made, told with the server and the database tried and the driver's own text.
DbError connectionFailure(const ConnectionSettings& settings, const DbError& cause)
{
    QString driverText = cause.message();
    driverText.replace(QLatin1Char('\n'), QLatin1String("; "));
    return DbError(ErrorCategory::Connection, cause.nativeError(),
                   cause.sqlState().isEmpty() ? QStringLiteral("08001") : cause.sqlState(),
                   QStringLiteral("Veritabanı sunucusuna bağlanılamadı: sunucu %1, veritabanı %2 (%3)")
                       .arg(settings.odbcServer(), settings.database, driverText));
}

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
    try {
        connect(settings);
    } catch (const DbError& e) {
        close();
        throw connectionFailure(settings, e);
    }
}

void OdbcEngine::connect(const ConnectionSettings& settings)
{
    if (settings.usesFreeTds()) {
        const ServerAddress address = parseServerName(settings.server);
        if (!address.fault.isEmpty())
            throw DbError(ErrorCategory::Connection, 0, QStringLiteral("08001"), address.fault);
    }
    if (!odbcSucceeded(odbc().SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h_->env)))
        throw odbcDiagnostic(SQL_HANDLE_ENV, SQL_NULL_HANDLE, ErrorCategory::Connection, false, "SQLAllocHandle");
    const OdbcCheck onEnv{SQL_HANDLE_ENV, h_->env, ErrorCategory::Connection, false};
    onEnv(odbc().SQLSetEnvAttr(h_->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
          "SQLSetEnvAttr");
    onEnv(odbc().SQLAllocHandle(SQL_HANDLE_DBC, h_->env, &h_->dbc), "SQLAllocHandle");
    const OdbcCheck onDbc{SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Connection, false};
    // A server that accepts the connection but never answers must not hold the program forever.
    onDbc(odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_LOGIN_TIMEOUT,
                                   reinterpret_cast<SQLPOINTER>(SQLULEN(settings.saneLoginTimeout())), 0),
          "SQLSetConnectAttr");
    queryTimeoutSeconds_ = settings.saneQueryTimeout();
    const QByteArray connect = settings.odbcConnectionText(false).toUtf8();
    SQLCHAR out[1024];
    SQLSMALLINT outLen = 0;
    onDbc(odbc().SQLDriverConnectA(h_->dbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(connect.constData())),
                                   SQLSMALLINT(connect.size()), out, sizeof out, &outLen, SQL_DRIVER_NOPROMPT),
          "SQLDriverConnect");
    h_->connected = true;
    for (const int info : {SQL_CURSOR_COMMIT_BEHAVIOR, SQL_CURSOR_ROLLBACK_BEHAVIOR}) {
        SQLUSMALLINT behavior = SQL_CB_DELETE;
        if (!odbcSucceeded(odbc().SQLGetInfoA(h_->dbc, SQLUSMALLINT(info), &behavior, sizeof behavior, nullptr))
            || behavior == SQL_CB_DELETE)
            h_->commitDropsPrepared = true;
    }
    if (!embeddedDialect_)
        onDbc(odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_TXN_ISOLATION,
                                       reinterpret_cast<SQLPOINTER>(SQL_TXN_READ_COMMITTED), 0),
              "SQLSetConnectAttr");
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

SQLHSTMT OdbcEngine::newStatement()
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    OdbcCheck{SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Statement, embeddedDialect_}(
        odbc().SQLAllocHandle(SQL_HANDLE_STMT, h_->dbc, &statement), "SQLAllocHandle");
    return statement;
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
    p.statement = newStatement();
    const QByteArray text = encode(positional);
    if (!odbcSucceeded(odbc().SQLPrepareA(p.statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.constData())),
                                          SQLINTEGER(text.size())))) {
        const DbError e = odbcDiagnostic(SQL_HANDLE_STMT, p.statement, ErrorCategory::Statement, embeddedDialect_,
                                         "SQLPrepare");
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
    try {
        return runChecked(sql, valueOf, markerPrefixes);
    } catch (const DbError& e) {
        if (!e.statement().isEmpty())
            throw;
        throw e.withContext(sql, QString());
    }
}

tsql::Rows OdbcEngine::runChecked(const QString& sql, const MarkerValue& valueOf, QStringView markerPrefixes)
{
    const Prepared* kept = preparedStatement(sql, markerPrefixes);
    QStringList directMarkers;
    const QString direct = kept ? QString() : toPositional(sql, markerPrefixes, &directMarkers);
    const QStringList& markers = kept ? kept->markers : directMarkers;
    const SQLHSTMT st = kept ? kept->statement : newStatement();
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
    const OdbcCheck check{SQL_HANDLE_STMT, st, ErrorCategory::Statement, embeddedDialect_};
    check(odbc().SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(queryTimeoutSeconds_)),
                                0),
          "SQLSetStmtAttr");
    std::list<BoundValue> buffers;   // stable addresses
    bindParameters(st, markers, valueOf, buffers);

    SQLRETURN rc;
    if (kept) {
        rc = odbc().SQLExecute(st);
    } else {
        const QByteArray text = encode(direct);
        rc = odbc().SQLExecDirectA(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.constData())),
                                   SQLINTEGER(text.size()));
        if ((odbcSucceeded(rc) || rc == SQL_NO_DATA) && changesSchema(sql))
            h_->freePrepared();   // kept statements may name what changed
    }
    if (rc == SQL_NO_DATA)
        return {};
    check(rc, kept ? "SQLExecute" : "SQLExecDirect");
    return OdbcResults(st, embeddedDialect_, utf8_).readAll();
}

void OdbcEngine::bindParameters(SQLHSTMT st, const QStringList& markers, const MarkerValue& valueOf,
                                std::list<BoundValue>& buffers)
{
    const OdbcCheck check{SQL_HANDLE_STMT, st, ErrorCategory::Statement, embeddedDialect_};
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
        check(rc, "SQLBindParameter");
    }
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
    if (transactionDepth_ == 0)
        OdbcCheck{SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Statement, embeddedDialect_}(
            odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
            "SQLSetConnectAttr");
    ++transactionDepth_;
}

void OdbcEngine::endTransaction(bool commitWork)
{
    const OdbcCheck check{SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Statement, embeddedDialect_};
    const SQLRETURN ended = odbc().SQLEndTran(SQL_HANDLE_DBC, h_->dbc, commitWork ? SQL_COMMIT : SQL_ROLLBACK);
    if (h_->commitDropsPrepared)
        h_->freePrepared();
    check(ended, commitWork ? "SQLEndTran (commit)" : "SQLEndTran (rollback)");
    // Left in manual commit, every later statement would wait in a transaction that is never committed.
    check(odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0),
          "SQLSetConnectAttr");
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
