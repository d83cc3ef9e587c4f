/*
 * Checks that IfNull gives the default only for a null QVariant, whether untyped or typed, and
 * keeps an empty string, zero and other values.
 */
#include "core/LorLib.h"

#include <gtest/gtest.h>

TEST(IfNull, OnlyANullValueGivesTheDefault)
{
    const QVariant def(QStringLiteral("yok"));
    EXPECT_EQ(core::IfNull(QVariant(), def), def);
    EXPECT_EQ(core::IfNull(QVariant(QMetaType::fromType<double>()), def), def);   // a typed database Null
    EXPECT_EQ(core::IfNull(QVariant(QString("")), def), QVariant(QString("")));
    EXPECT_EQ(core::IfNull(QVariant(0), def), QVariant(0));
    EXPECT_EQ(core::IfNull(QVariant(12.5), def), QVariant(12.5));
}
