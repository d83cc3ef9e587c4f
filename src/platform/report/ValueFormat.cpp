/*
 * Formats dates, times and field values with fixed patterns rather than the locale. Invalid dates
 * and times and null values give empty text.
 */
#include "platform/report/ValueFormat.h"

namespace report {

QString formatDate(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString formatTime(const QTime& time) { return time.isValid() ? time.toString(QStringLiteral("hh:mm")) : QString(); }

QString formatDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return {};
    // A value at exactly midnight is taken to carry no time and shows only dd/MM/yyyy.
    if (dateTime.time() == QTime(0, 0))
        return formatDate(dateTime.date());
    return formatDate(dateTime.date()) + QLatin1Char(' ') + formatTime(dateTime.time());
}

QString displayText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return formatDateTime(value.toDateTime());
    case QMetaType::QDate:
        return formatDate(value.toDate());
    case QMetaType::QTime:
        return formatTime(value.toTime());
    case QMetaType::Double:
    case QMetaType::Float:
        // At most 15 significant digits in 'g' form: 0.1 prints as 0.1 rather than its full binary
        // expansion, and 1e20 prints as 1e+20.
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

} // namespace report
