#include "core/ProgramFormats.h"

#include <QRegularExpression>

namespace core {

const QStringList& ProgramFormats::longMonthNames()
{
    static const QStringList names = {
        QStringLiteral("Ocak"), QStringLiteral("Şubat"), QStringLiteral("Mart"), QStringLiteral("Nisan"),
        QStringLiteral("Mayıs"), QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
        QStringLiteral("Eylül"), QStringLiteral("Ekim"), QStringLiteral("Kasım"), QStringLiteral("Aralık")};
    return names;
}

const QStringList& ProgramFormats::longDayNames()
{
    static const QStringList names = {
        QStringLiteral("Pazar"), QStringLiteral("Pazartesi"), QStringLiteral("Salı"), QStringLiteral("Çarşamba"),
        QStringLiteral("Perşembe"), QStringLiteral("Cuma"), QStringLiteral("Cumartesi")};
    return names;
}

const text::FormatSettings& ProgramFormats::settings()
{
    static const text::FormatSettings program;
    return program;
}

QString ProgramFormats::emptyDateText()
{
    const QString sep = dateSeparator();
    return QStringLiteral("  ") + sep + QStringLiteral("  ") + sep + QStringLiteral("    ");
}

QString ProgramFormats::shortDate(const QDate& d)
{
    return text::formatDateTime(settings().shortDateFormat, d.startOfDay(), settings());
}

QString ProgramFormats::logStamp(const QDateTime& dt)
{
    return text::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), dt, settings());
}

std::optional<QDateTime> ProgramFormats::parseShortDate(const QString& text, const QDate& today)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{1,4})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() <= 2) {
        // The year of that ending within the hundred years that begin 50 years before this year.
        const int start = today.year() - 50;
        year = start - start % 100 + year;
        if (year < start)
            year += 100;
    }
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (!m.captured(4).isEmpty()) {
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(date, time);
}

} // namespace core
