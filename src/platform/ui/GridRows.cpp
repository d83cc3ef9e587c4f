/*
 * Orders the dataset rows a grid shows. compareColumnValues ranks two cell values. arrangeRows
 * sorts the filtered row numbers by the sort column, then stably by the group column, and cuts the
 * result into runs of equal group values. Each sort reads its column's values from the GridModel
 * only once. Each group's text is the model's shown text for the earliest dataset row in that
 * group.
 */
#include "platform/ui/GridRows.h"

#include "platform/text/TurkishText.h"
#include "platform/ui/GridModel.h"

#include <QDateTime>
#include <algorithm>

namespace platform::ui {

namespace {

bool isNull(const QVariant& v)
{
    // An invalid variant and a null one both count as null.
    return !v.isValid() || v.isNull();
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant& v)
{
    // Both a date and a date-time compare through toDateTime.
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

template <typename T>
int order(const T& a, const T& b)
{
    // Needs only operator<; equality is taken to mean that neither value is less than the other.
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

int compareColumnValues(const QVariant& a, const QVariant& b)
{
    if (isNull(a) || isNull(b))
        return int(!isNull(a)) - int(!isNull(b));
    if (isNumber(a) && isNumber(b))
        return order(a.toDouble(), b.toDouble());
    if (isDate(a) && isDate(b))
        return order(a.toDateTime(), b.toDateTime());
    // Mixed kinds, such as a number against a date, fall through to comparing their text.
    return text::collateCompare(a.toString(), b.toString());
}

RowArrangement arrangeRows(const db::GridModel& model, QVector<int> records, int sortColumn, Qt::SortOrder sortOrder,
                           int groupColumn)
{
    RowArrangement out;
    const auto sortBy = [&](int column, Qt::SortOrder direction) {
        // Indexed by dataset row and sized to every dataset row, so the comparator can look up
        // values without calling the model; only the rows in records are filled, and each row
        // number must lie below recordRowCount().
        QVector<QVariant> values(model.recordRowCount());
        for (int r : records)
            values[r] = model.value(r, column);
        // The stable sort keeps the earlier order among equal values: the dataset's order on the
        // first pass, and the sorted order on the group pass.
        std::stable_sort(records.begin(), records.end(), [&](int a, int b) {
            const int c = compareColumnValues(values[a], values[b]);
            // Descending flips the test rather than the sort, so rows with equal values still keep
            // their order.
            return direction == Qt::AscendingOrder ? c < 0 : c > 0;
        });
        return values;
    };
    // When the sort column is also the group column, only the group pass runs, and it uses
    // sortOrder.
    if (sortColumn >= 0 && sortColumn != groupColumn)
        sortBy(sortColumn, sortOrder);
    if (groupColumn >= 0) {
        // A stable sort by the group's value keeps the sorted order inside each group.
        const QVector<QVariant> values =
            sortBy(groupColumn, sortColumn == groupColumn ? sortOrder : Qt::AscendingOrder);
        QVector<int> firstRecord;   // of each group, in the dataset's order: it gives the group its text
        for (int i = 0; i < records.size(); ++i) {
            // A new group starts whenever a row's value differs from that of the current group's
            // first row: for example, sorted group values A, A, B give groups {first 0, count 2}
            // and {first 2, count 1}.
            if (out.groups.isEmpty()
                || compareColumnValues(values[records[out.groups.last().first]], values[records[i]]) != 0) {
                out.groups.push_back({QString(), int(i), 0});
                firstRecord << records[i];
            }
            ++out.groups.last().count;
            // Inside a group the sorted order need not follow the dataset's order, so the smallest
            // dataset row is tracked; its shown text names the group.
            firstRecord.last() = std::min(firstRecord.last(), records[i]);
        }
        for (int g = 0; g < out.groups.size(); ++g)
            out.groups[g].text = model.shownText(firstRecord[g], groupColumn);
    }
    out.records = std::move(records);
    return out;
}

} // namespace platform::ui
