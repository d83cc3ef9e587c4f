/*
 * Checks ReportRows as a cursor over appended rows. first and next move it and report whether a
 * row is current, and value reads the current row. Field names match regardless of case, a missing
 * trailing value is null, and an unknown field gives an invalid value.
 */
#include <gtest/gtest.h>

#include "platform/report/ReportRows.h"

using namespace report;

TEST(ReportRows, CursorVisitsRowsInOrderAndFieldNamesIgnoreCase)
{
    ReportRows rows({QStringLiteral("Tur"), QStringLiteral("Aciklama")});
    // first on no rows returns false.
    EXPECT_FALSE(rows.first());
    rows.append({QStringLiteral("A1"), QStringLiteral("bir")});
    // A row shorter than the field list leaves the rest null.
    rows.append({QStringLiteral("A2")}); // missing trailing value is null
    ASSERT_TRUE(rows.first());
    EXPECT_EQ(rows.value(QStringLiteral("TUR")).toString(), QStringLiteral("A1"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(QStringLiteral("tur")).toString(), QStringLiteral("A2"));
    EXPECT_TRUE(rows.value(QStringLiteral("Aciklama")).isNull());
    EXPECT_FALSE(rows.next());
    // next past the end keeps returning false.
    EXPECT_FALSE(rows.next());
    EXPECT_TRUE(rows.hasField(QStringLiteral("aciklama")));
    EXPECT_FALSE(rows.hasField(QStringLiteral("Bolge")));
    // An unknown field yields an invalid QVariant; the missing known value above is only checked
    // for null.
    EXPECT_FALSE(rows.value(QStringLiteral("Bolge")).isValid());
}
