#pragma once
// The SQL date literal: a date between single quotes, its parts without leading zeros in the order of the
// date-order setting ("mdy": month/day/year), optionally followed by " h:m:s". Values that come from data or
// a person are bound as parameters instead; the literal is kept for the program's own texts. The embedded engine
// refuses such a literal in a comparison (it stores dates as day numbers): statements that compare dates bind
// them as date parameters.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace core {

// The order of day (d), month (m) and year (y) in SQL date literals; nothing changes it.
inline constexpr QStringView kSqlDateOrder = u"mdy";

// '12/9/2024' for 9 December 2024, or with the time '12/9/2024 0:0:0'; milliseconds are dropped. An invalid
// value stands for day zero, 30 December 1899.
QString SqlDateText(const QDateTime& value, bool dateOnly);
// The same in another order: "dmy", "ymd", "ydm", "myd", "dym"; any other text gives month/day/year.
QString SqlDateText(const QDateTime& value, bool dateOnly, QStringView dateOrder);

// The literal of a text in the program's short date format (day/month/year, optionally with a time); the
// empty text, without quotes and without an error, when the text is no valid date. `today` places a
// two-digit year.
QString SqlDateTextOfStr(const QString& text, bool dateOnly, const QDate& today = QDate::currentDate());

} // namespace core
