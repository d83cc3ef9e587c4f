// Fields, opening and closing, moving, and what bound objects are told. Reading rows is in DataSetReading.cpp,
// editing in DataSetEditing.cpp, locate and lookup in DataSetSearch.cpp.
#include "platform/db/dataset/DataSet.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/DataSetEvents.h"
#include "platform/db/dataset/FieldValue.h"
#include "platform/db/dataset/SharedDeclaration.h"

#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace db {

namespace {

// Slots versions for every dataset from one count, so that no version is given twice.
std::atomic<quint64> lastSlotsVersion{0};

} // namespace

// Each dataset starts from its own value of the shared counter, so a slots version recorded
// against one dataset never equals another dataset's.
DataSet::DataSet() : slotsVersion_(++lastSlotsVersion) {}

void DataSet::slotsChanged()
{
    // Takes a new value from the shared counter rather than adding one to its own, so the value
    // stays unique across all datasets. Any lookup plan whose recorded version differs from this
    // one resolves its slots again.
    slotsVersion_ = ++lastSlotsVersion;
}

void DataSet::fieldsChanged()
{
    ++fieldsVersion_;
    slotsChanged();
    // The next call of declarationToShare then makes a new declaration.
    ownDeclaration_.reset();   // the datasets declared from the fields as they were keep the old one
}

std::shared_ptr<SharedDeclaration> DataSet::declarationToShare() const
{
    // Definitions are declared once and then only read, possibly by data modules on several threads.
    static std::mutex mutex;
    // The mutex is a function-level static, so one lock covers every dataset. The declaration is
    // made on the first call and the same pointer is returned until fieldsChanged drops it.
    const std::lock_guard<std::mutex> lock(mutex);
    if (!ownDeclaration_)
        ownDeclaration_ = std::make_shared<SharedDeclaration>();
    return ownDeclaration_;
}

DataSet::~DataSet()
{
    notify(DataChange::Destroyed);
}

Field& DataSet::makeField(const QString& name, FieldType type, int size, FieldKind kind)
{
    // The name is added to the index before anything else, so a duplicate is rejected while
    // nothing has changed yet.
    if (isActive())
        throw usageError(QStringLiteral("Fields cannot be declared on an open dataset ('%1')").arg(name));
    if (!fieldIndex_.add(name, int(fields_.size())))
        throw usageError(QStringLiteral("Duplicate field name '%1'").arg(name));
    const int index = int(fields_.size());
    if (kind != FieldKind::Data)
        calcFields_.reserve(calcFields_.size() + 1);   // room first: nothing after the field is made can fail
    fields_.append(1, [&](size_t, void* place) { new (place) Field(*this, index, name, type, size, kind); });
    // Only a closed dataset gets here, and closing drops the fields made from columns. So every
    // field present counts as declared.
    declaredFieldCount_ = int(fields_.size());
    if (kind != FieldKind::Data)
        calcFields_.push_back(fields_.back());
    else
        declaredFrom_.reset();   // data fields beyond a shared declaration's
    fieldsChanged();
    return *fields_.back();
}

Field& DataSet::addField(const QString& name, FieldType type, int size)
{
    return makeField(name, type, size, FieldKind::Data);
}

Field& DataSet::addCalculatedField(const QString& name, FieldType type, int size)
{
    return makeField(name, type, size, FieldKind::Calculated);
}

Field& DataSet::addLookupField(const QString& name, FieldType type, int size, const LookupSpec& spec)
{
    Field& f = makeField(name, type, size, FieldKind::Lookup);
    f.setLookup(spec);
    return f;
}

