/*
 * Builds the single contract lookup text, plus the day and flag conversions that every contract
 * reader goes through.
 */
#include "tour/visit/MagazaKontrat.h"

#include "platform/db/LocalDateTime.h"

namespace tour {

QString kontratSql(const QString& columns)
{
    // Ordering by IsNull(TurOp,'') Desc puts the operator's own contract before the general one.
    return QStringLiteral("Select Top 1 %1 from MagKont Where Magaza=:Magaza and :Tarih between BasTarih and "
                          "BitTarih and (TurOp=:TurOp or IsNull(TurOp,'')='') "
                          "Order By IsNull(TurOp,'') Desc, BasTarih, SezNo, RecNo")
        .arg(columns);
}

QDateTime kontratGunu(const QDateTime& value)
{
    return db::localMidnight(value);
}

bool kontratBayragi(const QString& flag)
{
    return !flag.isEmpty() && QStringLiteral("TtYy").contains(flag.at(0));
}

} // namespace tour
