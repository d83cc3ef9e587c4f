#pragma once
// The dataset model of the data-access layer: a cursor over rows with declared fields, states and events.
// The base class holds the rows, the buffer of the row being edited and every event; a subclass reads and
// writes the storage (a query, memory, a file).
//
// Events run in this order, on which the forms and data modules rely:
//   open:    beforeOpen, (read), afterOpen, afterScroll (when there are rows)
//   close:   beforeClose, afterClose (a pending edit or insert is dropped)
//   scroll:  (post or cancel the active row), beforeScroll, (move), afterScroll
//   edit:    beforeEdit, afterEdit (on an empty dataset edit starts an insert)
//   insert:  (post or cancel the active row), beforeInsert, beforeScroll, onNewRecord, afterInsert, afterScroll
//   post:    beforePost, (required-field check), (write), afterPost
//   cancel:  beforeCancel, afterCancel
//   delete:  beforeDelete, beforeScroll, (write), afterDelete, afterScroll (deleting a new row cancels it)
// Moving away from a row in edit or insert state posts it when it was modified, else cancels it. A
// before-event that throws aborts the operation and leaves the dataset as it was; callbacks may use the
// dataset again (edit and post from afterPost, for example).
#include "platform/db/dataset/ColumnMapping.h"
#include "platform/db/dataset/DataSetListener.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/FieldList.h"
#include "platform/db/dataset/NameIndex.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class DbError;
class SharedDeclaration;

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;   // a text starting with the key matches
};

class DataSet {
public:
    using Event = std::function<void(DataSet&)>;
    using ErrorEvent = std::function<void(DataSet&, const DbError&)>;

    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // Fields, declared while the dataset is closed. With none declared, opening makes one field per
    // column read (removed again on close).
    Field& addField(const QString& name, FieldType type, int size = 0);
    Field& addCalculatedField(const QString& name, FieldType type, int size = 0);
    Field& addLookupField(const QString& name, FieldType type, int size, const LookupSpec& spec);
    // Declares after the fields already declared the declared fields of `definition` (a dataset that is
    // never opened, declared once and shared): names, types, sizes, kinds and every setting of each, a
    // lookup's dataset included (shared with the definition until set otherwise on either side). Its events and
    // the fields' handlers are not taken.
    void addFieldsOf(const DataSet& definition);
    int fieldCount() const { return int(fields_.size()); }
    Field& field(int index) const { return *fields_.at(size_t(index)); }
    Field& field(const QString& name) const;   // throws a DbError (Usage) when absent
    Field* findField(const QString& name) const;
    // The same for a name written in the program ("Tur"), found without making a QString of it.
    Field& field(QLatin1String name) const;
    Field* findField(QLatin1String name) const;
    Field& operator[](const QString& name) const { return field(name); }

    void open();
    void close();
    bool isActive() const { return state_ != DataSetState::Inactive; }
    // Posts a pending edit, re-reads the rows and stays on the same row where possible.
    void refresh();
    DataSetState state() const { return state_; }
    // The current row is being edited or inserted (not yet posted or cancelled).
    bool isEditing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }
    bool isModified() const { return modified_; }

    void first();
    void last();
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    int moveBy(int distance);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const { return rows_.isEmpty() && state_ != DataSetState::Insert; }
    int recordCount() const { return int(rows_.size()); }   // stored rows; a new row counts once posted
    int recNo() const { return currentRow() + 1; }          // 1-based; 0 when there is no row
    void setRecNo(int recNo) { moveToRow(recNo - 1); }

    // Finds the first row whose key fields (';'-separated) match and makes it current.
    bool locate(const QString& keyFields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& keyField, const QVariant& value, LocateOptions options = {})
    {
        return locate(keyField, QVariantList{value}, options);
    }
    // The result field of the first row whose key fields equal the values, without moving; null when
    // there is no such row or the dataset is closed.
    QVariant lookup(const QString& keyFields, const QVariantList& values, const QString& resultField) const;

    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void remove();           // deletes the current row
    void checkBrowseMode();  // posts a modified row, cancels an unmodified one

    // Values of the active row by name: declared fields first, then columns read without a field.
    bool hasValue(const QString& name) const;
    QVariant value(const QString& name) const;
    // The value of a field or column by name, or no value when there is none of that name.
    std::optional<QVariant> valueIfAny(const QString& name) const;

    // Rows as a grid shows them: the stored rows plus the row being inserted, at its place.
    int rowCount() const { return int(rows_.size()) + (state_ == DataSetState::Insert ? 1 : 0); }
    int currentRow() const;   // 0-based; -1 when there is no row
    QVariant valueAt(int row, int fieldIndex) const;
    void moveToRow(int row);

    void addListener(DataSetListener* listener);
    void removeListener(DataSetListener* listener);

    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeScroll, afterScroll;
    Event beforeEdit, afterEdit, beforeInsert, afterInsert, onNewRecord;
    Event beforePost, afterPost, beforeCancel, afterCancel, beforeDelete, afterDelete;
    Event onCalcFields;
    // Run when writing a row fails, before the error goes on to the caller; a handler may throw instead.
    ErrorEvent onPostError, onDeleteError;

