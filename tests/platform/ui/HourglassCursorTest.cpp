// The wait cursor is set for the scope of a guard and restored on every path.
#include "platform/ui/HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <stdexcept>

using platform::ui::HourglassCursor;

namespace {

// True only when an override cursor is set and its shape is the wait cursor.
bool waitCursorShown()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

TEST(HourglassCursor, SetForTheScopeAndRestoredAfterIt)
{
    // No override cursor may be left from an earlier test, or the check after the scope could not
    // tell restored from never set.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        HourglassCursor hourglass;
        EXPECT_TRUE(waitCursorShown());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(HourglassCursor, RestoredWhenAnExceptionLeavesTheScope)
{
    // The guard's destructor runs while the exception unwinds, so the cursor is restored even
    // though the block never ends normally.
    EXPECT_THROW(
        {
            HourglassCursor hourglass;
            throw std::runtime_error("failed halfway");
        },
        std::runtime_error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The end of the inner guard must leave the outer guard's wait cursor in place; only after both
// end is no override cursor left.
TEST(HourglassCursor, NestedGuardsKeepTheCursorUntilTheOutermostEnds)
{
    {
        HourglassCursor outer;
        {
            HourglassCursor inner;
            EXPECT_TRUE(waitCursorShown());
        }
        EXPECT_TRUE(waitCursorShown()) << "the inner guard must not end the outer one's cursor";
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A cursor that was already set is shown again after the guard ends. The test removes it itself at
// the end so later tests start with none.
TEST(HourglassCursor, GivesBackACursorSetBeforeIt)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
    {
        HourglassCursor hourglass;
        EXPECT_TRUE(waitCursorShown());
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    QGuiApplication::restoreOverrideCursor();
}

} // namespace
