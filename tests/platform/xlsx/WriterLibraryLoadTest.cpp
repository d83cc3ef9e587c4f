// libxlsxwriter is loaded by the first save of a workbook, not with the program: a program that can export
// a grid does not pay for the library (and the zip and crypto libraries it needs) at every start.
#include "platform/xlsx/XlsFile.h"
#include "support/TempDir.h"
#include "support/TestProgram.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using platform::xlsx::XlsFile;

namespace {

bool processHasLoaded(const QByteArray& libraryName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(libraryName);
}

// In a child run of this test program, so that no save of another test has loaded the library before.
TEST(XlsxWriterLibrary, IsLoadedByTheFirstSaveOnly)
{
    QProcess child;
    testsupport::startTestProgram(child, QStringLiteral("XlsxWriterLibraryChild.*"),
                                  {{QStringLiteral("TEZMAR_XLSX_LOAD_CHILD"), QStringLiteral("1")}});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(XlsxWriterLibraryChild, NotLoadedBeforeTheFirstSave)
{
    if (!qEnvironmentVariableIsSet("TEZMAR_XLSX_LOAD_CHILD"))
        GTEST_SKIP() << "runs only as the child of XlsxWriterLibrary.IsLoadedByTheFirstSaveOnly";
    EXPECT_FALSE(processHasLoaded("libxlsxwriter"));
    EXPECT_FALSE(processHasLoaded("libcrypto"));

    testsupport::TempDir dir;
    XlsFile file;
    file.WriteCell(1, 1, QString(), QStringLiteral("Evet"), platform::xlsx::CellText);
    file.save(dir.file(QStringLiteral("first.xlsx")));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("first.xlsx"))));
    EXPECT_TRUE(processHasLoaded("libxlsxwriter"));
}

} // namespace
