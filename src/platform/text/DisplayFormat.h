#pragma once
// Display formats of numbers and dates, written as the program's forms give them, and the texts of values
// that have none.
//
// A number format has up to three sections separated by ";": positive, negative and zero ("#,##0.00;;''").
// An empty negative or zero section takes the positive one (a negative number then gets a "-" in front),
// and a number that rounds to zero in the section's decimals takes the zero section when there is one.
// Numbers are taken to the 15 significant digits of their general text and rounded half up.
// Within a section: "0" a digit always written, "#" a digit written only when it counts, "." the decimal
// separator, "," anywhere before it groups the thousands, text between '' or "" written as it stands (''
// alone: nothing), any other character written as it stands. An empty format writes the general text.
//
// A date format: d dd, m mm (minutes right after an hour), yy (two-digit year) or yyyy (three or more y:
// four digits), h hh, n nn, s ss, "/" the date separator, ":" the time separator, quoted text as it stands,
// any other character as it stands. An empty format writes the general text.
//
// The separators are the program's own, whatever the machine's locale: a Turkish reader's decimal "," and
// thousands ".", dates "/" and times ":".
#include <QChar>
#include <QDateTime>
#include <QString>

namespace text {

struct FormatSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString timeFormat = QStringLiteral("hh:mm");
};

QString formatNumber(const QString& format, double value, const FormatSettings& settings = {});
QString formatDateTime(const QString& format, const QDateTime& value, const FormatSettings& settings = {});

// The general texts of values without a format: a number with up to 15 significant digits and the decimal
// separator, no grouping ("1234,5"); a date in the short date format, with the time after a blank unless it
// is exactly midnight ("15/06/2026", "15/06/2026 14:30").
QString generalNumberText(double value, const FormatSettings& settings = {});
QString generalDateTimeText(const QDateTime& value, const FormatSettings& settings = {});

} // namespace text
