#include "platform/ui/FileDialogs.h"

#include "platform/ui/ModalDialog.h"

#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform::ui {

namespace {

// Icons and type names from the file's name alone. The default provider reads a file's first bytes to tell
// its type; a read of the embedded database's files by anyone but the engine closes a descriptor of the
// file, and on POSIX systems that drops every lock this process holds on it.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QAbstractFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override
    {
        return icon(info.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
    }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("Klasör");
        return info.suffix().isEmpty() ? QStringLiteral("Dosya") : info.suffix().toUpper() + QStringLiteral(" Dosyası");
    }
};

QString dialogHook(const FileDialogOptions& options, QWidget* parent)
{
    const bool save = options.mode == FileDialogOptions::Mode::Save;
    NameOnlyIconProvider icons;   // outlives the dialog
    QFileDialog dialog(parent);
    // The platform's own dialog would sniff the files as well.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setIconProvider(&icons);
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
