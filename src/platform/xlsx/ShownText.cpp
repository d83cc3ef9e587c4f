#include "platform/xlsx/ShownText.h"

#include <QDateTime>
#include <QLocale>

namespace platform::xlsx {

QString shownText(const Cell& cell)
{
    const QVariant& v = cell.value;
    const QString& format = cell.format.numberFormat;
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::LongLong:
    case QMetaType::Double: {
        const QLocale c = QLocale::c();
        const int decimals = format.contains(QLatin1Char('.')) ? int(format.size() - format.indexOf(u'.') - 1) : 0;
        if (format.isEmpty())
            return c.toString(v.toDouble(), 'g', 10);
        QLocale grouped = c;
        if (!format.contains(QLatin1Char(',')))
            grouped.setNumberOptions(QLocale::OmitGroupSeparator);
        else
            grouped.setNumberOptions({});
        return grouped.toString(v.toDouble(), 'f', decimals);
    }
    default:
        return v.toString();
    }
}

} // namespace platform::xlsx
