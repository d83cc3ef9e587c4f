#pragma once
// A declared field of a dataset: its name, type and size, and typed access to its value in the dataset's
// active row (the row being edited or inserted, the row whose calculated fields are being computed, or
// the current row).
#include <QByteArray>
#include <QDateTime>
#include <QSharedData>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>
#include <functional>
#include <optional>

namespace db {

class DataSet;

enum class FieldType {
    String,     // text cut to the field's size
    Integer,
    Float,
    DateTime,
    Boolean,
    Bytes,      // raw bytes (a text line as read from a file), cut to the field's size in bytes
};

enum class FieldKind {
    Data,        // read from and written to the storage
    Calculated,  // filled by the dataset's on-calc-fields handler
    Lookup,      // looked up in another dataset by key fields
};

// Where a lookup field takes its value: the row of `dataSet` whose `lookupKeyFields` equal this dataset's
// `keyFields` (both lists separated by ';'), its `resultField`.
struct LookupSpec {
    QString keyFields;
    DataSet* dataSet = nullptr;
    QString lookupKeyFields;
    QString resultField;
};

// The settings of a field that do not change its values: held by fields through a shared pointer, so that
// the fields made from one declaration share them until one of them is set otherwise (copy on write).
struct FieldSettings : QSharedData {
    bool required = false;
    bool readOnly = false;
    QString displayLabel;
    QString displayFormat;
    QString editFormat;
    QString editMask;
    LookupSpec lookup;
};

class Field {
public:
    using Handler = std::function<void(Field&)>;

    Field(DataSet& owner, int index, QString name, FieldType type, int size, FieldKind kind);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const QString& name() const { return name_; }
    FieldType type() const { return type_; }
    int size() const { return size_; }
    FieldKind kind() const { return kind_; }
    int index() const { return index_; }
    DataSet& dataSet() const { return owner_; }

    bool required() const { return settings().required; }
    Field& setRequired(bool on) { writableSettings().required = on; return *this; }
    bool readOnly() const { return settings().readOnly; }
    Field& setReadOnly(bool on) { writableSettings().readOnly = on; return *this; }
    // The title of the field's column in a grid: the label given, or the field's name without one ("|"
    // separates two title lines).
    QString displayLabel() const { return settings().displayLabel.isEmpty() ? name_ : settings().displayLabel; }
    Field& setDisplayLabel(const QString& label) { writableSettings().displayLabel = label; return *this; }
    // How grids show the value (text/DisplayFormat.h: a number or a date format; "" the general text) and
    // how a grid cell being edited shows it (numbers only; "" the general text).
    const QString& displayFormat() const { return settings().displayFormat; }
    Field& setDisplayFormat(const QString& format) { writableSettings().displayFormat = format; return *this; }
    const QString& editFormat() const { return settings().editFormat; }
    Field& setEditFormat(const QString& format) { writableSettings().editFormat = format; return *this; }
    // The input mask an edit of the field types through, as Qt's line edits take it ("99/99/9999": each 9 a
    // digit, blanks shown as blanks); "" none.
    const QString& editMask() const { return settings().editMask; }
    Field& setEditMask(const QString& mask) { writableSettings().editMask = mask; return *this; }
    const LookupSpec& lookup() const { return settings().lookup; }
    void setLookup(const LookupSpec& spec)
    {
        writableSettings().lookup = spec;
        lookupSlots_ = {};
    }

    // The value in the active row; a closed or empty dataset reads null.
    QVariant value() const;
    // The value as stored before the current edit (null for a row being inserted).
    QVariant oldValue() const;
    bool isNull() const;

    QString asString() const;      // "" for null; dates "dd/mm/yyyy" (with " hh:mm:ss" when not midnight)
    int asInteger() const;
    double asFloat() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;
    QByteArray asBytes() const;    // raw bytes of a Bytes field; other types their text in code page 1254

    // Setting a value converts it to the field's type (strings are cut to the size; "" gives null for
    // non-text fields) and needs the dataset in edit or insert state. on-validate runs first and may throw
    // to refuse the value; then the value is stored, calculated fields are recomputed and on-change runs.
    void setValue(const QVariant& value);
    void setAsString(const QString& text);
    // What a user typed into an edit of the field: the on-set-text handler decides when there is one;
    // otherwise the text is read in the program's notation (text/TypedText.h: numbers "1.234,5", dates day
    // first with the two-digit-year window; "" is null for non-text types) and a text in any other notation is
    // refused, with a message naming the field.
    void setText(const QString& text);
    void setAsInteger(int value) { setValue(value); }
    void setAsFloat(double value) { setValue(value); }
    void setAsDateTime(const QDateTime& value) { setValue(value); }
    void setAsBoolean(bool value) { setValue(value); }
    void clear() { setValue(QVariant()); }

    Handler onValidate;   // the new value is readable through value() while it runs
    Handler onChange;
    std::function<void(Field&, const QString& text)> onSetText;

private:
    friend class DataSet;

    // The value in the active row where it is held (no copy made); null when there is none.
    const QVariant* stored() const;

    // Where a lookup field reads, resolved from the names of its spec so that computing it for a row looks up
    // no name: the key fields' slots in the owner, and the lookup dataset's key slots and result slot. Each
    // side holds while that dataset's slots version is the one it was resolved in (a version is never given
    // twice, whatever dataset, so a dataset made anew where another was cannot match); setLookup drops it.
    struct KeyColumn {
        int slot;
        FieldType type;   // how a key compares: the field's type, a text for a column without a field
    };
    using KeyColumns = QVarLengthArray<KeyColumn, 2>;
    struct LookupSlots {
        quint64 ownVersion = 0;   // 0: not resolved
        QVarLengthArray<int, 2> keySlots;
        const DataSet* target = nullptr;
        quint64 targetVersion = 0;
        KeyColumns targetKeys;
        int resultSlot = -1;   // -1: the result field is not there (an error once a row matches)
    };

    DataSet& owner_;
    int index_;
    QString name_;
    FieldType type_;
    int size_;
    FieldKind kind_;
    const FieldSettings& settings() const;
    FieldSettings& writableSettings();

    // None while every setting has its default (most fields made from a reading's columns).
    QSharedDataPointer<FieldSettings> settings_;
    LookupSlots lookupSlots_;
    std::optional<QVariant> validating_;
};

} // namespace db
