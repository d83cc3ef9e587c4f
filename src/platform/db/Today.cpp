#include "platform/db/Today.h"

#include <QDateTime>

namespace db {
namespace {

QDate& fixedDay()
{
    static QDate day;
    return day;
}

// The machine's date, read from the clock in local time once per day: QDate::currentDate() converts the clock
// to local time on every call, while the date can change only when the clock leaves the local day it was
// read in (at the next local midnight, or when the clock is set back). Kept per thread; the time zone is taken
// to stay the same while the program runs, as in LocalDateTime.h.
QDate clockDay()
{
    struct Kept {
        QDate day;
        qint64 from = 0;    // the local day's bounds, msecs since the epoch, the end excluded
        qint64 until = 0;
    };
    static thread_local Kept kept;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now < kept.from || now >= kept.until) {
        kept.day = QDate::currentDate();
        kept.from = kept.day.startOfDay().toMSecsSinceEpoch();
        kept.until = kept.day.addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    return kept.day;
}

} // namespace

QDate today()
{
    return fixedDay().isValid() ? fixedDay() : clockDay();
}

FixedToday::FixedToday(QDate day) : previous_(fixedDay())
{
    fixedDay() = day;
}

FixedToday::~FixedToday()
{
    fixedDay() = previous_;
}

} // namespace db
