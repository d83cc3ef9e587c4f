/*
 * Reads the version strings of a file through FileVersionInfo. Test files are written with a
 * version block among filler bytes, setExecutableFile scans the named file, and the getters return
 * the block's strings plus four values derived from its FileVersion entry. The derived forms split
 * FileVersion at the dots: the first three parts make FileVersion(), the same parts padded to two
 * digits make FileVersion2(), the fourth is Build() and its three-digit padding is Build2(). A
 * file that is missing, empty, a directory, has no marker or has no Translation entry gives empty
 * values, and such a read also clears the values of an earlier file. The test executable carries
 * its own embedded block, checked against the version string the build defines.
 */
#include "VersionFiles.h"

#include "platform/version/FileVersionInfo.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#ifndef TEZMAR_EMBEDDED_FILE_VERSION
#error "the version block is not embedded into this test executable (cmake/VersionBlock.cmake)"
#endif

using platform::version::FileVersionInfo;
using namespace versiontest;

namespace {

// All fourteen getters in a fixed order, so a single list comparison checks them all, and a
// failure can print every value.
QStringList allValues(const FileVersionInfo& v)
{
    return {v.CompanyName(), v.FileDescription(), v.FileVersion(), v.FileVersion2(), v.Build(), v.Build2(),
            v.InternalName(), v.LegalCopyright(), v.LegalTradeMarks(), v.OriginalFilename(), v.ProductName(),
            v.ProductVersion(), v.Comments(), v.CountryCode()};
}

bool allEmpty(const FileVersionInfo& v)
{
    for (const QString& value : allValues(v))
        if (!value.isEmpty())
            return false;
    return true;
}

// A FileVersion string and the four values expected to be derived from it.
struct DerivationCase {
    const char* fileVersion;
    const char* version;
    const char* version2;
    const char* build;
    const char* build2;
};

class FileVersionDerivation : public ::testing::TestWithParam<DerivationCase> {};

} // namespace

TEST_P(FileVersionDerivation, DerivesVersionAndBuildFromTheFileVersionString)
{
    const DerivationCase& c = GetParam();
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("program.bin"));
    // standardEntries starts with Translation; without it the block would give no values at all.
    writeFileWithBlock(path, standardEntries(c.fileVersion));

    FileVersionInfo info;
    info.setExecutableFile(path);
    EXPECT_EQ(info.FileVersion(), QString::fromLatin1(c.version));
    EXPECT_EQ(info.FileVersion2(), QString::fromLatin1(c.version2));
    EXPECT_EQ(info.Build(), QString::fromLatin1(c.build));
    EXPECT_EQ(info.Build2(), QString::fromLatin1(c.build2));
}

INSTANTIATE_TEST_SUITE_P(Table, FileVersionDerivation,
                         ::testing::Values(DerivationCase{"5.0.1.1234", "5.0.1", "050001", "1234", "1234"},
                                           DerivationCase{"2.3.0.7", "2.3.0", "020300", "7", "007"},
                                           // A missing part repeats the last one.
                                           DerivationCase{"1.2", "1.2.2", "010202", "2", "002"},
                                           DerivationCase{"7", "7.7.7", "070707", "7", "007"},
                                           // A part that is no integer counts as 0 in the numeric forms.
                                           DerivationCase{"2.x.0.b", "2.x.0", "020000", "b", "000"},
                                           DerivationCase{"10.20.30.40.50", "10.20.30", "102030", "40", "040"}),
                         [](const auto& info) { return "Version" + testsupport::nameOf(info.param.fileVersion); });

TEST(FileVersionInfo, ReadsEveryStringAndTheCountryCodeOfTheBlock)
{
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("program.bin"));
    writeFileWithBlock(path, standardEntries("5.0.1.1234"));

    FileVersionInfo info;
    EXPECT_TRUE(allEmpty(info));
    info.setExecutableFile(path);
    EXPECT_EQ(info.ExecutableFile(), path);
    // Translation is written as 041f04e6, but CountryCode reads back in capitals as 041F04E6.
    EXPECT_EQ(allValues(info),
              QStringList({QStringLiteral("Örnek Şirket"), QStringLiteral("Aktarım"), "5.0.1", "050001", "1234", "1234",
                           "tezmar", "(c) 2024", "TM", "tezmar.exe", "Tezmar", "5.0", "yorum", "041F04E6"}));
}

