/*
 * Draws the padlock on a 24-unit square scaled to the requested pixel size, so every coordinate
 * below is in those units.
 */
#include "tour/forms/KilitResmi.h"

#include <QPainter>
#include <QPainterPath>

namespace tour::forms {

QPixmap kilitResmi(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // E.g. size 48 gives a scale of 2, so the body from x 4 to 20 covers pixels 8 to 40.
    p.scale(size / 24.0, size / 24.0);
    // The shackle, then the body with its keyhole.
    p.setPen(QPen(QColor(90, 90, 90), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(7, 11);
    shackle.lineTo(7, 7.5);
    // Starting at 180 degrees and sweeping -180 traces the upper half-circle from (7,7.5) over the
    // top to (17,7.5).
    shackle.arcTo(QRectF(7, 2.5, 10, 10), 180, -180);
    shackle.lineTo(17, 11);
    p.drawPath(shackle);
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(222, 170, 40));
    p.drawRoundedRect(QRectF(4, 10.5, 16, 12), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 0));
    p.drawEllipse(QRectF(10.5, 13.5, 3, 3));
    p.drawRect(QRectF(11.3, 15.5, 1.4, 4));
    return picture;
}

} // namespace tour::forms
