#pragma once
// Conversions between stored values and field types, shared by fields, loading and locate.
#include "platform/db/dataset/Field.h"

#include <optional>

namespace db {

// `value` in the storage form of a field type: QString, int, double, QDateTime, bool or QByteArray; null
// stays null. Text is cut to `size` (when above 0); "" is null for non-text types; a number held as text is
// read with a decimal point, or a comma when it has no point (as a database or a file gives it). A value that
// cannot be read as the type throws a DbError (Usage) naming the field, in Turkish.
QVariant toFieldValue(const QVariant& value, FieldType type, int size, const QString& fieldName);
// The same in its place: a value in the storage form already is left as it is, without a copy.
void convertToFieldValue(QVariant& value, FieldType type, int size, const QString& fieldName);

// What a user typed, in the storage form of a field type: numbers in the Turkish notation ("1.234,5"), dates
// day first with a two-digit year read in the program's window (text/TypedText.h), Booleans and texts as
// toFieldValue reads them; "" is null for non-text types. A text in any other notation throws a DbError
// (Usage) naming the field as `fieldLabel`.
QVariant typedFieldValue(const QString& text, FieldType type, const QString& fieldLabel);

// Text of a stored value as a field shows it ("" for null).
QString fieldText(const QVariant& value, FieldType type);

// Text of a stored value as a grid shows it: numbers and dates in `displayFormat` (text/DisplayFormat.h),
// or without one in the general text of the program's formats ("12,345", "15/06/2026 14:30"); other types
// as fieldText. "" for null.
QString fieldDisplayText(const QVariant& value, FieldType type, const QString& displayFormat);
// The value a grid cell's editor starts from: a number's text in the field's edit format or the general text
// (so that a cell shows no more and no fewer decimals than the field asks for), a date's text in the field's
// display format or the general text (typed in a line edit and read back by the field, not in Qt's own date
// editor), any other value as it is stored.
QVariant fieldEditValue(const QVariant& value, const Field& field);

// The field type that best holds a value read from a query (for fields made from a result's columns).
FieldType fieldTypeOf(const QVariant& sample);
// The field type of column `column` of a result: that of its first value that is not null, but a float when
// any value is one (isnull(x, 0) gives an integer 0 for a row where x is null, a float where it is not).
FieldType fieldTypeOfValues(const QVector<QVector<QVariant>>& rows, int column);
// The field type of a column declared as `declared` ("int", "varchar(20)", "datetime", ...); nothing for
// an empty or unknown type.
std::optional<FieldType> fieldTypeOfDeclared(const QString& declared);

// Locate's comparison: `key` against a stored value; text compares with Turkish case rules when asked,
// and a partial key matches a text that starts with it.
bool locateMatches(const QVariant& stored, FieldType type, const QVariant& key, bool caseInsensitive,
                   bool partialKey);

} // namespace db
