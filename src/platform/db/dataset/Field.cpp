/*
 * Reads and writes a field's value in the owner's active row. stored() points into that row, or at
 * the value being validated, without copying it. The as* getters read from that pointer, take a
 * fast path when the value is already held in the asked type, and otherwise convert it. Every
 * setter ends in DataSet::setFieldValue. Settings are made only on first write and shared
 * copy-on-write between fields.
 */
#include "platform/db/dataset/Field.h"

#include "platform/db/Query.h"
#include "platform/db/dataset/DataSet.h"
#include "platform/db/dataset/FieldValue.h"
#include "platform/text/Cp1254.h"

#include <cmath>

namespace db {

Field::Field(DataSet& owner, int index, QString name, FieldType type, int size, FieldKind kind)
    : owner_(owner), index_(index), name_(std::move(name)), type_(type), size_(size), kind_(kind)
{
}

const FieldSettings& Field::settings() const
{
    // With no settings of its own, a field reads one static set of defaults, so reading a setting
    // never allocates.
    static const FieldSettings defaults;
    return settings_ ? *settings_ : defaults;
}

FieldSettings& Field::writableSettings()
{
    // The first write makes the settings. A non-const access through the shared pointer then
    // detaches them from other holders before the change.
    if (!settings_)
        settings_.reset(new FieldSettings);
    return *settings_;   // detaches from the fields that share the settings
}

const QVariant* Field::stored() const
{
    // While on-validate runs, the value being checked is read in place of the row's.
    if (validating_)
        return &*validating_;
    const DataSet::Row* row = owner_.activeRow();
    // Null when there is no active row, or when the row is too short to have this field's slot.
    return row && index_ < row->size() ? &row->at(index_) : nullptr;
}

QVariant Field::value() const
{
    const QVariant* v = stored();
    return v ? *v : QVariant();
}

QVariant Field::oldValue() const
{
    return owner_.oldFieldValue(*this);
}

namespace {

bool isNullValue(const QVariant* v)
{
    return !v || !v->isValid() || v->isNull();
}

// The value held as `T` as it stands: a field of that type holds it so (a null of the type holds T()).
template <class T>
const T* heldAs(const QVariant* v)
{
    return v && v->metaType() == QMetaType::fromType<T>() ? static_cast<const T*>(v->constData()) : nullptr;
}

} // namespace

bool Field::isNull() const
{
    return isNullValue(stored());
}

QString Field::asString() const
{
    const QVariant* v = stored();
    if (type_ == FieldType::String) {
        // A text field holding a QString returns it as it is; any other case goes through
        // fieldText.
        if (const QString* text = heldAs<QString>(v))
            return *text;
    }
    return v ? fieldText(*v, type_) : QString();
}

int Field::asInteger() const
{
    const QVariant* v = stored();
    // An int held as an int is returned directly; a null reads 0; anything else is converted to
    // Integer with the field's name.
    if (const int* n = heldAs<int>(v))
        return *n;
    if (isNullValue(v))
        return 0;
    return toFieldValue(*v, FieldType::Integer, 0, name_).toInt();
}

double Field::asFloat() const
{
    const QVariant* v = stored();
    if (const double* d = heldAs<double>(v))
        return *d;
    if (isNullValue(v))
        return 0.0;
    return toFieldValue(*v, FieldType::Float, 0, name_).toDouble();
}

QDateTime Field::asDateTime() const
{
    const QVariant* v = stored();
    // There is no fast path here: a null gives an invalid QDateTime, and any other value is
    // converted.
    if (isNullValue(v))
        return {};
    return toFieldValue(*v, FieldType::DateTime, 0, name_).toDateTime();
}

bool Field::asBoolean() const
{
    const QVariant* v = stored();
    if (isNullValue(v))
        return false;
    return toFieldValue(*v, FieldType::Boolean, 0, name_).toBool();
}

QByteArray Field::asBytes() const
{
    // Only a Bytes field gives its raw bytes; every other type gives its asString text encoded in
    // code page 1254.
    if (type_ == FieldType::Bytes) {
        const QVariant* v = stored();
        return v ? v->toByteArray() : QByteArray();
    }
    return text::encodeCp1254(asString());
}

void Field::setValue(const QVariant& value)
{
    owner_.setFieldValue(*this, value);
}

void Field::setAsString(const QString& text)
{
    setValue(text);
}

void Field::setText(const QString& text)
{
    if (onSetText) {
        // The handler is called from a copy, so it can replace onSetText while it runs.
        const auto handler = onSetText;   // the handler may replace itself
        handler(*this, text);
        return;
    }
    // The label names the field in a refusal message. Its title lines are joined with a space, so
    // "Unit|Price" becomes "Unit Price".
    setValue(typedFieldValue(text, type_, displayLabel().replace(QLatin1Char('|'), QLatin1Char(' ')).simplified()));
}

} // namespace db
