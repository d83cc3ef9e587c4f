// Editing: the edit buffer, field writes, calculated fields, post, cancel and delete.
#include "platform/db/dataset/DataSet.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/DataSetEvents.h"
#include "platform/db/dataset/FieldValue.h"

namespace db {

namespace {

bool editing(DataSetState s)
{
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

} // namespace

// The calc-fields state for one row, restored on every path (handlers may throw).
struct DataSet::CalcScope {
    // Saves the row and state found on entry, not Browse, so a calculation started inside another
    // restores the outer one.
    CalcScope(DataSet& ds, Row& row)
        : ds(ds), savedRow(ds.calcRow_), savedState(ds.state_)
    {
        ds.calcRow_ = &row;
        ds.state_ = DataSetState::CalcFields;
    }
    ~CalcScope()
    {
        ds.calcRow_ = savedRow;
        ds.state_ = savedState;
    }
    DataSet& ds;
    Row* savedRow;
    DataSetState savedState;
};

bool DataSet::hasCalcFields() const
{
    return !calcFields_.empty();
}

void DataSet::computeStoredCalcFields()
{
    // Both checks come before the writable walk, so an empty list is never walked.
    if (!hasCalcFields() || rows_.isEmpty())
        return;
    for (Row& row : rows_)
        computeCalcFields(row);
}

void DataSet::computeCalcFields(Row& row)
{
    if (!hasCalcFields())
        return;
    CalcScope scope(*this, row);
    // Every calculated and lookup slot is cleared first. So a lookup keyed on a calculated field
    // sees null, while one keyed on an earlier lookup sees that lookup's value.
    for (const Field* f : calcFields_)
        row[f->index()] = QVariant();
    for (Field* f : calcFields_) {
        if (f->kind() != FieldKind::Lookup)
            continue;
        const LookupSpec& spec = f->lookup();
        if (!spec.dataSet)
            continue;
        Field::LookupSlots& plan = f->lookupSlots_;
        // Key names are resolved to slots once per slots version. Example: "Id; Code" gives two
        // slots, with names trimmed and empty parts skipped. An unknown name throws.
        if (plan.ownVersion != slotsVersion_) {
            plan.keySlots.clear();
            for (const QString& raw : spec.keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString name = raw.trimmed();
                const int slot = slotOf(name);
                if (slot < 0)
                    throw usageError(QStringLiteral("Field '%1' not found").arg(name));
                plan.keySlots.push_back(slot);
            }
            plan.ownVersion = slotsVersion_;
        }
        QVarLengthArray<QVariant, 2> keys;
        for (const int slot : plan.keySlots)
            keys.push_back(row.value(slot));
        const QVariant found = spec.dataSet->lookupResolved(plan, spec, keys.constData(), keys.size());
        row[f->index()] = toFieldValue(found, f->type(), f->size(), f->name());
    }
    // onCalcFields runs after every lookup is filled, so its handler can read them.
    fire(onCalcFields, *this);
}

QVariant DataSet::oldFieldValue(const Field& field) const
{
    switch (state_) {
    case DataSetState::Insert:
    case DataSetState::Inactive:
        // A new row has no earlier value.
        return {};
    case DataSetState::Edit:
        // While editing, this is the stored row as it was before the edit.
        return rows_.value(current_).value(field.index());
    default: {
        const Row* row = activeRow();
        return row ? row->value(field.index()) : QVariant();
    }
    }
}

void DataSet::setFieldValue(Field& field, const QVariant& value)
{
    if (state_ == DataSetState::CalcFields) {
        // While calculating, only calculated and lookup fields may be set. They go into the row
        // being calculated, without validation or events.
        if (field.kind() == FieldKind::Data)
            throw usageError(QStringLiteral("Field '%1' cannot be modified while calculating").arg(field.name()));
        (*calcRow_)[field.index()] = toFieldValue(value, field.type(), field.size(), field.name());
        return;
    }
    if (!editing(state_))
        throw usageError(QStringLiteral("Dataset not in edit or insert mode (field '%1')").arg(field.name()));
    if (field.readOnly())
        throw usageError(QStringLiteral("Field '%1' cannot be modified").arg(field.name()));
    // The value is converted before validation, so onValidate sees the converted value through
    // validating_, and Reset clears it even when the handler throws.
    QVariant converted = toFieldValue(value, field.type(), field.size(), field.name());
    if (field.onValidate) {
        struct Reset {
            Field& f;
            ~Reset() { f.validating_.reset(); }
        } reset{field};
        field.validating_ = converted;
        // The handler is copied so it may replace the field's onValidate while it runs.
        const Field::Handler handler = field.onValidate;
        handler(field);
    }
    if (!editing(state_))
        return;   // the validation handler left the row
    // A throwing onValidate never reaches this point, so the buffer keeps its old value.
    editRow_[field.index()] = std::move(converted);
    if (field.kind() == FieldKind::Data) {
        // Only data fields mark the row modified and recalculate. Setting a calculated field does
        // neither.
        modified_ = true;
        computeCalcFields(editRow_);
    }
    if (field.onChange) {
        const Field::Handler handler = field.onChange;
        handler(field);
    }
    notify(DataChange::FieldChanged, &field);
}

void DataSet::checkRequired() const
{
    for (const auto& f : fields_) {
        if (f->kind() == FieldKind::Data && f->required() && !f->readOnly() && !filledByStorage(*f)) {
            const QVariant v = editRow_.value(f->index());
            // A value that is invalid or null fails. The check throws on the first such field, in
            // field order.
            if (!v.isValid() || v.isNull())
                throw usageError(QStringLiteral("Field '%1' must have a value").arg(f->name()));
        }
    }
}

void DataSet::edit()
{
    requireActive(*this);
    if (editing(state_))
        return;
    if (rows_.isEmpty()) {
        insert();
        return;
    }
    checkCanModify();
    fire(beforeEdit, *this);
    // beforeEdit may itself have started an edit or insert.
    if (editing(state_) || current_ < 0)
        return;
    // The buffer starts as a copy of the current row, unmodified.
    editRow_ = rows_[current_];
    state_ = DataSetState::Edit;
    modified_ = false;
    computeCalcFields(editRow_);
    notify(DataChange::StateChanged);
    fire(afterEdit, *this);
}

void DataSet::insert()
{
    beginInsert(-1);
}

void DataSet::append()
{
    beginInsert(-2);
}

// position -1: before the current row; -2: after the last row.
void DataSet::beginInsert(int position)
{
    requireActive(*this);
    // Any pending row is posted or cancelled before the new one begins.
    checkBrowseMode();
    checkCanModify();
    fire(beforeInsert, *this);
    fire(beforeScroll, *this);
    if (editing(state_))
        return;   // a handler started its own row
    // Example: current 3 inserts at 3, and the old row 3 shows as grid row 4. Append, or a dataset
    // without rows, uses the stored row count.
    insertAt_ = position == -2 || current_ < 0 ? int(rows_.size()) : current_;
    editRow_ = Row(fieldCount() + int(extraColumns_.size()));
    state_ = DataSetState::Insert;
    modified_ = false;
    try {
        fire(onNewRecord, *this);
    } catch (...) {
        // If onNewRecord throws, the dataset is left in Browse with no new row, and afterInsert
        // never fires.
        state_ = DataSetState::Browse;
        editRow_.clear();
        throw;
    }
    modified_ = false;   // values set for a new row do not count as changes
    eof_ = bof_ = false;
    notify(DataChange::RowsChanged);
    fire(afterInsert, *this);
    fire(afterScroll, *this);
}

void DataSet::post()
{
    if (!editing(state_))
        return;
    // Listeners are told first and may post or cancel this row, so the state is checked again.
    notify(DataChange::CheckBrowseMode);
    if (!editing(state_))
        return;   // a bound dataset's post posted this row first
    fire(beforePost, *this);
    if (!editing(state_))
        return;   // the handler posted or cancelled the row itself
    checkRequired();
    // The row written is the edit buffer's until it is stored (the buffer stays as it was when writing fails);
    // then it is moved into the stored rows, so that the stored row is the only holder of its values and
    // computing its calculated fields below copies none of them.
    Row row = editRow_;
    try {
        if (state_ == DataSetState::Insert) {
            insertStored(row);
            rows_.insert(insertAt_, std::move(row));
            ++rowsVersion_;
            // The posted new row becomes current at its insert position.
            current_ = insertAt_;
        } else {
            updateStored(rows_[current_], row);
            rows_[current_] = std::move(row);
            ++rowsVersion_;
        }
    } catch (const DbError& e) {
        // Only a DbError reaches onPostError. The buffer and state are unchanged, so the row can
        // be posted again.
        if (onPostError)
            onPostError(*this, e);
        throw;
    }
    state_ = DataSetState::Browse;
    editRow_.clear();
    modified_ = false;
    eof_ = bof_ = false;
    computeCalcFields(rows_[current_]);
    notify(DataChange::RowsChanged);
    fire(afterPost, *this);
}

void DataSet::cancel()
{
    if (!editing(state_))
        return;
    notify(DataChange::CheckBrowseMode);
    fire(beforeCancel, *this);
    if (!editing(state_))
        return;
    state_ = DataSetState::Browse;
    editRow_.clear();
    modified_ = false;
    // Cancelling an insert on a non-empty dataset keeps current_, the row that was current before
    // the insert.
    if (rows_.isEmpty()) {
        current_ = -1;
        eof_ = bof_ = true;
    }
    notify(DataChange::RowsChanged);
    fire(afterCancel, *this);
}

void DataSet::remove()
{
    requireActive(*this);
    if (state_ == DataSetState::Insert) {
        // A new row is cancelled, and no delete events fire.
        cancel();
        return;
    }
    if (rows_.isEmpty())
        throw usageError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkCanModify();
    notify(DataChange::CheckBrowseMode);
    fire(beforeDelete, *this);
    fire(beforeScroll, *this);
    // A before-handler may have left no current row.
    if (current_ < 0 || current_ >= rows_.size())
        return;
    try {
        deleteStored(rows_[current_]);
    } catch (const DbError& e) {
        // On failure the row stays stored. onDeleteError runs, then the error goes on.
        if (onDeleteError)
            onDeleteError(*this, e);
        throw;
    }
    rows_.removeAt(current_);
    ++rowsVersion_;
    // A pending edit is dropped without cancel events.
    state_ = DataSetState::Browse;
    editRow_.clear();
    modified_ = false;
    // The following row becomes current. Example: deleting the last of 3 rows makes row 1 current.
    if (current_ >= rows_.size())
        current_ = int(rows_.size()) - 1;
    eof_ = bof_ = rows_.isEmpty();
    notify(DataChange::RowsChanged);
    fire(afterDelete, *this);
    fire(afterScroll, *this);
}

void DataSet::checkBrowseMode()
{
    requireActive(*this);
    // Listeners are told before the state is checked, because they may post or cancel the row
    // themselves.
    notify(DataChange::CheckBrowseMode);
    if (!editing(state_))
        return;
    // A modified row is posted, which may throw. An unmodified one is cancelled.
    if (modified_)
        post();
    else
        cancel();
}

} // namespace db
