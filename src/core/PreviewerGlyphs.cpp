/*
 * Draws each toolbar glyph in code on a transparent 24×24 pixmap with antialiasing and wraps the
 * pixmap in a QIcon; all coordinates are pixels of that square. draw starts every glyph with no
 * pen and the accent brush, so shapes that set no colours of their own come out as accent fills.
 * The helpers triangle, page and magnifier change the painter's pen and brush, and these stay
 * changed for the rest of the same glyph.
 */
#include "core/PreviewerGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace core {

namespace {

constexpr int glyphSize = 24;
const QColor ink(40, 40, 40);
const QColor accent(30, 90, 170);

// Draws a triangle 8 pixels wide with its point at tipX on y=12 and its base spanning y 5..19. For
// example, tipX 8 pointing left covers x 8..16.
void triangle(QPainter& p, qreal tipX, bool pointsLeft)
{
    const qreal base = pointsLeft ? tipX + 8 : tipX - 8;
    p.drawPolygon(QPolygonF({QPointF(tipX, 12), QPointF(base, 5), QPointF(base, 19)}));
}

void page(QPainter& p, const QRectF& r)
{
    p.setBrush(Qt::white);
    p.setPen(QPen(ink, 1.2));
    p.drawRect(r);
}

void magnifier(QPainter& p, bool plus)
{
    p.setBrush(Qt::white);
    p.setPen(QPen(ink, 2));
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    p.setPen(QPen(accent, 2));
    p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
    if (plus)
        p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
}

void draw(QPainter& p, PreviewerGlyph glyph)
{
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    switch (glyph) {
    case PreviewerGlyph::First:
        // First is a bar at x 5..7.5 followed by two left-pointing triangles, the first with its
        // tip just after the bar.
        p.drawRect(QRectF(5, 5, 2.5, 14));
        triangle(p, 8, true);
        triangle(p, 14, true);
        break;
    case PreviewerGlyph::Prior:
        triangle(p, 8, true);
        break;
    case PreviewerGlyph::Next:
        triangle(p, 16, false);
        break;
    case PreviewerGlyph::Last:
        triangle(p, 10, false);
        triangle(p, 16, false);
        p.drawRect(QRectF(16.5, 5, 2.5, 14));
        break;
    case PreviewerGlyph::WholePage:
        // The frame needs its own pen, because draw starts with none; the smaller page sits inside
        // the frame.
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 2.5, 19, 19));
        page(p, QRectF(7.5, 4.5, 9, 15));
        break;
    case PreviewerGlyph::HundredPercent: {
        page(p, QRectF(4.5, 2.5, 15, 19));
        QFont f = p.font();
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.setPen(accent);
        p.drawText(QRectF(4, 2, 16, 20), Qt::AlignCenter, QStringLiteral("1:1"));
        break;
    }
    case PreviewerGlyph::PageWidth:
        page(p, QRectF(2.5, 4.5, 19, 15));
        // The centre line is drawn with a pen, and the pen is then cleared so the two arrowheads
        // at its ends are filled only.
        p.setPen(QPen(accent, 1.6));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPolygon(QPolygonF({QPointF(4, 12), QPointF(8, 9), QPointF(8, 15)}));
        p.drawPolygon(QPolygonF({QPointF(20, 12), QPointF(16, 9), QPointF(16, 15)}));
        break;
    case PreviewerGlyph::ZoomIn:
    case PreviewerGlyph::ZoomOut:
        magnifier(p, glyph == PreviewerGlyph::ZoomIn);
        break;
    case PreviewerGlyph::Load: {
        p.setBrush(QColor(230, 190, 90));
        p.setPen(QPen(ink, 1));
        QPainterPath folder;
        folder.moveTo(2.5, 6.5);
        folder.lineTo(9.5, 6.5);
        folder.lineTo(11.5, 8.5);
        folder.lineTo(21.5, 8.5);
        folder.lineTo(21.5, 19.5);
        folder.lineTo(2.5, 19.5);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    case PreviewerGlyph::Save:
        p.setBrush(accent);
        p.setPen(QPen(ink, 1));
        p.drawRect(QRectF(3.5, 3.5, 17, 17));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 3.5, 11, 7));
        p.drawRect(QRectF(7.5, 14.5, 9, 6));
        break;
    }
}

} // namespace

QIcon previewerGlyph(PreviewerGlyph glyph)
{
    // A new QPixmap's contents are undefined, so it is filled transparent before drawing.
    QPixmap pixmap(glyphSize, glyphSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, glyph);
    // Painting is ended before the pixmap is wrapped in the icon, so all drawing has finished.
    painter.end();
    return QIcon(pixmap);
}

} // namespace core
