/*
 * Drives a ReportViewer holding the 150-row error list through page navigation, zoom settings and
 * printing. It checks page counters, status text, emitted signals and the size of the page area.
 * The fixture sizes the widget before it loads the report, so the fitted zoom settings have a
 * viewport to fit. Each test connects lambdas to the viewer's signals and gathers what they emit
 * into local lists, which it compares afterwards.
 */
#include <QPrinter>

#include <gtest/gtest.h>

#include "SampleReports.h"
#include "platform/report/ReportViewer.h"
#include "support/TempDir.h"

using namespace report;
using namespace reporttest;

namespace {

struct ViewerFixture : testing::Test {
    ReportViewer viewer;
    ViewerFixture()
    {
        // The size is set before setReport, so the PageWidth fit checked in ZoomSettingsAndSteps
        // is measured against an 800 x 600 widget.
        viewer.resize(800, 600);
        // 150 rows lay out as three pages, as pageCount() in the navigation test asserts.
        ReportRows rows = errorRows(150);
        viewer.setReport(HataListesiReport::build(rows, printedAt()));
    }
};

} // namespace

TEST_F(ViewerFixture, NavigationStaysWithinThePages)
{
    QList<int> changes;
    // Records every pageChanged value; the expected {2, 3, 1} shows the signal fires only when the
    // page really moves, not for priorPage on page 1 or nextPage on the last page.
    QObject::connect(&viewer, &ReportViewer::pageChanged, [&](int page) { changes << page; });
    EXPECT_EQ(viewer.pageCount(), 3);
    EXPECT_EQ(viewer.currentPage(), 1);
    EXPECT_EQ(viewer.statusText(), QStringLiteral("Sayfa 1 / 3"));
    // Already on page 1, so priorPage must stay put rather than go to page 0.
    viewer.priorPage();
    EXPECT_EQ(viewer.currentPage(), 1);
    viewer.nextPage();
    EXPECT_EQ(viewer.currentPage(), 2);
    viewer.lastPage();
    EXPECT_EQ(viewer.currentPage(), 3);
    viewer.nextPage();
    EXPECT_EQ(viewer.currentPage(), 3);
    EXPECT_EQ(viewer.statusText(), QStringLiteral("Sayfa 3 / 3"));
    viewer.firstPage();
    EXPECT_EQ(viewer.currentPage(), 1);
    EXPECT_EQ(changes, QList<int>({2, 3, 1})); // staying put is no change

    // An empty LaidOutReport has no pages, so the current page becomes 0 and nextPage cannot leave
    // it.
    viewer.setReport(LaidOutReport());
    EXPECT_EQ(viewer.currentPage(), 0);
    viewer.nextPage();
    EXPECT_EQ(viewer.currentPage(), 0);
}

TEST_F(ViewerFixture, ZoomSettingsAndSteps)
{
    EXPECT_EQ(viewer.zoomSetting(), ReportViewer::ZoomSetting::PageWidth);
    QWidget* page = viewer.pageArea();
    const int fittedWidth = page->width();
    // PageWidth makes the page fit the viewport width: never wider, and at most 60 pixels
    // narrower.
    EXPECT_LE(fittedWidth, viewer.maximumViewportSize().width());
    EXPECT_GT(fittedWidth, viewer.maximumViewportSize().width() - 60);

    viewer.setZoomSetting(ReportViewer::ZoomSetting::WholePage);
    EXPECT_LE(page->height(), viewer.maximumViewportSize().height());
    // Fitting the whole page height into a 600-pixel-high widget needs a zoom below 100 percent.
    EXPECT_LT(viewer.zoomPercentage(), 100);

    viewer.setZoomSetting(ReportViewer::ZoomSetting::HundredPercent);
    EXPECT_EQ(viewer.zoomPercentage(), 100);
    // 210 mm / 25.4 = 8.27 inches; at 96 logical dpi that is about 794 pixels, with one pixel
    // allowed for rounding.
    EXPECT_NEAR(page->width(), 210 / 25.4 * viewer.logicalDpiX(), 1); // A4 at its real size
    for (int i = 0; i < 3; ++i)
        viewer.setZoomPercentage(viewer.zoomPercentage() + 10);
    EXPECT_EQ(viewer.zoomPercentage(), 130);
    EXPECT_EQ(viewer.zoomSetting(), ReportViewer::ZoomSetting::Percentage);
    EXPECT_NEAR(page->width(), 1.3 * 210 / 25.4 * viewer.logicalDpiX(), 1);

    // Zooming out stops at the smallest zoom instead of reaching 0 or below.
    for (int i = 0; i < 20; ++i)
        viewer.setZoomPercentage(viewer.zoomPercentage() - 10);
    // Twenty 10-point steps down from 130 would reach -70, so the value must stop at
    // minimumZoomPercentage and the page keep a positive width.
    EXPECT_EQ(viewer.zoomPercentage(), ReportViewer::minimumZoomPercentage);
    EXPECT_GT(page->width(), 0);

    // From a fitted zoom a step starts at the percentage in effect.
    viewer.setZoomSetting(ReportViewer::ZoomSetting::PageWidth);
    // The fitted percentage depends on the viewport, so the step is checked against it rather than
    // against a fixed number.
    const int fitted = viewer.zoomPercentage();
    viewer.setZoomPercentage(viewer.zoomPercentage() + 10);
    EXPECT_EQ(viewer.zoomPercentage(), fitted + 10);
}

TEST_F(ViewerFixture, PrintingReportsStateAndStatusAndRestoresThePagePosition)
{
    testsupport::TempDir dir;
    // High-resolution PDF output into a temporary folder lets print() run without a real printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file(QStringLiteral("v.pdf")));
    QList<bool> states;
    QObject::connect(&viewer, &ReportViewer::printStateChanged, [&](bool printing) { states << printing; });
    QStringList statuses;
    QObject::connect(&viewer, &ReportViewer::statusChanged, [&](const QString& s) { statuses << s; });
    // Moves to page 2 so the test can check that printing brings the viewer back there; the status
    // from this move is cleared so only print's messages remain.
    viewer.nextPage();
    statuses.clear();
    EXPECT_TRUE(viewer.print(printer));
    // printStateChanged fires true as printing starts and false when it ends, once each.
    EXPECT_EQ(states, QList<bool>({true, false}));
    // The first status is the printing message for page 1, and the last is the ordinary status of
    // the restored page 2.
    EXPECT_EQ(statuses.first(), QStringLiteral("Sayfa 1 / 3 yazdırılıyor..."));
    EXPECT_EQ(statuses.last(), QStringLiteral("Sayfa 2 / 3"));
    EXPECT_EQ(viewer.currentPage(), 2);
}
