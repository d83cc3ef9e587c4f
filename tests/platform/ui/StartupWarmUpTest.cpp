// The start-up's second thread: it leaves the image format plugins loaded and the font database read, while
// the main thread lays out text at the same time, as the program's main window does while it is built.
#include "platform/ui/StartupWarmUp.h"
#include "support/TestProgram.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// In a child run of this test program, so that no other test has loaded the plugins before.
TEST(StartupWarmUp, LoadsTheImagePluginsWhileTheMainThreadBuildsItsWindow)
{
    testsupport::expectChildTestPasses(QStringLiteral("StartupWarmUpChild.*"),
                                       QStringLiteral("TEZMAR_WARM_UP_CHILD"));
}

TEST(StartupWarmUpChild, LeavesThePluginsLoadedWhileTheMainThreadLaysOutText)
{
    if (!qEnvironmentVariableIsSet("TEZMAR_WARM_UP_CHILD"))
        GTEST_SKIP() << "runs only as the child of StartupWarmUp.LoadsTheImagePluginsWhileTheMainThreadBuildsItsWindow";
    ASSERT_FALSE(testsupport::processHasLoaded("/imageformats/"));
    int textWidth = 0;
    {
        const platform::ui::StartupWarmUp warmUp;
        // Meanwhile the main thread lays out text, as the main window does while it is built.
        QLineEdit edit(QStringLiteral("Dosya Yükle"));
        QFont bold = edit.font();
        bold.setBold(true);
        bold.setPointSize(10);
        textWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Versiyon: 1.0.0"));
    }
    // The main thread read no image: the plugins are the second thread's.
    EXPECT_TRUE(testsupport::processHasLoaded("/imageformats/"));
    EXPECT_GT(textWidth, 0);
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

} // namespace
