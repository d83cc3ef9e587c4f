/*
 * Runs the program's statements through an ODBC driver manager, either on a server in T-SQL or on
 * the SQLite driver after translation. open sets the peer's text rules and connects. execute hands
 * each statement to runOne and runChecked, which reuse a prepared handle kept by text when one
 * fits, bind parameter buffers, execute, and read every row. Handles holds the shared state: the
 * ODBC handles, the connected and manual-commit flags, and the prepared-statement cache. beginWork
 * and endWork turn autocommit off and back on around a transaction.
 */
#include "platform/db/OdbcEngine.h"

#include "platform/db/DateValue.h"
#include "platform/db/OdbcConnectFailure.h"
#include "platform/db/OdbcDiagnostics.h"
#include "platform/db/OdbcLibrary.h"
#include "platform/db/OdbcResults.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/Translation.h"
#include "platform/db/tsql/Tsql.h"

#include <QHash>
#include <list>
#include <optional>

namespace db {

// A statement with parameters, prepared once and executed again, with its markers in their order.
struct OdbcEngine::Prepared {
    // Owned by the cache and freed by freePrepared, never by a single run.
    SQLHSTMT statement = SQL_NULL_HSTMT;
    // Marker names in the order toPositional returned them; marker i binds to parameter i + 1.
    QStringList markers;
};

struct OdbcEngine::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    // Set only after SQLDriverConnect succeeds, so close disconnects only a connection that was
    // made; isOpen reports this flag.
    bool connected = false;
    bool manualCommit = false;   // autocommit is off: a transaction is open on the driver
    QHash<QString, Prepared> prepared;   // by the text as the engine receives it
    // Set at connect when either the commit or the rollback cursor behaviour is delete or cannot
    // be read. endWork then empties the cache after each transaction ends.
    bool commitDropsPrepared = false;   // the driver deletes prepared statements at the end of a transaction

    // Statement handles belong to the connection, so this runs before the connection handle is
    // freed. It also runs whenever kept handles may have gone stale.
    void freePrepared()
    {
        for (const Prepared& p : std::as_const(prepared))
            odbc().SQLFreeHandle(SQL_HANDLE_STMT, p.statement);
        prepared.clear();
    }
};

// Buffers of bound parameter values; they must live until the statement has run.
struct OdbcEngine::BoundValue {
    // One buffer per marker. Only the member matching the bound C type is filled, and indicator
    // holds the byte length or SQL_NULL_DATA.
    QByteArray bytes;
    qint64 integer = 0;
    double real = 0;
    SQL_TIMESTAMP_STRUCT stamp{};
    SQLLEN indicator = 0;
};

// Handles exists from construction on, so close and isOpen never meet a null h_.
OdbcEngine::OdbcEngine()
    : h_(std::make_unique<Handles>())
{
}

OdbcEngine::~OdbcEngine()
{
    // A destructor must not throw, so a refused disconnect is swallowed here.
    closeQuietly();
}

void OdbcEngine::open(const ConnectionSettings& settings)
{
    // Any earlier connection is ended first. If its disconnect is refused, that error is thrown
    // and nothing new is opened.
    close();
    // FreeTDS reads an 8-bit connection string as Latin-1, so the login's Turkish letters go by the wide call.
    peer_ = OdbcPeer{settings.odbcEmbeddedDialect, settings.odbcTextIsUtf8(), settings.usesFreeTds()};
    // The driver's SQLite has neither the collation TR nor the single-row check of scalar sub-selects.
    tsql::TranslateOptions options;
    options.turkishCollation = false;
    options.singleRowSubqueries = false;
    // Rebuilt on every open, although only the embedded dialect uses it.
    translator_ = std::make_unique<tsql::Translator>(options);
    // Kept for disconnectFailure, which runs in close when the settings are no longer at hand.
    serverShown_ = settings.odbcServer();
    databaseShown_ = settings.database;
    // A fault found in the settings stops the open before any handle is allocated.
    const QString fault = settings.odbcFault();
    if (!fault.isEmpty())
        throw connectionRefusedBeforeSending(settings, fault);
    try {
        connect(settings);
    } catch (const DbError& e) {
        // The records of the call that failed are still on the connection's handle until it is freed.
        const QString reason = h_->dbc != SQL_NULL_HDBC
                                   ? connectFailureReason(odbcDiagRecords(SQL_HANDLE_DBC, h_->dbc, peer_), settings)
                                   : QString();
        // Quiet, so a refused disconnect of the half-made connection cannot replace the connect
        // failure thrown next.
        closeQuietly();
        throw connectionFailure(settings, e, reason);
    }
}

