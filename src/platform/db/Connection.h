#pragma once
// A database connection as the program uses it: stored settings (its defaults) and configured settings,
// opened on first use, with before- and after-connect handlers and an SQL monitor.
#include "platform/db/ConnectionSettings.h"
#include "platform/db/ResultSet.h"
#include "platform/db/tsql/TextKey.h"

#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

namespace db {

class Engine;

struct MonitorEvent {
    enum Kind { Connect, Disconnect, Statement, Error };
    Kind kind;
    QString connection;   // the connection's name
    QString text;         // statement, "server/database", or error message
    QString parameters;   // "Name=value" pairs of a statement
};

class Connection {
public:
    using Handler = std::function<void(Connection&)>;
    using Monitor = std::function<void(const MonitorEvent&)>;

    explicit Connection(QString name);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& name() const { return name_; }

    void setStoredSettings(const ConnectionSettings& settings);
    const ConnectionSettings& storedSettings() const { return stored_; }
    // Settings for the next opening; an open connection is closed first.
    void configure(const ConnectionSettings& settings);
    void clearConfiguration();
    const ConnectionSettings& settings() const;

    void open();
    // Ends the connection (an open transaction is rolled back). A peer that refuses to end it is told as a
    // DbError, thrown once the connection is closed on this side and its handles are freed.
    void close();
    bool isOpen() const;

    // The before-connect handler runs before each opening; the after-connect handler after it: when the
    // after-connect handler fails, the opener fails while the connection stays open.
    void setBeforeConnect(Handler h) { beforeConnect_ = std::move(h); }
    void setAfterConnect(Handler h) { afterConnect_ = std::move(h); }
    void setMonitor(Monitor m) { monitor_ = std::move(m); }

    // Runs a statement or batch (opening the connection when needed). Parameter names without ':'.
    ExecResult execute(const QString& sql, const ParamList& params = {})
    {
        return execute(tsql::TextKey(sql), ParamView(params));
    }
    // The same for a caller that keeps its text's key and its parameters (a query), passed without a copy.
    ExecResult execute(const tsql::TextKey& sql, ParamView params);
    QVariant lastIdentity();

    void beginTransaction();
    void commit();
    void rollback();

private:
    void report(MonitorEvent::Kind kind, const QString& text, const QString& params = {}) const;

    QString name_;
    ConnectionSettings stored_;
    std::optional<ConnectionSettings> configured_;
    std::unique_ptr<Engine> engine_;
    Handler beforeConnect_;
    Handler afterConnect_;
    Monitor monitor_;
};

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& c) : c_(c) { c_.beginTransaction(); }
    ~Transaction()
    {
        if (!done_) {
            try { c_.rollback(); } catch (...) {}
        }
    }
    void commit() { c_.commit(); done_ = true; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& c_;
    bool done_ = false;
};

// "Name=value, ..." as the monitor and error contexts show parameters.
QString describeParams(ParamView params);

} // namespace db
