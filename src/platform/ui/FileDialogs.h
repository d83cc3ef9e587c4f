#pragma once
// The open-file dialog of the program, through one replaceable hook so that a test answers it with a path
// instead of a dialog. The default hook shows a QFileDialog through the modal-dialog seam.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform::ui {

struct OpenFileOptions {
    QString filter;             // as the forms write it: "Description (*.ext)|*.ext", pairs joined by '|'
    QString defaultExtension;   // without the dot; added to a name typed without an extension
    QString title;              // empty: the dialog's own
};

// Gives the chosen path, or an empty text when the dialog was cancelled.
using OpenFileHook = std::function<QString(const OpenFileOptions&, QWidget* parent)>;

// Asks the current hook.
QString getOpenFileName(const OpenFileOptions& options, QWidget* parent);

// Replaces the hook for its lifetime.
class ScopedOpenFileHook {
public:
    explicit ScopedOpenFileHook(OpenFileHook hook);
    ~ScopedOpenFileHook();
    ScopedOpenFileHook(const ScopedOpenFileHook&) = delete;
    ScopedOpenFileHook& operator=(const ScopedOpenFileHook&) = delete;

private:
    OpenFileHook previous_;
};

// The name filters of a file dialog for a filter "Txt Files (*.txt)|*.txt": "Txt Files (*.txt)", one per
// pair, the patterns of the description and of the pattern part together.
QStringList nameFiltersOf(const QString& filter);

} // namespace platform::ui
