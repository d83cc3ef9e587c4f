#pragma once
// The order in which a grid view shows its dataset's rows: the rows its filters let through, sorted by one
// column (rows with equal values keep the dataset's order) and, grouped by a column, gathered into runs of
// equal values of that column, the groups ordered by their value.
#include <QString>
#include <QVariant>
#include <QVector>

namespace db {
class GridModel;
}

namespace platform::ui {

// The order of two values of a column: Nulls first, numbers and date-times by their value, anything else
// by its text under the Turkish collation. <0, 0, >0.
int compareColumnValues(const QVariant& a, const QVariant& b);

struct RowGroup {
    QString text;    // the group column's text in the group's first row in the dataset
    int first = 0;   // the group's rows are records[first .. first + count - 1]
    int count = 0;
};

struct RowArrangement {
    QVector<int> records;      // dataset rows, in the order shown
    QVector<RowGroup> groups;  // empty when not grouped
};

// `records`: the rows the filters let through, in the dataset's order. A column of -1 neither sorts nor
// groups. The groups follow `sortOrder` when the group column is the sort column, otherwise they ascend.
RowArrangement arrangeRows(const db::GridModel& model, QVector<int> records, int sortColumn, Qt::SortOrder sortOrder,
                           int groupColumn);

} // namespace platform::ui
