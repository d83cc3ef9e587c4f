/*
 * Prints laid-out reports with ReportPrinter into a QPrinter set to PDF output in a temporary
 * directory (PdfPrinter). The pages of the output are counted with a pattern over the PDF bytes.
 * Tests cover page ranges, the printStateChanged and statusChanged signals, and a cancel made from
 * a status slot in the middle of a job. They also cover how preparePrintDialog sets up a print
 * dialog. Each print call is expected to emit printing true, then false.
 */
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "SampleReports.h"
#include "platform/report/ReportPrinter.h"
#include "support/TempDir.h"

using namespace report;
using namespace reporttest;

namespace {

int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Matches page objects ("/Type /Page") but not the page tree ("/Pages"), as one further
    // character other than 's' is required.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

struct PdfPrinter {
    testsupport::TempDir dir;
    // dir is declared before path, so the temporary directory exists when path is initialised from
    // it.
    QString path = dir.file(QStringLiteral("printed.pdf"));
    QPrinter printer{QPrinter::HighResolution};
    PdfPrinter()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }
};

} // namespace

TEST(ReportPrinter, PrintsEveryPageOrTheChosenRangeAndReportsItsState)
{
    ReportRows rows = errorRows(150);
    const LaidOutReport laid = HataListesiReport::build(rows, printedAt());
    ASSERT_EQ(laid.pages.size(), 3);

    const struct {
        int from, to, expectedPages;
    } cases[] = {{0, 0, 3}, {2, 3, 2}, {3, 9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        PdfPrinter out;
        out.printer.setFromTo(c.from, c.to);
        ReportPrinter printer;
        QList<bool> states;
        QStringList status;
        QObject::connect(&printer, &ReportPrinter::printStateChanged, [&](bool printing) { states << printing; });
        QObject::connect(&printer, &ReportPrinter::statusChanged, [&](const QString& text) { status << text; });
        EXPECT_TRUE(printer.print(laid, out.printer));
        EXPECT_FALSE(printer.isPrinting());
        EXPECT_EQ(states, QList<bool>({true, false}));
        EXPECT_EQ(status.size(), c.expectedPages + 1); // one per page, then cleared
        // The first status names the first page printed; a from of 0 means page 1.
        EXPECT_EQ(status.first(), QStringLiteral("Sayfa %1 / 3 yazdırılıyor...").arg(c.from ? c.from : 1));
        EXPECT_EQ(pdfPageCount(out.path), c.expectedPages);
    }
}

TEST(ReportPrinter, CancelDuringAPageStopsTheJob)
{
    ReportRows rows = errorRows(150);
    const LaidOutReport laid = HataListesiReport::build(rows, printedAt());
    PdfPrinter out;
    ReportPrinter printer;
    int pagesStarted = 0;
    QObject::connect(&printer, &ReportPrinter::statusChanged, [&](const QString& text) {
        // Cancels while the first page's status is handled, as a cancel button would during
        // printing.
        if (text.startsWith(QStringLiteral("Sayfa")) && ++pagesStarted == 1)
            printer.cancel(); // as the cancel button does while the first page prints
    });
    QList<bool> states;
    QObject::connect(&printer, &ReportPrinter::printStateChanged, [&](bool printing) { states << printing; });
    // A cancelled job makes print return false, after only one page was started.
    EXPECT_FALSE(printer.print(laid, out.printer));
    EXPECT_EQ(pagesStarted, 1);
    EXPECT_FALSE(printer.isPrinting());
    EXPECT_EQ(states, QList<bool>({true, false}));

    // Cancel at rest does not spoil the next job.
    printer.cancel();
    PdfPrinter again;
    // The cancel at rest does not carry over: the next job prints all 3 pages.
    EXPECT_TRUE(printer.print(laid, again.printer));
    EXPECT_EQ(pdfPageCount(again.path), 3);
}

TEST(ReportPrinter, PrintDialogOffersThePagesAndPrintingToAFileOnlyWhenAllowed)
{
    ReportRows rows = errorRows(150);
    const LaidOutReport laid = HataListesiReport::build(rows, printedAt());
    for (const bool allowFile : {true, false}) {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        // The dialog must offer pages 1 to the page count and a page range, and offer printing to
        // a file only when allowFile is set.
        ReportPrinter::preparePrintDialog(dialog, laid, allowFile);
        EXPECT_EQ(dialog.minPage(), 1);
        EXPECT_EQ(dialog.maxPage(), 3);
        EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_EQ(dialog.testOption(QAbstractPrintDialog::PrintToFile), allowFile);
    }
}
