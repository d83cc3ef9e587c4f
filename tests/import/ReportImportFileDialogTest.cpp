// Choosing the report: the file edit's dialog (a real QFileDialog through the modal seam), the import
// asking for a file when none is named, and the button in batch mode.
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ModalDialog.h"
#include "ReportImportTestSupport.h"
#include "support/ProgramDatabases.h"

#include <QApplication>
#include <QFileDialog>
#include <QMouseEvent>

namespace {

using namespace reportimporttest;

TEST(ReportImportFileDialog, FileEditOpensTheTextFileDialog)
{
    ReportImportBench bench;
    const QString chosen = sampleReportPath();
    QStringList filters;
    QString suffix;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    int opened = 0;
    int answer = QDialog::Accepted;
    platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
        ++opened;
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        EXPECT_NE(files, nullptr);
        if (files == nullptr)
            return int(QDialog::Rejected);
        filters = files->nameFilters();
        suffix = files->defaultSuffix();
        mode = files->fileMode();
        files->selectFile(chosen);
        return answer;
    });

    // A click on the edit itself opens the dialog; OK puts the path into the edit.
    QLineEdit& edit = *bench.form().edtResFile;
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), edit.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &click);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(edit.text(), chosen);
    EXPECT_EQ(filters, QStringList({QStringLiteral("Txt Files (*.txt)")}));
    EXPECT_EQ(suffix, QStringLiteral("Txt"));
    EXPECT_EQ(mode, QFileDialog::ExistingFile);

    // Cancel leaves the edit as it was.
    answer = QDialog::Rejected;
    edit.setText(QStringLiteral("before.txt"));
    bench.form().findChild<QAction*>(QStringLiteral("edtResFileButton"))->trigger();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(edit.text(), QStringLiteral("before.txt"));
    EXPECT_TRUE(bench.messages.shown().empty());
}

TEST(ReportImportFileDialog, ImportWithoutAFileAsksForOne)
{
    ReportImportBench bench;
    QString answer;
    int asked = 0;
    platform::ui::ScopedFileDialogHook hook([&](const platform::ui::FileDialogOptions& options, QWidget*) {
        ++asked;
        EXPECT_EQ(options.filter, QStringLiteral("Txt Files (*.txt)|*.txt"));
        return answer;
    });

    // Cancelled: a silent stop, nothing written.
    bench.importFile(QString());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(bench.messages.shown().empty());
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), 0);

    // Chosen: the import goes on with that file.
    answer = sampleReportPath();
    bench.importFile(QString());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(bench.form().edtResFile->text(), answer);
    EXPECT_EQ(bench.count(QStringLiteral("xImport")), 6);
}

// In batch mode the button runs the batch import: no file is asked for, and a batch without headers
// stops silently.
TEST(ReportImportFileDialog, ButtonRunsNoFileImportInBatchMode)
{
    testsupport::TempDir dir;
    platform::ui::ScriptedMessageService messages;
    const QStringList args = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"),
                              QStringLiteral("(embedded)"), QStringLiteral("TAVLON"), QStringLiteral("0"),
                              QString(), QString(), QStringLiteral("(embedded)"), QStringLiteral("ZEVA_SHOP"),
                              QStringLiteral("1001")};
    testsupport::createProgramDatabases(dir.path());
    core::TmDM dm(args, dir.path());
    import::TfrmTezmar form(dm, args);
    ASSERT_TRUE(form.CommandLineMode);
    int asked = 0;
    platform::ui::ScopedFileDialogHook hook([&](const platform::ui::FileDialogOptions&, QWidget*) {
        ++asked;
        return sampleReportPath();
    });
    form.btnImportFile->click();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(messages.shown().empty());
    db::Query q(&dm.MSConnection);
    q.setSql(QStringLiteral("select count(*) as N from xFile"));
    q.open();
    EXPECT_EQ(q.asInt(QStringLiteral("N")), 0);
}

} // namespace
