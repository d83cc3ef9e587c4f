/*
 * Picks the text by the variant's type: a Null gives an empty text, dates and times go through the
 * display formats, floating-point numbers through the general number text, and any other type
 * through QVariant's own text.
 */
#include "platform/text/ValueText.h"

namespace text {

QString valueText(const QVariant& value, const FormatSettings& settings)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return generalDateTimeText(value.toDateTime(), settings);
    case QMetaType::QDate:
        return formatDateTime(settings.shortDateFormat, value.toDate().startOfDay(), settings);
    case QMetaType::QTime:
        // A time of its own has no date; any valid day carries it.
        return value.toTime().isValid()
                   ? formatDateTime(settings.timeFormat, QDateTime(QDate(2000, 1, 1), value.toTime()), settings)
                   : QString();
    case QMetaType::Double:
    case QMetaType::Float:
        return generalNumberText(value.toDouble(), settings);
    default:
        // Integers land here, so they get no grouping and no decimal separator.
        return value.toString();
    }
}

} // namespace text
