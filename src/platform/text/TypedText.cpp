#include "platform/text/TypedText.h"

#include <QRegularExpression>
#include <cmath>

namespace text {

std::optional<double> parseNumber(const QString& text, const FormatSettings& settings)
{
    const QString group = QRegularExpression::escape(QString(settings.thousandSeparator));
    const QString decimal = QRegularExpression::escape(QString(settings.decimalSeparator));
    // Sign, whole part (plain digits, or grouped in threes after a first group that has no leading
    // zero), decimals.
    const QRegularExpression notation(
        QStringLiteral("^([+-]?)(\\d*|[1-9]\\d{0,2}(?:%1\\d{3})+)(?:%2(\\d*))?$").arg(group, decimal));
    const QRegularExpressionMatch m = notation.match(text.trimmed());
    // An empty text, a sign alone or a lone decimal separator has neither whole part nor decimals,
    // and is refused.
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        return std::nullopt;
    QString plain = m.captured(1) + m.captured(2).remove(settings.thousandSeparator);
    // ",25" has no whole part: "" or "-" becomes "0" or "-0", so "-,25" is read as "-0.25".
    if (plain.isEmpty() || plain == m.captured(1))
        plain += QLatin1Char('0');
    if (m.capturedLength(3) > 0)
        plain += QLatin1Char('.') + m.captured(3);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // Too many digits can overflow to infinity; such a text is refused.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QDateTime> parseDate(const QString& text, const QDate& today, const FormatSettings& settings)
{
    const QString date = QRegularExpression::escape(QString(settings.dateSeparator));
    const QString time = QRegularExpression::escape(QString(settings.timeSeparator));
    const QRegularExpression notation(
        QStringLiteral("^\\s*(\\d{1,2})%1(\\d{1,2})%1(\\d{1,4})(?:\\s+(\\d{1,2})%2(\\d{1,2})(?:%2(\\d{1,2}))?)?\\s*$")
            .arg(date, time));
    const QRegularExpressionMatch m = notation.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(3).toInt();
    if (m.capturedLength(3) <= 2) {
        // The year of that ending within the hundred years that begin 50 years before this year.
        const int start = today.year() - 50;
        // With today in 2026 the window starts at 1976: "26" gives 1926, below the start, so 2026;
        // "80" gives 1980; "75" gives 2075.
        year = start - start % 100 + year;
        if (year < start)
            year += 100;
    }
    // The first number is the day. A day that does not exist, such as 31/02, is refused.
    const QDate day(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!day.isValid())
        return std::nullopt;
    QTime at(0, 0);
    if (m.capturedLength(4) > 0) {
        at = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.capturedLength(6) > 0 ? m.captured(6).toInt() : 0);
        if (!at.isValid())
            return std::nullopt;
    }
    return QDateTime(day, at);
}

} // namespace text
