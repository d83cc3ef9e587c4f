/*
 * Shared helpers for the dataset tests. Db opens a connection on a new embedded database of the
 * dataset schema in a temporary folder, and keeps the text of every statement the connection runs.
 * EventLog puts a recorder on every dataset event, and on validate and change for the fields it is
 * given; each entry holds the event name and the dataset's state at that moment, and take() hands
 * the entries over to a test. Stop is an exception a test can throw from a handler.
 */
#pragma once
// Shared pieces of the dataset tests: an embedded database of the dataset schema, an event recorder and a
// local stop exception standing in for the program's silent stop.
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/DataSet.h"
#include "support/TempDir.h"

#include <QStringList>
#include <memory>
#include <stdexcept>

namespace dstest {

// Derives from std::runtime_error, so a test can throw it from a handler and catch it by its own
// type, apart from the library's errors.
struct Stop : std::runtime_error {
    Stop() : std::runtime_error("stop") {}
};

inline QString stateName(db::DataSetState s)
{
    switch (s) {
    case db::DataSetState::Inactive: return QStringLiteral("inactive");
    case db::DataSetState::Browse: return QStringLiteral("browse");
    case db::DataSetState::Edit: return QStringLiteral("edit");
    case db::DataSetState::Insert: return QStringLiteral("insert");
    case db::DataSetState::CalcFields: return QStringLiteral("calc");
    }
    // Reached only for a value outside the listed states; it gives an empty name.
    return {};
}

// Records "event:state" for every dataset event (and on-validate/on-change of the named fields).
struct EventLog {
    QStringList entries;

    // The handler keeps this log's address and the name pointer. The log must outlive the
    // dataset's use of its handlers, and the name should be a literal.
    db::DataSet::Event rec(const char* name)
    {
        return [this, name](db::DataSet& ds) { entries << QStringLiteral("%1:%2").arg(QLatin1String(name), stateName(ds.state())); };
    }

    void attach(db::DataSet& ds, const QStringList& fields = {})
    {
        ds.beforeOpen = rec("beforeOpen");
        ds.afterOpen = rec("afterOpen");
        ds.beforeClose = rec("beforeClose");
        ds.afterClose = rec("afterClose");
        ds.beforeScroll = rec("beforeScroll");
        ds.afterScroll = rec("afterScroll");
        ds.beforeEdit = rec("beforeEdit");
        ds.afterEdit = rec("afterEdit");
        ds.beforeInsert = rec("beforeInsert");
        ds.afterInsert = rec("afterInsert");
        ds.onNewRecord = rec("onNewRecord");
        ds.beforePost = rec("beforePost");
        ds.afterPost = rec("afterPost");
        ds.beforeCancel = rec("beforeCancel");
        ds.afterCancel = rec("afterCancel");
        ds.beforeDelete = rec("beforeDelete");
        ds.afterDelete = rec("afterDelete");
        ds.onCalcFields = rec("onCalcFields");
        // Each field must already be in the dataset when attach runs, since its handlers are set
        // on the Field that field() finds then.
        for (const QString& name : fields) {
            db::Field& f = ds.field(name);
            f.onValidate = [this](db::Field& fld) {
                entries << QStringLiteral("validate %1=%2:%3").arg(fld.name(), fld.asString(), stateName(fld.dataSet().state()));
            };
            f.onChange = [this](db::Field& fld) {
                entries << QStringLiteral("change %1=%2:%3").arg(fld.name(), fld.asString(), stateName(fld.dataSet().state()));
            };
        }
    }

    // Returns the entries and empties the log, so each check sees only the events since the last
    // take.
    QStringList take()
    {
        QStringList out = entries;
        entries.clear();
        return out;
    }
};

// A connection on a new embedded database of the dataset schema.
struct Db {
    Db() : connection(std::make_unique<db::Connection>(QStringLiteral("test")))
    {
        db::ConnectionSettings s;
        s.database = QStringLiteral("x");
        s.folder = dir.path();
        s.schemaFile = QStringLiteral(TEZMAR_FIXTURES "/dataset/dataset_schema.sql");
        connection->setStoredSettings(s);
        // Only Statement events are kept; every other kind of monitor event is ignored.
        connection->setMonitor([this](const db::MonitorEvent& e) {
            if (e.kind == db::MonitorEvent::Statement)
                statements << e.text;
        });
    }

    void exec(const QString& sql, const db::ParamList& params = {}) { connection->execute(sql, params); }

    // One value of a one-row statement.
    QVariant scalar(const QString& sql, const db::ParamList& params = {})
    {
        const db::ExecResult r = connection->execute(sql, params);
        // No row gives a null QVariant; a row with no columns also gives an invalid value from
        // value(0).
        return r.result.rows.isEmpty() ? QVariant() : r.result.rows.first().value(0);
    }

    // Declared before connection, so the folder is made first and removed only after the
    // connection is gone.
    testsupport::TempDir dir;
    std::unique_ptr<db::Connection> connection;
    QStringList statements;
};

} // namespace dstest
