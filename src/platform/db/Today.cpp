#include "platform/db/Today.h"

namespace db {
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

} // namespace db
