// The program block: the main data module first, then the main form; closing the main form ends the run,
// after which the form and then the data module are destroyed.
#include "core/MainDM.h"
#include "core/PreviewerShow.h"
#include "import/TfrmTezmar.h"

#include <QApplication>
#include <QScreen>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tezmar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tezmar"));

    // Reports sent to the screen open in the program's own previewer.
    core::registerReportPreviewer();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    auto dm = std::make_unique<core::TmDM>(arguments, QApplication::applicationDirPath());
    int rc = 0;
    {
        import::TfrmTezmar form(*dm, arguments);
        // Maximised; the geometry is set too for desktops without a window manager.
        form.setGeometry(form.screen()->availableGeometry());
        form.showMaximized();
        rc = QApplication::exec();
    }
    dm.reset();
    return rc;
}
