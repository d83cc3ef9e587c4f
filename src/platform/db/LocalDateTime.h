#pragma once
// Local date-times built once per value. Building a QDateTime in local time goes through the C library's
// local-time conversion, which reads the time zone's settings again every time (the environment, and the zone
// file's status when TZ is unset): some two thousand instructions and maybe a system call for each value. The
// program builds the same few values over and over (the day of a tour group at midnight, the dates its rows
// hold), so each one is built by Qt once and copied after that.
#include <QDateTime>

#include <array>
#include <limits>

namespace db {

// QDateTime(day, time) in local time, the same value (date, time, daylight-saving state), built once per thread
// for each day and time while it stays in the thread's table (LocalDateTimes).
QDateTime localDateTime(const QDate& day, const QTime& time);

// QDateTime(day, QTime(0, 0)) in local time. Where midnight falls in a daylight-saving gap, this is what Qt
// makes of it, not the day's first valid time (QDate::startOfDay).
inline QDateTime localMidnight(const QDate& day)
{
    return localDateTime(day, QTime(0, 0));
}

// The day of `value` at local midnight; an invalid value gives an invalid one.
inline QDateTime localMidnight(const QDateTime& value)
{
    return value.isValid() ? localMidnight(value.date()) : QDateTime();
}

// A table of local date-times by day and time of day, a slot for each key's hash and the value built last
// for it kept there. A kept value is exactly what Qt built for the same day and time: it stays right as long
// as the time zone does, and the program's time zone is taken to stay the same while it runs (the table is
// not told of a change; a test that changes the zone uses a table of its own).
class LocalDateTimes {
public:
    QDateTime at(const QDate& day, const QTime& time);

private:
    struct Slot {
        qint64 julianDay = std::numeric_limits<qint64>::min();
        int msecs = 0;
        QDateTime value;
    };
    static constexpr int kSlotBits = 9;
    std::array<Slot, size_t(1) << kSlotBits> slots_;
};

} // namespace db
