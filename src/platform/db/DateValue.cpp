/*
 * Converts dates to and from day numbers as the difference of Julian day numbers from a cached
 * epoch day, with the time of day as a fraction of 86,400,000 ms.
 */
#include "platform/db/DateValue.h"

#include "platform/db/LocalDateTime.h"

#include <cmath>

namespace db {
namespace {

constexpr qint64 kMsPerDay = 86400000;

qint64 epochJulianDay()
{
    static const qint64 day = QDate(1899, 12, 30).toJulianDay();
    return day;
}

} // namespace

double toDayNumber(const QDate& value)
{
    return double(value.toJulianDay() - epochJulianDay());
}

double toDayNumber(const QDateTime& value)
{
    return toDayNumber(value.date()) + double(value.time().msecsSinceStartOfDay()) / double(kMsPerDay);
}

QDateTime fromDayNumber(double days)
{
    const double whole = std::floor(days);
    // The floor keeps the fraction positive for negative numbers: -0.25 gives day -1 and
    // 64,800,000 ms, which is 29 December 1899 at 18:00.
    qint64 ms = std::llround((days - whole) * double(kMsPerDay));
    qint64 day = qint64(whole);
    // Rounding can reach a full day, as with 0.9999999999; QTime cannot hold 24:00, so this
    // becomes midnight of the next day.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        ++day;
    }
    // Rows read over and over hold the same few dates: each is built once (LocalDateTime.h).
    return localDateTime(QDate::fromJulianDay(epochJulianDay() + day), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

bool isDateValue(const QVariant& v)
{
    const int id = v.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QDateTime;
}

double dayNumberOf(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDate: return toDayNumber(*static_cast<const QDate*>(v.constData()));
    case QMetaType::QDateTime: return toDayNumber(*static_cast<const QDateTime*>(v.constData()));
    default: return toDayNumber(v.toDateTime());
    }
}

} // namespace db