void OdbcEngine::connect(const ConnectionSettings& settings)
{
    // With no environment handle there is nothing to read diagnostics from, so the error reads
    // "ODBC: SQLAllocHandle failed without a diagnostic".
    if (!odbcSucceeded(odbc().SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h_->env)))
        throw odbcDiagnostic(SQL_HANDLE_ENV, SQL_NULL_HANDLE, ErrorCategory::Connection, peer_, "SQLAllocHandle");
    const OdbcCheck onEnv{SQL_HANDLE_ENV, h_->env, ErrorCategory::Connection, peer_};
    // ODBC requires the version to be set on the environment before a connection handle can be
    // allocated from it.
    onEnv(odbc().SQLSetEnvAttr(h_->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
          "SQLSetEnvAttr");
    onEnv(odbc().SQLAllocHandle(SQL_HANDLE_DBC, h_->env, &h_->dbc), "SQLAllocHandle");
    const OdbcCheck onDbc{SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Connection, peer_};
    // A server that accepts the connection but never answers must not hold the program forever.
    onDbc(odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_LOGIN_TIMEOUT,
                                   reinterpret_cast<SQLPOINTER>(SQLULEN(settings.saneLoginTimeout())), 0),
          "SQLSetConnectAttr");
    // Kept for runChecked, which sets it on every statement it runs.
    queryTimeoutSeconds_ = settings.saneQueryTimeout();
    const QString connectText = settings.odbcConnectionText(false);
    SQLRETURN connected;
    // Wide text is passed with its length in UTF-16 code units; the narrow path passes UTF-8 bytes
    // with their byte length.
    if (peer_.wide) {
        std::u16string text = connectText.toStdU16String();
        connected = odbc().SQLDriverConnectW(h_->dbc, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                             SQLSMALLINT(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    } else {
        QByteArray text = connectText.toUtf8();
        connected = odbc().SQLDriverConnectA(h_->dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                             SQLSMALLINT(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    }
    onDbc(connected, "SQLDriverConnect");
    h_->connected = true;
    // Both behaviours are asked. The default of SQL_CB_DELETE makes an unanswered query count as
    // dropping, and a driver that preserves on commit but deletes on rollback still sets the flag.
    for (const int info : {SQL_CURSOR_COMMIT_BEHAVIOR, SQL_CURSOR_ROLLBACK_BEHAVIOR}) {
        SQLUSMALLINT behavior = SQL_CB_DELETE;
        if (!odbcSucceeded(odbc().SQLGetInfoA(h_->dbc, SQLUSMALLINT(info), &behavior, sizeof behavior, nullptr))
            || behavior == SQL_CB_DELETE)
            h_->commitDropsPrepared = true;
    }
    // Read committed is requested only of a server; on the SQLite driver the isolation is left as
    // the driver sets it.
    if (!peer_.embeddedDialect)
        onDbc(odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_TXN_ISOLATION,
                                       reinterpret_cast<SQLPOINTER>(SQL_TXN_READ_COMMITTED), 0),
              "SQLSetConnectAttr");
}

namespace {

// A connection that the driver would not end; its handle is freed all the same.
DbError disconnectFailure(const QString& server, const QString& database, const DbError& cause)
{
    QString driverText = cause.message();
    driverText.replace(QLatin1Char('\n'), QLatin1String("; "));
    return DbError(ErrorCategory::Connection, cause.nativeError(), cause.sqlState(),
                   QStringLiteral("Veritabanı bağlantısı kapatılamadı: sunucu %1, veritabanı %2 (%3)")
                       .arg(server, database, driverText));
}

// A commit that the server refused; the transaction is rolled back before this is told.
DbError refusedCommit(const DbError& cause)
{
    // Keeps the cause's category, number and SQLSTATE and only wraps its message, so callers can
    // still match the driver's error.
    return DbError(cause.category(), cause.nativeError(), cause.sqlState(),
                   QStringLiteral("Sunucu işlemi kaydetmedi, yapılanlar geri alındı (%1)").arg(cause.message()));
}

} // namespace

void OdbcEngine::close()
{
    // Prepared handles go first, while the connection handle they belong to still exists. The drop
    // flag is read again on the next connect.
    h_->freePrepared();
    h_->commitDropsPrepared = false;
    // A refused disconnect is held here and thrown only after every handle is freed and the state
    // reset.
    std::optional<DbError> refused;
    if (h_->dbc != SQL_NULL_HDBC) {
        if (h_->connected) {
            // A driver does not disconnect in the middle of a transaction: the transaction's work is undone.
            if (h_->manualCommit)
                odbc().SQLEndTran(SQL_HANDLE_DBC, h_->dbc, SQL_ROLLBACK);
            if (!odbcSucceeded(odbc().SQLDisconnect(h_->dbc))) {
                // The diagnostics are read before the retry below, because the retry's calls would
                // replace the handle's records.
                refused = disconnectFailure(serverShown_, databaseShown_,
                                            odbcDiagnostic(SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Connection, peer_,
                                                           "SQLDisconnect"));
                // The handle of a connection still connected cannot be freed; asked once more after a rollback,
                // a driver that held a transaction of its own lets the connection go.
                odbc().SQLEndTran(SQL_HANDLE_DBC, h_->dbc, SQL_ROLLBACK);
                odbc().SQLDisconnect(h_->dbc);
            }
        }
        // Freed whether or not the disconnect succeeded.
        odbc().SQLFreeHandle(SQL_HANDLE_DBC, h_->dbc);
        h_->dbc = SQL_NULL_HDBC;
    }
    if (h_->env != SQL_NULL_HENV) {
        odbc().SQLFreeHandle(SQL_HANDLE_ENV, h_->env);
        h_->env = SQL_NULL_HENV;
    }
    h_->connected = false;
    h_->manualCommit = false;
    // Resets Engine's nesting count, so a transaction open at close is not carried into the next
    // connection.
    forgetTransaction();
    if (refused)
        throw *refused;
}

void OdbcEngine::closeQuietly() noexcept
{
    try {
        close();
    } catch (...) {
    }
}

// False before open, after close, and after a failed connect.
bool OdbcEngine::isOpen() const
{
    return h_->connected;
}

// Wide text goes with its length in UTF-16 units, and narrow text in the peer's encoding with its
// length in bytes. The local buffer lives until the driver returns.
SQLRETURN OdbcEngine::prepareText(SQLHSTMT statement, const QString& sql) const
{
    if (peer_.wide) {
        std::u16string text = sql.toStdU16String();
        return odbc().SQLPrepareW(statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size()));
    }
    QByteArray text = peer_.encode(sql);
    return odbc().SQLPrepareA(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size()));
}

