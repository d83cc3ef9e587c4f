/*
 * Converts values between the forms they arrive in (query results, program values, typed text) and
 * the storage form of each field type, and turns stored values back into text for fields, grids
 * and editors. toFieldValue is the core: a value already in storage form passes unchanged, a null
 * becomes an invalid QVariant, text is read per type, and anything unreadable throws a Usage
 * DbError through badValue. typedFieldValue reads user input in the program's number and date
 * notation and hands other types to toFieldValue; fieldText, fieldDisplayText and fieldEditValue
 * go the other way. fieldTypeOf, fieldTypeOfValues and fieldTypeOfDeclared choose a type for a
 * column, and locateMatches compares a locate key with a stored value, converting the key as
 * toFieldValue would.
 */
#include "platform/db/dataset/FieldValue.h"

#include "platform/db/DateValue.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/text/Cp1254.h"
#include "platform/text/DisplayFormat.h"
#include "platform/text/TurkishText.h"
#include "platform/text/TypedText.h"

#include <cmath>
#include <limits>

namespace db {
namespace {

// What a value that cannot be read is not, in the refusal's words.
enum class Kind { Integer, Number, Date };

[[noreturn]] void badValue(const QVariant& value, Kind kind, const QString& fieldName)
{
    // Always throws: the value's text, the field's name and the word for Integer, Number or Date
    // go into one Usage error with code 0, so every reading failure in this file is reported
    // alike.
    const QString what = kind == Kind::Integer ? QStringLiteral("tam sayı")
                         : kind == Kind::Number ? QStringLiteral("sayı")
                                                : QStringLiteral("tarih");
    throw DbError(ErrorCategory::Usage, 0, {},
                  QStringLiteral("'%1' değeri '%2' alanı için geçerli bir %3 değil.")
                      .arg(variantToString(value), fieldName, what));
}

bool isText(const QVariant& v)
{
    const int id = v.metaType().id();
    // A QChar counts as text too, so a single character takes the same trimmed-text path as a
    // string.
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

QString textOf(const QVariant& v)
{
    // Bytes are read as CP1254 text, the encoding Bytes fields are written in below; anything else
    // goes through QVariant::toString.
    if (v.metaType().id() == QMetaType::QByteArray)
        return text::decodeCp1254(v.toByteArray());
    return v.toString();
}

// The program's own date format first (dd/mm/yyyy, optionally with a time), then ISO.
QDateTime parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    // Tried in order, zero-padded forms before unpadded ones and seconds before minutes; the first
    // valid QDateTime wins, so a single-digit day or month is read only by the d/M forms.
    static const char* const formats[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy",
                                          "d/M/yyyy HH:mm:ss", "d/M/yyyy HH:mm", "d/M/yyyy"};
    for (const char* f : formats) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    // Reached only when no day-first form fits: a full ISO date-time first, then an ISO date alone
    // taken at the start of its day; an invalid result makes the caller refuse the text.
    QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    if (!iso.isValid()) {
        const QDate day = QDate::fromString(t, Qt::ISODate);
        if (day.isValid())
            iso = day.startOfDay();
    }
    return iso;
}

double parseFloat(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    if (!t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}

} // namespace

namespace {

// Whether `value` is already in the storage form of `type` (a text or bytes within `size`): the conversion
// would give it back as it is.
bool inStorageForm(const QVariant& value, FieldType type, int size)
{
    const int id = value.metaType().id();
    switch (type) {
    case FieldType::String:
        // A size of 0 or less means no limit; a text longer than size is not in storage form, so
        // it falls through to the truncation in toFieldValue.
        return id == QMetaType::QString && (size <= 0 || static_cast<const QString*>(value.constData())->size() <= size);
    case FieldType::Bytes:
        return id == QMetaType::QByteArray
               && (size <= 0 || static_cast<const QByteArray*>(value.constData())->size() <= size);
    case FieldType::Integer: return id == QMetaType::Int;
    case FieldType::Float: return id == QMetaType::Double;
    case FieldType::DateTime:
        return id == QMetaType::QDateTime && static_cast<const QDateTime*>(value.constData())->isValid();
    case FieldType::Boolean: return id == QMetaType::Bool;
    }
    return false;
}

} // namespace

QVariant toFieldValue(const QVariant& value, FieldType type, int size, const QString& fieldName)
{
    // An invalid variant and a null one of any type both give an invalid QVariant, never a
    // conversion error.
    if (!value.isValid() || value.isNull())
        return {};
    if (inStorageForm(value, type, size))
        return value;
    switch (type) {
    case FieldType::String: {
        // Date values are written as fieldText writes a DateTime field (day first, time only when
        // not midnight); other non-text values go through variantToString.
        QString s = isDateValue(value)
                        ? fieldText(variantToDateTime(value), FieldType::DateTime)
                        : (isText(value) ? textOf(value) : variantToString(value));
        if (size > 0 && s.size() > size)
            s.truncate(size);
        return s;
    }
    case FieldType::Bytes: {
        // Anything but a byte array is taken as text and encoded to CP1254 before the cut, so size
        // counts bytes, not characters.
        QByteArray b = value.metaType().id() == QMetaType::QByteArray ? value.toByteArray()
                                                                       : text::encodeCp1254(value.toString());
        if (size > 0 && b.size() > size)
            b.truncate(size);
        return b;
    }
    case FieldType::Integer: {
        if (isText(value)) {
            const QString t = textOf(value).trimmed();
            // Blank text is null rather than an error for every non-text type, here and in the
            // Float, DateTime and Boolean cases alike.
            if (t.isEmpty())
                return {};
            bool ok = false;
            const int n = t.toInt(&ok);
            if (!ok)
                badValue(value, Kind::Integer, fieldName);
            return n;
        }
        if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float)
            return int(std::nearbyint(value.toDouble()));   // the nearest integer, a half to the even one (2.5 -> 2, 3.5 -> 4)
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok)
            badValue(value, Kind::Integer, fieldName);
        return n;
    }
    case FieldType::Float: {
        bool ok = false;
        if (isText(value)) {
            const QString t = textOf(value).trimmed();
            if (t.isEmpty())
                return {};
            const double d = parseFloat(t, &ok);
            if (!ok)
                badValue(value, Kind::Number, fieldName);
            return d;
        }
        // A date value given to a Float field is stored as its day number through dayNumberOf
        // instead of being refused.
        if (isDateValue(value))
            return dayNumberOf(value);
        const double d = value.toDouble(&ok);
        if (!ok)
            badValue(value, Kind::Number, fieldName);
        return d;
    }
    case FieldType::DateTime: {
        if (isText(value)) {
            const QString t = textOf(value).trimmed();
            if (t.isEmpty())
                return {};
            const QDateTime d = parseDateTime(t);
            if (!d.isValid())
                badValue(value, Kind::Date, fieldName);
            return d;
        }
        const QDateTime d = variantToDateTime(value);
        if (!d.isValid())
            badValue(value, Kind::Date, fieldName);
        return d;
    }
    case FieldType::Boolean: {
        if (isText(value)) {
            const QString t = textOf(value).trimmed();
            if (t.isEmpty())
                return {};
            // Only the first character decides: a text starting with T, t, Y, y or 1 is true, and
            // any other non-blank text, such as "0" or "No", is false; no text is refused.
            return QStringLiteral("TtYy1").contains(t[0]);
        }
        // Non-text values follow QVariant::toBool, so a number is true when it is non-zero.
        return value.toBool();
    }
    }
    return value;
}

