#pragma once
// Prepares on a second thread, while the main thread reads the settings, opens the databases and builds the
// main window, two things of the system that the window's first paint would otherwise wait for on the main
// thread: the font configuration, read when the first text is laid out (most of it is the system's font
// settings files), and the image format plugins, all loaded by the first icon read from a file (the menu bar
// reads its overflow button's). The main thread takes the fonts and plugins as they are ready; when it needs
// them earlier it waits for them instead of reading them a second time (Qt's font database and image reader
// each hold a lock while they load).
#include <thread>

namespace platform::ui {

class StartupWarmUp {
public:
    // Needs the QApplication; ends before it.
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

private:
    std::thread thread_;
};

} // namespace platform::ui
