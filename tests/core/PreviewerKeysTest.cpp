// The preview window's keys, handled before the focused control.
#include <QScrollBar>
#include <QSpinBox>
#include <functional>

#include "PreviewerTestSupport.h"

using namespace previewertest;

namespace {

struct PreviewerKeys : PreviewerFixture {
    QSpinBox* pageEdit() { return form.findChild<QSpinBox*>(QStringLiteral("PageNumberEdit")); }
};

} // namespace

// The spin box, the viewport and the form itself each receive the same key sequence.
TEST_F(PreviewerKeys, PageKeysGoToPagesWhicheverControlHasTheFocus)
{
    // The page number entry would step by ten pages on PageUp/PageDown and the
    // scroll area would scroll: the form's keys come first.
    QWidget* const targets[] = {pageEdit(), viewer().viewport(), &form};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->metaObject()->className());
        // Going back to the first page means each target's sequence starts from page 1.
        viewer().firstPage();
        const struct {
            int key;
            int page;
        } presses[] = {{Qt::Key_PageDown, 2}, {Qt::Key_End, 3}, {Qt::Key_PageUp, 2}, {Qt::Key_Home, 1}, {Qt::Key_PageUp, 1}};
        // Trace: PageDown goes 1→2, End →3, PageUp →2, Home →1, and PageUp on page 1 stays at 1.
        for (const auto& p : presses) {
            press(target, p.key);
            EXPECT_EQ(viewer().currentPage(), p.page) << p.key;
        }
    }
}

TEST_F(PreviewerKeys, KeypadPlusAndMinusZoomInTenPointSteps)
{
    // Starting from 100 % makes each expected value a plain sum of ten-point steps: 110, 120, then
    // back to 110. The main keyboard's plus and minus then leave it unchanged.
    click("spbPreview100Percent");
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    } presses[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, 110}, {Qt::Key_Plus, Qt::KeypadModifier, 120},
        {Qt::Key_Minus, Qt::KeypadModifier, 110}, {Qt::Key_Plus, Qt::NoModifier, 110}, // only the keypad's keys zoom
        {Qt::Key_Minus, Qt::NoModifier, 110},
    };
    for (const auto& p : presses) {
        press(viewer().viewport(), p.key, p.modifiers);
        EXPECT_EQ(viewer().zoomPercentage(), p.zoom) << p.key << " " << int(p.modifiers);
    }
    // At 110 % the zoom no longer matches the fixed 100 % setting, so that toggle is up.
    EXPECT_FALSE(button("spbPreview100Percent")->isChecked());
}

TEST_F(PreviewerKeys, ArrowKeysScrollByTheViewWidthAndBySixtyPixels)
{
    // At 500 % the page is larger than the viewport in both directions. The assertion makes sure
    // two view-width steps to the right fit before the scroll bar's maximum clamps them.
    viewer().setZoomPercentage(500); // wider and taller than the window
    QScrollBar* horizontal = viewer().horizontalScrollBar();
    QScrollBar* vertical = viewer().verticalScrollBar();
    const int viewWidth = viewer().viewport()->width();
    ASSERT_GT(horizontal->maximum(), 2 * viewWidth);
    horizontal->setValue(0);
    vertical->setValue(0);

    // The keys go to the page spin box, yet they scroll the view: Right moves by one viewport
    // width and Left moves back.
    press(pageEdit(), Qt::Key_Right);
    EXPECT_EQ(horizontal->value(), viewWidth);
    press(pageEdit(), Qt::Key_Right);
    EXPECT_EQ(horizontal->value(), 2 * viewWidth);
    press(pageEdit(), Qt::Key_Left);
    EXPECT_EQ(horizontal->value(), viewWidth);
    press(pageEdit(), Qt::Key_Down);
    press(pageEdit(), Qt::Key_Down);
    // Two Down presses give 120, so each step is 60 pixels, and Up returns to 60.
    EXPECT_EQ(vertical->value(), 120);
    press(pageEdit(), Qt::Key_Up);
    EXPECT_EQ(vertical->value(), 60);
    EXPECT_EQ(viewer().currentPage(), 1); // the page entry did not step
}

TEST_F(PreviewerKeys, F5OpensAndF6SavesAnArchive)
{
    // There are no answers, so both dialogs are cancelled and only the requests are checked. The
    // open and save filters differ only in their descriptive text.
    ScriptedFileChooser files; // both dialogs cancelled
    press(viewer().viewport(), Qt::Key_F5);
    press(viewer().viewport(), Qt::Key_F6);
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[0].mode, platform::ui::FileDialogOptions::Mode::Open);
    EXPECT_EQ(files.requests[0].filter, QStringLiteral("Rapor Arşiv File (*.raf)|*.RAF"));
    EXPECT_EQ(files.requests[1].mode, platform::ui::FileDialogOptions::Mode::Save);
    EXPECT_EQ(files.requests[1].filter, QStringLiteral("Rapor Arşiv Dosyası (*.raf)|*.RAF"));
}

TEST_F(PreviewerKeys, EscAtRestClosesTheWindow)
{
    int rejected = 0;
    QObject::connect(&form, &QDialog::rejected, [&] { ++rejected; });
    // Nothing is printing, so Esc closes the window: it hides and rejected fires exactly once.
    press(viewer().viewport(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(rejected, 1);
}

TEST_F(PreviewerKeys, KeysOfOtherWindowsAreLeftAlone)
{
    // This is a separate top-level widget. Its PageDown and Esc must neither change the page nor
    // close the preview.
    QWidget other;
    other.show();
    press(&other, Qt::Key_PageDown);
    press(&other, Qt::Key_Escape);
    EXPECT_EQ(viewer().currentPage(), 1);
    EXPECT_TRUE(form.isVisible());
}
