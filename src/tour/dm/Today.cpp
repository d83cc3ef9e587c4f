/*
 * Returns the fixed day while one is valid, otherwise the system date. FixedToday sets it and
 * restores the previous day on destruction, so fixes nest.
 */
#include "tour/dm/Today.h"

namespace tour {
namespace {

QDate& fixedDay()
{
    static QDate day;
    return day;
}

} // namespace

QDate today()
{
    return fixedDay().isValid() ? fixedDay() : QDate::currentDate();
}

FixedToday::FixedToday(QDate day) : previous_(fixedDay())
{
    fixedDay() = day;
}

FixedToday::~FixedToday()
{
    fixedDay() = previous_;
}

} // namespace tour
