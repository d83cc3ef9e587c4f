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
    static const FieldSettings defaults;
    return settings_ ? *settings_ : defaults;
}

FieldSettings& Field::writableSettings()
{
    if (!settings_)
        settings_.reset(new FieldSettings);
    return *settings_;   // detaches from the fields that share the settings
}

QVariant Field::value() const
{
    if (validating_)
        return *validating_;
    const DataSet::Row* row = owner_.activeRow();
    return row ? row->value(index_) : QVariant();
}

QVariant Field::oldValue() const
{
    return owner_.oldFieldValue(*this);
}

bool Field::isNull() const
{
    const QVariant v = value();
    return !v.isValid() || v.isNull();
}

QString Field::asString() const
{
    return fieldText(value(), type_);
}

int Field::asInteger() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return 0;
    return toFieldValue(v, FieldType::Integer, 0, name_).toInt();
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return 0.0;
    return toFieldValue(v, FieldType::Float, 0, name_).toDouble();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return {};
    return toFieldValue(v, FieldType::DateTime, 0, name_).toDateTime();
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return false;
    return toFieldValue(v, FieldType::Boolean, 0, name_).toBool();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (type_ == FieldType::Bytes)
        return v.toByteArray();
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
        const auto handler = onSetText;   // the handler may replace itself
        handler(*this, text);
        return;
    }
    setValue(typedFieldValue(text, type_, displayLabel().replace(QLatin1Char('|'), QLatin1Char(' ')).simplified()));
}

} // namespace db
