/*
 * Checks that displayText renders each kind of QVariant in one fixed format, and that ReportRows
 * walks its rows with a cursor and finds fields by name without regard to case.
 */
#include <gtest/gtest.h>

#include "platform/report/ReportRows.h"
#include "platform/report/ValueFormat.h"

using namespace report;

TEST(ValueFormat, ValuesShowInTheProgramsFixedFormats)
{
    // Each case pairs a value with its expected text as UTF-8, converted on comparison so
    // non-ASCII letters match.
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
        {12.5, "12.5"},
        {0.1 + 0.2, "0.3"},
        {42, "42"},
        {QStringLiteral("İçel"), "İçel"},
    };
    // The streamed value names the failing case, because these cases have no names of their own.
    for (const auto& c : cases)
        EXPECT_EQ(displayText(c.value), QString::fromUtf8(c.expected)) << c.value.toString().toStdString();
}

TEST(ReportRows, CursorVisitsRowsInOrderAndFieldNamesIgnoreCase)
{
    ReportRows rows({QStringLiteral("Tur"), QStringLiteral("Aciklama")});
    EXPECT_FALSE(rows.first());
    rows.append({QStringLiteral("A1"), QStringLiteral("bir")});
    rows.append({QStringLiteral("A2")}); // missing trailing value is null
    ASSERT_TRUE(rows.first());
    EXPECT_EQ(rows.value(QStringLiteral("TUR")).toString(), QStringLiteral("A1"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(QStringLiteral("tur")).toString(), QStringLiteral("A2"));
    EXPECT_TRUE(rows.value(QStringLiteral("Aciklama")).isNull());
    EXPECT_FALSE(rows.next());
    // Once past the end, next() keeps returning false instead of wrapping around.
    EXPECT_FALSE(rows.next());
    EXPECT_TRUE(rows.hasField(QStringLiteral("aciklama")));
    EXPECT_FALSE(rows.hasField(QStringLiteral("Bolge")));
    // An unknown field gives an invalid QVariant, unlike the null of a known field that has no
    // value.
    EXPECT_FALSE(rows.value(QStringLiteral("Bolge")).isValid());
}
