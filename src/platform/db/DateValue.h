#pragma once
// Date-times as SQL Server's datetime arithmetic sees them: days since 30 December 1899, the fraction being
// the time of day. The embedded engine stores dates in this form so that `date + 1`, comparisons, grouping
// and max behave as on the server.
#include <QDateTime>
#include <QVariant>

namespace db {

double toDayNumber(const QDateTime& value);
double toDayNumber(const QDate& value);
QDateTime fromDayNumber(double days);

bool isDateValue(const QVariant& v);       // QDate or QDateTime
double dayNumberOf(const QVariant& v);     // for a date value

} // namespace db
