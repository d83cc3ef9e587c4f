#pragma once
// Paints one page of a laid-out report on white paper at a given scale.
#include <QWidget>

#include "platform/report/LaidOutReport.h"

namespace report {

class ReportPageWidget : public QWidget {
    Q_OBJECT

public:
    explicit ReportPageWidget(QWidget* parent = nullptr);

    // `page` must outlive the widget's use of it; nullptr shows nothing.
    void showPage(const ReportPage* page, const PageSetup& setup, qreal scale);
    qreal scale() const { return scale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ReportPage* page_ = nullptr;
    PageSetup setup_;
    qreal scale_ = 1;
};

} // namespace report