TEST(FileVersionInfo, AMissingStringStaysEmptyWhileTheOthersAreRead)
{
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("program.bin"));
    // Only Translation and ProductName are present; Translation alone is enough for the block to
    // be read.
    writeFileWithBlock(path, {{"Translation", "041F04E6"}, {"ProductName", "Tezmar"}});

    FileVersionInfo info;
    info.setExecutableFile(path);
    EXPECT_EQ(info.ProductName(), QStringLiteral("Tezmar"));
    EXPECT_EQ(info.CountryCode(), QStringLiteral("041F04E6"));
    EXPECT_TRUE(info.CompanyName().isEmpty());
    // No FileVersion string: nothing is derived.
    EXPECT_TRUE(info.FileVersion().isEmpty());
    EXPECT_TRUE(info.Build2().isEmpty());
}

TEST(FileVersionInfo, FilesWithoutUsableVersionInformationGiveNoValues)
{
    testsupport::TempDir dir;
    const QString plain = dir.file(QStringLiteral("plain.bin"));
    QFile f(plain);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(200000, 'a'));
    f.close();
    // Erasing the first entry removes Translation, so this block gives no values even though it
    // has a FileVersion.
    Entries noTranslation = standardEntries("5.0.1.1234");
    noTranslation.erase(noTranslation.begin());
    const QString withoutTranslation = dir.file(QStringLiteral("notranslation.bin"));
    writeFileWithBlock(withoutTranslation, noTranslation);
    const QString empty = dir.file(QStringLiteral("empty.bin"));
    // Opening the file for writing creates it with no bytes.
    QFile(empty).open(QIODevice::WriteOnly);

    // dir.path() is the directory itself, which cannot be read as a file.
    for (const QString& path : {plain, withoutTranslation, empty, dir.path()}) {
        FileVersionInfo info;
        info.setExecutableFile(path);
        EXPECT_TRUE(allEmpty(info)) << path.toStdString() << ": " << allValues(info).join('|').toStdString();
    }
}

TEST(FileVersionInfo, AMissingFileClearsTheValuesOfTheFileBefore)
{
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("program.bin"));
    writeFileWithBlock(path, standardEntries("2.3.0.7"));

    FileVersionInfo info;
    info.setExecutableFile(path);
    ASSERT_EQ(info.Build2(), QStringLiteral("007"));
    // The failed read resets every value instead of keeping those of the earlier file.
    info.setExecutableFile(dir.file(QStringLiteral("no-such-file.exe")));
    EXPECT_TRUE(allEmpty(info)) << allValues(info).join('|').toStdString();
}

// The block lies among the notes right after the executable's headers: the scan finds it in its first read, of
// one page, instead of reading the whole program up to its constant data.
TEST(FileVersionInfo, TheBlockOfAnExecutableLiesInTheFirstChunkItReads)
{
    // The marker must lie within the first kVersionScanFirstChunkBytes bytes from the start of the
    // executable.
    QFile self(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(self.open(QIODevice::ReadOnly));
    EXPECT_GE(self.read(platform::version::kVersionScanFirstChunkBytes).indexOf(platform::version::versionBlockMarker()), 0);
}

TEST(FileVersionInfo, ReadsTheBlockOfThisTestExecutable)
{
    const QString expected = QStringLiteral(TEZMAR_EMBEDDED_FILE_VERSION);   // e.g. 1.0.0.1
    const QStringList parts = expected.split(QLatin1Char('.'));
    ASSERT_EQ(parts.size(), 4) << expected.toStdString();

    FileVersionInfo info;
    info.setExecutableFile(QCoreApplication::applicationFilePath());
    EXPECT_EQ(info.FileVersion(), parts.mid(0, 3).join(QLatin1Char('.')));
    EXPECT_EQ(info.Build(), parts[3]);
    // A width of 3 with fill '0' pads the build, so 1 becomes 001.
    EXPECT_EQ(info.Build2(), QStringLiteral("%1").arg(parts[3].toInt(), 3, 10, QLatin1Char('0')));
    EXPECT_EQ(info.ProductVersion(), expected);
    EXPECT_EQ(info.CountryCode(), QStringLiteral("041F04E6"));
    EXPECT_EQ(info.ProductName(), QStringLiteral("Tezmar"));
    EXPECT_EQ(info.FileDescription(), QStringLiteral("Tezmar mağaza satışları aktarımı"));
}
