// GridView: the rows it shows: the filters (filter row and filter lists), the sort, the groups and their
// rows, and the footer values over the rows the filters let through.
#include "platform/ui/GridView.h"

#include "platform/db/Today.h"
#include "platform/db/dataset/FieldValue.h"
#include "platform/text/TurkishText.h"
#include "platform/ui/GridHeader.h"
#include "platform/ui/GridRows.h"

#include <QLabel>
#include <QLineEdit>

namespace platform::ui {

namespace {

// Keeps the view from arranging its rows again while it arranges them (the group rows it sets in the model
// come back as model signals).
struct ArrangingGuard {
    // The flag is cleared on destruction rather than restored. This holds because applyFilter
    // returns at once while the flag is already set, so the guard is never nested.
    explicit ArrangingGuard(bool& flag) : flag(flag) { flag = true; }
    ~ArrangingGuard() { flag = false; }
    bool& flag;
};

} // namespace

// Without grouping, this is filtered_ as it stands. With grouping, each group row is followed by
// its records unless its text is collapsed. Example: groups A (first 0, count 2, collapsed) and B
// (first 2, count 1) give {0,-1}, {1,-1}, {-1, filtered_[2]}.
QVector<GridView::ShownRow> GridView::shownRows() const
{
    QVector<ShownRow> out;
    if (!model_)
        return out;
    if (groupColumn_ < 0) {
        for (int record : filtered_)
            out.push_back({-1, record});
        return out;
    }
    for (int g = 0; g < groups_.size(); ++g) {
        out.push_back({g, -1});
        if (collapsed_.contains(groups_[g].text))
            continue;
        // A group's records sit together in filtered_, starting at `first`.
        for (int i = groups_[g].first; i < groups_[g].first + groups_[g].count; ++i)
            out.push_back({-1, filtered_[i]});
    }
    return out;
}

int GridView::currentRecord() const
{
    const QModelIndex current = table_->currentIndex();
    // Model rows from recordRowCount() upward are group rows and yield -1. A record row's model
    // row is its dataset row, because rows are reordered only in the vertical header.
    if (!model_ || !current.isValid() || current.row() >= model_->recordRowCount())
        return -1;
    return current.row();
}

QVector<int> GridView::recordIndexes() const
{
    QVector<int> out;
    for (const ShownRow& row : shownRows()) {
        if (row.record >= 0)
            out << row.record;
    }
    return out;
}

void GridView::setFilterText(int column, const QString& text)
{
    // Columns outside filters_ are ignored.
    if (column < 0 || column >= filters_.size())
        return;
    filters_[column] = text;
    // The edit is written only when its text differs from the new one.
    if (header_->isFilterRowVisible() && header_->filterEdit(column)->text() != text) {
        header_->filterEdit(column)->setText(text);
        if (!text.isEmpty())
            header_->startEditing(-1);
    }
    applyFilter();
}

QString GridView::filterText(int column) const
{
    return filters_.value(column);
}

void GridView::clearFilter()
{
    // The entries are cleared first, then each text goes through setFilterText, which arranges the
    // rows each time. The final applyFilter is what applies the cleared entries when there are no
    // filter texts at all.
    for (FilterEntry& entry : filterEntries_)
        entry = {};
    for (int c = 0; c < filters_.size(); ++c)
        setFilterText(c, QString());
    applyFilter();
}

QString GridView::filterDescription() const
{
    if (!model_)
        return {};
    QStringList parts;
    for (int c = 0; c < filters_.size(); ++c) {
        const QString caption = model_->columns().value(c).caption;
        if (!filters_[c].isEmpty())
            parts << QStringLiteral("%1 like '%2%'").arg(caption, filters_[c]);
        if (!filterEntries_.value(c).text.isEmpty())
            parts << QStringLiteral("%1 = '%2'").arg(caption, filterEntries_[c].text);
    }
    return parts.join(QStringLiteral(" and "));
}

void GridView::setColumnFiltering(bool on)
{
    // The predicate tells the header which columns have an entry in force.
    header_->setFilterButtons(on, [this](int column) { return !filterEntries_.value(column).text.isEmpty(); });
}

bool GridView::isColumnFiltering() const
{
    return header_->hasFilterButtons();
}

void GridView::setDateTimeFilters(unsigned filters, bool ignoreTime)
{
    dateTimeFilters_ = filters;
    ignoreTimeForFiltering_ = ignoreTime;
}

QVector<FilterEntry> GridView::filterEntries(int column) const
{
    if (!model_ || column < 0 || column >= model_->columnCount() || !model_->dataSet())
        return {};
    const db::Field* field = model_->dataSet()->findField(model_->columns()[column].fieldName);
    // Values and shown texts are collected over every record, not only the rows the filters let
    // through, so the list does not shrink as other filters are applied.
    const int records = model_->recordRowCount();
    QVector<QVariant> values(records);
    QStringList texts;
    for (int r = 0; r < records; ++r) {
        values[r] = model_->value(r, column);
        texts << model_->shownText(r, column);
    }
    const bool dates = field && field->type() == db::FieldType::DateTime;
    const bool number = field && (field->type() == db::FieldType::Float || field->type() == db::FieldType::Integer);
    const auto valueText = [this, column, field, number](const QVariant& v) {
        const QString shown = model_->valueText(column, v);
        if (!shown.isEmpty() || !number)
            return shown;
        // A zero the format leaves empty is listed as the format's first section writes it.
        return db::fieldDisplayText(v, field->type(), field->displayFormat().section(QLatin1Char(';'), 0, 0));
    };
    // The relative date entries are computed against db::today().
    return filterListEntries(values, texts, valueText, dates, dateTimeFilters_, ignoreTimeForFiltering_,
                             db::today());
}

void GridView::setFilterEntry(int column, const FilterEntry& entry)
{
    if (column < 0 || column >= filterEntries_.size())
        return;
    filterEntries_[column] = entry;
    applyFilter();
}

void GridView::clearFilterEntry(int column)
{
    // An empty entry means no entry is in force.
    setFilterEntry(column, {});
}

FilterEntry GridView::filterEntry(int column) const
{
    return filterEntries_.value(column);
}

bool GridView::passesFilters(int record) const
{
    for (int c = 0; c < filters_.size(); ++c) {
        if (!filters_[c].isEmpty()) {
            // The filter row matches the cell's displayed text, while a filter-list entry below is
            // tested against the raw value. For example, typing "an" lets "Ankara" through.
            const QString text = model_->data(model_->index(record, c), Qt::DisplayRole).toString();
            if (!text::collateLike(text, filters_[c] + QLatin1Char('%')))
                return false;
        }
        const FilterEntry& entry = filterEntries_.value(c);
        if (!entry.text.isEmpty() && !entry.matches(model_->value(record, c)))
            return false;
    }
    return true;
}

void GridView::sortBy(int column, Qt::SortOrder order)
{
    // A missing model or an out-of-range column becomes -1, which also hides the sort indicator.
    sortColumn_ = model_ && column >= 0 && column < model_->columnCount() ? column : -1;
    sortOrder_ = order;
    header_->setSortIndicatorShown(sortColumn_ >= 0);
    header_->setSortIndicator(sortColumn_, order);
    applyFilter();
}

void GridView::setSortingEnabled(bool on)
{
    sortingEnabled_ = on;
    // While sorting is off, the captions do not take clicks.
    header_->setSectionsClickable(on);
}

void GridView::setColumnGrouping(bool on)
{
    columnGrouping_ = on;
}

void GridView::groupBy(int column)
{
    const int group = model_ && column >= 0 && column < model_->columnCount() ? column : -1;
    // Grouping again by the same column returns early, so the groups keep their open and closed
    // state. A different column clears that state, so every group opens.
    if (group == groupColumn_)
        return;
    groupColumn_ = group;
    collapsed_.clear();
    applyFilter();
}

QVector<GridView::Group> GridView::groups() const
{
    QVector<Group> out;
    if (!model_ || groupColumn_ < 0)
        return out;
    for (const GroupState& g : groups_)
        out.push_back({g.text, g.count, !collapsed_.contains(g.text)});
    return out;
}

QString GridView::groupRowText(int group) const
{
    if (!model_ || groupColumn_ < 0 || group < 0 || group >= groups_.size())
        return {};
    // The count takes a separate arg() because it is an int. Example: "Şehir : Ankara (3)".
    return QStringLiteral("%1 : %2 (%3)")
        .arg(model_->columns()[groupColumn_].caption, groups_[group].text)
        .arg(groups_[group].count);
}

void GridView::setGroupExpanded(int group, bool expanded)
{
    if (!model_ || group < 0 || group >= groups_.size())
        return;
    // Open and closed state is kept by text, so it survives re-arranging the rows; two groups with
    // the same text would share it.
    const GroupState& g = groups_[group];
    if (expanded)
        collapsed_.remove(g.text);
    else
        collapsed_.insert(g.text);
    const QModelIndex current = table_->currentIndex();
    // This is checked before applyFilter moves the rows. The group row's model row is
    // recordRowCount() + group; for example, with 10 records, group 2 is row 12.
    const bool currentInside =
        !expanded && current.isValid() && filtered_.mid(g.first, g.count).contains(current.row());
    applyFilter();
    if (currentInside)   // the closed group's row takes the focus of the row it hides
        table_->setCurrentIndex(model_->index(model_->recordRowCount() + group, current.column()));
}

int GridView::groupOfRow(int modelRow) const
{
    if (!model_ || !model_->isGroupRow(modelRow))
        return -1;
    const int group = modelRow - model_->recordRowCount();
    // Group rows in the model beyond groups_ count as no group.
    return group < groups_.size() ? group : -1;
}

void GridView::toggleGroupRow(int modelRow, int expand)
{
    const int group = groupOfRow(modelRow);
    if (group < 0)
        return;
    // A negative expand toggles the group (opens it when closed, closes it otherwise), 1 opens it,
    // and any other value closes it.
    setGroupExpanded(group, expand < 0 ? collapsed_.contains(groups_[group].text) : expand == 1);
}

void GridView::applyFilter()
{
    // A call made while rows are being arranged, such as from model signals raised by
    // setGroupRows, does nothing.
    if (!model_ || arranging_)
        return;
    ArrangingGuard guard(arranging_);
    const int records = model_->recordRowCount();
    QVector<int> passing;
    for (int r = 0; r < records; ++r) {
        if (passesFilters(r))
            passing << r;
    }
    const RowArrangement arranged = arrangeRows(*model_, passing, sortColumn_, sortOrder_, groupColumn_);
    filtered_ = arranged.records;
    groups_.clear();
    QStringList groupTexts;
    for (const RowGroup& g : arranged.groups)
        groups_.push_back({g.text, g.first, g.count});
    for (int g = 0; g < groups_.size(); ++g)
        groupTexts << groupRowText(g);
    // The group rows' texts go to the model, which places them after the records.
    model_->setGroupRows(groupTexts);

    // The view's order: each group row before its rows, then the rows the filters keep out (hidden).
    QVector<int> order;
    // `shown` covers every model row, records and group rows alike; `placed` covers records only.
    QVector<bool> shown(model_->rowCount(), false);
    QVector<bool> placed(records, false);
    for (const ShownRow& row : shownRows()) {
        const int modelRow = row.group >= 0 ? records + row.group : row.record;
        order << modelRow;
        shown[modelRow] = true;
        if (row.record >= 0)
            placed[row.record] = true;
    }
    // Records of closed groups follow the shown rows, hidden, in their arranged order.
    for (int r : filtered_) {
        if (!placed[r]) {   // a row of a closed group
            order << r;
            placed[r] = true;
        }
    }
    for (int r = 0; r < records; ++r) {
        if (!placed[r])
            order << r;
    }
    placeRows(order);
    for (int row = 0; row < shown.size(); ++row) {
        // Only rows whose hidden state changes are touched.
        if (table_->isRowHidden(row) == shown[row])
            table_->setRowHidden(row, !shown[row]);
    }
    updateParts();
}

void GridView::placeRows(const QVector<int>& order)
{
    QHeaderView* rows = table_->verticalHeader();
    // Each slot takes its section in turn, so after a step the slots up to it match `order`.
    // Example: for order {10, 3}, section 10 is moved to slot 0, then section 3 to slot 1.
    for (int visual = 0; visual < order.size() && visual < rows->count(); ++visual) {
        if (rows->logicalIndex(visual) != order[visual])
            rows->moveSection(rows->visualIndex(order[visual]), visual);
    }
}

QVariant GridView::footerValue(int column) const
{
    if (!model_ || column < 0 || column >= model_->columns().size())
        return {};
    const db::GridColumn& c = model_->columns()[column];
    if (c.summary == db::FooterSummary::None)
        return {};
    const db::DataSet* data = model_->dataSet();
    const db::Field* field = data ? data->findField(c.fieldName) : nullptr;
    qlonglong count = 0;
    double sum = 0;
    bool integral = field && field->type() == db::FieldType::Integer;
    // The loop goes over filtered_, so the rows of closed groups still count. Invalid and null
    // values are skipped by both the count and the sum.
    for (int row : filtered_) {
        const QVariant v = field ? data->valueAt(row, field->index()) : QVariant();
        if (!v.isValid() || v.isNull())
            continue;
        ++count;
        sum += v.toDouble();
    }
    if (c.summary == db::FooterSummary::Count)
        return count;
    if (count == 0)
        return {};
    // An integer field's sum is returned as qlonglong; all other fields' sums are returned as
    // double.
    return integral ? QVariant(qlonglong(sum)) : QVariant(sum);
}

QString GridView::footerText(int column) const
{
    const QVariant v = footerValue(column);
    if (!v.isValid() || v.isNull())
        return {};
    if (model_->columns()[column].summary == db::FooterSummary::Count)
        return QString::number(v.toLongLong());
    // A sum is formatted by the model's valueText for the column.
    return model_->valueText(column, v);
}

} // namespace platform::ui
