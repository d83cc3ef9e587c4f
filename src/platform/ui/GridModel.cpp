/*
 * Exposes a DataSet's rows as a Qt table model with a fixed column list, plus group-text rows
 * after the record rows. As a listener of the dataset, dataSetChanged resets or refreshes rows,
 * carries the dataset's current row into the attached view, and repaints the current row on edits;
 * the other way, viewRowChanged moves the dataset and setData writes its fields. shownRows_ holds
 * the record count the view was last told of, so rows at or above it are group rows or out of
 * range. syncing_, set through SyncGuard, stops a move made by one side from being handled again
 * as a change from the other.
 */
#include "platform/ui/GridModel.h"

#include "platform/db/dataset/FieldValue.h"

#include <QDebug>
#include <QItemSelectionModel>

namespace db {

namespace {

// Guards against the echo of a change this model makes itself (view -> dataset -> view).
struct SyncGuard {
    // The prior value is restored rather than cleared, so nested guards keep the flag set until
    // the outermost one ends.
    explicit SyncGuard(bool& flag) : flag(flag), was(flag) { flag = true; }
    ~SyncGuard() { flag = was; }
    bool& flag;
    bool was;
};

// Equal values: numbers and Booleans by their number, anything else by its text.
bool sameValue(const QVariant& a, const QVariant& b)
{
    bool aNumber = false;
    bool bNumber = false;
    // Numbers compare only when neither side is a QString: bool true and int 1 are equal, while
    // the string "1" against int 1 is compared as text. A Null is not treated apart here, so
    // callers test for it first.
    const bool numeric = a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    if (numeric && aNumber && bNumber)
        return x == y;
    return a.toString() == b.toString();
}

bool isEmpty(const QVariant& v)
{
    // An empty string counts as empty too, matching the empty text an editor hands back for a
    // Null.
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// What a cell editor writes back unchanged: the value it was given, or an empty text for a Null.
bool unchangedByEditor(const QVariant& before, const QVariant& written)
{
    if (isEmpty(before) || isEmpty(written))
        return isEmpty(before) && isEmpty(written);
    // Different types go through sameValue: a stored double 1.5 and the written text "1.5" match
    // by text.
    return before.typeId() == written.typeId() ? before == written : sameValue(before, written);
}

bool userCheckable(const GridColumn& column)
{
    // Without a valid uncheckedValue a check-box column is neither checkable nor given a
    // CheckStateRole; it is edited like other columns and shown through columnText's words.
    return column.editor == ColumnEditor::CheckBox && column.uncheckedValue.isValid();
}

} // namespace

QString columnText(const GridColumn& column, const QVariant& value, const QString& text)
{
    // An image combo gives the description of its first item whose value matches, else `text`; a
    // check box always gives one of two words, a Null counting as unchecked; a default column
    // returns `text` unchanged.
    switch (column.editor) {
    case ColumnEditor::ImageCombo:
        for (const ImageComboItem& item : column.imageItems) {
            if (value.isValid() && !value.isNull() && sameValue(item.value, value))
                return item.description;
        }
        return text;
    case ColumnEditor::CheckBox:
        return value.isValid() && !value.isNull() && sameValue(value, column.checkedValue) ? QStringLiteral("Evet")
                                                                                           : QStringLiteral("Hayır");
    case ColumnEditor::Default:
        break;
    }
    return text;
}

GridModel::GridModel(DataSet& dataSet, QVector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(&dataSet), columns_(std::move(columns))
{
    dataSet.addListener(this);
    // The row count is read at once, so an already open dataset shows its rows without waiting for
    // a change notice.
    shownRows_ = dataSet.isActive() ? dataSet.rowCount() : 0;
}

GridModel::~GridModel()
{
    // dataSet_ is null after a Destroyed notice, and the listener is then not removed.
    if (dataSet_)
        dataSet_->removeListener(this);
}

int GridModel::columnOf(const QString& fieldName) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        // Case-insensitive; when two columns share a field, the first one wins.
        if (columns_[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Field* GridModel::fieldOf(int column) const
{
    if (!dataSet_ || column < 0 || column >= columns_.size())
        return nullptr;
    // Looked up by name on each call; a column whose field the dataset lacks yields null and shows
    // empty cells.
    return dataSet_->findField(columns_[column].fieldName);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // Group rows come after all record rows.
    return parent.isValid() ? 0 : shownRows_ + int(groupRows_.size());
}

QVariant GridModel::value(int row, int column) const
{
    const Field* f = fieldOf(column);
    return f && row >= 0 && row < shownRows_ ? dataSet_->valueAt(row, f->index()) : QVariant();
}

QString GridModel::shownText(int row, int column) const
{
    const Field* f = fieldOf(column);
    if (!f || row < 0 || row >= shownRows_)
        return {};
    const QVariant v = dataSet_->valueAt(row, f->index());
    return columnText(columns_[column], v, valueText(column, v));
}

QString GridModel::valueText(int column, const QVariant& value) const
{
    const Field* f = fieldOf(column);
    return f ? fieldDisplayText(value, f->type(), f->displayFormat()) : QString();
}

Qt::Alignment GridModel::alignment(int column) const
{
    const Field* f = fieldOf(column);
    // Only numeric fields with the default editor are right-aligned; an image combo or check box
    // shows words and stays left.
    const bool number = f && (f->type() == FieldType::Integer || f->type() == FieldType::Float);
    const bool ownTexts = columns_.value(column).editor != ColumnEditor::Default;
    return (number && !ownTexts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void GridModel::setGroupRows(const QStringList& texts)
{
    // Only the tail that changes is inserted or removed, and an equal count with different texts
    // repaints all group rows: with 10 record rows, going from 2 texts to 3 inserts row 12 alone.
    const int had = int(groupRows_.size());
    const int now = int(texts.size());
    if (now > had) {
        beginInsertRows({}, shownRows_ + had, shownRows_ + now - 1);
        groupRows_ = texts;
        endInsertRows();
    } else if (now < had) {
        beginRemoveRows({}, shownRows_ + now, shownRows_ + had - 1);
        groupRows_ = texts;
        endRemoveRows();
    } else if (groupRows_ != texts) {
        groupRows_ = texts;
        emit dataChanged(index(shownRows_, 0), index(shownRows_ + now - 1, int(columns_.size()) - 1));
    }
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Group rows answer only GroupTextRole, so they are drawn from that text alone.
    if (isGroupRow(index.row()))
        return role == GroupTextRole ? QVariant(groupRows_[index.row() - shownRows_]) : QVariant();
    if (index.row() >= shownRows_)
        return {};
    const GridColumn& column = columns_[index.column()];
    if (role == Qt::BackgroundRole) {
        // A valid rowColor overrides the column's colour.
        const QColor back = rowColor ? rowColor(index.row()) : QColor();
        if (back.isValid())
            return back;
        return column.color.isValid() ? QVariant(column.color) : QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return int(alignment(index.column()));   // as an int, the form every Qt 6 delegate reads
    const bool checkable = userCheckable(column);
    const Field* f = fieldOf(index.column());
    if (role == EditMaskRole)
        return f ? f->editMask() : QString();
    // Other roles end here; CheckStateRole is answered only for user-checkable columns.
    if (role != Qt::DisplayRole && role != Qt::EditRole && !(checkable && role == Qt::CheckStateRole))
        return {};
    if (!f)
        return {};
    const QVariant v = dataSet_->valueAt(index.row(), f->index());
    if (role == Qt::CheckStateRole) {
        const bool checked = v.isValid() && !v.isNull() && sameValue(v, column.checkedValue);
        return checked ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole)
        return checkable ? QVariant() : columnText(column, v, valueText(index.column(), v));
    if (f->type() == FieldType::Bytes)
        return fieldText(v, f->type());
    return fieldEditValue(v, *f);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return columns_[section].caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Group rows are enabled but neither selectable nor editable.
    if (isGroupRow(index.row()))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags out = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const Field* f = fieldOf(index.column());
    const GridColumn& column = columns_[index.column()];
    // A checkable column gets the check flag instead of ItemIsEditable, so a click toggles it and
    // no editor opens.
    if (f && !column.readOnly && !f->readOnly() && f->kind() == FieldKind::Data)
        out |= userCheckable(column) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return out;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const GridColumn& column = columns_[index.column()];
    // Each role is accepted only when the flags allow it, so a check toggle cannot write into a
    // text cell or the reverse.
    const bool check = role == Qt::CheckStateRole && (flags(index) & Qt::ItemIsUserCheckable);
    if (!check && (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)))
        return false;
    Field* f = fieldOf(index.column());
    // A cell editor closed without a change writes back what it was given: nothing is written, in a stored
    // row or one being edited or inserted. Written, it would mark the row changed (a new row left empty is
    // then posted rather than dropped), and a number's edit text, rounded by its edit format, would cut the
    // stored decimals.
    if (!check && unchangedByEditor(data(index, Qt::EditRole), value))
        return true;
    try {
        // The dataset is moved to the edited row and put into edit before the field is set; a
        // refused move lands in the catch below.
        if (dataSet_->currentRow() != index.row())
            dataSet_->moveToRow(index.row());
        if (dataSet_->state() == DataSetState::Browse)
            dataSet_->edit();
        if (check)
            f->setValue(value.toInt() == Qt::Checked ? column.checkedValue : column.uncheckedValue);
        else if (value.typeId() == QMetaType::QString)
            f->setText(value.toString());   // typed: read in the program's notation, or refused
        else
            f->setValue(value);
        return true;
    } catch (...) {
        // The error is reported, not rethrown, and false tells the view the edit did not take.
        handleError(std::current_exception());
        return false;
    }
}

void GridModel::attach(QTableView* view)
{
    view_ = view;
    // Widths and visibility are applied after setModel, which rebuilds the view's sections; the
    // selection model exists only after setModel, so the connect must follow it.
    view->setModel(this);
    for (int c = 0; c < columns_.size(); ++c) {
        view->setColumnWidth(c, columns_[c].width);
        view->setColumnHidden(c, !columns_[c].visible);
    }
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &GridModel::viewRowChanged);
    // Puts the view on the dataset's current row at once.
    followDataSet();
}

void GridModel::viewRowChanged(const QModelIndex& current, const QModelIndex&)
{
    // Ignored while syncing_, so the view moving to follow the dataset does not move the dataset
    // again.
    if (syncing_ || !dataSet_ || !current.isValid() || !dataSet_->isActive() || current.row() >= shownRows_)
        return;   // a group row: the dataset stays on its row
    SyncGuard guard(syncing_);
    try {
        if (dataSet_->currentRow() != current.row())
            dataSet_->moveToRow(current.row());
    } catch (...) {
        handleError(std::current_exception());
    }
    followDataSet();   // a refused move (a failed post) puts the view back on the dataset's row
}

void GridModel::syncRows()
{
    const int rows = dataSet_ && dataSet_->isActive() ? dataSet_->rowCount() : 0;
    // A changed count resets the model, since rows may have shifted anywhere; an equal count
    // refreshes every cell instead. Group texts stay across a reset, behind the new shownRows_.
    if (rows != shownRows_) {
        beginResetModel();
        shownRows_ = rows;
        endResetModel();
    } else if (rows > 0) {
        emit dataChanged(index(0, 0), index(rows - 1, int(columns_.size()) - 1));
    }
}

void GridModel::followDataSet()
{
    // -1 when there is no dataset or it is closed; currentRowChanged is emitted either way.
    const int row = dataSet_ && dataSet_->isActive() ? dataSet_->currentRow() : -1;
    if (view_ && view_->selectionModel() && row >= 0 && row < shownRows_) {
        SyncGuard guard(syncing_);
        const QModelIndex current = view_->currentIndex();
        const int column = current.isValid() ? current.column() : 0;
        // A view already on the row is left alone, so its selection and any open editor stay.
        if (!current.isValid() || current.row() != row)
            view_->selectionModel()->setCurrentIndex(index(row, column), QItemSelectionModel::ClearAndSelect
                                                                              | QItemSelectionModel::Rows);
    }
    emit currentRowChanged(row);
}

void GridModel::showCurrentRowChange(const Field* changed)
{
    const int row = dataSet_->currentRow();
    if (row < 0 || row >= shownRows_)
        return;
    const int last = int(columns_.size()) - 1;
    // The cell whose editor is open keeps what is being typed in it: it is told of a change of its own field
    // only (a lookup that sets it), not of the row going into edit or of another field set. A view puts the
    // model's value into an open editor on every change that covers its cell.
    const QModelIndex current = view_ ? view_->currentIndex() : QModelIndex();
    // indexWidget returns the open editor of the current cell, if any.
    const QModelIndex edited = current.isValid() && view_->indexWidget(current) ? current : QModelIndex();
    // The whole row repaints when no editor is open on it or the change is to the edited cell's
    // own field; otherwise two ranges skip the edited column: an editor in column 2 of 5 gives
    // columns 0-1 and 3-4.
    if (!edited.isValid() || edited.row() != row || (changed && fieldOf(edited.column()) == changed)) {
        emit dataChanged(index(row, 0), index(row, last));
        return;
    }
    if (edited.column() > 0)
        emit dataChanged(index(row, 0), index(row, edited.column() - 1));
    if (edited.column() < last)
        emit dataChanged(index(row, edited.column() + 1), index(row, last));
}

void GridModel::dataSetChanged(DataSet&, DataChange change, const Field* field)
{
    switch (change) {
    case DataChange::Destroyed:
        // Cleared before the reset, so nothing reaches the gone dataset while views query the
        // model again.
        dataSet_ = nullptr;
        beginResetModel();
        shownRows_ = 0;
        groupRows_.clear();
        endResetModel();
        return;
    case DataChange::Opened:
    case DataChange::Closed:
    case DataChange::RowsChanged:
        // The row count comes first, so followDataSet checks the current row against the new
        // shownRows_.
        syncRows();
        followDataSet();
        return;
    case DataChange::Scrolled:
        followDataSet();
        return;
    case DataChange::StateChanged:
    case DataChange::FieldChanged:
        // A state change passes no field, so an open editor's cell is left out of the repaint.
        showCurrentRowChange(change == DataChange::FieldChanged ? field : nullptr);
        return;
    case DataChange::CheckBrowseMode:
        return;
    }
}

void GridModel::handleError(std::exception_ptr error)
{
    // With no errorHandler the error is only logged, its message read by rethrowing it.
    if (errorHandler) {
        errorHandler(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qWarning() << "Grid edit failed:" << e.what();
    } catch (...) {
        qWarning() << "Grid edit failed";
    }
}

} // namespace db
