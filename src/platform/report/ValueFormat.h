#pragma once
// Display texts of field values and print dates in the program's fixed formats
// (short date dd/mm/yyyy, time hh:mm), independent of the machine's locale.
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace report {

QString formatDate(const QDate& date);
QString formatTime(const QTime& time);
// A date and time shows its time only when it is not exactly midnight.
QString formatDateTime(const QDateTime& dateTime);
QString displayText(const QVariant& value);

} // namespace report
