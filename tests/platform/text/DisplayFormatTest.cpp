// Display formats of numbers and dates in the program's Turkish separators, and the general texts of values
// without a format.
#include "platform/text/DisplayFormat.h"

#include <string>
#include <gtest/gtest.h>

using namespace text;

namespace {

// One row of the number table. The name becomes the test's suffix, so it must be a unique gtest
// identifier of letters, digits and underscores. The format is the display format's UTF-8 text,
// and the expected text is what formatNumber must return with the default settings.
struct NumberCase {
    const char* name;
    const char* format;
    double value;
    const char* expected;
};

// Sections split on unquoted semicolons into positive, negative and zero. A third section of ''
// makes zero and anything that rounds to zero empty: "#,##0.00;;''" on 0.004 rounds to 0,00 and so
// takes the empty zero section. Without that section zero goes through the first one ("0,00"). An
// empty second section lets negatives use the positive one with a minus sign.
const NumberCase numberCases[] = {
    // The rates and amounts of the manual commission split: two decimals, zero left empty.
    {"AmountTwoDecimals", "#,##0.00;;''", 10, "10,00"},
    {"AmountRoundsHalfUpToTwoDecimals", "#,##0.00;;''", 12.345, "12,35"},
    {"RoundingCarriesIntoANewDigit", "#,##0.00", 999.999, "1.000,00"},
    {"SmallAmountsKeepTheirDecimals", "0.0000", 0.00012345, "0,0001"},
    {"AmountGroupsThousands", "#,##0.00;;''", 1234567.891, "1.234.567,89"},
    {"AmountBelowOne", "#,##0.00;;''", 0.5, "0,50"},
    {"AmountZeroIsEmpty", "#,##0.00;;''", 0, ""},
    {"AmountRoundingToZeroIsEmpty", "#,##0.00;;''", 0.004, ""},
    {"AmountNegativeTakesThePositiveSection", "#,##0.00;;''", -1500.5, "-1.500,50"},
    {"NegativeRoundingToZeroIsEmpty", "#,##0.00;;''", -0.001, ""},
    // Sections of their own.
    {"NegativeSection", "#,##0.00;(#,##0.00)", -12.5, "(12,50)"},
    {"ZeroSectionText", "0.0;-0.0;'yok'", 0, "yok"},
    {"ZeroWithoutZeroSection", "#,##0.00", 0, "0,00"},
    {"NegativeRoundingToZeroWithoutZeroSection", "0.00", -0.001, "0,00"},
    // Optional digits and grouping.
    {"OptionalDecimalsDropTrailingZeros", "#,###.##", 12.5, "12,5"},
    {"OptionalDecimalsWholeNumber", "#,###.##", 1234, "1.234"},
    {"OptionalDigitsZeroIsEmpty", "#,###.##", 0, ""},
    {"OptionalIntegerBeforeDecimals", "#.##", 0.25, ",25"},
    {"RequiredIntegerDigitsPad", "000", 7, "007"},
    {"MoreDigitsThanPlaceholders", "0", 123456, "123456"},
    {"GroupingOnlyWhereAsked", "0.00", 1234567.5, "1234567,50"},
    {"GroupingFlagAnywhereBeforeThePoint", "0,0", 1234567, "1.234.567"},
    {"ExactlyThreeDigitsNoSeparator", "#,##0", 999, "999"},
    // Literals.
    {"TextBeforeTheDigits", "Count :###", 12, "Count :12"},
    {"TextAloneForNone", "Count :###", 0, "Count :"},
    {"QuotedTextKeepsFormatCharacters", "0 'adet #0'", 3, "3 adet #0"},
    {"DoubleQuotedText", "\"TL \"#,##0.00", 5, "TL 5,00"},
    {"SemicolonInsideQuotes", "0' ; '0", 12, "1 ; 2"},
    // No format: the general text.
    {"EmptyFormatIsGeneral", "", 12.345, "12,345"},
    {"EmptyPositiveSectionIsGeneral", ";;''", 250.5, "250,5"},
};

class NumberFormats : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormats, WriteTheTextTheFormatGives)
{
    const NumberCase& c = GetParam();
    // The default settings, as every row shows, use a comma for decimals and a point for
    // thousands. The streamed format and value name the failing row.
    EXPECT_EQ(formatNumber(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
        << c.format << " of " << c.value;
}

// The lambda names each instance after its case, so a failure reads as
// Formats/NumberFormats.WriteTheTextTheFormatGives/AmountTwoDecimals rather than an index.
INSTANTIATE_TEST_SUITE_P(Formats, NumberFormats, ::testing::ValuesIn(numberCases),
                         [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

struct DateCase {
    const char* name;
    const char* format;
    QDateTime value;
    const char* expected;
};

// kAfternoon has a one-digit day and month and a nonzero time, which tests padding, zero-dropping
// and minutes. kMidnight's zero time makes the general text drop the time.
const QDateTime kAfternoon(QDate(2026, 6, 5), QTime(14, 7, 9));
const QDateTime kMidnight(QDate(2026, 6, 15), QTime(0, 0));

// As these rows show, m means minutes when it follows an hour, even across a separator, and months
// otherwise; n is always minutes. Three y letters still give four digits, and letter case does not
// matter.
const DateCase dateCases[] = {
    {"SaleDateTwoDigitYear", "dd/mm/yy", kMidnight, "15/06/26"},
    {"ShortDate", "dd/mm/yyyy", kAfternoon, "05/06/2026"},
    {"ThreeYearLettersAreFourDigits", "mm/dd/yyy", kAfternoon, "06/05/2026"},
    {"SingleLettersDropLeadingZeros", "d/m/yy", kAfternoon, "5/6/26"},
    {"HoursAndMinutesWithN", "hh:nn", kAfternoon, "14:07"},
    {"MAfterAnHourIsMinutes", "hh:mm", kAfternoon, "14:07"},
    {"MAfterTheHourAcrossASeparator", "dd/mm/yyyy hh:mm:ss", kAfternoon, "05/06/2026 14:07:09"},
    {"StampWithoutSeparators", "ddmmyy_hhnnss", kAfternoon, "050626_140709"},
    {"QuotedText", "dd/mm 'saat' hh", kAfternoon, "05/06 saat 14"},
    {"CapitalLetters", "DD/MM/YY", kMidnight, "15/06/26"},
    {"EmptyFormatIsGeneralAtMidnight", "", kMidnight, "15/06/2026"},
    {"EmptyFormatIsGeneralWithTime", "", kAfternoon, "05/06/2026 14:07"},
    {"InvalidDateIsEmpty", "dd/mm/yy", QDateTime(), ""},
};

class DateFormats : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateFormats, WriteTheTextTheFormatGives)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(formatDateTime(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected)) << c.format;
}

INSTANTIATE_TEST_SUITE_P(Formats, DateFormats, ::testing::ValuesIn(dateCases),
                         [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

// Settings passed explicitly replace every separator, including each '/' of a date format, which
// becomes the dateSeparator.
TEST(DisplayFormat, SeparatorsComeFromTheSettingsNotFromTheMachine)
{
    FormatSettings english;
    english.decimalSeparator = QLatin1Char('.');
    english.thousandSeparator = QLatin1Char(',');
    english.dateSeparator = QLatin1Char('-');
    EXPECT_EQ(formatNumber(QStringLiteral("#,##0.00"), 1234.5, english), QStringLiteral("1,234.50"));
    EXPECT_EQ(generalNumberText(250.5, english), QStringLiteral("250.5"));
    EXPECT_EQ(formatDateTime(QStringLiteral("dd/mm/yy"), kMidnight, english), QStringLiteral("15-06-26"));
}

// As the name says, fifteen significant digits: 0.1 + 0.2 is 0.30000000000000004 as a double, and
// its error lies past the fifteenth digit, so it shows as 0,3.
TEST(DisplayFormat, GeneralNumberTextKeepsFifteenDigitsWithoutGrouping)
{
    EXPECT_EQ(generalNumberText(12.345), QStringLiteral("12,345"));
    EXPECT_EQ(generalNumberText(1234567.5), QStringLiteral("1234567,5"));
    EXPECT_EQ(generalNumberText(0.1 + 0.2), QStringLiteral("0,3"));
    // A whole value gets no decimal separator at all.
    EXPECT_EQ(generalNumberText(-80), QStringLiteral("-80"));
}

} // namespace
