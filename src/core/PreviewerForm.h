#pragma once
// The program's report preview window "Rapor Ön İzleme": pages and zooms
// through a laid-out report and sends it on to the printer, into an archive,
// RTF or PDF file, or by e-mail; it also opens an archive file saved earlier.
// The form previews keys: its key handler runs before the focused control's.
#include <QDialog>

#include "platform/report/LaidOutReport.h"

class QSpinBox;
class QStatusBar;
class QToolButton;

namespace report {
class ReportViewer;
}

namespace core {

class TmyPrintPreview : public QDialog {
    Q_OBJECT

public:
    explicit TmyPrintPreview(QWidget* parent = nullptr);
    ~TmyPrintPreview() override;

    // Hands the report over: it becomes the viewer's report, and the zoom
    // toggles follow the viewer's zoom setting.
    void setReport(const report::LaidOutReport& report);
    report::ReportViewer* viewer() const { return ppViewer1; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void buildToolbar(QWidget* panel);
    QToolButton* addButton(QWidget* panel, const char* name, const QString& caption, const QString& hint,
                           void (TmyPrintPreview::*handler)());
    void FormShow();
    void FormActivate();
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

    void spbPreviewFirstClick();
    void spbPreviewPriorClick();
    void spbPreviewNextClick();
    void spbPreviewLastClick();
    void spbPreviewWholeClick();
    void spbPreview100PercentClick();
    void spbPreviewWidthClick();
    void ZoomInClick();
    void ZoomOutClick();
    void LoadClick();
    void SaveClick();
    void spbPreviewPrintClick();
    void WordSpeedButtonClick();
    void PdfSpeedButtonClick();
    void MailSpeedButtonClick();
    void spbPreviewCloseClick();
    void PageNumberEntered();

    void ppViewer1PageChange(int page);
    void ppViewer1PrintStateChange(bool printing);
    void ppViewerStatusChange(const QString& text);

    void setZoomTogglesFromViewer();
    void scrollBy(int dx, int dy);

    report::ReportViewer* ppViewer1 = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QSpinBox* PageNumberEdit = nullptr;
    QToolButton* spbPreviewFirst = nullptr;
    QToolButton* spbPreviewPrior = nullptr;
    QToolButton* spbPreviewNext = nullptr;
    QToolButton* spbPreviewLast = nullptr;
    QToolButton* spbPreviewWhole = nullptr;
    QToolButton* spbPreview100Percent = nullptr;
    QToolButton* spbPreviewWidth = nullptr;
    QToolButton* ZoomIn = nullptr;
    QToolButton* ZoomOut = nullptr;
    QToolButton* Load = nullptr;
    QToolButton* Save = nullptr;
    QToolButton* spbPreviewPrint = nullptr;
    QToolButton* WordSpeedButton = nullptr;
    QToolButton* PdfSpeedButton = nullptr;
    QToolButton* MailSpeedButton = nullptr;
    QToolButton* spbPreviewClose = nullptr;
};

} // namespace core
