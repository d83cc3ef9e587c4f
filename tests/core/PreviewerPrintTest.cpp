// Printing from the preview window: the print dialog through the modal seam,
// the print state on the close button and the cursors, cancelling with Esc.
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStatusBar>

#include "PreviewerTestSupport.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/TempDir.h"

using namespace previewertest;

namespace {

// Counts page objects in the written PDF. The "[^s]" leaves out the "/Pages" tree node, so only
// "/Page" entries count. Returns -1 if the file cannot be opened.
int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

struct PreviewerPrint : PreviewerFixture {
    testsupport::TempDir dir;
    platform::ui::ScriptedMessageService messages;
    // Member order matters: `dir` is declared above, so the folder exists when this path is built.
    QString printed = dir.file(QStringLiteral("yazici.pdf"));
    int dialogsShown = 0;

    // The print dialog's answer: the printer writes a PDF file in the test's folder.
    platform::ui::ScopedModalRunner printInto(int result)
    {
        // Takes the place of the print dialog. It checks for a print dialog that offers
        // print-to-file and three pages, points the printer at a PDF file and returns `result` as
        // the dialog's answer.
        return platform::ui::ScopedModalRunner([this, result](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            // This uses EXPECT rather than ASSERT because the lambda returns an int, so the null
            // case returns Rejected explicitly.
            EXPECT_NE(print, nullptr);
            if (print == nullptr)
                return int(QDialog::Rejected);
            ++dialogsShown;
            EXPECT_TRUE(print->testOption(QAbstractPrintDialog::PrintToFile));
            EXPECT_EQ(print->maxPage(), 3);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(printed);
            return result;
        });
    }
    QString status() { return form.findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage(); }
};

} // namespace

TEST_F(PreviewerPrint, ThePrintDialogChoosesThePrinterAndEveryPageIsPrinted)
{
    // The runner is held for the whole test so that the click's dialog goes through it.
    const auto runner = printInto(QDialog::Accepted);
    click("spbPreviewPrint");
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(pdfPageCount(printed), 3);
    // After printing, the close button is back at its rest caption.
    EXPECT_EQ(button("spbPreviewClose")->text(), QStringLiteral("Çıkış"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PreviewerPrint, ACancelledPrintDialogPrintsNothing)
{
    const auto runner = printInto(QDialog::Rejected);
    click("spbPreviewPrint");
    EXPECT_EQ(dialogsShown, 1);
    // A rejected dialog leaves no output file at all.
    EXPECT_FALSE(QFile::exists(printed));
    EXPECT_EQ(button("spbPreviewClose")->text(), QStringLiteral("Çıkış")) << "at rest";
}

TEST_F(PreviewerPrint, APrintAfterAFileActionGoesToThePrinterNotToTheLastFile)
{
    ScriptedFileChooser files;
    const QString pdf = dir.file(QStringLiteral("liste.pdf"));
    files.answers = {pdf};
    click("PdfSpeedButton");
    ASSERT_TRUE(QFile::exists(pdf));
    // Keeps the exported PDF's bytes so they can be compared after the print.
    const QByteArray before = [&] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    const auto runner = printInto(QDialog::Accepted);
    click("spbPreviewPrint");
    EXPECT_EQ(pdfPageCount(printed), 3);
    QFile after(pdf);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The print wrote only to the printer's file, and the earlier export is unchanged byte for
    // byte.
    EXPECT_EQ(after.readAll(), before);
    EXPECT_EQ(files.requests.size(), 1u); // printing asked for no file name
}

TEST_F(PreviewerPrint, EscWhilePrintingCancelsTheJobAndKeepsTheWindowOpen)
{
    const auto runner = printInto(QDialog::Accepted);
    QString closeCaptionWhilePrinting;
    Qt::CursorShape pageCursorWhilePrinting = Qt::ArrowCursor;
    Qt::CursorShape statusCursorWhilePrinting = Qt::ArrowCursor;
    int escPressed = 0;
    // Runs on every status change. Only the first status ending in "yazdırılıyor..." records the
    // caption and cursors and presses Esc; later ones only add to the count.
    QObject::connect(&viewer(), &report::ReportViewer::statusChanged, &form, [&](const QString& text) {
        if (!text.endsWith(QStringLiteral("yazdırılıyor...")) || escPressed++ > 0)
            return;
        closeCaptionWhilePrinting = button("spbPreviewClose")->text();
        pageCursorWhilePrinting = viewer().pageArea()->cursor().shape();
        statusCursorWhilePrinting = form.findChild<QStatusBar*>(QStringLiteral("StatusBar"))->cursor().shape();
        // The press is sent synchronously from inside the status signal, so it arrives while the
        // job is running.
        press(viewer().viewport(), Qt::Key_Escape); // arrives while the first page prints
    });
    click("spbPreviewPrint");

    // escPressed counts every printing status, so a value of 1 means no further page started after
    // Esc.
    EXPECT_EQ(escPressed, 1); // the job stopped after its first page
    EXPECT_EQ(closeCaptionWhilePrinting, QStringLiteral("Vazgeç"));
    EXPECT_EQ(pageCursorWhilePrinting, Qt::WaitCursor);
    EXPECT_EQ(statusCursorWhilePrinting, Qt::WaitCursor);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(button("spbPreviewClose")->text(), QStringLiteral("Çıkış"));
    // The page area's cursor override was removed once the job ended.
    EXPECT_FALSE(viewer().pageArea()->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(status(), QStringLiteral("Yazdırma iptal edildi."));
    EXPECT_TRUE(messages.shown().empty());

    // At rest the close button closes the window.
    click("spbPreviewClose");
    // After the cancel the window is at rest again, so the close button now closes it.
    EXPECT_FALSE(form.isVisible());
}
