/*
 * Binds a tour group's five-part key from a dataset's current row onto a query, with the date
 * reduced to its day.
 */
#include "tour/summary/OzetSorgu.h"

#include "platform/db/LocalDateTime.h"
#include "platform/db/dataset/DataSet.h"

namespace tour {

QVariant dateWithoutTime(const QVariant& value)
{
    // A null date binds as null instead of being converted to a date.
    if (value.isNull())
        return {};
    return db::localMidnight(db::variantToDateTime(value).date());
}

void bindGroupKey(db::Query& query, const db::DataSet& row)
{
    for (const char* name : {"Tur", "Bolge", "Operator", "MusTipi"})
        query.setParam(QString::fromLatin1(name), row.field(QLatin1String(name)).asString());
    query.setParam(QStringLiteral("Tarih"), dateWithoutTime(row.field(QStringLiteral("Tarih")).value()));
}

} // namespace tour
