// The program's file dialogs: the forms' filter text as dialog name filters, the default extension, the real
// QFileDialog through the modal seam in open and save mode, and the hook that tests answer in its place.
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ModalDialog.h"
#include "support/TempDir.h"

#include <QFileDialog>
#include <gtest/gtest.h>

using platform::ui::FileDialogOptions;

namespace {

// Each case pairs a form's filter text, description and pattern joined by '|', with the name
// filters expected. A pattern missing from the description's parentheses is added there, so "Txt
// Files (*.txt)|*.TXT" gives "Txt Files (*.txt *.TXT)". A pattern already there, such as "*.rtf",
// is not repeated. A description without parentheses gets them, as in "Tüm dosyalar (*)". An empty
// text gives no filters at all.
TEST(FileDialogs, NameFiltersOfTheFormsFilterText)
{
    const struct {
        QString filter;
        QStringList nameFilters;
    } cases[] = {
        {QStringLiteral("Txt Files (*.txt)|*.txt"), {QStringLiteral("Txt Files (*.txt)")}},
        {QStringLiteral("Txt Files (*.txt)|*.TXT"), {QStringLiteral("Txt Files (*.txt *.TXT)")}},
        {QStringLiteral("Rapor Arşiv Dosyası (*.raf)|*.RAF"), {QStringLiteral("Rapor Arşiv Dosyası (*.raf *.RAF)")}},
        {QStringLiteral("Rich Text Dosyası (*.rtf)|*.RTF;*.rtf"), {QStringLiteral("Rich Text Dosyası (*.rtf *.RTF)")}},
        {QStringLiteral("Tüm dosyalar|*"), {QStringLiteral("Tüm dosyalar (*)")}},
        {QStringLiteral("Reports|*.txt;*.rep|All (*.*)|*.*"),
         {QStringLiteral("Reports (*.txt *.rep)"), QStringLiteral("All (*.*)")}},
        {QString(), {}},
    };
    // The filter text goes into the failure message so a failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(platform::ui::nameFiltersOf(c.filter), c.nameFilters) << c.filter.toStdString();
}

// The extension is added only when the file name has no dot. An existing extension stays, in
// either case and whatever it is. An empty extension leaves the path as it was.
TEST(FileDialogs, DefaultExtensionGoesOnlyToAFileNameWithoutOne)
{
    const struct {
        const char* path;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"/tmp/a", "RAF", "/tmp/a.RAF"},
        {"/tmp/a.raf", "RAF", "/tmp/a.raf"},
        {"/tmp/a.txt", "RAF", "/tmp/a.txt"},
        {"/tmp/v1.2/a", "RAF", "/tmp/v1.2/a.RAF"},   // a dot in a folder name is no extension
        {"/tmp/a", "", "/tmp/a"},
    };
    // The failure message names both the path and the extension of the case.
    for (const auto& c : cases)
        EXPECT_EQ(platform::ui::withDefaultExtension(QString::fromLatin1(c.path), QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.expected))
            << c.path << " + " << c.extension;
}

// What the modal seam saw of the QFileDialog that the default hook showed.
struct ShownDialog {
    // The runner lambda below fills each of these fields from the dialog it is handed. count tells
    // how many times the seam ran a dialog.
    int count = 0;
    QStringList nameFilters;
    QString suffix;
    QString title;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
};

