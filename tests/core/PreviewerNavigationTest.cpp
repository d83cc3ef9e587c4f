// Paging and zooming in the preview window, and the window's captions.
#include <QLineEdit>
#include <QScrollBar>
#include <array>
#include <QSpinBox>
#include <QStatusBar>

#include "PreviewerTestSupport.h"
#include "platform/report/ReportPrinter.h"

using namespace previewertest;
using Zoom = report::ReportViewer::ZoomSetting;

namespace {

struct PreviewerNavigation : PreviewerFixture {
    QString status() { return form.findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage(); }
    QSpinBox* pageEdit() { return form.findChild<QSpinBox*>(QStringLiteral("PageNumberEdit")); }
    // Down states of the whole-page, 100 % and page-width toggles.
    std::array<bool, 3> toggles()
    {
        // The order is whole page, 100 %, page width, which matches the arrays compared below.
        return {button("spbPreviewWhole")->isChecked(), button("spbPreview100Percent")->isChecked(),
                button("spbPreviewWidth")->isChecked()};
    }
};

} // namespace

TEST_F(PreviewerNavigation, ButtonsAndPageEntryMoveWithinThePages)
{
    // The default 150 rows lay out into three pages.
    ASSERT_EQ(viewer().pageCount(), 3);
    EXPECT_EQ(viewer().currentPage(), 1);
    EXPECT_EQ(status(), QStringLiteral("Sayfa 1 / 3"));

    const struct {
        const char* button;
        int page;
    } steps[] = {{"spbPreviewPrior", 1}, {"spbPreviewNext", 2}, {"spbPreviewNext", 3}, {"spbPreviewNext", 3},
                 {"spbPreviewPrior", 2}, {"spbPreviewFirst", 1}, {"spbPreviewLast", 3}};
    // Trace: Prior on page 1 stays at 1, and Next goes to 2 and then 3. Next on the last page
    // stays at 3, then Prior gives 2, First 1 and Last 3. The spin box and the status line follow
    // each move.
    for (const auto& step : steps) {
        click(step.button);
        EXPECT_EQ(viewer().currentPage(), step.page) << step.button;
        EXPECT_EQ(pageEdit()->value(), step.page) << step.button;
        EXPECT_EQ(status(), QStringLiteral("Sayfa %1 / 3").arg(step.page)) << step.button;
    }

    // A page number typed into the entry takes effect with Enter.
    auto* entry = pageEdit()->findChild<QLineEdit*>();
    ASSERT_NE(entry, nullptr);
    // Selecting all lets the typed "2" replace the "3" shown in the entry.
    entry->selectAll();
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QApplication::sendEvent(entry, &digit);
    // Typing alone does not change the page: the viewer stays on 3 until Return commits the entry.
    EXPECT_EQ(viewer().currentPage(), 3);
    press(entry, Qt::Key_Return);
    EXPECT_EQ(viewer().currentPage(), 2);
    EXPECT_EQ(status(), QStringLiteral("Sayfa 2 / 3"));
}