SQLRETURN OdbcEngine::executeText(SQLHSTMT statement, const QString& sql) const
{
    if (peer_.wide) {
        std::u16string text = sql.toStdU16String();
        return odbc().SQLExecDirectW(statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size()));
    }
    QByteArray text = peer_.encode(sql);
    return odbc().SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size()));
}

// A failure is read from the connection handle, because the statement handle does not exist yet;
// it counts as a statement error.
SQLHSTMT OdbcEngine::newStatement()
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    OdbcCheck{SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Statement, peer_}(
        odbc().SQLAllocHandle(SQL_HANDLE_STMT, h_->dbc, &statement), "SQLAllocHandle");
    return statement;
}

// Null means the caller runs the text directly: schema-changing text and text without markers are
// never kept. The returned pointer points into the cache, so it is used only until the cache next
// changes.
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
    // No handle has been allocated yet, so nothing needs freeing.
    if (p.markers.isEmpty())
        return nullptr;
    p.statement = newStatement();
    // The diagnostics are taken before the handle is freed, then the failure is thrown and nothing
    // is cached.
    if (!odbcSucceeded(prepareText(p.statement, positional))) {
        const DbError e = odbcDiagnostic(SQL_HANDLE_STMT, p.statement, ErrorCategory::Statement, peer_, "SQLPrepare");
        odbc().SQLFreeHandle(SQL_HANDLE_STMT, p.statement);
        throw e;
    }
    constexpr qsizetype maxPrepared = 500;   // texts that carry values would grow it without end
    // The cache is emptied as a whole, not trimmed: with 500 texts kept, the 501st frees them all
    // and becomes the only entry. The new handle is not in the map yet, so it survives.
    if (h_->prepared.size() >= maxPrepared)
        h_->freePrepared();
    return &h_->prepared.insert(sql, p).value();
}

