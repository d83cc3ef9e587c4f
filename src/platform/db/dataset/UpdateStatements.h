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

QString generatedInsert(const QString& table, const QStringList& columns);
// Sets the listed columns; the row is found by the key's value as read.
QString generatedUpdate(const QString& table, const QStringList& columns, const QString& key);
QString generatedDelete(const QString& table, const QString& key);

// A statement that writes one row, made once and run again and again: its text's key, its parameters in the
// order the text names them first, and the slot of the row that gives each its value (the new row, or for
// ":OLD_Name" the row as read).
class RowStatement {
public:
    using Row = QVector<QVariant>;
    // The slot of a column's value in a row, -1 when there is none.
    using SlotOf = std::function<int(const QString& column)>;

    // `lastingSlotOf` finds the slots that hold as long as the dataset's fields stay the same (-1 for other
    // names); a parameter without such a slot is looked up through bind()'s `slotOf` at every run.
    RowStatement(const QString& sql, const SlotOf& lastingSlotOf);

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
    tsql::TextKey key_;
    QVector<Source> sources_;
    ParamList params_;    // names as the text writes them; the values of the last bind
};

} // namespace db
