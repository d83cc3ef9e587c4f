/*
 * Serves the program's fixed formats. The name lists and the shared text::FormatSettings are
 * function-local statics, built on first use and kept for the program's life. Each date helper
 * passes that one settings object to the text:: formatting and parsing functions.
 */
#include "core/ProgramFormats.h"

#include "platform/text/TypedText.h"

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
    // Default-constructed, so every format value is whatever text::FormatSettings holds by
    // default.
    static const text::FormatSettings program;
    return program;
}

QString ProgramFormats::emptyDateText()
{
    const QString sep = dateSeparator();
    // Two blanks for the day, two for the month and four for the year, so the text is as wide as a
    // filled short date.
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
    return text::parseDate(text, today, settings());
}

} // namespace core
