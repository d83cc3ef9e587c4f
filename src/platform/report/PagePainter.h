#pragma once
// The one drawing routine for laid-out pages: screen widgets, printers, PDF
// writers and images all paint through it.
#include <QImage>
#include <QPainter>

#include "platform/report/LaidOutReport.h"

namespace report {

// Device pixels per report unit at the given resolution (dots per inch).
qreal deviceScale(qreal dotsPerInch);

// Paints a page whose top-left corner is the painter's current origin;
// `scale` is device pixels per report unit. The painter's state is restored.
void paintPage(QPainter& painter, const ReportPage& page, qreal scale);

// One page as a white image at the given resolution.
QImage renderPageImage(const LaidOutReport& report, qsizetype pageIndex, qreal dotsPerInch);

} // namespace report
