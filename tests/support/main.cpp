// Shared test entry point: a QApplication exists for every test binary so that widget and text-codec code
// can run under the offscreen platform. A modal dialog that a test did not expect fails the test instead of
// waiting for a user who never comes. The program's log goes into a temporary folder of the run's own, kept
// and named when a test failed.
#include "platform/ui/ModalDialog.h"
#include "support/LogFolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::LogFolder logs;
    platform::ui::ScopedModalRunner unexpected([](QDialog& dialog) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.metaObject()->className() << " '"
                      << dialog.windowTitle().toStdString() << "'";
        return int(QDialog::Rejected);
    });
    const int result = RUN_ALL_TESTS();
    if (result != 0 && !QDir(logs.path()).isEmpty()) {
        logs.keep();
        std::printf("The program's log of this run is kept in %s\n", qPrintable(logs.path()));
    }
    return result;
}