void convertToFieldValue(QVariant& value, FieldType type, int size, const QString& fieldName)
{
    // A value of a storage form is never null (none of them is a pointer).
    if (!value.isValid() || inStorageForm(value, type, size))
        return;
    // A typed null is reset to an invalid variant, the same result toFieldValue gives for null.
    if (value.isNull())
        value = QVariant();
    else
        value = toFieldValue(value, type, size, fieldName);
}

QVariant typedFieldValue(const QString& text, FieldType type, const QString& fieldLabel)
{
    const QString t = text.trimmed();
    switch (type) {
    case FieldType::Integer:
    case FieldType::Float: {
        if (t.isEmpty())
            return {};
        // Integer and Float share the program's number reading; an integer must come out whole and
        // within int range, so "12,0" gives 12 while "12,5" is refused.
        const std::optional<double> number = text::parseNumber(t);
        if (type == FieldType::Float) {
            if (!number)
                badValue(text, Kind::Number, fieldLabel);
            return *number;
        }
        if (!number || *number != std::trunc(*number) || std::abs(*number) > std::numeric_limits<int>::max())
            badValue(text, Kind::Integer, fieldLabel);
        return int(*number);
    }
    case FieldType::DateTime: {
        // An edit with a date mask that nothing was typed into holds its separators alone ("  /  /    ").
        if (QString(t).remove(text::FormatSettings().dateSeparator).trimmed().isEmpty())
            return {};
        const std::optional<QDateTime> date = text::parseDate(t, QDate::currentDate());
        if (!date)
            badValue(text, Kind::Date, fieldLabel);
        return *date;
    }
    default:
        // String, Bytes and Boolean text is read as toFieldValue reads it, with a size of 0 so
        // nothing is cut here.
        return toFieldValue(text, type, 0, fieldLabel);
    }
}

QString fieldText(const QVariant& value, FieldType type)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case FieldType::Bytes:
        return text::decodeCp1254(value.toByteArray());
    case FieldType::DateTime: {
        const QDateTime d = variantToDateTime(value);
        // A value at exactly midnight shows its date alone; any other time, even one second past,
        // adds HH:mm:ss.
        if (d.time() == QTime(0, 0))
            return d.toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return variantToString(value);
    }
}

QString fieldDisplayText(const QVariant& value, FieldType type, const QString& displayFormat)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case FieldType::Float:
        return text::formatNumber(displayFormat, value.toDouble());
    case FieldType::Integer:
        // An integer with a display format is formatted as a double through formatNumber; without
        // one it keeps fieldText's plain digits.
        return displayFormat.isEmpty() ? fieldText(value, type) : text::formatNumber(displayFormat, value.toDouble());
    case FieldType::DateTime:
        return text::formatDateTime(displayFormat, variantToDateTime(value));
    default:
        return fieldText(value, type);
    }
}

