// Shared test entry point: a QApplication exists for every test binary so that widget and text-codec code
// can run under the offscreen platform; the guards of the run are those of the layers the program tests.
#include "platform/text/CLibraryNumbers.h"
#include "platform/text/CLibraryTimeZone.h"
#include "support/RunGuards.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    text::readTheLocalTimeZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    text::useCNumbersInTheCLibrary();   // as the program does
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::RunGuards guards;
    const int result = RUN_ALL_TESTS();
    guards.finish(result != 0);
    return result;
}
