#pragma once
// The program's file dialogs (open and save), through one replaceable hook so that a test answers them with a
// path instead of a dialog. The default hook shows a QFileDialog through the modal-dialog seam.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform::ui {

struct FileDialogOptions {
    enum class Mode { Open, Save };

    Mode mode = Mode::Open;     // Open: an existing file; Save: any name
    QString filter;             // as the forms write it: "Description (*.ext)|*.ext", pairs joined by '|'
    QString defaultExtension;   // without the dot; added to a name chosen without an extension
    QString title;              // empty: the dialog's own
};

// Gives the chosen path, or an empty text when the dialog was cancelled.
using FileDialogHook = std::function<QString(const FileDialogOptions&, QWidget* parent)>;

// Asks the current hook; a name chosen without an extension gets the default one.
QString chooseFile(const FileDialogOptions& options, QWidget* parent);

// Replaces the hook for its lifetime.
class ScopedFileDialogHook {
public:
    explicit ScopedFileDialogHook(FileDialogHook hook);
    ~ScopedFileDialogHook();
    ScopedFileDialogHook(const ScopedFileDialogHook&) = delete;
    ScopedFileDialogHook& operator=(const ScopedFileDialogHook&) = delete;

private:
    FileDialogHook previous_;
};

// The name filters of a file dialog for a filter "Txt Files (*.txt)|*.txt": "Txt Files (*.txt)", one per
// pair, the patterns of the description and of the pattern part together.
QStringList nameFiltersOf(const QString& filter);

// The path with ".<extension>" added when its file name has no extension (an empty extension adds nothing).
QString withDefaultExtension(const QString& path, const QString& extension);

} // namespace platform::ui