void DataSet::addFieldsOf(const DataSet& definition)
{
    if (isActive())
        throw usageError(QStringLiteral("Fields cannot be declared on an open dataset"));
    // Only the definition's declared fields are copied. Fields it made from columns are not.
    // Example: 2 fields here and 3 declared there give start 2, and the new names take slots 2, 3
    // and 4.
    const size_t count = size_t(definition.declaredFieldCount_);
    const int start = int(fields_.size());
    // A dataset without fields takes the definition's name index as it is, names already hashed.
    if (start == 0) {
        // The index is copied as a whole. This holds because the slots start at 0, the same as in
        // the definition.
        fieldIndex_ = definition.fieldIndex_;
    } else {
        for (size_t i = 0; i < count; ++i) {
            const QString& name = definition.fields_[i]->name();
            if (!fieldIndex_.add(name, start + int(i))) {
                // The index is rebuilt from fields_, which does not hold the new fields yet. This
                // removes the names added before the duplicate.
                indexFields();   // without the names just added
                throw usageError(QStringLiteral("Duplicate field name '%1'").arg(name));
            }
        }
    }
    // Made in one allocation; the fields share the definition's settings until one of them is set otherwise.
    try {
        calcFields_.reserve(calcFields_.size() + definition.calcFields_.size());
        fields_.append(count, [&](size_t i, void* place) {
            const Field& from = *definition.fields_[i];
            Field* f = new (place) Field(*this, start + int(i), from.name(), from.type(), from.size(), from.kind());
            // Sharing the settings object is what carries every setting over, the lookup's dataset
            // included.
            f->settings_ = from.settings_;
        });
    } catch (...) {
        indexFields();
        throw;
    }
    // Calculated and lookup fields are added to calcFields_ only after all fields exist. The
    // reserve above leaves room for them, so these push_backs do not allocate.
    for (size_t i = 0; i < count; ++i)
        if (fields_[size_t(start) + i]->kind() != FieldKind::Data)
            calcFields_.push_back(fields_[size_t(start) + i]);
    // A declaration is shared only when the fields here are exactly the definition's, that is,
    // when none came before.
    if (start == 0 && count > 0)
        declaredFrom_ = definition.declarationToShare();
    else
        declaredFrom_.reset();
    declaredFieldCount_ = int(fields_.size());
    fieldsChanged();
}

Field* DataSet::findField(const QString& name) const
{
    const int index = fieldIndex_.find(name);
    // Returns null for an unknown name. The field overloads throw instead.
    return index < 0 ? nullptr : fields_[size_t(index)];
}

Field* DataSet::findField(QLatin1String name) const
{
    const int index = fieldIndex_.find(name);
    return index < 0 ? nullptr : fields_[size_t(index)];
}

