// The yardstick of the start-up benchmark: a bare QMainWindow shown as the program shows its main form
// (maximised, its geometry set for desktops without a window manager); it reports its first paint and ends.
#include "platform/ui/FirstPaintProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setGeometry(window.screen()->availableGeometry());
    new platform::ui::FirstPaintProbe(window, [&window] { window.close(); });
    window.showMaximized();
    return QApplication::exec();
}