protected:
    using Row = QVector<QVariant>;

    // Reads the rows through loadResult or replaceStoredRows; refresh calls it again while open.
    virtual void openStorage() = 0;
    virtual void closeStorage() {}
    // Writes a new row; may fill values (an identity) into `row`.
    virtual void insertStored(Row& row) = 0;
    virtual void updateStored(const Row& oldRow, Row& row) = 0;
    virtual void deleteStored(const Row& row) = 0;
    // Throws when rows cannot be changed (a read-only dataset).
    virtual void checkCanModify() const {}
    // A field that the storage fills itself on insert (an identity) and the required check passes over.
    virtual bool filledByStorage(const Field&) const { return false; }

    // Loading: declared fields take the values of their column, other columns are kept with the row under
    // their own name; with no declared field every column becomes one, typed by the columns' declared types
    // ("" where unknown). The rows given become the stored rows.
    void loadResult(const QStringList& columns, QVector<Row> rows, const QStringList& declaredTypes = {});

    // Layout of a row: one slot per field, then one per column without a field.
    int slotOf(const QString& name) const;   // -1 when absent
    QVariant rowValue(const Row& row, const QString& name) const;
    void setRowValue(Row& row, const QString& name, const QVariant& value) const;
    const QStringList& extraColumns() const { return extraColumns_; }
    // Changes with every change of the fields (declared, made from columns, dropped): a field's slot found
    // at one value stays that field's while it is unchanged.
    int fieldsVersion() const { return fieldsVersion_; }
    // What this dataset shares with the others declared from the same shared declaration while its data fields
    // are exactly that declaration's (SharedDeclaration.h); null otherwise.
    SharedDeclaration* sharedDeclaration() const { return declaredFrom_.get(); }
    const QVector<Row>& storedRows() const { return rows_; }
    void replaceStoredRows(QVector<Row> rows);   // while open: new contents, first row current
    void notify(DataChange change, const Field* field = nullptr);

