/*
 * Stores rows as value lists padded to the field count and walks them with a cursor. first resets
 * the cursor to row 0, next moves it up to one past the last row, and value looks up a field by
 * case-insensitive name in the current row, giving a null QVariant once the cursor has run past
 * the end.
 */
#include "platform/report/ReportRows.h"

#include "platform/report/ReportError.h"

namespace report {

ReportRows::ReportRows(QStringList fieldNames) : fieldNames_(std::move(fieldNames)) {}

void ReportRows::append(const QVariantList& values)
{
    // More values than fields is an error. Fewer are padded: 2 values for 4 fields get two null
    // QVariants.
    if (values.size() > fieldNames_.size())
        throw ReportError(QStringLiteral("Satırda alan sayısından fazla değer var (%1 > %2).")
                              .arg(values.size())
                              .arg(fieldNames_.size()));
    QVariantList row = values;
    while (row.size() < fieldNames_.size())
        row.append(QVariant());
    rows_.append(row);
}

qsizetype ReportRows::fieldIndex(const QString& name) const
{
    for (qsizetype i = 0; i < fieldNames_.size(); ++i)
        if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool ReportRows::hasField(const QString& name) const { return fieldIndex(name) >= 0; }

bool ReportRows::first()
{
    current_ = 0;
    return !rows_.isEmpty();
}

bool ReportRows::next()
{
    if (current_ < rows_.size())
        ++current_;
    return current_ < rows_.size();
}

QVariant ReportRows::value(const QString& name) const
{
    const qsizetype index = fieldIndex(name);
    if (index < 0 || current_ >= rows_.size())
        return {};
    return rows_[current_][index];
}

} // namespace report
