#pragma once
// Reading what a user types into a number or a date: in the program's notation only. A text in any other
// notation is refused, never read with another magnitude or on another day.
#include "platform/text/DisplayFormat.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace text {

// A number in the Turkish notation: the decimal comma, and points only between groups of three digits after
// a first group of one to three digits without a leading zero ("12,5", "1.234,50", "1.234", "-1.234.567",
// ",25"; blanks around). Nothing for any other text: "12.5", "0.125", "1.23,5", "1,234.5", "1e3", "1 234".
std::optional<double> parseNumber(const QString& text, const FormatSettings& settings = {});

// A date day first with the date separator, optionally with a time after a blank ("15/06/2026", "15/06/26",
// "1/7/26 14:30"). A year of one or two digits is the year of that ending within the hundred years that begin
// 50 years before `today`'s year. Nothing for a text that is no valid date.
std::optional<QDateTime> parseDate(const QString& text, const QDate& today, const FormatSettings& settings = {});

} // namespace text
