/*
 * Picks the formatter by the stored value's type: date-times and numbers go through the cell's
 * number format, a bool shows as TRUE or FALSE, and any other value goes through valueText.
 */
#include "platform/xlsx/ShownText.h"

#include "platform/text/ValueText.h"

namespace platform::xlsx {

QString shownText(const Cell& cell)
{
    const QVariant& v = cell.value;
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return text::formatDateTime(cell.format.numberFormat, v.toDateTime());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::LongLong:
    case QMetaType::Double:
        return text::formatNumber(cell.format.numberFormat, v.toDouble());
    default:
        return text::valueText(v);
    }
}

} // namespace platform::xlsx
