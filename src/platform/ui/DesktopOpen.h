#pragma once
// Opening a file with the program the desktop associates with it, through one replaceable hook so that a
// test sees what would be opened instead of starting a program.
#include <QString>
#include <functional>

namespace platform::ui {

// Gives whether the desktop took the file.
using DesktopOpenHook = std::function<bool(const QString& path)>;

bool openWithDesktop(const QString& path);

// Replaces the hook for its lifetime.
class ScopedDesktopOpenHook {
public:
    explicit ScopedDesktopOpenHook(DesktopOpenHook hook);
    ~ScopedDesktopOpenHook();
    ScopedDesktopOpenHook(const ScopedDesktopOpenHook&) = delete;
    ScopedDesktopOpenHook& operator=(const ScopedDesktopOpenHook&) = delete;

private:
    DesktopOpenHook previous_;
};

} // namespace platform::ui
