// The program block: the main data module first, then the main form; closing the main form ends the run,
// after which the form and then the data module are destroyed.
#include "core/MainDM.h"
#include "core/PreviewerShow.h"
#include "import/CommandLine.h"
#include "import/TfrmTezmar.h"
#include "platform/report/ReportDevices.h"
#include "platform/text/CLibraryNumbers.h"
#include "platform/text/CLibraryTimeZone.h"
#include "platform/ui/FirstPaintProbe.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PrintedMessageService.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/StartupWarmUp.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// What the windowing system appends to every window caption: an application display name, once one is set
// (when none is set, the display name follows the application name).
QString captionSuffix()
{
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("-"));
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    return displayName == QStringLiteral("-") ? QStringLiteral("none") : displayName;
}

// Test hook: with TEZMAR_CLOSE_WHEN_SHOWN set, the program reports on standard output what it started with
// once its main form is shown (among it a number as the C library prints it, as the workbook writer does), and
// closes the form, so that a test can run the whole program and see it end.
// A window that is modal at that moment is reported instead and ends the run with 3.
void closeWhenShownForTests(import::TfrmTezmar& form, bool qtTranslations)
{
    if (!qEnvironmentVariableIsSet("TEZMAR_CLOSE_WHEN_SHOWN"))
        return;
    QTimer::singleShot(0, &form, [&form, qtTranslations] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            std::printf("modal: %s\n", qPrintable(modal->windowTitle()));
            std::fflush(stdout);
            QApplication::exit(3);
            return;
        }
        std::printf("shown: %s; mode: %s; previewer: %s; qt texts: %s; caption suffix: %s; numbers: %.1f\n",
                    qPrintable(form.windowTitle()), form.CommandLineMode ? "batch" : "file",
                    report::hasScreenPreviewer() ? "yes" : "no", qtTranslations ? "Turkish" : "English",
                    qPrintable(captionSuffix()), 1500.5);
        std::fflush(stdout);
        form.close();
    });
}

// Test hook: with TEZMAR_CLOSE_WHEN_SHOWN set, a message that only tells something is not shown but printed on
// standard output ("message: " and its text on one line), so that a message at start or at the end of the run
// does not wait for a user who is not there. A question is still shown and waits for its answer: nothing
// answers it for the user.
void printMessagesForTests(std::optional<platform::ui::PrintedMessageService>& service)
{
    if (!qEnvironmentVariableIsSet("TEZMAR_CLOSE_WHEN_SHOWN"))
        return;
    service.emplace(
        [](const QString& line) {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        },
        platform::ui::messageService());
    platform::ui::installMessageService(&*service);
}

// Benchmark hook: with TEZMAR_REPORT_FIRST_PAINT set, the program prints the moment of its main form's first
// paint and closes the form (see FirstPaintProbe).
void reportFirstPaintForBenchmarks(import::TfrmTezmar& form)
{
    if (qEnvironmentVariableIsSet("TEZMAR_REPORT_FIRST_PAINT"))
        new platform::ui::FirstPaintProbe(form, [&form] { form.close(); });
}

} // namespace

int main(int argc, char** argv)
{
    text::readTheLocalTimeZoneOnce();
    // The back office's positional arguments as they came: QApplication takes its own options ("-style",
    // "-reverse", ...) out of argv, which would shift the positions.
    const QStringList arguments = import::CommandLine::fromRaw(argc, argv).args;
    QApplication app(argc, argv);
    text::useCNumbersInTheCLibrary();
    QApplication::setApplicationName(QStringLiteral("Tezmar"));
    // Fonts and image plugins are read on a second thread while the settings, the databases and the main
    // form are made.
    const platform::ui::StartupWarmUp warmUp;
    const bool qtTranslations = platform::ui::installQtTranslations(app) != nullptr;

    // Reports sent to the screen open in the program's own previewer.
    core::registerReportPreviewer();

    std::optional<platform::ui::PrintedMessageService> printedMessages;
    printMessagesForTests(printedMessages);

    auto dm = std::make_unique<core::TmDM>(arguments, QApplication::applicationDirPath());
    int rc = 0;
    {
        import::TfrmTezmar form(*dm, arguments);
        reportFirstPaintForBenchmarks(form);
        // Maximised; the geometry is set too for desktops without a window manager.
        form.setGeometry(form.screen()->availableGeometry());
        form.showMaximized();
        closeWhenShownForTests(form, qtTranslations);
        rc = QApplication::exec();
    }
    dm.reset();
    return rc;
}