QVariant fieldEditValue(const QVariant& value, const Field& field)
{
    // A DateTime reaches the editor as display text, never as a QDateTime.
    if (field.type() == FieldType::DateTime)
        return fieldDisplayText(value, field.type(), field.displayFormat());
    // Only non-null Float values are turned into text; integers, texts, every other type and null
    // floats go to the editor unchanged.
    if (field.type() != FieldType::Float || !value.isValid() || value.isNull())
        return value;
    return text::formatNumber(field.editFormat(), value.toDouble());
}

FieldType fieldTypeOf(const QVariant& sample)
{
    switch (sample.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return FieldType::DateTime;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QByteArray:
        return FieldType::Bytes;
    default:
        return FieldType::String;
    }
}

FieldType fieldTypeOfValues(const QVector<QVector<QVariant>>& rows, int column)
{
    std::optional<FieldType> type;
    // Nulls are skipped and the first non-null value sets the type; only while that type is
    // Integer does the scan keep looking for a Float, so null, 3, 2.5 gives Float, while a text
    // first stops the scan at String.
    for (const auto& r : rows) {
        const QVariant& v = r.value(column);
        if (!v.isValid() || v.isNull())
            continue;
        const FieldType t = fieldTypeOf(v);
        if (!type)
            type = t;
        else if (*type == FieldType::Integer && t == FieldType::Float)
            return FieldType::Float;
        if (*type != FieldType::Integer)
            break;
    }
    // A column with no rows or only nulls gets the type of an invalid QVariant, which fieldTypeOf
    // maps to String.
    return type.value_or(fieldTypeOf(QVariant()));
}

std::optional<FieldType> fieldTypeOfDeclared(const QString& declared)
{
    const QString t = declared.trimmed().toLower();
    if (t.isEmpty())
        return std::nullopt;
    // Only the part before any parenthesis is compared, so "varchar(20)" is matched as "varchar";
    // exact names are tried before the substring tests, and any other name holding date or time
    // becomes DateTime before char or text is looked for.
    const QString name = t.section(u'(', 0, 0).trimmed();
    // A bit column reads as 0 or 1, as the integer field that a read value would make.
    static const char* const integers[] = {"int", "integer", "smallint", "tinyint", "bigint", "bit"};
    static const char* const floats[] = {"float", "real", "double", "decimal", "numeric", "money", "smallmoney"};
    static const char* const bytes[] = {"binary", "varbinary", "image", "blob"};
    auto in = [&name](const auto& names) {
        for (const char* n : names) {
            if (name == QLatin1String(n))
                return true;
        }
        return false;
    };
    if (in(integers))
        return FieldType::Integer;
    if (in(floats))
        return FieldType::Float;
    if (in(bytes))
        return FieldType::Bytes;
    if (name.contains(QLatin1String("date")) || name.contains(QLatin1String("time")))
        return FieldType::DateTime;
    if (name.contains(QLatin1String("char")) || name.contains(QLatin1String("text")))
        return FieldType::String;
    return std::nullopt;
}

bool locateMatches(const QVariant& stored, FieldType type, const QVariant& key, bool caseInsensitive,
                   bool partialKey)
{
    const bool storedNull = !stored.isValid() || stored.isNull();
    const bool keyNull = !key.isValid() || key.isNull();
    // Two nulls match each other; a null never matches a non-null.
    if (storedNull || keyNull)
        return storedNull && keyNull;
    if (type == FieldType::String && !caseInsensitive && !partialKey && stored.metaType().id() == QMetaType::QString
        && key.metaType().id() == QMetaType::QString) {
        // Two texts compared as they stand (a code looked up), without the copies below.
        return *static_cast<const QString*>(stored.constData()) == *static_cast<const QString*>(key.constData());
    }
    // A partial key makes every type compare as text, so in an Integer field a key of 42 matches a
    // stored 420.
    const bool textual = type == FieldType::String || type == FieldType::Bytes || partialKey;
    if (textual) {
        QString a = fieldText(stored, type);
        // A key that is not text is written as fieldText writes its own type, so both sides use
        // the same day-first date and True/False forms.
        QString b = isText(key) ? textOf(key) : fieldText(key, fieldTypeOf(key));
        if (caseInsensitive) {
            a = text::turkishUpper(a);
            b = text::turkishUpper(b);
        }
        return partialKey ? a.startsWith(b) : a == b;
    }
    QVariant k;
    try {
        // The key is converted as a value stored into this field would be; a key that cannot be
        // read matches nothing instead of throwing.
        k = toFieldValue(key, type, 0, QString());
    } catch (const DbError&) {
        return false;
    }
    switch (type) {
    case FieldType::Float:
        // Floats compare as doubles and dates through variantToDateTime on the stored side, so a
        // stored date value of another type still compares with the converted key.
        return stored.toDouble() == k.toDouble();
    case FieldType::DateTime:
        return variantToDateTime(stored) == k.toDateTime();
    default:
        return stored == k;
    }
}

} // namespace db
