/*
 * Runs one print job at a time. print works out the page range from the printer's from and to
 * pages, sets the paper size from the report, opens a QPainter on the printer and paints each page
 * with paintPage. Between pages it processes events, so that cancel can set a flag that stops the
 * loop. setPrinting emits printStateChanged only on a real change. statusChanged carries page
 * progress, then an empty text after a finished job or a cancellation note after a cancelled one.
 */
#include "platform/report/ReportPrinter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"

namespace report {

void ReportPrinter::setPrinting(bool printing)
{
    if (printing_ == printing)
        return;
    printing_ = printing;
    emit printStateChanged(printing);
}

// Outside a running job this only clears the flag, and print clears it again before it starts.
void ReportPrinter::cancel() { cancelRequested_ = printing_; }

bool ReportPrinter::print(const LaidOutReport& report, QPrinter& printer)
{
    if (printing_)
        throw ReportError(QStringLiteral("Rapor zaten yazdırılıyor."));
    const qsizetype pageCount = report.pages.size();
    qsizetype first = 1;
    qsizetype last = pageCount;
    // A fromPage of 0 means no range was chosen. With 10 pages, from 3 to 0 prints 3 to 10, and
    // from 8 to 20 prints 8 to 10.
    if (printer.fromPage() > 0) {
        first = std::max<qsizetype>(printer.fromPage(), 1);
        last = std::min<qsizetype>(printer.toPage() > 0 ? printer.toPage() : pageCount, pageCount);
    }

    printer.setFullPage(true); // report positions count from the paper's edge
    // Report units divided by unitsPerMm give millimetres; FuzzyMatch lets Qt take a standard
    // paper size that lies close to them.
    printer.setPageSize(QPageSize(QSizeF(report.page.width / qreal(unitsPerMm), report.page.height / qreal(unitsPerMm)),
                                  QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!report.documentName.isEmpty())
        printer.setDocName(report.documentName);

    cancelRequested_ = false;
    setPrinting(true);
    QPainter painter;
    // The print state is reset before throwing, so isPrinting does not stay true after a failed
    // start.
    if (!painter.begin(&printer)) {
        setPrinting(false);
        throw ReportError(QStringLiteral("Yazıcı kullanılamıyor: %1").arg(printer.printerName()));
    }
    const qreal scale = deviceScale(printer.resolution());
    bool completed = true;
    for (qsizetype page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        emit statusChanged(QStringLiteral("Sayfa %1 / %2 yazdırılıyor...").arg(page).arg(pageCount));
        paintPage(painter, report.pages[page - 1], scale);
        // Lets pending clicks, such as a cancel button, run. A cancel therefore takes effect only
        // after the current page has been painted.
        QCoreApplication::processEvents();
        if (cancelRequested_) {
            completed = false;
            break;
        }
    }
    // On cancel the job is aborted instead of being finished, so the pages already painted are
    // discarded.
    if (completed)
        painter.end();
    else
        printer.abort();
    setPrinting(false);
    emit statusChanged(completed ? QString() : QStringLiteral("Yazdırma iptal edildi."));
    return completed;
}

QString ReportPrinter::defaultPrinterName() { return QPrinterInfo::defaultPrinter().printerName(); }

void ReportPrinter::preparePrintDialog(QPrintDialog& dialog, const LaidOutReport& report, bool allowPrintToFile)
{
    dialog.setMinMax(1, std::max<int>(1, int(report.pages.size())));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, allowPrintToFile);
}

} // namespace report
