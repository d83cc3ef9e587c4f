// The preview window's file actions: archive, RTF and PDF files written into a
// folder of the test, an archive opened again in a second window, and the
// dialogs' filters.
#include <QDir>
#include <QFile>
#include <QPointer>

#include "PreviewerTestSupport.h"
#include "core/PreviewerFileActions.h"
#include "core/PreviewerShow.h"
#include "platform/report/ReportArchive.h"
#include "platform/report/ReportDevices.h"
#include "platform/ui/MessageBoxContent.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/TempDir.h"

using namespace previewertest;
using platform::ui::ScriptedMessageService;

namespace {

// Reads at most `length` leading bytes. A file that cannot be opened gives an empty array, which
// never equals the non-empty starts the test compares against.
QByteArray fileStart(const QString& path, int length)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(length) : QByteArray();
}

// Registers the preview window as the screen device's previewer and records
// every preview window that opens (without running it).
struct OpenedPreviews {
    // Holds one copy of the report for each preview window whose modal run was requested. The
    // QPointer beside it turns null once that window is deleted, so a test can tell the window was
    // freed.
    QList<report::LaidOutReport> reports;
    QList<QPointer<QDialog>> windows;
    // While this runner lives, each modal dialog gets this lambda instead of a real run. Every
    // dialog is answered Rejected at once, and only preview windows are recorded.
    platform::ui::ScopedModalRunner runner{[this](QDialog& dialog) {
        auto* preview = qobject_cast<core::TmyPrintPreview*>(&dialog);
        if (preview == nullptr)
            return int(QDialog::Rejected);
        reports << preview->viewer()->report();
        windows << preview;
        return int(QDialog::Rejected);
    }};
    // The registration lasts exactly as long as this object, because the destructor undoes it.
    OpenedPreviews() { core::registerReportPreviewer(); }
    ~OpenedPreviews() { core::unregisterReportPreviewer(); }
};

// Each test gets an empty folder and a file chooser with no scripted answers, so any dialog left
// unanswered is cancelled. It also gets a message service whose list should stay empty when
// nothing fails.
struct PreviewerFiles : PreviewerFixture {
    testsupport::TempDir dir;
    ScriptedFileChooser files;
    ScriptedMessageService messages;
};

} // namespace

TEST_F(PreviewerFiles, EachFileButtonAsksWithItsFilterAndWritesItsFormat)
{
    const struct {
        const char* button;
        const char* answer; // without an extension the default one is added
        const char* written;
        const char* filter;
        const char* extension;
        const char* start;
    } cases[] = {
        {"Save", "arsiv", "arsiv.RAF", "Rapor Arşiv Dosyası (*.raf)|*.RAF", "RAF", nullptr},
        {"WordSpeedButton", "liste.rtf", "liste.rtf", "Rich Text Dosyası (*.rtf)|*.RTF", "RTF", "{\\rtf1"},
        {"PdfSpeedButton", "liste", "liste.PDF", "Acrobat Reader Dosyası (*.pdf)|*.PDF", "PDF", "%PDF-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The requests are cleared for each case so that index 0 is always the request made by
        // this case's button.
        files.requests.clear();
        // Each button gets one answer. For "arsiv" the default extension is appended, so the test
        // expects the file "arsiv.RAF".
        files.answers = {dir.file(QString::fromUtf8(c.answer))};
        click(c.button);
        ASSERT_EQ(files.requests.size(), 1u);
        EXPECT_EQ(files.requests[0].mode, platform::ui::FileDialogOptions::Mode::Save);
        EXPECT_EQ(files.requests[0].filter, QString::fromUtf8(c.filter));
        EXPECT_EQ(files.requests[0].defaultExtension, QString::fromLatin1(c.extension));
        const QString written = dir.file(QString::fromUtf8(c.written));
        ASSERT_TRUE(QFile::exists(written));
        // RTF and PDF output is checked by its first bytes. The archive case has no start, so it
        // is read back and compared with the shown report instead.
        if (c.start)
            EXPECT_EQ(fileStart(written, int(qstrlen(c.start))), QByteArray(c.start));
        else
            EXPECT_EQ(report::readArchive(written), laid); // the archive holds the very pages shown
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PreviewerFiles, CancelledDialogsWriteNothing)
{
    // All four buttons, including Load, are clicked, and each one's dialog returns an empty path.
    for (const char* name : {"Save", "WordSpeedButton", "PdfSpeedButton", "Load"})
        click(name); // no scripted answer: every dialog is cancelled
    EXPECT_EQ(files.requests.size(), 4u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PreviewerFiles, SavedArchiveOpensAgainInASecondWindowWithTheSamePages)
{
    OpenedPreviews opened;
    const QString path = dir.file(QStringLiteral("hata listesi.raf"));
    // Answers are used in order: F6 takes the first to save and F5 the second to load. The save
    // must come first, or there is no archive to read.
    files.answers = {path, path};
    press(viewer().viewport(), Qt::Key_F6);
    press(viewer().viewport(), Qt::Key_F5);

    // Only the loaded archive opened a window, and the default 150 rows make three pages.
    ASSERT_EQ(opened.reports.size(), 1);
    EXPECT_EQ(opened.reports[0].pages.size(), 3);
    EXPECT_EQ(opened.reports[0], laid);
    EXPECT_NE(opened.windows[0], &form);
    EXPECT_TRUE(opened.windows[0].isNull()); // freed when it closed
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PreviewerFiles, EngineErrorsAreShownAndNothingOpens)
{
    OpenedPreviews opened;
    QFile notAnArchive(dir.file(QStringLiteral("bozuk.raf")));
    ASSERT_TRUE(notAnArchive.open(QIODevice::WriteOnly));
    notAnArchive.write("Bu bir rapor arşivi değil.");
    notAnArchive.close();

    // The first answer goes to the PDF button and points into a folder that does not exist. The
    // second goes to F5 and names a plain text file, not an archive.
    files.answers = {dir.file(QStringLiteral("yok/liste.pdf")), notAnArchive.fileName()};
    click("PdfSpeedButton"); // a folder that does not exist
    press(viewer().viewport(), Qt::Key_F5);

    // Each failing action shows one error with non-empty text, so there are two in all.
    ASSERT_EQ(messages.shown().size(), 2u);
    for (const auto& shown : messages.shown()) {
        EXPECT_EQ(shown.kind, platform::ui::MsgError);
        EXPECT_FALSE(shown.text.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("yok/liste.pdf"))));
    EXPECT_TRUE(opened.reports.isEmpty());
    EXPECT_TRUE(form.isVisible());
}

// There is no fixture window here: sending a report to the screen device is enough to open a
// preview through the registered previewer.
TEST(PreviewerShow, TheScreenDeviceOpensThePreviewWindowModallyAndFreesIt)
{
    OpenedPreviews opened;
    const report::LaidOutReport laid = errorListReport(40);
    report::sendToDevice(laid, report::DeviceType::Screen);
    ASSERT_EQ(opened.reports.size(), 1);
    EXPECT_EQ(opened.reports[0], laid);
    EXPECT_TRUE(opened.windows[0].isNull());
}
