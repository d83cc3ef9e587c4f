#include "platform/ui/FileDialogs.h"

#include "platform/ui/ModalDialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace platform::ui {

namespace {

QString dialogHook(const OpenFileOptions& options, QWidget* parent)
{
    QFileDialog dialog(parent);
    if (!options.title.isEmpty())
        dialog.setWindowTitle(options.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFiltersOf(options.filter));
    dialog.setDefaultSuffix(options.defaultExtension);
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

OpenFileHook& currentHook()
{
    static OpenFileHook hook = dialogHook;
    return hook;
}

QStringList patternsOf(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

} // namespace

QString getOpenFileName(const OpenFileOptions& options, QWidget* parent)
{
    const OpenFileHook hook = currentHook();   // a copy: a hook may replace the hook
    return hook(options, parent);
}

ScopedOpenFileHook::ScopedOpenFileHook(OpenFileHook hook) : previous_(std::exchange(currentHook(), std::move(hook))) {}

ScopedOpenFileHook::~ScopedOpenFileHook() { currentHook() = std::move(previous_); }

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

} // namespace platform::ui
