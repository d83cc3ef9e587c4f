/*
 * Renders laid-out pages to a QImage with renderPageImage and checks the ink pixel by pixel. Every
 * dark pixel must lie within some item rectangle, widened by two pixels for antialiasing. The
 * title's box must actually hold ink. A text wider than its box must leave nothing right of it.
 * deviceScale converts report units to pixels for a given dpi, and both tests use it to turn item
 * rectangles into pixel areas.
 */
#include <QImage>

#include <gtest/gtest.h>

#include "SampleReports.h"
#include "platform/report/PagePainter.h"

using namespace report;
using namespace reporttest;

namespace {

// A gray level below 160 of 255 counts as ink; lighter antialiased fringes are ignored.
bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// Truncates to pixels. A zero width or height, as a line has, is raised to one unit so the area is
// not empty. grow pads all four sides, e.g. grow 2 adds 4 pixels to the width and height.
QRect pixelRect(const UnitRect& r, qreal scale, int grow)
{
    return QRect(int(r.left * scale) - grow, int(r.top * scale) - grow, int(std::max(r.width, 1) * scale) + 2 * grow,
                 int(std::max(r.height, 1) * scale) + 2 * grow);
}

} // namespace

TEST(PagePainter, InkFallsOnlyWhereTheLaidOutItemsAre)
{
    ReportRows rows = errorRows(3);
    const LaidOutReport laid = HataListesiReport::build(rows, printedAt());
    const qreal dpi = 100;
    const qreal scale = deviceScale(dpi);
    const QImage image = renderPageImage(laid, 0, dpi);
    // 210 mm and 297 mm at 100 dpi are about 826.8 and 1169.3 pixels.
    ASSERT_EQ(image.size(), QSize(827, 1169)); // A4 at 100 dpi

    QList<QRect> itemAreas;
    for (const DrawItem& item : laid.pages[0].items)
        itemAreas << pixelRect(item.rect, scale, 2);

    int inkInside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isDark(image, x, y))
                continue;
            const bool inside = std::any_of(itemAreas.begin(), itemAreas.end(), [&](const QRect& r) { return r.contains(x, y); });
            ASSERT_TRUE(inside) << "ink outside every item at " << x << "," << y;
            ++inkInside;
        }
    }
    // Requires real ink, since a blank page would pass the check above trivially.
    EXPECT_GT(inkInside, 500);

    // The title's box holds ink: it is drawn where it was laid out.
    const QRect title = pixelRect(laid.pages[0].items[0].rect, scale, 0);
    int titleInk = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            titleInk += isDark(image, x, y) ? 1 : 0;
    EXPECT_GT(titleInk, 50);
}

TEST(PagePainter, TextLongerThanItsBoxIsCutAtTheBox)
{
    LaidOutReport laid;
    DrawItem item;
    item.rect = {mm(10), mm(10), mm(20), mm(5)};
    item.text = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    item.font = font(10);
    laid.pages.append(ReportPage{{item}});
    const QImage image = renderPageImage(laid, 0, 100);
    // The box's right edge is at 10 + 20 = 30 mm, converted to pixels and rounded up. From one
    // pixel beyond it, no ink may appear on any row.
    const int boxRight = int(std::ceil(mm(30) * deviceScale(100)));
    for (int y = 0; y < image.height(); ++y)
        for (int x = boxRight + 1; x < image.width(); ++x)
            ASSERT_FALSE(isDark(image, x, y)) << x << "," << y;
}