tsql::Rows OdbcEngine::runOne(const QString& sql, const MarkerValue& valueOf, QStringView markerPrefixes)
{
    // Errors that already name a statement pass through untouched; others get this text added as
    // their context.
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
    // A direct run converts the text here; a kept statement already holds its positional form and
    // markers.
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
    const OdbcCheck check{SQL_HANDLE_STMT, st, ErrorCategory::Statement, peer_};
    // Set on every run, kept statements included, so each execution carries the configured
    // timeout.
    check(odbc().SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(queryTimeoutSeconds_)),
                                0),
          "SQLSetStmtAttr");
    std::list<BoundValue> buffers;   // stable addresses
    bindParameters(st, markers, valueOf, buffers);

    SQLRETURN rc;
    if (kept) {
        rc = odbc().SQLExecute(st);
    } else {
        rc = executeText(st, direct);
        // After a successful direct schema change, every kept statement is freed; SQL_NO_DATA
        // counts as success here.
        if ((odbcSucceeded(rc) || rc == SQL_NO_DATA) && changesSchema(sql))
            h_->freePrepared();   // kept statements may name what changed
    }
    // ODBC returns SQL_NO_DATA for a searched update or delete that touched no rows. That gives
    // empty rows, not an error.
    if (rc == SQL_NO_DATA)
        return {};
    check(rc, kept ? "SQLExecute" : "SQLExecDirect");
    // Rows are read while the statement is still open; Release closes or frees it afterwards.
    return OdbcResults(st, peer_).readAll();
}

void OdbcEngine::bindParameters(SQLHSTMT st, const QStringList& markers, const MarkerValue& valueOf,
                                std::list<BoundValue>& buffers)
{
    const OdbcCheck check{SQL_HANDLE_STMT, st, ErrorCategory::Statement, peer_};
    for (int i = 0; i < markers.size(); ++i) {
        // A marker without a value is bound as NULL.
        const QVariant* given = valueOf(markers[i], i);
        const QVariant v = given ? *given : QVariant();
        BoundValue& b = buffers.emplace_back();
        const SQLUSMALLINT index = SQLUSMALLINT(i + 1);
        SQLRETURN rc;
        // NULL needs no buffer: it is bound as a one-character varchar with the null indicator.
        if (!v.isValid() || v.isNull()) {
            b.indicator = SQL_NULL_DATA;
            rc = odbc().SQLBindParameter(st, index, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0,
                                         &b.indicator);
        } else if (isDateValue(v) && peer_.embeddedDialect) {
            b.real = dayNumberOf(v);
            rc = odbc().SQLBindParameter(st, index, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &b.real, 0,
                                         nullptr);
        } else if (isDateValue(v)) {
            // A QDate becomes midnight at the start of its day. The fraction field is in
            // nanoseconds, so 12:30:45.250 gives 250000000. Column size 23 with 3 decimal digits
            // matches the length of "yyyy-mm-dd hh:mm:ss.fff".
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
            // Byte arrays are bound as they are, and text in the peer's encoding. The column size
            // is at least 1 while the indicator keeps the true length, so an empty string binds as
            // empty, not NULL.
            b.bytes = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : peer_.encode(v.toString());
            b.indicator = SQLLEN(b.bytes.size());
            rc = odbc().SQLBindParameter(st, index, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                         SQLULEN(std::max<qsizetype>(1, b.bytes.size())), 0, b.bytes.data(),
                                         SQLLEN(b.bytes.size()), &b.indicator);
        } else {
            // Every other type, such as integers and booleans, is bound as a 64-bit integer
            // through toLongLong.
            b.integer = v.toLongLong();
            rc = odbc().SQLBindParameter(st, index, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &b.integer, 0,
                                         nullptr);
        }
        // A failed bind throws at once; Release in runChecked then unbinds or frees the statement.
        check(rc, "SQLBindParameter");
    }
}

