// Geometry of the message box from its text size and the font's character size.
#include "platform/ui/MessageBoxLayout.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// With an average character of 6 × 13 pixels: margins 12 and 10, spacings 12 and
// 13, buttons 83 × 26, 12 apart.
const QSize kChar(6, 13);

TEST(MessageBoxLayout, ShortTextWithTwoButtonsWidensToTheCentredGroup)
{
    const MessageBoxGeometry g = layoutMessageBox(QSize(20, 13), 2, kChar);
    EXPECT_EQ(g.icon, QRect(12, 10, 32, 32));
    EXPECT_EQ(g.text, QRect(56, 10, 20, 13));
    // The text block counts as high as the icon.
    EXPECT_EQ(g.client, QSize(2 * 83 + 12 + 2 * 12, 32 + 26 + 13 + 2 * 10));
    ASSERT_EQ(g.buttons.size(), 2u);
    EXPECT_EQ(g.buttons[0], QRect(12, 10 + 32 + 13, 83, 26));
    EXPECT_EQ(g.buttons[1], QRect(12 + 83 + 12, 55, 83, 26));
    EXPECT_EQ(g.buttons[0].left(), g.client.width() - 1 - g.buttons[1].right()) << "group centred";
}

TEST(MessageBoxLayout, TallTextPushesTheButtonsDown)
{
    const MessageBoxGeometry g = layoutMessageBox(QSize(400, 39), 1, kChar);
    EXPECT_EQ(g.client, QSize(400 + 32 + 12 + 2 * 12, 39 + 26 + 13 + 2 * 10));
    ASSERT_EQ(g.buttons.size(), 1u);
    EXPECT_EQ(g.buttons[0], QRect((468 - 83) / 2, 10 + 39 + 13, 83, 26));
}

TEST(MessageBoxLayout, TextWrapsAtTheLimitUnlessOneWordIsWider)
{
    const QFontMetrics fm(QApplication::font());
    const QString sentence = QString("kelime ").repeated(60).trimmed();
    const QSize wrapped = measureMessageText(fm, sentence, 200);
    EXPECT_LE(wrapped.width(), 200);
    EXPECT_GT(wrapped.height(), 3 * fm.height());

    const QString longWord = QString("x").repeated(200);
    EXPECT_GT(measureMessageText(fm, longWord, 100).width(), 100);

    const QSize oneLine = measureMessageText(fm, "Kısa", 200);
    EXPECT_EQ(oneLine.height(), fm.height());
}

} // namespace
