#include "platform/ui/DesktopOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::ui {

namespace {

DesktopOpenHook& currentHook()
{
    // The desktop's own service (xdg-open and its kin), started without a shell.
    static DesktopOpenHook hook = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return hook;
}

} // namespace

bool openWithDesktop(const QString& path)
{
    const DesktopOpenHook hook = currentHook();
    return hook(path);
}

ScopedDesktopOpenHook::ScopedDesktopOpenHook(DesktopOpenHook hook)
    : previous_(std::exchange(currentHook(), std::move(hook)))
{
}

ScopedDesktopOpenHook::~ScopedDesktopOpenHook() { currentHook() = std::move(previous_); }

} // namespace platform::ui