ExecResult OdbcEngine::execute(const tsql::TextKey& key, ParamView params)
{
    const QString& sql = key.text();
    // 08003 is the standard SQLSTATE for a connection that does not exist.
    if (!isOpen())
        throw DbError(ErrorCategory::Connection, 0, QStringLiteral("08003"), QStringLiteral("Connection is not open"));
    tsql::Rows rows;
    if (peer_.embeddedDialect) {
        // The embedded driver gets the translation. runProgram runs its statements one by one
        // through runOne, which accepts both ':' and '@' as marker prefixes.
        const std::shared_ptr<const tsql::Program> program = translateStatement(*translator_, key);
        rows = runProgram(*program, params,
                          [this](const QString& s, const MarkerValue& valueOf) { return runOne(s, valueOf, u":@"); });
    } else {
        // A server gets the text as written, and each marker's value is looked up by name and
        // position among params.
        rows = runOne(sql, [&params](const QString& marker, qsizetype position) {
            return findParamValue(params, marker, position);
        }, u":");
    }
    return toExecResult(std::move(rows));
}

QStringList OdbcEngine::sentStatements(const QString& sql)
{
    return peer_.embeddedDialect ? translatedStatements(*translator_, sql) : QStringList{sql};
}

QVariant OdbcEngine::lastIdentity()
{
    // The query depends on the dialect. It has no markers, so the value lookup always answers
    // null, and no row gives an invalid QVariant.
    const tsql::Rows r = runOne(peer_.embeddedDialect ? QStringLiteral("select last_insert_rowid()")
                                                 : QStringLiteral("select @@IDENTITY"),
                                [](const QString&, qsizetype) -> const QVariant* { return nullptr; }, u":");
    return r.rows.isEmpty() ? QVariant() : r.rows.first().value(0);
}

void OdbcEngine::beginWork()
{
    // Turning autocommit off is what opens the transaction on the driver.
    OdbcCheck{SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Statement, peer_}(
        odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
        "SQLSetConnectAttr");
    // Set only after the switch succeeded, so close rolls back only a transaction the driver
    // holds.
    h_->manualCommit = true;
}

void OdbcEngine::endWork(bool commitWork)
{
    const SQLRETURN ended = odbc().SQLEndTran(SQL_HANDLE_DBC, h_->dbc, commitWork ? SQL_COMMIT : SQL_ROLLBACK);
    // Runs whatever the outcome, since the attempt to end the transaction may already have dropped
    // the driver's prepared handles.
    if (h_->commitDropsPrepared)
        h_->freePrepared();
    if (!odbcSucceeded(ended)) {
        const DbError e = odbcDiagnostic(SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Statement, peer_,
                                         commitWork ? "SQLEndTran (commit)" : "SQLEndTran (rollback)");
        // A refused commit is wrapped by refusedCommit, and Engine then calls endWork(false) to
        // roll back. A refused rollback is thrown as the driver gave it, with autocommit still
        // off.
        throw commitWork ? refusedCommit(e) : e;
    }
    // Left in manual commit, every later statement would wait in a transaction that is never committed.
    const SQLRETURN automatic =
        odbc().SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    if (odbcSucceeded(automatic)) {
        h_->manualCommit = false;
        return;
    }
    // After a rollback, a failure to restore autocommit is thrown and manualCommit stays set, so a
    // later close rolls back. After a commit the work is already stored, so the connection is
    // closed quietly instead.
    if (!commitWork)
        throw odbcDiagnostic(SQL_HANDLE_DBC, h_->dbc, ErrorCategory::Statement, peer_, "SQLSetConnectAttr");
    // The work is stored; the connection is ended rather than kept in manual commit, and the next statement
    // connects again.
    closeQuietly();
}

} // namespace db
