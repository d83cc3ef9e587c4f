/*
 * Draws laid-out pages with QPainter, working in report units under a single scale per page.
 * paintPage saves the painter, scales it by device pixels per report unit and turns on
 * antialiasing. It then hands each item to paintItem, which maps report fonts, alignments and
 * rectangles to Qt types and restores the painter afterwards. renderPageImage sizes a white RGB32
 * image to the page at a given resolution, records that resolution in it and paints one page
 * through paintPage.
 */
#include "platform/report/PagePainter.h"

#include <cmath>

#include <QFont>
#include <QPen>

namespace report {

namespace {

// 25.4 mm per inch at 100 units per mm gives 2540 units per inch.
constexpr qreal unitsPerInch = 25.4 * unitsPerMm;
// 2540 / 72 gives about 35.28 report units per typographic point.
constexpr qreal unitsPerPoint = unitsPerInch / 72.0;

QFont qtFont(const ReportFont& f)
{
    QFont font(f.family);
    // Pixel size in report units: the painter's scale turns it into device pixels.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pointSize * unitsPerPoint))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    // Without hinting, glyphs are not fitted to the pixel grid, so text keeps the same shape at
    // every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Qt::Alignment qtAlignment(Alignment a)
{
    switch (a) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

QRectF qtRect(const UnitRect& r) { return QRectF(r.left, r.top, r.width, r.height); }

void paintItem(QPainter& painter, const DrawItem& item)
{
    switch (item.kind) {
    case DrawItem::Kind::Text: {
        painter.setFont(qtFont(item.font));
        painter.setPen(Qt::black);
        // Texts longer than their box are cut at the box, as on paper.
        painter.save();
        // The clip is set inside save/restore so it does not carry over to the items painted after
        // this one.
        painter.setClipRect(qtRect(item.rect), Qt::IntersectClip);
        painter.drawText(qtRect(item.rect), int(qtAlignment(item.alignment) | Qt::AlignTop | Qt::TextSingleLine),
                         item.text);
        painter.restore();
        break;
    }
    case DrawItem::Kind::Line: {
        // A pen width of 0 is a one-pixel cosmetic pen in Qt; the flat cap ends the line exactly
        // at the rectangle's edges.
        painter.setPen(QPen(Qt::black, item.penWidth, Qt::SolidLine, Qt::FlatCap));
        const UnitRect& r = item.rect;
        // A positive width draws horizontally along the top edge; otherwise the line runs down the
        // left edge over the rectangle's height.
        if (r.width > 0)
            painter.drawLine(QPointF(r.left, r.top), QPointF(r.right(), r.top));
        else
            painter.drawLine(QPointF(r.left, r.top), QPointF(r.left, r.bottom()));
        break;
    }
    case DrawItem::Kind::Box:
        // Square caps and miter joins give the outline full corners.
        painter.setPen(QPen(Qt::black, item.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(qtRect(item.rect));
        break;
    }
}

} // namespace

// At 600 dpi this gives 600 / 2540, about 0.236 device pixels per report unit.
qreal deviceScale(qreal dotsPerInch) { return dotsPerInch / unitsPerInch; }

void paintPage(QPainter& painter, const ReportPage& page, qreal scale)
{
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const DrawItem& item : page.items)
        paintItem(painter, item);
    painter.restore();
}

QImage renderPageImage(const LaidOutReport& report, qsizetype pageIndex, qreal dotsPerInch)
{
    const qreal scale = deviceScale(dotsPerInch);
    // An A4 page of 21000 × 29700 units at 600 dpi gives an image of 4961 × 7016 pixels.
    QImage image(QSize(std::lround(report.page.width * scale), std::lround(report.page.height * scale)),
                 QImage::Format_RGB32);
    // For example, 600 dpi is about 23622 dots per metre.
    const qreal dotsPerMetre = dotsPerInch / 0.0254;
    image.setDotsPerMeterX(std::lround(dotsPerMetre));
    image.setDotsPerMeterY(std::lround(dotsPerMetre));
    image.fill(Qt::white);
    // A page index out of range yields a blank white image rather than an error.
    if (pageIndex >= 0 && pageIndex < report.pages.size()) {
        QPainter painter(&image);
        paintPage(painter, report.pages[pageIndex], scale);
    }
    return image;
}

} // namespace report