private:
    friend class Field;
    friend class MasterLink;   // binds a detail's parameters from the master's fields by their places
    struct CalcScope;

    Field& makeField(const QString& name, FieldType type, int size, FieldKind kind);
    const Row* activeRow() const;
    Row* writableRow(const Field& field);
    void setFieldValue(Field& field, const QVariant& value);
    QVariant oldFieldValue(const Field& field) const;
    void computeCalcFields(Row& row);
    // Of every stored row. (Here and wherever rows are walked as writable, an empty list is passed over: a
    // writable walk of an empty list allocates one, and most detail readings are empty.)
    void computeStoredCalcFields();
    bool hasCalcFields() const;
    void checkRequired() const;
    void beginInsert(int position);
    void indexFields();   // the name index made anew from the fields
    void dropAutoFields();
    void reload();

    using KeyColumns = Field::KeyColumns;
    // The slots and types of key fields by name; throws a DbError (Usage) naming a field that is not there.
    KeyColumns keyColumns(const QStringList& names) const;
    // The first stored row whose key columns match `values` (one per key), or -1.
    int matchingRow(const KeyColumns& keys, const QVariant* values, LocateOptions options) const;
    // The same for a lookup, through the index of a single text key where it can.
    int lookupRow(const KeyColumns& keys, const QVariant* values) const;
    // A lookup field's value in this (the lookup) dataset for the `count` key values, through the slots
    // resolved in `plan`, resolving them anew when this dataset's slots changed since.
    QVariant lookupResolved(Field::LookupSlots& plan, const LookupSpec& spec, const QVariant* values,
                            qsizetype count) const;
    // Called whenever a name may come to another slot or to none (fields declared, made or dropped, other
    // columns read without a field): what was resolved from names in the last version no longer holds.
    void slotsChanged();
    // Called whenever the fields change (declared, made from columns, dropped): both versions move on.
    void fieldsChanged();
    // The shared part of this dataset's declaration as it stands, for a dataset declared from it.
    std::shared_ptr<SharedDeclaration> declarationToShare() const;

    void indexExtraColumns();
    // The first stored row whose text field at `slot` holds `key` exactly, through an index of that field's
    // values kept until the stored rows change; -2 when the field holds a value other than a text.
    int indexedRow(int slot, const QString& key) const;
    // The mapping of a reading of `columns` on the fields as they are (extraColumns_ made for it); throws a
    // DbError (Usage) naming a data field that no column fills.
    ColumnMapping mappingOf(const QStringList& columns);
    // With no field declared: one field per column read.
    void makeFieldsOf(const QStringList& columns, const QVector<Row>& rows, const QStringList& declaredTypes);
    // The rows of a reading, each column into its slot (mapping_).
    void loadRows(QVector<Row> rows);
    // The swaps that take each cell of a row read (`columnSlots.size()` cells, made `width` wide) to its slot.
    static QVector<std::pair<int, int>> cellMovesOf(const QVector<int>& columnSlots, int width);

    FieldList fields_;
    int declaredFieldCount_ = 0;   // fields beyond this were made from columns at open
    QStringList extraColumns_;
    // Field names to their slots, kept as fields are declared, made from columns and dropped; the names of
    // the columns read without a field, made at every open.
    NameIndex fieldIndex_;
    NameIndex extraColumnIndex_;
    // What extraColumnIndex_ was made from: the extra columns, on the fields of that version.
    QStringList indexedExtraColumns_;
    int indexedFieldsVersion_ = -1;
    quint64 slotsVersion_;   // see slotsChanged
    // Counts every change of the fields (declared, made from columns, dropped): the column mapping of a
    // reading holds for the next one only while it is unchanged.
    int fieldsVersion_ = 0;
    // The declared calculated and lookup fields, in their order: computing a row's calculated fields passes over
    // no data field. Such fields are never dropped, so the pointers hold as long as the dataset.
    std::vector<Field*> calcFields_;
    quint64 rowsVersion_ = 0;      // counts every change of the stored rows
    struct LookupIndex {
        int slot = -1;
        quint64 rowsVersion = 0;
        bool textsOnly = false;
        QHash<QString, int> firstRow;
    };
    mutable LookupIndex lookupIndex_;
    ColumnMapping mapping_;
    int mappingFieldsVersion_ = -1;   // the fields' version mapping_ was made on
    // The declaration's shared part, for the datasets declared from this one (made when first asked for, new with
    // every change of the fields), and the one this dataset was declared from.
    mutable std::shared_ptr<SharedDeclaration> ownDeclaration_;
    std::shared_ptr<SharedDeclaration> declaredFrom_;
    QVector<Row> rows_;
    Row editRow_;
    Row* calcRow_ = nullptr;
    int current_ = -1;
    int insertAt_ = 0;
    DataSetState state_ = DataSetState::Inactive;
    DataSetState stateBeforeCalc_ = DataSetState::Inactive;
    bool eof_ = true;
    bool bof_ = true;
    bool modified_ = false;
    std::vector<DataSetListener*> listeners_;
};

} // namespace db
