#include "tour/summary/OzetSorgu.h"

#include "platform/db/dataset/DataSet.h"

namespace tour {

QVariant dateWithoutTime(const QVariant& value)
{
    if (value.isNull())
        return {};
    return QDateTime(db::variantToDateTime(value).date(), QTime(0, 0));
}

void bindGroupKey(db::Query& query, const db::DataSet& row)
{
    for (const char* name : {"Tur", "Bolge", "Operator", "MusTipi"}) {
        const QString key = QString::fromLatin1(name);
        query.setParam(key, row.field(key).asString());
    }
    query.setParam(QStringLiteral("Tarih"), dateWithoutTime(row.field(QStringLiteral("Tarih")).value()));
}

} // namespace tour
