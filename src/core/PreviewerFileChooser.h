#pragma once
// How the previewer asks for a file name: one replaceable chooser, so that a
// test answers with a path in its own folder instead of a dialog. The default
// chooser shows a QFileDialog through the modal-dialog seam.
#include <QString>
#include <functional>

class QWidget;

namespace core {

struct PreviewerFileRequest {
    enum class Mode { Open, Save };

    Mode mode = Mode::Save;
    QString defaultExtension; // without the dot, e.g. "RAF"
    QString filter;           // as the form writes it: "Description (*.raf)|*.RAF"
};

// Gives the chosen path, or an empty text when the dialog was cancelled.
using PreviewerFileChooser = std::function<QString(const PreviewerFileRequest&, QWidget* parent)>;

// Asks the current chooser; a name without an extension gets the default one.
QString choosePreviewerFile(const PreviewerFileRequest& request, QWidget* parent);

// Replaces the chooser for its lifetime.
class ScopedPreviewerFileChooser {
public:
    explicit ScopedPreviewerFileChooser(PreviewerFileChooser chooser);
    ~ScopedPreviewerFileChooser();
    ScopedPreviewerFileChooser(const ScopedPreviewerFileChooser&) = delete;
    ScopedPreviewerFileChooser& operator=(const ScopedPreviewerFileChooser&) = delete;

private:
    PreviewerFileChooser previous_;
};

// The name filter of a file dialog for a filter "Description (*.raf)|*.RAF":
// "Description (*.raf *.RAF)".
QString previewerNameFilter(const QString& filter);

// The path with ".<extension>" added when its file name has no extension.
QString withDefaultExtension(const QString& path, const QString& extension);

} // namespace core
