#pragma once
// A scrolling view of one laid-out page at a time, with page navigation, zoom
// settings and printing through ReportPrinter. The preview window builds on it.
#include <QScrollArea>

#include "platform/report/LaidOutReport.h"
#include "platform/report/ReportPrinter.h"

class QPrinter;

namespace report {

class ReportPageWidget;

class ReportViewer : public QScrollArea {
    Q_OBJECT

public:
    enum class ZoomSetting { WholePage, PageWidth, HundredPercent, Percentage };
    static constexpr int minimumZoomPercentage = 10;

    explicit ReportViewer(QWidget* parent = nullptr);

    void setReport(const LaidOutReport& report);
    const LaidOutReport& report() const { return report_; }

    int pageCount() const { return int(report_.pages.size()); }
    int currentPage() const { return currentPage_; } // 1-based; 0 without pages
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(currentPage_ - 1); }
    void nextPage() { gotoPage(currentPage_ + 1); }
    void lastPage() { gotoPage(pageCount()); }

    ZoomSetting zoomSetting() const { return zoomSetting_; }
    void setZoomSetting(ZoomSetting setting);
    // The zoom in effect, also when a fitting setting chose it.
    int zoomPercentage() const;
    // Switches to a fixed percentage, never below minimumZoomPercentage.
    void setZoomPercentage(int percentage);

    QString statusText() const { return statusText_; }

    bool print(QPrinter& printer);
    void cancelPrint() { printer_.cancel(); }
    bool isPrinting() const { return printer_.isPrinting(); }

    // The page area, for cursors set while printing.
    QWidget* pageArea() const;

signals:
    void pageChanged(int page);
    void zoomChanged(int percentage);
    void statusChanged(const QString& text);
    void printStateChanged(bool printing);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal scaleFor(int percentage) const;
    qreal effectiveScale() const;
    void updatePageWidget();
    void setStatusText(const QString& text);
    void showPagePosition();

    LaidOutReport report_;
    ReportPageWidget* pageWidget_;
    ReportPrinter printer_;
    int currentPage_ = 0;
    ZoomSetting zoomSetting_ = ZoomSetting::PageWidth;
    int percentage_ = 100;
    QString statusText_;
};

} // namespace report
