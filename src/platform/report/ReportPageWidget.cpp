/*
 * Shows one report page as a fixed-size widget: showPage stores the page pointer, setup and scale
 * and sizes the widget to the scaled paper, and paintEvent then draws white paper with a gray
 * border under the page.
 */
#include "platform/report/ReportPageWidget.h"

#include <cmath>

#include <QPainter>

#include "platform/report/PagePainter.h"

namespace report {

ReportPageWidget::ReportPageWidget(QWidget* parent) : QWidget(parent) {}

void ReportPageWidget::showPage(const ReportPage* page, const PageSetup& setup, qreal scale)
{
    page_ = page;
    setup_ = setup;
    scale_ = scale;
    setFixedSize(int(std::lround(setup.width * scale)), int(std::lround(setup.height * scale)));
    update();
}

void ReportPageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    // Shrinking by one pixel keeps the right and bottom border lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (page_)
        paintPage(painter, *page_, scale_);
}

} // namespace report
