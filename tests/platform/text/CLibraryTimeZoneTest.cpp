// The C library's local time zone is read once: with TZ unset, the program names the system's zone file in it,
// which gives the same local times; a TZ the user set is kept as it is.
#include "platform/text/CLibraryTimeZone.h"

#include <QDateTime>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Restores TZ (and the C library's reading of it) as the test found it.
class TzRestorer {
public:
    TzRestorer()
    {
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
    }
    ~TzRestorer()
    {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

// Seconds from UTC of local date-times around the year, daylight-saving changes among them.
std::vector<int> offsetsOfTheYear(int year)
{
    std::vector<int> offsets;
    for (int month = 1; month <= 12; ++month)
        offsets.push_back(QDateTime(QDate(year, month, 15), QTime(12, 0)).offsetFromUtc());
    return offsets;
}

TEST(CLibraryTimeZone, UnsetNamesTheSystemsZoneFileAndGivesTheSameLocalTimes)
{
    const TzRestorer restore;
    ::unsetenv("TZ");
    ::tzset();
    const std::vector<int> before2010 = offsetsOfTheYear(2010), before2026 = offsetsOfTheYear(2026);

    text::readTheLocalTimeZoneOnce();

    ASSERT_NE(std::getenv("TZ"), nullptr);
    EXPECT_STREQ(std::getenv("TZ"), ":/etc/localtime");
    EXPECT_EQ(offsetsOfTheYear(2010), before2010);
    EXPECT_EQ(offsetsOfTheYear(2026), before2026);
}

TEST(CLibraryTimeZone, ATimeZoneAlreadySetIsKept)
{
    const TzRestorer restore;
    struct Case {
        const char* tz;
        int januaryOffset;   // local noon of 15 January 2010, seconds from UTC
        int julyOffset;      // and of 15 July 2010
    };
    const Case cases[] = {
        {"EET-2EEST,M3.5.0/3,M10.5.0/4", 2 * 3600, 3 * 3600},
        {"EST5EDT", -5 * 3600, -4 * 3600},
        {"", 0, 0},                                // empty: UTC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        ::setenv("TZ", c.tz, 1);
        ::tzset();
        text::readTheLocalTimeZoneOnce();
        EXPECT_STREQ(std::getenv("TZ"), c.tz);
        EXPECT_EQ(QDateTime(QDate(2010, 1, 15), QTime(12, 0)).offsetFromUtc(), c.januaryOffset);
        EXPECT_EQ(QDateTime(QDate(2010, 7, 15), QTime(12, 0)).offsetFromUtc(), c.julyOffset);
    }
}

} // namespace
