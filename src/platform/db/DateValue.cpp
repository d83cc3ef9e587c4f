#include "platform/db/DateValue.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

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

namespace {

QDateTime convertDayNumber(double days)
{
    const double whole = std::floor(days);
    qint64 ms = std::llround((days - whole) * double(kMsPerDay));
    qint64 day = qint64(whole);
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        ++day;
    }
    return QDateTime(QDate::fromJulianDay(epochJulianDay() + day), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

} // namespace

QDateTime fromDayNumber(double days)
{
    // A local date-time is made through the C library's local-time conversion, which reads the time zone
    // again each time: rows read over and over hold the same few dates, kept here by their day number. The
    // time zone is taken to stay the same while the program runs.
    struct Kept {
        double days = std::numeric_limits<double>::quiet_NaN();
        QDateTime value;
    };
    static thread_local std::array<Kept, 256> kept;
    quint64 bits = 0;
    std::memcpy(&bits, &days, sizeof bits);
    Kept& slot = kept[size_t((bits ^ (bits >> 29) ^ (bits >> 47)) & 0xff)];
    if (!(slot.days == days)) {
        slot.value = convertDayNumber(days);
        slot.days = days;
    }
    return slot.value;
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
