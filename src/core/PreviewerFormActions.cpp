// The button handlers of the preview window.
#include "core/PreviewerForm.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

#include "core/PreviewerFileActions.h"
#include "core/PreviewerMail.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/ModalDialog.h"

namespace core {

namespace {
constexpr int zoomStep = 10; // points per zoom in or out
}

void TmyPrintPreview::spbPreviewFirstClick() { ppViewer1->firstPage(); }
void TmyPrintPreview::spbPreviewPriorClick() { ppViewer1->priorPage(); }
void TmyPrintPreview::spbPreviewNextClick() { ppViewer1->nextPage(); }
void TmyPrintPreview::spbPreviewLastClick() { ppViewer1->lastPage(); }
// This runs only for user edits, since programmatic writes to PageNumberEdit are signal-blocked;
// the spin box range keeps the number within the report's pages.
void TmyPrintPreview::PageNumberEntered() { ppViewer1->gotoPage(PageNumberEdit->value()); }

// Each preset sets the viewer and then reads its setting back, so the checked toggle shows what
// the viewer holds, not just the button that was clicked.
void TmyPrintPreview::spbPreviewWholeClick()
{
    ppViewer1->setZoomSetting(report::ReportViewer::ZoomSetting::WholePage);
    setZoomTogglesFromViewer();
}

void TmyPrintPreview::spbPreview100PercentClick()
{
    ppViewer1->setZoomSetting(report::ReportViewer::ZoomSetting::HundredPercent);
    setZoomTogglesFromViewer();
}

void TmyPrintPreview::spbPreviewWidthClick()
{
    ppViewer1->setZoomSetting(report::ReportViewer::ZoomSetting::PageWidth);
    setZoomTogglesFromViewer();
}

void TmyPrintPreview::ZoomInClick()
{
    // The step starts from the viewer's current percentage, whichever preset produced it; for
    // example, 100 becomes 110.
    ppViewer1->setZoomPercentage(ppViewer1->zoomPercentage() + zoomStep);
    setZoomTogglesFromViewer(); // a percentage: all three toggles up
}

void TmyPrintPreview::ZoomOutClick()
{
    ppViewer1->setZoomPercentage(ppViewer1->zoomPercentage() - zoomStep); // the viewer keeps a smallest zoom
    setZoomTogglesFromViewer();
}

void TmyPrintPreview::LoadClick() { openPreviewArchive(this); }

// Save, Word and PDF differ only in their export target. The returned path is ignored, so a
// cancelled dialog simply does nothing.
void TmyPrintPreview::SaveClick() { exportPreviewedReport(ppViewer1->report(), previewerArchiveExport(), this); }

void TmyPrintPreview::WordSpeedButtonClick() { exportPreviewedReport(ppViewer1->report(), previewerRtfExport(), this); }

void TmyPrintPreview::PdfSpeedButtonClick() { exportPreviewedReport(ppViewer1->report(), previewerPdfExport(), this); }

void TmyPrintPreview::MailSpeedButtonClick() { sendPreviewedReportByMail(ppViewer1->report(), this); }

void TmyPrintPreview::spbPreviewPrintClick()
{
    // The printer is chosen anew for every print; printing into a file is allowed.
    QPrinter printer(QPrinter::HighResolution);
    // The dialog is prepared with the previewed report before it runs; the printer is local to
    // this call.
    QPrintDialog dialog(&printer, this);
    report::ReportPrinter::preparePrintDialog(dialog, ppViewer1->report(), true);
    if (platform::ui::execModal(dialog) != QDialog::Accepted)
        return;
    // A cancelled print dialog has already returned above, so nothing reaches the viewer in that
    // case.
    ppViewer1->print(printer);
}

// While a print runs, the close button cancels the print instead of closing the window, which
// matches its "Vazgeç" caption.
void TmyPrintPreview::spbPreviewCloseClick()
{
    if (ppViewer1->isPrinting())
        ppViewer1->cancelPrint();
    else
        close();
}

} // namespace core