TEST(FileDialogs, TheDefaultHookIsAFileDialogRunThroughTheModalSeam)
{
    testsupport::TempDir dir;
    // Save mode is expected to give AcceptSave with AnyFile, and Open mode AcceptOpen with
    // ExistingFile. In both, the form filter becomes exactly one name filter.
    const struct {
        FileDialogOptions options;
        QFileDialog::AcceptMode acceptMode;
        QFileDialog::FileMode fileMode;
        QString nameFilter;
    } cases[] = {
        {{FileDialogOptions::Mode::Save, QStringLiteral("Acrobat Reader Dosyası (*.pdf)|*.PDF"), QStringLiteral("PDF"),
          QString()},
         QFileDialog::AcceptSave, QFileDialog::AnyFile, QStringLiteral("Acrobat Reader Dosyası (*.pdf *.PDF)")},
        {{FileDialogOptions::Mode::Open, QStringLiteral("Rapor Arşiv File (*.raf)|*.RAF"), QStringLiteral("RAF"),
          QStringLiteral("Arşiv Aç")},
         QFileDialog::AcceptOpen, QFileDialog::ExistingFile, QStringLiteral("Rapor Arşiv File (*.raf *.RAF)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.defaultExtension.toStdString());
        const QString chosen = dir.file(QStringLiteral("liste"));
        ShownDialog shown;
        // answer is captured by reference, so setting it after the first call makes the same
        // runner reject the second dialog.
        int answer = QDialog::Accepted;
        // The runner runs in place of the modal dialog. It records what chooseFile set on the
        // QFileDialog, selects a path without an extension and returns answer as the dialog's
        // result.
        platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
            ++shown.count;
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            EXPECT_NE(files, nullptr);
            if (files == nullptr)
                return int(QDialog::Rejected);
            shown.nameFilters = files->nameFilters();
            shown.suffix = files->defaultSuffix();
            shown.title = files->windowTitle();
            shown.acceptMode = files->acceptMode();
            shown.fileMode = files->fileMode();
            // Because the selected name has no extension, the expected result is that path plus
            // "." and the default extension, such as "liste.PDF".
            files->selectFile(chosen);
            return answer;
        });

        EXPECT_EQ(platform::ui::chooseFile(c.options, nullptr), chosen + QLatin1Char('.') + c.options.defaultExtension);
        EXPECT_EQ(shown.count, 1);
        EXPECT_EQ(shown.nameFilters, QStringList{c.nameFilter});
        EXPECT_EQ(shown.suffix, c.options.defaultExtension);
        EXPECT_EQ(shown.acceptMode, c.acceptMode);
        EXPECT_EQ(shown.fileMode, c.fileMode);
        // The title is checked only when the options give one.
        if (!c.options.title.isEmpty()) {
            EXPECT_EQ(shown.title, c.options.title);
        }

        // With a rejected dialog, chooseFile returns an empty string and adds no extension. count
        // reaches 2 because the seam ran the dialog again.
        answer = QDialog::Rejected;
        EXPECT_EQ(platform::ui::chooseFile(c.options, nullptr), QString());
        EXPECT_EQ(shown.count, 2);
    }
}

// The runner counts real dialogs. While hooks are in scope the runner is never reached, and the
// innermost hook answers in place of the dialog.
TEST(FileDialogs, AHookAnswersInPlaceOfTheDialogUntilItsScopeEnds)
{
    int dialogs = 0;
    platform::ui::ScopedModalRunner runner([&](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    FileDialogOptions options;
    options.mode = FileDialogOptions::Mode::Save;
    options.defaultExtension = QStringLiteral("RAF");
    {
        std::vector<FileDialogOptions::Mode> asked;
        platform::ui::ScopedFileDialogHook outer([&](const FileDialogOptions& o, QWidget*) {
            asked.push_back(o.mode);
            return QStringLiteral("/tmp/dis");
        });
        {
            // The inner hook shadows the outer one until its block ends, and its empty answer
            // comes back unchanged.
            platform::ui::ScopedFileDialogHook inner([](const FileDialogOptions&, QWidget*) { return QString(); });
            EXPECT_EQ(platform::ui::chooseFile(options, nullptr), QString());   // cancelled: no extension added
        }
        // The hook's answer gets the default extension as a typed name does.
        EXPECT_EQ(platform::ui::chooseFile(options, nullptr), QStringLiteral("/tmp/dis.RAF"));
        // The outer hook was asked only once, since the inner hook answered the first call.
        EXPECT_EQ(asked, std::vector<FileDialogOptions::Mode>{FileDialogOptions::Mode::Save});
    }
    // No dialog ran while any hook was installed.
    EXPECT_EQ(dialogs, 0);
    // With no hook left, the real dialog runs and the runner rejects it, so the result is empty.
    EXPECT_EQ(platform::ui::chooseFile(options, nullptr), QString());
    EXPECT_EQ(dialogs, 1);   // the dialog is back once every hook is gone
}

} // namespace
