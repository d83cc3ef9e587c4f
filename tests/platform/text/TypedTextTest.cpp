// Numbers and dates as a user types them: the Turkish notation only, anything else refused rather than read
// with another magnitude.
#include "platform/text/TypedText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace text;

namespace {

// One parse row: expected is nullopt where the text must be refused. The name is the gtest suffix
// and must be a unique identifier.
struct ParseCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

// A point only groups thousands. The first group has one to three digits without a leading zero
// and every later group exactly three, all before the comma, so "12.500" reads 12500 and "12.5" is
// refused rather than read as 125 or 12,5.
const ParseCase parseCases[] = {
    {"DecimalComma", "12,5", 12.5},
    {"GroupedWithDecimals", "1.234,50", 1234.5},
    {"GroupedWholeNumber", "1.234", 1234},
    {"PointBeforeThreeDigitsGroupsThousands", "12.500", 12500},
    {"SeveralGroups", "-1.234.567", -1234567},
    {"UngroupedThousands", "1234567,891", 1234567.891},
    {"PlusSign", "+7", 7},
    {"ZeroWithDecimals", "0,125", 0.125},
    {"CommaWithoutWholePart", ",25", 0.25},
    {"CommaWithoutDecimals", "80,", 80},
    {"Blanks", "  80 ", 80},
    {"PointAsDecimalRefused", "12.5", std::nullopt},
    {"PointBeforeThreeDecimalsAfterZeroRefused", "0.125", std::nullopt},
    {"GroupWithLeadingZeroRefused", "012.500", std::nullopt},
    {"FirstGroupOfFourRefused", "1234.567", std::nullopt},
    {"ShortGroupRefused", "1.23,5", std::nullopt},
    {"LongGroupRefused", "1.2345", std::nullopt},
    {"GroupsAfterTheCommaRefused", "1,234.5", std::nullopt},
    {"TwoCommasRefused", "1,2,3", std::nullopt},
    {"BlankInsideRefused", "1 234", std::nullopt},
    {"ExponentRefused", "1e3", std::nullopt},
    {"LettersRefused", "12a", std::nullopt},
    {"SignAloneRefused", "-", std::nullopt},
    {"CommaAloneRefused", ",", std::nullopt},
    {"EmptyRefused", "", std::nullopt},
    {"InfinityRefused", "inf", std::nullopt},
};

class NumberParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NumberParsing, ReadsTheTurkishNotationOnly)
{
    const ParseCase& c = GetParam();
    // Comparing optionals checks refusal and value in one step: nullopt equals only nullopt.
    EXPECT_EQ(parseNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberParsing, ::testing::ValuesIn(parseCases),
                         [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(TypedText, EveryFormattedAmountReadsBackAsTheRoundedValue)
{
    // 999.999 tests the carry to 1.000,00 and -4321.06 the sign. The expectation rounds to cents,
    // e.g. 12.34 * 100 = 1234, then 12.34; EXPECT_DOUBLE_EQ allows a few units of rounding error.
    for (const double value : {0.5, 12.34, 999.999, 1234.5, 1234567.891, -4321.06}) {
        const QString shown = formatNumber(QStringLiteral("#,##0.00"), value);
        const std::optional<double> back = parseNumber(shown);
        ASSERT_TRUE(back.has_value()) << shown.toStdString();
        EXPECT_DOUBLE_EQ(*back, std::round(value * 100) / 100) << shown.toStdString();
    }
}

TEST(TypedText, SeparatorsComeFromTheSettings)
{
    FormatSettings english;
    english.decimalSeparator = QLatin1Char('.');
    english.thousandSeparator = QLatin1Char(',');
    english.dateSeparator = QLatin1Char('-');
    // Under point decimals and comma thousands, the Turkish "1.234,5" is refused rather than read
    // with another magnitude.
    EXPECT_EQ(parseNumber(QStringLiteral("1,234.5"), english), 1234.5);
    EXPECT_EQ(parseNumber(QStringLiteral("1.234,5"), english), std::nullopt);
    const QDate today(2026, 6, 1);
    // The two-digit year 26, read against today in 2026, gives 2026; a date alone reads as
    // midnight.
    EXPECT_EQ(parseDate(QStringLiteral("15-06-26"), today, english), QDateTime(QDate(2026, 6, 15), QTime(0, 0)));
    EXPECT_EQ(parseDate(QStringLiteral("15/06/26"), today, english), std::nullopt);
}

TEST(TypedText, DatesTakeATimeAndRefuseDaysThatDoNotExist)
{
    const QDate today(2026, 6, 1);
    // Day first: 1/7/26 is 1 July. Single digits are accepted, and a time may follow after a
    // blank.
    EXPECT_EQ(parseDate(QStringLiteral("1/7/26 14:30"), today), QDateTime(QDate(2026, 7, 1), QTime(14, 30)));
    EXPECT_EQ(parseDate(QStringLiteral(" 01/07/2026 "), today), QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    // 2027 is not a leap year, so 29 February is refused, as is hour 25 and a point as the date
    // separator under the default settings.
    EXPECT_EQ(parseDate(QStringLiteral("29/02/27"), today), std::nullopt);
    EXPECT_EQ(parseDate(QStringLiteral("01/07/26 25:00"), today), std::nullopt);
    EXPECT_EQ(parseDate(QStringLiteral("01.07.2026"), today), std::nullopt);
}

} // namespace
