#pragma once
// Where each column of a reading goes in a dataset's rows: the slot of its field, or after the fields for a
// column without one.
#include <QStringList>
#include <QVector>

#include <utility>

namespace db {

struct ColumnMapping {
    QStringList columns;
    QVector<int> columnSlots;                  // slot of each column
    QVector<std::pair<int, int>> cellMoves;    // the swaps that take each cell of a row read to its slot
    QStringList extraColumns;                  // the columns without a field, in their order
};

} // namespace db