Field& DataSet::field(QLatin1String name) const
{
    Field* f = findField(name);
    if (!f)
        throw usageError(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

void DataSet::indexExtraColumns()
{
    // Mostly the columns of the last reading again: the index made for them holds while the fields are the same.
    if (indexedFieldsVersion_ == fieldsVersion_ && indexedExtraColumns_ == extraColumns_)
        return;
    indexedExtraColumns_ = extraColumns_;
    indexedFieldsVersion_ = fieldsVersion_;
    extraColumnIndex_.clear();
    for (int i = 0; i < extraColumns_.size(); ++i)
        extraColumnIndex_.add(extraColumns_[i], fieldCount() + i);
    // Names of extra columns may now resolve to other slots, so resolved plans must be redone.
    slotsChanged();
}

Field& DataSet::field(const QString& name) const
{
    Field* f = findField(name);
    if (!f)
        throw usageError(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

void DataSet::indexFields()
{
    fieldIndex_.clear();
    // Each name goes back to the field's own index, which matches its position in fields_.
    for (const Field* f : fields_)
        fieldIndex_.add(f->name(), f->index());
    slotsChanged();
}

void DataSet::dropAutoFields()
{
    if (fields_.size() > size_t(declaredFieldCount_)) {
        // Removes the fields that open made from columns, beyond the declared count.
        fields_.truncate(size_t(declaredFieldCount_));
        indexFields();
        fieldsChanged();
    }
    // Called after the extra columns are cleared, this leaves the extra index empty.
    indexExtraColumns();
}

int DataSet::slotOf(const QString& name) const
{
    const int field = fieldIndex_.find(name);
    // A field name wins over an extra column of the same name. The result is negative when neither
    // has the name.
    return field >= 0 ? field : extraColumnIndex_.find(name);
}

QVariant DataSet::rowValue(const Row& row, const QString& name) const
{
    const int slot = slotOf(name);
    if (slot < 0)
        throw usageError(QStringLiteral("Field '%1' not found").arg(name));
    return row.value(slot);
}

void DataSet::setRowValue(Row& row, const QString& name, const QVariant& value) const
{
    const int slot = slotOf(name);
    if (slot < 0)
        throw usageError(QStringLiteral("Field '%1' not found").arg(name));
    // Field slots are converted to the field's type and size. Extra columns keep the value exactly
    // as given.
    if (slot < fieldCount()) {
        const Field& f = field(slot);
        row[slot] = toFieldValue(value, f.type(), f.size(), f.name());
    } else {
        row[slot] = value;
    }
}

void DataSet::replaceStoredRows(QVector<Row> rows)
{
    rows_ = std::move(rows);
    ++rowsVersion_;
    // Each row is padded with nulls or cut to the full width: fields plus extra columns.
    if (!rows_.isEmpty()) {
        for (Row& r : rows_)
            r.resize(fieldCount() + int(extraColumns_.size()));
    }
    if (isActive()) {
        // A pending edit or insert is dropped here without post or cancel events.
        state_ = DataSetState::Browse;
        editRow_.clear();
        modified_ = false;
        computeStoredCalcFields();
        current_ = rows_.isEmpty() ? -1 : 0;
        bof_ = true;
        eof_ = rows_.isEmpty();
        notify(DataChange::RowsChanged);
    }
}

void DataSet::open()
{
    if (isActive())
        return;
    // A throwing beforeOpen leaves the dataset closed with nothing changed.
    fire(beforeOpen, *this);
    try {
        openStorage();
        // The state is set to Browse before calculating, because CalcScope restores the state it
        // found.
        state_ = DataSetState::Browse;
        computeStoredCalcFields();
    } catch (...) {
        state_ = DataSetState::Inactive;
        rows_.clear();
        ++rowsVersion_;
        extraColumns_.clear();
        // On failure, fields made from columns are removed again, and afterOpen never fires.
        dropAutoFields();
        throw;
    }
    current_ = rows_.isEmpty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.isEmpty();
    modified_ = false;
    notify(DataChange::Opened);
    fire(afterOpen, *this);
    if (!rows_.isEmpty())
        fire(afterScroll, *this);
}

void DataSet::close()
{
    if (!isActive())
        return;
    fire(beforeClose, *this);
    // The state is set to Inactive before the storage is closed. A pending edit is dropped without
    // post or cancel events.
    state_ = DataSetState::Inactive;
    closeStorage();
    rows_.clear();
    ++rowsVersion_;
    editRow_.clear();
    extraColumns_.clear();
    dropAutoFields();
    current_ = -1;
    eof_ = bof_ = true;
    modified_ = false;
    notify(DataChange::Closed);
    fire(afterClose, *this);
}

void DataSet::reload()
{
    try {
        openStorage();
        computeStoredCalcFields();
    } catch (...) {
        // A failed re-read leaves the dataset open with no rows, and listeners are told before the
        // error goes on.
        rows_.clear();
        ++rowsVersion_;
        current_ = -1;
        eof_ = bof_ = true;
        notify(DataChange::RowsChanged);
        throw;
    }
}

void DataSet::refresh()
{
    requireActive(*this);
    // Posts or cancels the pending row before re-reading.
    checkBrowseMode();
    const int keep = current_;
    reload();
    // Example: on row 7 with 5 rows read back, row 4 becomes current.
    current_ = rows_.isEmpty() ? -1 : std::clamp(keep, 0, int(rows_.size()) - 1);
    eof_ = bof_ = rows_.isEmpty();
    notify(DataChange::RowsChanged);
}

void DataSet::first()
{
    requireActive(*this);
    checkBrowseMode();
    fire(beforeScroll, *this);
    current_ = rows_.isEmpty() ? -1 : 0;
    // bof is true even when there are rows. On an empty dataset eof is true as well.
    bof_ = true;
    eof_ = rows_.isEmpty();
    notify(DataChange::Scrolled);
    fire(afterScroll, *this);
}

void DataSet::last()
{
    requireActive(*this);
    checkBrowseMode();
    fire(beforeScroll, *this);
    // On an empty dataset this gives -1.
    current_ = int(rows_.size()) - 1;
    eof_ = true;
    bof_ = rows_.isEmpty();
    notify(DataChange::Scrolled);
    fire(afterScroll, *this);
}

int DataSet::moveBy(int distance)
{
    requireActive(*this);
    checkBrowseMode();
    fire(beforeScroll, *this);
    // Moving past an end that is already reached returns 0. beforeScroll has fired, but
    // afterScroll does not.
    if (!((distance > 0 && !eof_) || (distance < 0 && !bof_)))
        return 0;
    int moved = 0;
    if (rows_.isEmpty()) {
        eof_ = bof_ = true;
    } else {
        int target = current_ + distance;
        eof_ = bof_ = false;
        // Example: 5 rows, current 3, moveBy(4) gives target 7. It is clamped to 4, eof is set,
        // and 1 is returned.
        if (target >= rows_.size()) {
            target = int(rows_.size()) - 1;
            eof_ = true;
        }
        if (target < 0) {
            target = 0;
            bof_ = true;
        }
        moved = target - current_;
        current_ = target;
    }
    // Listeners hear of a move only when the row changed. afterScroll fires regardless.
    if (moved != 0)
        notify(DataChange::Scrolled);
    fire(afterScroll, *this);
    return moved;
}

int DataSet::currentRow() const
{
    // While inserting, this is the new row's place among the grid rows.
    return state_ == DataSetState::Insert ? insertAt_ : current_;
}

// `row` is a grid index, which counts the row being inserted.
void DataSet::moveToRow(int row)
{
    requireActive(*this);
    if (state_ == DataSetState::Insert) {
        const bool keepsRow = modified_;
        const int at = insertAt_;
        // A modified new row is posted at insertAt_ and keeps its grid index. An unmodified one is
        // cancelled, and the rows after it move down by one. Example: inserting at 2 with target 5
        // gives 4.
        checkBrowseMode();
        if (!keepsRow && row > at)
            --row;   // the cancelled new row no longer sits before the target
    } else {
        checkBrowseMode();
    }
    // Without rows there is nowhere to move.
    if (current_ < 0 || row == current_)
        return;
    moveBy(row - current_);
}

QVariant DataSet::valueAt(int row, int fieldIndex) const
{
    if (state_ == DataSetState::Insert) {
        if (row == insertAt_)
            return editRow_.value(fieldIndex);
        // Grid rows after the new one are one past their stored row.
        if (row > insertAt_)
            --row;
    } else if (state_ == DataSetState::Edit && row == current_) {
        return editRow_.value(fieldIndex);
    }
    if (row < 0 || row >= rows_.size())
        return {};
    return rows_[row].value(fieldIndex);
}

bool DataSet::hasValue(const QString& name) const
{
    return slotOf(name) >= 0;
}

QVariant DataSet::value(const QString& name) const
{
    const int slot = slotOf(name);
    if (slot < 0)
        throw usageError(QStringLiteral("Field '%1' not found").arg(name));
    const Row* row = activeRow();
    // A known name with no active row gives a null value.
    return row ? row->value(slot) : QVariant();
}

std::optional<QVariant> DataSet::valueIfAny(const QString& name) const
{
    const int slot = slotOf(name);
    // Unlike value, an unknown name gives no value at all rather than throwing.
    if (slot < 0)
        return std::nullopt;
    const Row* row = activeRow();
    return row ? row->value(slot) : QVariant();
}

const DataSet::Row* DataSet::activeRow() const
{
    switch (state_) {
    // Inside onCalcFields, the values read come from the row being calculated.
    case DataSetState::CalcFields: return calcRow_;
    case DataSetState::Edit:
    case DataSetState::Insert: return &editRow_;
    case DataSetState::Browse: return current_ >= 0 ? &rows_[current_] : nullptr;
    case DataSetState::Inactive: return nullptr;
    }
    return nullptr;
}

void DataSet::addListener(DataSetListener* listener)
{
    // A listener added twice is held once.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void DataSet::removeListener(DataSetListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void DataSet::notify(DataChange change, const Field* field)
{
    if (listeners_.empty())
        return;
    // One listener is told directly, without copying the list.
    if (listeners_.size() == 1) {
        listeners_.front()->dataSetChanged(*this, change, field);
        return;
    }
    // A listener may remove itself or others while it is told: the listeners of now are told, each while it
    // is still listening.
    const QVarLengthArray<DataSetListener*, 8> listening(listeners_.begin(), listeners_.end());
    for (DataSetListener* l : listening) {
        // A listener removed by an earlier one in this round is no longer told.
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end())
            l->dataSetChanged(*this, change, field);
    }
}

} // namespace db
