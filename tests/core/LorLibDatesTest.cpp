/*
 * Tests the two builders of quoted SQL date literals. SqlDateText writes a QDateTime as numeric
 * parts without leading zeros, in a chosen order, with an optional h:m:s time and no milliseconds;
 * a null value is written as 12/30/1899. SqlDateTextOfStr reads day-first short-date text with an
 * optional time and places two-digit years in a window around a given today. It returns empty text
 * for anything it cannot read.
 */
#include "core/LorLibDates.h"

#include <gtest/gtest.h>

using core::SqlDateText;
using core::SqlDateTextOfStr;

namespace {

// One literal case: the value to write, whether only the date part is wanted, and the exact
// literal expected, quotes included.
struct LiteralCase {
    QDateTime value;
    bool dateOnly;
    const char* expected;
};

// The time fields default to zero, so at(2024, 12, 9) is midnight and its full form ends in
// "0:0:0".
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

} // namespace

TEST(SqlDateText, WritesMonthFirstWithoutLeadingZeros)
{
    // Month first is the default order. 12/9/2024 keeps its single-digit day, and 999 ms at
    // 23:59:59 is dropped rather than rounded up.
    const LiteralCase cases[] = {
        {at(2024, 12, 9), true, "'12/9/2024'"},
        {at(2006, 1, 1), true, "'1/1/2006'"},
        {at(2024, 12, 9), false, "'12/9/2024 0:0:0'"},
        {at(2024, 3, 5, 9, 7), true, "'3/5/2024'"},
        {at(2024, 3, 5, 9, 7), false, "'3/5/2024 9:7:0'"},
        {at(2024, 12, 31, 23, 59, 59, 999), false, "'12/31/2024 23:59:59'"},   // milliseconds dropped
        {at(2024, 12, 31, 23, 59, 59, 999), true, "'12/31/2024'"},
        {at(987, 6, 5), true, "'6/5/987'"},
        {QDateTime(), true, "'12/30/1899'"},   // no value: day zero
    };
    for (const LiteralCase& c : cases)
        EXPECT_EQ(SqlDateText(c.value, c.dateOnly), QString::fromLatin1(c.expected))
            << c.value.toString(Qt::ISODateWithMs).toStdString() << " dateOnly " << c.dateOnly;
}

// The order string only rearranges the d, m and y parts; the time stays h:m:s. An unknown ("xyz")
// or empty order falls back to month first.
TEST(SqlDateText, FollowsTheDateOrderSetting)
{
    const QDateTime value = at(2024, 3, 5, 9, 7, 3);
    const struct {
        const char16_t* order;
        const char* expected;
    } cases[] = {{u"dmy", "'5/3/2024 9:7:3'"}, {u"ymd", "'2024/3/5 9:7:3'"}, {u"ydm", "'2024/5/3 9:7:3'"},
                 {u"myd", "'3/2024/5 9:7:3'"}, {u"dym", "'5/2024/3 9:7:3'"}, {u"mdy", "'3/5/2024 9:7:3'"},
                 {u"xyz", "'3/5/2024 9:7:3'"}, {u"", "'3/5/2024 9:7:3'"}};
    for (const auto& c : cases)
        EXPECT_EQ(SqlDateText(value, false, QStringView(c.order)), QString::fromLatin1(c.expected))
            << QString::fromUtf16(c.order).toStdString();
    EXPECT_EQ(core::kSqlDateOrder, u"mdy");
}

TEST(SqlDateTextOfStr, ReadsTheShortDateFormatAndGivesEmptyTextOtherwise)
{
    // With today at 2026-12-12, two-digit years map to 1976..2075, so "76" gives 1976 and "75"
    // gives 2075.
    const QDate today(2026, 12, 12);   // two-digit years fall into 1976..2075
    const struct {
        const char* text;
        bool dateOnly;
        const char* expected;
    } cases[] = {
        {"31/12/2024", true, "'12/31/2024'"},
        {"31/12/2024", false, "'12/31/2024 0:0:0'"},
        {"1/2/2024", true, "'2/1/2024'"},
        {" 09/03/2024 ", true, "'3/9/2024'"},
        {"31/12/2024 14:05", false, "'12/31/2024 14:5:0'"},
        {"31/12/2024 14:05:09", true, "'12/31/2024'"},
        {"01/01/76", true, "'1/1/1976'"},   // first year of the window
        {"01/01/75", true, "'1/1/2075'"},   // last year of the window
        {"29/02/24", true, "'2/29/2024'"},
        {"2024/12/31", true, ""},
        {"31-12-2024", true, ""},
        {"31.12.2024", true, ""},
        {"", true, ""},
        {"  /  /    ", true, ""},   // an untouched date edit
        {"31/02/2024", true, ""},
        {"12/31/2024", true, ""},   // month first is no short date
        {"31/12/2024 25:00", false, ""},
        {"31/12/2024x", true, ""},
    };
    // Only slashes are read as separators, and surrounding blanks are trimmed. Impossible dates,
    // hours or trailing text give empty text. With dateOnly set, a time in the text is dropped.
    for (const auto& c : cases)
        EXPECT_EQ(SqlDateTextOfStr(QString::fromLatin1(c.text), c.dateOnly, today), QString::fromLatin1(c.expected))
            << '"' << c.text << "\" dateOnly " << c.dateOnly;
}

TEST(SqlDateTextOfStr, PlacesTwoDigitYearsRelativeToToday)
{
    // The window moves with today: from 2024 it covers 1974..2073, that is 50 years back and 49
    // ahead, so "74" gives 1974 and "73" gives 2073.
    EXPECT_EQ(SqlDateTextOfStr(QStringLiteral("01/01/74"), true, QDate(2024, 6, 1)), QStringLiteral("'1/1/1974'"));
    EXPECT_EQ(SqlDateTextOfStr(QStringLiteral("01/01/73"), true, QDate(2024, 6, 1)), QStringLiteral("'1/1/2073'"));
}
