/*
 * Owns at most one engine, made on each opening by the settings' kind (the SQLite engine for
 * embedded settings, ODBC otherwise), with configured settings taking precedence over the stored
 * ones. Statements, identity reads and transaction begins open the connection on demand, while
 * commit and rollback do nothing without an engine. When a monitor is set, every connect,
 * disconnect, statement and error is reported to it under the connection's name.
 */
#include "platform/db/Connection.h"

#include "platform/db/DbError.h"
#include "platform/db/OdbcEngine.h"
#include "platform/db/SqliteEngine.h"

#include <QDateTime>
#include <exception>

namespace db {

Connection::Connection(QString name)
    : name_(std::move(name))
{
}

Connection::~Connection()
{
    try {
        // A refusal that close() rethrows is swallowed here, because an exception may not leave a
        // destructor.
        close();
    } catch (...) {
    }
}

void Connection::setStoredSettings(const ConnectionSettings& settings)
{
    stored_ = settings;
}

void Connection::configure(const ConnectionSettings& settings)
{
    // The new settings hold also when the old connection's end was refused (which close() tells).
    try {
        close();
    } catch (...) {
        configured_ = settings;
        throw;
    }
    configured_ = settings;
}

void Connection::clearConfiguration()
{
    try {
        close();
    } catch (...) {
        configured_.reset();
        throw;
    }
    configured_.reset();
}

const ConnectionSettings& Connection::settings() const
{
    return configured_ ? *configured_ : stored_;
}

bool Connection::isOpen() const
{
    return engine_ && engine_->isOpen();
}

void Connection::open()
{
    if (isOpen())
        return;
    if (beforeConnect_)
        beforeConnect_(*this);
    const ConnectionSettings& s = settings();
    // The engine is kept in a local and moved into engine_ only after it opens, so a failed open
    // leaves isOpen() false and the next call tries again.
    std::unique_ptr<Engine> engine;
    if (s.isEmbedded())
        engine = std::make_unique<SqliteEngine>();
    else
        engine = std::make_unique<OdbcEngine>();
    try {
        engine->open(s);
    } catch (const DbError& e) {
        report(MonitorEvent::Error, e.message());
        throw;
    }
    engine_ = std::move(engine);
    report(MonitorEvent::Connect, s.describe());
    // The after-connect handler runs once engine_ is set, so when it throws, the connection stays
    // open.
    if (afterConnect_)
        afterConnect_(*this);
}

void Connection::close()
{
    if (!engine_)
        return;
    const bool wasOpen = engine_->isOpen();
    // engine_ is emptied before the engine is closed, so the connection counts as closed even when
    // the peer refuses; the engine is freed when this scope ends.
    const std::unique_ptr<Engine> engine = std::move(engine_);
    std::exception_ptr refused;
    try {
        engine->close();
    } catch (const DbError& e) {
        report(MonitorEvent::Error, e.message());
        refused = std::current_exception();
    }
    // The disconnect is reported before a refusal is rethrown, so the monitor sees both the error
    // and the disconnect.
    if (wasOpen)
        report(MonitorEvent::Disconnect, settings().describe());
    if (refused)
        std::rethrow_exception(refused);
}

ExecResult Connection::execute(const tsql::TextKey& key, ParamView params)
{
    const QString& sql = key.text();
    open();
    // The parameters' text is built only for a monitor and for an error's context.
    if (monitor_)
        report(MonitorEvent::Statement, sql, describeParams(params));
    try {
        return engine_->execute(key, params);
    } catch (const DbError& e) {
        const QString shown = describeParams(params);
        report(MonitorEvent::Error, e.message(), shown);
        // The thrown error is a copy that carries the statement text and parameters, and the error
        // is reported to the monitor before the throw.
        throw e.withContext(sql, shown);
    }
}

QVariant Connection::lastIdentity()
{
    open();
    return engine_->lastIdentity();
}

void Connection::beginTransaction()
{
    open();
    engine_->beginTransaction();
}

void Connection::commit()
{
    if (engine_)
        engine_->commit();
}

void Connection::rollback()
{
    if (engine_)
        engine_->rollback();
}

void Connection::report(MonitorEvent::Kind kind, const QString& text, const QString& params) const
{
    if (monitor_)
        monitor_(MonitorEvent{kind, name_, text, params});
}

QString describeParams(ParamView params)
{
    QStringList parts;
    for (const auto& [name, value] : params) {
        QString shown;
        // For the parameters Id=5 and Ad=null, the result is "Id=5, Ad=NULL".
        if (!value.isValid() || value.isNull())
            shown = QStringLiteral("NULL");
        else if (value.metaType().id() == QMetaType::QDateTime)
            shown = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        else
            shown = value.toString();
        parts << name + QLatin1Char('=') + shown;
    }
    return parts.join(QLatin1String(", "));
}

} // namespace db
