/*
 * Keeps a copy of the laid-out report, a 1-based current page and a zoom setting, and passes the
 * current page and a computed scale to its ReportPageWidget whenever either changes. Fitting zooms
 * take their scale from the viewport and are recomputed on resize; fixed zooms take it from a
 * percentage. Printing goes through an owned ReportPrinter whose signals are forwarded and turned
 * into the status text.
 */
#include "platform/report/ReportViewer.h"

#include <algorithm>
#include <cmath>

#include <QScrollBar>
#include <QStyle>

#include "platform/report/PagePainter.h"
#include "platform/report/ReportPageWidget.h"

namespace report {

namespace {
constexpr int pageGap = 8; // pixels around the page when it is fitted to the view
}

ReportViewer::ReportViewer(QWidget* parent) : QScrollArea(parent), pageWidget_(new ReportPageWidget)
{
    setWidget(pageWidget_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    // Once printing ends, the page position text replaces the printer's progress text.
    connect(&printer_, &ReportPrinter::printStateChanged, this, [this](bool printing) {
        emit printStateChanged(printing);
        if (!printing)
            showPagePosition();
    });
    // The printer emits printStateChanged(false) before its last status. The empty text after a
    // finished job is ignored, so the page position stays, while a cancellation note replaces it.
    connect(&printer_, &ReportPrinter::statusChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            setStatusText(text);
    });
    updatePageWidget();
}

QWidget* ReportViewer::pageArea() const { return pageWidget_; }

void ReportViewer::setReport(const LaidOutReport& report)
{
    report_ = report;
    currentPage_ = report_.pages.isEmpty() ? 0 : 1;
    // The page widget holds a pointer into report_.pages, so it is refreshed right after report_
    // has been replaced.
    updatePageWidget();
    showPagePosition();
    emit pageChanged(currentPage_);
}

void ReportViewer::gotoPage(int page)
{
    // With 5 pages, 9 becomes 5 and 0 becomes 1, so priorPage on page 1 changes nothing; with no
    // pages every target is 0. An unchanged target emits no signal.
    const int target = pageCount() == 0 ? 0 : std::clamp(page, 1, pageCount());
    if (target == currentPage_)
        return;
    currentPage_ = target;
    updatePageWidget();
    showPagePosition();
    emit pageChanged(currentPage_);
}

void ReportViewer::setZoomSetting(ZoomSetting setting)
{
    zoomSetting_ = setting;
    if (setting == ZoomSetting::HundredPercent)
        percentage_ = 100;
    updatePageWidget();
    emit zoomChanged(zoomPercentage());
}

void ReportViewer::setZoomPercentage(int percentage)
{
    percentage_ = std::max(percentage, minimumZoomPercentage);
    zoomSetting_ = ZoomSetting::Percentage;
    updatePageWidget();
    emit zoomChanged(percentage_);
}

int ReportViewer::zoomPercentage() const
{
    if (zoomSetting_ == ZoomSetting::Percentage || zoomSetting_ == ZoomSetting::HundredPercent)
        return percentage_;
    // Fitting settings give their scale relative to 100%: a scale half of scaleFor(100) reports
    // 50.
    return int(std::lround(effectiveScale() / scaleFor(100) * 100));
}

qreal ReportViewer::scaleFor(int percentage) const { return deviceScale(logicalDpiX()) * percentage / 100.0; }

qreal ReportViewer::effectiveScale() const
{
    const PageSetup& page = report_.page;
    const QSize view = maximumViewportSize();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Page width leaves room for a vertical scroll bar, since a page taller than the view scrolls.
    // The width is kept at 1 pixel or more so that the scale stays positive.
    const qreal widthFit = qreal(std::max(view.width() - scrollBar - 2 * pageGap, 1)) / page.width;
    switch (zoomSetting_) {
    case ZoomSetting::PageWidth:
        return widthFit;
    case ZoomSetting::WholePage:
        // Whole page takes the smaller of the width and height fits, so the page fits in both
        // directions without scroll bars.
        return std::min(qreal(std::max(view.width() - 2 * pageGap, 1)) / page.width,
                        qreal(std::max(view.height() - 2 * pageGap, 1)) / page.height);
    case ZoomSetting::HundredPercent:
    case ZoomSetting::Percentage:
        break;
    }
    return scaleFor(percentage_);
}

void ReportViewer::updatePageWidget()
{
    const ReportPage* page = currentPage_ > 0 ? &report_.pages[currentPage_ - 1] : nullptr;
    pageWidget_->showPage(page, report_.page, effectiveScale());
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Only the fitting settings depend on the viewport size.
    if (zoomSetting_ == ZoomSetting::PageWidth || zoomSetting_ == ZoomSetting::WholePage)
        updatePageWidget();
}

bool ReportViewer::print(QPrinter& printer) { return printer_.print(report_, printer); }

void ReportViewer::setStatusText(const QString& text)
{
    if (text == statusText_)
        return;
    statusText_ = text;
    emit statusChanged(text);
}

void ReportViewer::showPagePosition()
{
    setStatusText(QStringLiteral("Sayfa %1 / %2").arg(currentPage_).arg(pageCount()));
}

} // namespace report
