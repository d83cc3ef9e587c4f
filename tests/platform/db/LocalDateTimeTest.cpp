// Local date-times taken from a table of values built once: each must be the value QDateTime(day, time) builds
// in local time (the same date, time, offset and daylight-saving state), around daylight-saving changes too,
// after the value's slot was taken by other values, and in zones other than the machine's.
#include "platform/db/DateValue.h"
#include "platform/db/LocalDateTime.h"
#include "platform/db/Today.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets the process's time zone while it lives, and puts back the one before.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* zone)
    {
        if (const char* before = std::getenv("TZ"))
            before_ = std::string(before);
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneForTest()
    {
        if (before_)
            setenv("TZ", before_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZoneForTest(const ZoneForTest&) = delete;
    ZoneForTest& operator=(const ZoneForTest&) = delete;

private:
    std::optional<std::string> before_;
};

void expectSameValue(const QDateTime& kept, const QDate& day, const QTime& time)
{
    const QDateTime plain(day, time);
    SCOPED_TRACE(plain.toString(Qt::ISODateWithMs).toStdString());
    ASSERT_EQ(kept.isValid(), plain.isValid());
    EXPECT_EQ(kept.timeSpec(), plain.timeSpec());
    EXPECT_EQ(kept.date(), plain.date());
    EXPECT_EQ(kept.time(), plain.time());
    if (!plain.isValid())
        return;
    EXPECT_EQ(kept, plain);
    EXPECT_EQ(kept.toMSecsSinceEpoch(), plain.toMSecsSinceEpoch());
    EXPECT_EQ(kept.offsetFromUtc(), plain.offsetFromUtc());
    EXPECT_EQ(kept.isDaylightTime(), plain.isDaylightTime());
}

struct ZoneCase {
    const char* zone;
    // Days with a change of the clock (the midnight one included where the zone has it) and plain days.
    std::vector<QDate> days;
};

const ZoneCase kZones[] = {
    // Before 2016 Turkey moved its clocks in spring and autumn, some years on a day other than the EU's.
    {"Europe/Istanbul",
     {QDate(2011, 3, 28), QDate(2011, 10, 30), QDate(2014, 3, 31), QDate(2015, 3, 29), QDate(2015, 11, 8),
      QDate(2016, 9, 7), QDate(2020, 6, 15), QDate(1950, 1, 1), QDate(1900, 1, 1)}},
    {"America/New_York",
     {QDate(2021, 3, 14), QDate(2021, 11, 7), QDate(2007, 3, 11), QDate(1969, 4, 27), QDate(2021, 7, 4),
      QDate(2038, 3, 14), QDate(2100, 1, 1)}},
    // Midnight itself did not exist on the days this zone's summer time began.
    {"America/Sao_Paulo", {QDate(2018, 11, 4), QDate(2017, 10, 15), QDate(2018, 2, 18), QDate(2018, 6, 1)}},
    {"UTC", {QDate(2021, 3, 14), QDate(1899, 12, 30)}},
};

// Every quarter of an hour of the day before, the day itself and the day after, and a few odd times.
std::vector<std::pair<QDate, QTime>> momentsAround(const std::vector<QDate>& days)
{
    std::vector<std::pair<QDate, QTime>> moments;
    for (const QDate& day : days) {
        for (int offset = -1; offset <= 1; ++offset) {
            for (int minutes = 0; minutes < 24 * 60; minutes += 15)
                moments.push_back({day.addDays(offset), QTime(0, 0).addSecs(minutes * 60)});
        }
        moments.push_back({day, QTime(23, 59, 59, 999)});
        moments.push_back({day, QTime(2, 30, 0, 1)});
        moments.push_back({day, QTime(1, 30, 0, 500)});
    }
    return moments;
}

TEST(LocalDateTime, KeptValuesAreThoseBuiltInLocalTimeAcrossClockChanges)
{
    for (const ZoneCase& zone : kZones) {
        SCOPED_TRACE(zone.zone);
        const ZoneForTest inZone(zone.zone);
        if (std::string(zone.zone) != "UTC") {
            // The zone is really in force, summer and winter apart: else the cases below would prove nothing.
            ASSERT_NE(QDateTime(QDate(2015, 1, 15), QTime(12, 0)).offsetFromUtc(),
                      QDateTime(QDate(2015, 7, 15), QTime(12, 0)).offsetFromUtc());
        }
        db::LocalDateTimes table;
        const auto moments = momentsAround(zone.days);
        // More values than the table has slots: the second round finds many slots taken by other values.
        for (int round = 0; round < 2; ++round) {
            for (const auto& [day, time] : moments)
                expectSameValue(table.at(day, time), day, time);
        }
        // The same value asked for twice in a row.
        for (const QDate& day : zone.days) {
            expectSameValue(table.at(day, QTime(0, 0)), day, QTime(0, 0));
            expectSameValue(table.at(day, QTime(0, 0)), day, QTime(0, 0));
        }
    }
}

TEST(LocalDateTime, InvalidDayOrTimeGivesWhatQtMakesOfIt)
{
    db::LocalDateTimes table;
    const std::pair<QDate, QTime> cases[] = {
        {QDate(), QTime(0, 0)},
        {QDate(2024, 2, 30), QTime(12, 0)},
        {QDate(2024, 2, 1), QTime()},
        {QDate(2024, 2, 1), QTime(25, 0)},
        {QDate(), QTime()},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& [day, time] : cases)
            expectSameValue(table.at(day, time), day, time);
    }
    EXPECT_FALSE(db::localMidnight(QDateTime()).isValid());
}

TEST(LocalDateTime, MidnightAndDayNumbersInTheProgramsZone)
{
    const QDate epoch(1899, 12, 30);
    for (const QDate& day : {QDate(2024, 3, 31), QDate(2024, 10, 27), QDate(1899, 12, 30), QDate(2001, 1, 1)}) {
        expectSameValue(db::localMidnight(day), day, QTime(0, 0));
        expectSameValue(db::localMidnight(QDateTime(day, QTime(17, 45))), day, QTime(0, 0));
    }
    // A day number's fraction is the time of day, rounded to the millisecond; a fraction that rounds up to a
    // whole day is the next day's midnight.
    const struct {
        double days;
        QDate day;
        QTime time;
    } numbers[] = {
        {45000.5, epoch.addDays(45000), QTime(12, 0)},
        {45000.0, epoch.addDays(45000), QTime(0, 0)},
        {45000.25 + 0.4 / 86400000.0, epoch.addDays(45000), QTime(6, 0)},
        {45000.999999999999, epoch.addDays(45001), QTime(0, 0)},
        {-1.25, epoch.addDays(-2), QTime(18, 0)},
        {0.0, epoch, QTime(0, 0)},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& n : numbers)
            expectSameValue(db::fromDayNumber(n.days), n.day, n.time);
    }
}

TEST(LocalDateTime, TodayIsTheClocksDate)
{
    const QDate before = QDate::currentDate();
    const QDate first = db::today();
    const QDate again = db::today();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(first == before || first == after);
    EXPECT_TRUE(again == first || again == after);
    {
        const db::FixedToday fixed(QDate(2020, 2, 29));
        EXPECT_EQ(db::today(), QDate(2020, 2, 29));
    }
    const QDate unfixed = db::today();
    EXPECT_TRUE(unfixed == first || unfixed == QDate::currentDate());
}

} // namespace
