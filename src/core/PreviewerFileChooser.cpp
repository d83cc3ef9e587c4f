/*
 * Turns a previewer file request into a path. choosePreviewerFile copies the current chooser,
 * calls it, and adds the default extension to any non-empty answer. The default chooser runs a
 * QFileDialog set up from the request, with its name filter rewritten by previewerNameFilter.
 * ScopedPreviewerFileChooser swaps a replacement into the shared chooser and puts the previous one
 * back when destroyed, so nested scopes must end in reverse order of their creation.
 */
#include "core/PreviewerFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "platform/ui/ModalDialog.h"

namespace core {

namespace {

// Save mode accepts a name that does not exist yet, while Open mode accepts only an existing file.
// The empty result covers both a cancelled dialog and an accepted dialog with no selection.
QString dialogChooser(const PreviewerFileRequest& request, QWidget* parent)
{
    const bool save = request.mode == PreviewerFileRequest::Mode::Save;
    QFileDialog dialog(parent);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(previewerNameFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);
    if (platform::ui::execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A function-local static is already set up on first use, whatever order other translation units
// initialise in.
PreviewerFileChooser& currentChooser()
{
    static PreviewerFileChooser chooser = dialogChooser;
    return chooser;
}

} // namespace

QString choosePreviewerFile(const PreviewerFileRequest& request, QWidget* parent)
{
    const PreviewerFileChooser choose = currentChooser(); // a copy: a chooser may replace the chooser
    const QString path = choose(request, parent);
    // An empty path stays empty; otherwise withDefaultExtension would turn a cancel into the path
    // ".RAF".
    return path.isEmpty() ? path : withDefaultExtension(path, request.defaultExtension);
}

// std::exchange installs the new chooser and keeps the old one for the destructor to restore.
ScopedPreviewerFileChooser::ScopedPreviewerFileChooser(PreviewerFileChooser chooser)
    : previous_(std::exchange(currentChooser(), std::move(chooser)))
{
}

ScopedPreviewerFileChooser::~ScopedPreviewerFileChooser() { currentChooser() = std::move(previous_); }

QString previewerNameFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    QString description = (bar < 0 ? filter : filter.left(bar)).trimmed();
    QStringList patterns;
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\(([^()]*)\\)$"));
    const QRegularExpressionMatch match = trailingPatterns.match(description);
    if (match.hasMatch()) {
        patterns = match.captured(1).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
        description.truncate(match.capturedStart());
    }
    // Patterns after the bar are appended unless already listed. The comparison is case-sensitive,
    // so *.raf and *.RAF are both kept.
    if (bar >= 0)
        for (const QString& p : filter.mid(bar + 1).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts))
            if (!patterns.contains(p))
                patterns << p;
    return QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
}

QString withDefaultExtension(const QString& path, const QString& extension)
{
    // Any existing suffix is kept: with extension RAF, "report.txt" stays as it is and "report"
    // becomes "report.RAF".
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}

} // namespace core
