// Shared test entry point: a QApplication exists for every test binary so that widget and text-codec code
// can run under the offscreen platform. A modal dialog that a test did not expect fails the test instead of
// waiting for a user who never comes.
#include "platform/ui/ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    platform::ui::ScopedModalRunner unexpected([](QDialog& dialog) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.metaObject()->className() << " '"
                      << dialog.windowTitle().toStdString() << "'";
        return int(QDialog::Rejected);
    });
    return RUN_ALL_TESTS();
}
