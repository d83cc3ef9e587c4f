#pragma once
// Statements that write one row of an editable query: generated from a table, its columns and its key,
// or given by the program, with ":Name" for a column's new value and ":OLD_Name" for its value as read.
#include "platform/db/ResultSet.h"
#include "platform/db/tsql/TextKey.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace db {

// A statement that writes one row, made once and run again and again: its text's key, its parameters in the
// order the text names them first, and the slot of the row that gives each its value (the new row, or for
// ":OLD_Name" the row as read).
class RowStatement {
public:
    using Row = QVector<QVariant>;
    // The slot of a column's value in a row, -1 when there is none.
    using SlotOf = std::function<int(const QString& column)>;

    // A column as a generated statement names it, and its slot, -1 where it is looked up at every run.
    struct Column {
        QString name;
        int slot;
    };

    // A statement given as text. `lastingSlotOf` finds the slots that hold as long as the dataset's fields
    // stay the same (-1 for other names); a parameter without such a slot is looked up through bind()'s
    // `slotOf` at every run.
    RowStatement(const QString& sql, const SlotOf& lastingSlotOf);

    // The statements generated for a table: an insert of the columns, an update of the columns of the row
    // found by its key's value as read, a delete of that row.
    static RowStatement insert(const QString& table, const QVector<Column>& columns);
    static RowStatement update(const QString& table, const QVector<Column>& columns, const Column& key);
    static RowStatement remove(const QString& table, const Column& key);

    const tsql::TextKey& key() const { return key_; }
    const QString& sql() const { return key_.text(); }

    // The parameters with their values taken from `newRow` and `oldRow` (NULL past a row's end), valid
    // until the next bind. A parameter whose column has no slot fails with a DbError (Usage).
    ParamView bind(const Row& newRow, const Row& oldRow, const SlotOf& slotOf);

private:
    struct Source {
        QString column;   // the column named, without "OLD_"
        int slot;         // -1: looked up at each run
        bool old;
    };
    RowStatement() = default;
    void reserve(qsizetype parameters);
    void add(const QString& name, const Column& column, bool old);

    tsql::TextKey key_;
    QVector<Source> sources_;
    ParamList params_;    // names as the text writes them; the values of the last bind
};

} // namespace db
