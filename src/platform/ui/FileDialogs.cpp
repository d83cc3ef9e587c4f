#include "platform/ui/FileDialogs.h"

#include "platform/ui/ModalDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform::ui {

namespace {

QString dialogHook(const FileDialogOptions& options, QWidget* parent)
{
    const bool save = options.mode == FileDialogOptions::Mode::Save;
    QFileDialog dialog(parent);
    if (!options.title.isEmpty())
        dialog.setWindowTitle(options.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFiltersOf(options.filter));
    dialog.setDefaultSuffix(options.defaultExtension);
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

FileDialogHook& currentHook()
{
    static FileDialogHook hook = dialogHook;
    return hook;
}

QStringList patternsOf(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

} // namespace

QString chooseFile(const FileDialogOptions& options, QWidget* parent)
{
    const FileDialogHook hook = currentHook();   // a copy: a hook may replace the hook
    const QString path = hook(options, parent);
    return path.isEmpty() ? path : withDefaultExtension(path, options.defaultExtension);
}

ScopedFileDialogHook::ScopedFileDialogHook(FileDialogHook hook) : previous_(std::exchange(currentHook(), std::move(hook)))
{
}

ScopedFileDialogHook::~ScopedFileDialogHook() { currentHook() = std::move(previous_); }

QStringList nameFiltersOf(const QString& filter)
{
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\(([^()]*)\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        const QRegularExpressionMatch match = trailingPatterns.match(description);
        if (match.hasMatch()) {
            patterns = patternsOf(match.captured(1));
            description.truncate(match.capturedStart());
        }
        if (i + 1 < parts.size()) {
            for (const QString& p : patternsOf(parts[i + 1])) {
                if (!patterns.contains(p))
                    patterns << p;
            }
        }
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        filters << (patterns.isEmpty() ? description
                                       : QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' '))));
    }
    return filters;
}

QString withDefaultExtension(const QString& path, const QString& extension)
{
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}

} // namespace platform::ui
