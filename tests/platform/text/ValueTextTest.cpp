// Values without a display format, as reports write them: in the program's separators and date formats,
// whatever the machine's locale.
#include "platform/text/ValueText.h"

#include <gtest/gtest.h>

TEST(ValueText, ValuesShowInTheProgramsFixedFormats)
{
    const struct {
        QVariant value;
        const char* expected;
    } cases[] = {
        {QDateTime(QDate(2026, 1, 2), QTime(0, 0)), "02/01/2026"}, // midnight: date only
        {QDateTime(QDate(2026, 1, 2), QTime(7, 5, 30)), "02/01/2026 07:05"},
        {QDate(2026, 12, 31), "31/12/2026"},
        {QTime(23, 59), "23:59"},
        {QDateTime(), ""},
        {QVariant(), ""},
        {12.5, "12,5"},
        {0.1 + 0.2, "0,3"},
        {1234567.25, "1234567,25"},   // no grouping without a format
        {-80.0, "-80"},
        {42, "42"},
        {QStringLiteral("İçel"), "İçel"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::valueText(c.value), QString::fromUtf8(c.expected)) << c.value.toString().toStdString();
}

TEST(ValueText, FollowsTheSeparatorsItIsGiven)
{
    text::FormatSettings english;
    english.decimalSeparator = QLatin1Char('.');
    english.dateSeparator = QLatin1Char('-');
    EXPECT_EQ(text::valueText(12.5, english), QStringLiteral("12.5"));
    EXPECT_EQ(text::valueText(QDate(2026, 6, 15), english), QStringLiteral("15-06-2026"));
}
