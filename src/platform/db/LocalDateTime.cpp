#include "platform/db/LocalDateTime.h"

namespace db {

QDateTime LocalDateTimes::at(const QDate& day, const QTime& time)
{
    // An invalid day or time is not a key: Qt decides what it makes of it, each time.
    if (!day.isValid() || !time.isValid())
        return QDateTime(day, time);
    const qint64 julianDay = day.toJulianDay();
    const int msecs = time.msecsSinceStartOfDay();
    // Multiplied by odd constants, the day and the time spread over the top bits, which pick the slot.
    const quint64 mixed = (quint64(julianDay) * 0x9E3779B97F4A7C15ull) ^ (quint64(msecs) * 0xC2B2AE3D27D4EB4Full);
    Slot& slot = slots_[size_t(mixed >> (64 - kSlotBits))];
    if (slot.julianDay != julianDay || slot.msecs != msecs) {
        slot.value = QDateTime(day, time);
        slot.julianDay = julianDay;
        slot.msecs = msecs;
    }
    return slot.value;
}

QDateTime localDateTime(const QDate& day, const QTime& time)
{
    static thread_local LocalDateTimes table;
    return table.at(day, time);
}

} // namespace db