TEST_F(PreviewerNavigation, ChangingThePageScrollsBackToTheTop)
{
    // At 100 % an A4 page is taller than the 700-pixel window, so there is room to scroll to 200.
    click("spbPreview100Percent");
    QScrollBar* bar = viewer().verticalScrollBar();
    ASSERT_GT(bar->maximum(), 200); // an A4 page at its real size is taller than the window
    bar->setValue(200);
    // Moving to the next page resets the vertical scroll to 0.
    click("spbPreviewNext");
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(PreviewerNavigation, ZoomTogglesFollowTheZoomSetting)
{
    // Shown at page width.
    EXPECT_EQ(viewer().zoomSetting(), Zoom::PageWidth);
    // The fixture's report opens at page width, and that is the only toggle down.
    EXPECT_EQ(toggles(), (std::array{false, false, true}));

    click("spbPreviewWhole");
    EXPECT_EQ(viewer().zoomSetting(), Zoom::WholePage);
    EXPECT_EQ(toggles(), (std::array{true, false, false}));
    click("spbPreviewWhole"); // pressing the toggle that is down keeps it down
    EXPECT_EQ(toggles(), (std::array{true, false, false}));

    click("spbPreview100Percent");
    EXPECT_EQ(viewer().zoomPercentage(), 100);
    EXPECT_EQ(toggles(), (std::array{false, true, false}));

    // Three zoom-ins from 100 % give 130 % with every toggle up.
    for (int i = 0; i < 3; ++i)
        click("ZoomIn");
    // Each ZoomIn adds ten: 110, 120, 130. A percentage that matches no fitted setting leaves
    // every toggle up.
    EXPECT_EQ(viewer().zoomPercentage(), 130);
    EXPECT_EQ(toggles(), (std::array{false, false, false}));
    click("ZoomOut");
    EXPECT_EQ(viewer().zoomPercentage(), 120);

    // Zooming out stops at the smallest zoom instead of reaching 0.
    for (int i = 0; i < 20; ++i)
        click("ZoomOut");
    // Twenty ten-point steps from 120 would go below 0. The viewer stops at its minimum, and the
    // page area keeps a positive width.
    EXPECT_EQ(viewer().zoomPercentage(), report::ReportViewer::minimumZoomPercentage);
    EXPECT_GT(viewer().pageArea()->width(), 0);

    // From a fitted zoom a step starts at the zoom in effect.
    click("spbPreviewWidth");
    EXPECT_EQ(toggles(), (std::array{false, false, true}));
    // The fitted percentage depends on the window's width, so the step is checked relative to it
    // rather than as a fixed number.
    const int fitted = viewer().zoomPercentage();
    click("ZoomIn");
    EXPECT_EQ(viewer().zoomPercentage(), fitted + 10);
}

TEST_F(PreviewerNavigation, HandingOverAReportSetsTheTogglesToTheViewersZoom)
{
    core::TmyPrintPreview other;
    // The viewer is set to whole page before the window receives any report.
    other.viewer()->setZoomSetting(Zoom::WholePage);
    other.setReport(laid);
    // setReport raised the whole-page toggle to match the viewer and left the page-width toggle
    // up.
    EXPECT_TRUE(other.findChild<QToolButton*>(QStringLiteral("spbPreviewWhole"))->isChecked());
    EXPECT_FALSE(other.findChild<QToolButton*>(QStringLiteral("spbPreviewWidth"))->isChecked());
    EXPECT_EQ(other.viewer()->pageCount(), 3);
}

TEST(PreviewerWindow, CaptionsHintsAndTheButtonsThatShowingEnables)
{
    // The window is not shown until after the first round of checks.
    core::TmyPrintPreview form;
    form.setReport(errorListReport(3));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Rapor Ön İzleme"));

    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        bool enabledByShow;
    } buttons[] = {
        {"spbPreviewFirst", "", "İlk Sayfa (Home)", false},
        {"spbPreviewPrior", "", "Önceki Sayfa (PageUp)", false},
        {"spbPreviewNext", "", "Sonraki Sayfa (PageDown)", false},
        {"spbPreviewLast", "", "Son Sayfa (End)", false},
        {"spbPreviewWhole", "", "Sayfayı ekrana sığdır.", false},
        {"spbPreview100Percent", "", "Sayfayı gerçek boyutta ekrana getir.", false},
        {"spbPreviewWidth", "", "Sayfa genişliğini ekrana göre ayarla.", false},
        {"ZoomIn", "", "Büyült  (+)", false},
        {"ZoomOut", "", "Küçült (-)", false},
        {"Load", "", "Önceden kaydedilmiş Rapor dosyasını aç. (F5)", false},
        {"Save", "", "Rapor Dosyasını Sakla. (F6)", true},
        {"spbPreviewPrint", "&Yazıcı", "Yazıcıya Gönder  (F8)", true},
        {"WordSpeedButton", "&Word", "Microsoft Word Dosyası (*.RTF)", true},
        {"PdfSpeedButton", "&PDF", "Acrobat Reader Dosyası (*.PDF)", true},
        {"MailSpeedButton", "&EMail", "Mail olarak gönderme.", true},
        {"spbPreviewClose", "&Kapat", "Kapat ve programa dön.  (ESC)", false},
    };
    // Before the window is shown, a button is enabled only if its row says showing does not enable
    // it. So Save, print, Word, PDF and mail start disabled.
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = form.findChild<QToolButton*>(QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.hint));
        EXPECT_EQ(button->isEnabled(), !b.enabledByShow);
    }

    form.show();
    // Once the window is shown, every button is enabled.
    for (const auto& b : buttons)
        EXPECT_TRUE(form.findChild<QToolButton*>(QString::fromLatin1(b.name))->isEnabled()) << b.name;
    // Shown, the viewer is at rest: the close button has the rest state's caption.
    EXPECT_EQ(form.findChild<QToolButton*>(QStringLiteral("spbPreviewClose"))->text(), QStringLiteral("Çıkış"));

    // Activation names the printer in the print button's hint.
    QApplication::setActiveWindow(&form);
    // After activation the hint carries the default printer's name, with one space before the
    // parenthesis. The hint before activation has two spaces and "(F8)".
    EXPECT_EQ(form.findChild<QToolButton*>(QStringLiteral("spbPreviewPrint"))->toolTip(),
              QStringLiteral("Yazıcıya Gönder (%1)").arg(report::ReportPrinter::defaultPrinterName()));
}
