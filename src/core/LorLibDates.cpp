/*
 * Builds quoted SQL date literals from date-times, in the program's fixed order or in a given one,
 * and from short-date texts parsed by the program's formats.
 */
#include "core/LorLibDates.h"

#include "core/ProgramFormats.h"

namespace core {

QString SqlDateText(const QDateTime& value, bool dateOnly)
{
    return SqlDateText(value, dateOnly, kSqlDateOrder);
}

QString SqlDateText(const QDateTime& value, bool dateOnly, QStringView dateOrder)
{
    // An invalid value falls back to day zero, which gives '12/30/1899' in the default order.
    const QDateTime moment = value.isValid() ? value : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    const QString d = QString::number(moment.date().day());
    const QString m = QString::number(moment.date().month());
    const QString y = QString::number(moment.date().year());
    const QChar sep = QLatin1Char('/');

    QString date;
    // The order text decides where day, month and year go; an unknown text falls through to
    // month/day/year, the same as "mdy".
    if (dateOrder == u"dmy")
        date = d + sep + m + sep + y;
    else if (dateOrder == u"ymd")
        date = y + sep + m + sep + d;
    else if (dateOrder == u"ydm")
        date = y + sep + d + sep + m;
    else if (dateOrder == u"myd")
        date = m + sep + y + sep + d;
    else if (dateOrder == u"dym")
        date = d + sep + y + sep + m;
    else
        date = m + sep + d + sep + y;

    if (!dateOnly) {
        const QTime t = moment.time();
        // The time parts are not padded either: 9:05:03 is written as 9:5:3.
        date += QStringLiteral(" %1:%2:%3").arg(t.hour()).arg(t.minute()).arg(t.second());
    }
    return QLatin1Char('\'') + date + QLatin1Char('\'');
}

QString SqlDateTextOfStr(const QString& text, bool dateOnly, const QDate& today)
{
    const std::optional<QDateTime> value = ProgramFormats::parseShortDate(text, today);
    // There is no fallback to day zero here: only a successfully parsed value reaches SqlDateText.
    return value ? SqlDateText(*value, dateOnly) : QString();
}

} // namespace core
