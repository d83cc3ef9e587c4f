#pragma once
// The program's own date, time and money formats, fixed at start and independent of the machine's locale:
// short date "dd/mm/yyyy", time "hh:mm", separators "/" and ":", Turkish month and day names, currency "TRL"
// with two decimals, and a two-digit year read within the hundred years that begin 50 years before now.
// The separators and the date and time formats are those the grids write values in (text::FormatSettings),
// with the Turkish decimal "," and thousands ".".
#include "platform/text/DisplayFormat.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

struct ProgramFormats {
    static const QStringList& longMonthNames();   // "Ocak" ... "Aralık", January first
    static const QStringList& longDayNames();     // "Pazar" ... "Cumartesi", Sunday first
    static QString currencyString() { return QStringLiteral("TRL"); }
    static int currencyDecimals() { return 2; }
    static const text::FormatSettings& settings();
    static QChar dateSeparator() { return settings().dateSeparator; }
    static QChar timeSeparator() { return settings().timeSeparator; }
    static QString emptyDateText();                // "  /  /    ": an untouched date edit

    static QString shortDate(const QDate& d);      // dd/mm/yyyy
    // A whole short date, to measure the room one takes (its digits share one width).
    static QString sampleShortDate() { return shortDate(QDate(2000, 12, 28)); }
    // "dd/mm/yyyy hh:nn:ss" of the log file.
    static QString logStamp(const QDateTime& dt);

    // Reads a text in the short date format (day first; a two-digit year by the window), optionally with
    // a time after a blank. Nothing for a text that is no valid date.
    static std::optional<QDateTime> parseShortDate(const QString& text, const QDate& today = QDate::currentDate());
};

} // namespace core
