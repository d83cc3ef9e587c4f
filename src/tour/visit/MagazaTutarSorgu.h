#pragma once
// Helpers shared by the store-visit amount routines: statements on the shop connection with the tour-group
// key of a row bound as parameters.
#include "platform/db/LocalDateTime.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/DataSet.h"

#include <QDateTime>
#include <QString>

namespace tour::magazatutar {

// The day of a date field at midnight: the statements compare with the day as a date text would.
inline QDateTime gunu(const db::Field& field)
{
    return db::localMidnight(field.asDateTime());
}

// Opens `query` on `sql` with :Tur, :Tarih (the day), :Bolge, :Operator and :MusTipi bound from `keyRow` and
// :Sira (0 when empty).
inline void openByVisitKey(db::Query& query, const QString& sql, const db::DataSet& keyRow, int sira)
{
    query.setSql(sql);
    for (const char* name : {"Tur", "Bolge", "Operator", "MusTipi"})
        query.setParam(QString::fromLatin1(name), keyRow.field(QLatin1String(name)).asString());
    query.setParam(QStringLiteral("Tarih"), gunu(keyRow.field(QStringLiteral("Tarih"))));
    query.setParam(QStringLiteral("Sira"), sira);
    query.open();
}

inline db::Field& field(db::DataSet& dataSet, const char* name)
{
    return dataSet.field(QLatin1String(name));
}

} // namespace tour::magazatutar
