// libxlsxwriter is loaded by the first save of a workbook, not with the program: a program that can export
// a grid does not pay for the library (and the zip and crypto libraries it needs) at every start.
#include "platform/xlsx/XlsFile.h"
#include "support/TempDir.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using platform::xlsx::XlsFile;

namespace {

// In a child run of this test program, so that no save of another test has loaded the library before.
TEST(XlsxWriterLibrary, IsLoadedByTheFirstSaveOnly)
{
    testsupport::expectChildTestPasses(QStringLiteral("XlsxWriterLibraryChild.*"),
                                       QStringLiteral("TEZMAR_XLSX_LOAD_CHILD"));
}

TEST(XlsxWriterLibraryChild, NotLoadedBeforeTheFirstSave)
{
    if (!qEnvironmentVariableIsSet("TEZMAR_XLSX_LOAD_CHILD"))
        GTEST_SKIP() << "runs only as the child of XlsxWriterLibrary.IsLoadedByTheFirstSaveOnly";
    EXPECT_FALSE(testsupport::processHasLoaded("libxlsxwriter"));
    EXPECT_FALSE(testsupport::processHasLoaded("libcrypto"));

    testsupport::TempDir dir;
    XlsFile file;
    file.WriteCell(1, 1, QString(), QStringLiteral("Evet"), platform::xlsx::CellText);
    file.save(dir.file(QStringLiteral("first.xlsx")));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("first.xlsx"))));
    EXPECT_TRUE(testsupport::processHasLoaded("libxlsxwriter"));
}

} // namespace
