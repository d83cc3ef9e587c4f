// Writing a profile file: each write rewrites the file at once and leaves every
// line it does not concern as it was; a write that cannot be done throws.
#include "platform/settings/IniFile.h"
#include "support/OrdinaryUser.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using platform::settings::IniFile;
using platform::settings::IniWriteError;

namespace {

// Returns the same <no file> sentinel that WriteCase uses for a missing file, so a file that was
// never created compares equal.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// Writes raw bytes so each case starts from exact line ends and eight-bit bytes; a failure only
// adds a test failure.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot prepare " << path.toStdString();
}

struct WriteCase {
    const char* name;
    QByteArray before; // "<no file>" for a missing file
    std::function<void(IniFile&)> change;
    QByteArray after;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, RewritesTheFileKeepingEverythingElse)
{
    const WriteCase& c = GetParam();
    testsupport::TempDir dir;
    const QString path = dir.file("Shop.INI");
    // Only real content is written; with the sentinel the path stays absent.
    if (c.before != "<no file>")
        put(path, c.before);
    IniFile ini(path);
    c.change(ini);
    // The comparison is byte for byte, so line ends, the spelling of untouched lines and the
    // encoding all count.
    EXPECT_EQ(bytesOf(path), c.after);
}

// A shared starting file with a comment before the first section, a comment inside it, a blank
// line closing it, and a second section.
const QByteArray kShop = "; settings of the shop\r\n"
                         "[DB Settings]\r\n"
                         "ServerType=1\r\n"
                         "; server of both databases\r\n"
                         "ServerName=SRV\r\n"
                         "\r\n"
                         "[Start&Stop]\r\n"
                         "Start=01/02/2025 09:05\r\n";

// A changed value keeps the existing key's spelling. A new key goes after the section's last key,
// before its blank line, and a new section is appended at the end. Any rewrite ends every line
// with CR LF. Lines that were not written keep their bytes, and a character the code page lacks is
// written as ?. Erasing a section removes its header, keys, comments and blank line but not the
// comment before it, and removes every copy of any case. A change that finds nothing to do leaves
// even LF endings and a missing final line end alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(
        WriteCase{"CreatesAMissingFile", "<no file>",
                  [](IniFile& i) { i.writeString("Start&Stop", "Start", "03/02/2025 09:05"); },
                  "[Start&Stop]\r\nStart=03/02/2025 09:05\r\n"},
        WriteCase{"ReplacesInPlaceKeepingTheKeySpelling", kShop,
                  [](IniFile& i) { i.writeString("db settings", "SERVERNAME", "NEW"); },
                  "; settings of the shop\r\n[DB Settings]\r\nServerType=1\r\n; server of both databases\r\n"
                  "ServerName=NEW\r\n\r\n[Start&Stop]\r\nStart=01/02/2025 09:05\r\n"},
        WriteCase{"AddsAKeyBeforeTheBlankLineOfItsSection", kShop,
                  [](IniFile& i) { i.writeInteger("DB Settings", "SecurtyType", 0); },
                  "; settings of the shop\r\n[DB Settings]\r\nServerType=1\r\n; server of both databases\r\n"
                  "ServerName=SRV\r\nSecurtyType=0\r\n\r\n[Start&Stop]\r\nStart=01/02/2025 09:05\r\n"},
        WriteCase{"AppendsANewSection", kShop, [](IniFile& i) { i.writeBool("EMail", "LangSet", true); },
                  kShop + "[EMail]\r\nLangSet=1\r\n"},
        WriteCase{"TurnsLfIntoCrLf", "[A]\nx=1\n[B]\ny=2\n", [](IniFile& i) { i.writeBool("B", "y", false); },
                  "[A]\r\nx=1\r\n[B]\r\ny=0\r\n"},
        WriteCase{"KeepsEightBitBytesOfOtherLines", "[A]\r\nname=\xDD\xFE\xD0\x81\r\n[B]\r\nx=1\r\n",
                  [](IniFile& i) { i.writeString("B", "x", QString(QChar(0xE7))); },
                  "[A]\r\nname=\xDD\xFE\xD0\x81\r\n[B]\r\nx=\xE7\r\n"},
        WriteCase{"WritesTurkishLettersInCodePage1254", "[A]\r\nold=\x81\xDD\r\n",
                  [](IniFile& i) { i.writeString("A", "Ad", "İstanbul Şişli ağ ı"); },
                  "[A]\r\nold=\x81\xDD\r\nAd=\xDDstanbul \xDEi\xFEli a\xF0 \xFD\r\n"},
        WriteCase{"WritesACharacterOutsideTheCodePageAsAQuestionMark", "",
                  [](IniFile& i) { i.writeString("A", "x", "Ж€"); }, "[A]\r\nx=?\x80\r\n"},
        WriteCase{"WritesAFloat", "", [](IniFile& i) { i.writeFloat("S", "f", 2.5); }, "[S]\r\nf=2.5\r\n"},
        WriteCase{"ErasesASectionWithItsComments", kShop, [](IniFile& i) { i.eraseSection("db SETTINGS"); },
                  "; settings of the shop\r\n[Start&Stop]\r\nStart=01/02/2025 09:05\r\n"},
        WriteCase{"ErasesEveryCopyOfASection", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n",
                  [](IniFile& i) { i.eraseSection("A"); }, "[B]\r\ny=2\r\n"},
        WriteCase{"DeletesAKey", kShop, [](IniFile& i) { i.deleteKey("DB Settings", "servertype"); },
                  "; settings of the shop\r\n[DB Settings]\r\n; server of both databases\r\nServerName=SRV\r\n"
                  "\r\n[Start&Stop]\r\nStart=01/02/2025 09:05\r\n"},
        WriteCase{"DeletingAnAbsentKeyChangesNothing", "[A]\nx=1",
                  [](IniFile& i) {
                      // None of these calls finds anything: y is not in A, and there is no section
                      // B.
                      i.deleteKey("A", "y");
                      i.deleteKey("B", "x");
                      i.eraseSection("B");
                  },
                  "[A]\nx=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes and reads back through the same object, looking names up in another case.
TEST(IniWrite, ValuesReadBackAsWritten)
{
    testsupport::TempDir dir;
    IniFile ini(dir.file("Shop.INI"));
    // The comma and the equals sign inside the value must survive the round trip, because only the
    // first = separates the key.
    ini.writeString("S", "text", "Çay, süt = 5");
    ini.writeInteger("S", "int", -42);
    ini.writeBool("S", "flag", true);
    // 0.1 must read back as exactly the same double, so the written text must carry enough digits.
    ini.writeFloat("S", "float", 0.1);
    // Rewriting text replaces the value in place, so readSection still lists text first, in the
    // order of the first writes.
    ini.writeString("S", "text", "Ünlü = çift");
    ini.writeString("S", "turkish", "İĞŞ ığş");
    EXPECT_EQ(ini.readString("s", "TEXT"), "Ünlü = çift");
    EXPECT_EQ(ini.readString("S", "turkish"), "İĞŞ ığş");
    EXPECT_EQ(ini.readInteger("S", "int", 0), -42);
    EXPECT_TRUE(ini.readBool("S", "flag", false));
    EXPECT_DOUBLE_EQ(ini.readFloat("S", "float", 0), 0.1);
    EXPECT_EQ(ini.readSection("S"), (QStringList{"text", "int", "flag", "float", "turkish"}));
}

// Deleting from a file that does not exist does nothing and must not create an empty file.
TEST(IniWrite, DeletingFromAMissingFileCreatesNothing)
{
    testsupport::TempDir dir;
    IniFile ini(dir.file("Shop.INI"));
    ini.deleteKey("A", "x");
    ini.eraseSection("A");
    EXPECT_FALSE(QFile::exists(ini.fileName()));
}

// The write error names the file so that the message shown to the user says where.
void expectWriteErrorNaming(const QString& path, const std::function<void(IniFile&)>& write)
{
    // The test fails if the write returns. A thrown IniWriteError must carry the path both in
    // fileName() and in its message.
    IniFile ini(path);
    try {
        write(ini);
        ADD_FAILURE() << "write to " << path.toStdString() << " did not fail";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(e.fileName(), path);
        EXPECT_NE(std::string(e.what()).find(path.toStdString()), std::string::npos) << e.what();
    }
}

TEST(IniWriteFailure, MissingFolderThrowsNamingTheFile)
{
    testsupport::TempDir dir;
    // The parent folder does not exist, so each typed write must fail in the same way.
    const QString path = dir.file("no such folder/Shop.INI");
    expectWriteErrorNaming(path, [](IniFile& i) { i.writeString("Start&Stop", "Start", "x"); });
    expectWriteErrorNaming(path, [](IniFile& i) { i.writeInteger("S", "k", 1); });
    expectWriteErrorNaming(path, [](IniFile& i) { i.writeBool("S", "k", true); });
}

TEST(IniWriteFailure, PathThatIsAFolderThrowsAndStaysReadable)
{
    testsupport::TempDir dir;
    const QString path = dir.file("Shop.INI");
    // A folder stands at the file's path, so it can be neither read as a file nor replaced.
    ASSERT_TRUE(QDir().mkpath(path));
    expectWriteErrorNaming(path, [](IniFile& i) { i.writeString("S", "k", "v"); });
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("S", "k", "dflt"), "dflt") << "reads never throw";
}

// A file that cannot be replaced, in a folder that cannot be written: every write is reported naming the file,
// and the old file stays as it was. Run with an ordinary user's rights, which the permissions bind.
TEST(IniWriteFailure, ReadOnlyFolderThrowsAndKeepsTheFile)
{
    testsupport::TempDir dir;
    const QString path = dir.file("Shop.INI");
    put(path, "[S]\r\nk=old\r\n");
    // The file is read-only, and its folder can be entered and listed but not written. The file
    // therefore cannot be changed or replaced, and no new file can join it.
    const auto read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(path, read));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), read | enter));
    // Each outcome is appended to one string, which is compared once afterwards and ends with the
    // value read back from the file.
    const QByteArray failures = testsupport::asOrdinaryUser([&] {
        QByteArray out;
        const std::pair<QString, std::function<void(IniFile&)>> writes[] = {
            {path, [](IniFile& i) { i.writeString("S", "k", "new"); }},
            {path, [](IniFile& i) { i.eraseSection("S"); }},
            {dir.file("New.INI"), [](IniFile& i) { i.writeString("S", "k", "v"); }},
        };
        for (const auto& [file, write] : writes) {
            IniFile ini(file);
            try {
                write(ini);
                out += "written;";
            } catch (const IniWriteError& e) {
                // The outcome counts as refused only when the error names exactly this file; a
                // wrong name is recorded as misnamed rather than lost.
                out += e.fileName() == file && QString::fromUtf8(e.what()).contains(file) ? "refused;" : "misnamed;";
            }
        }
        return out + IniFile(path).readString("S", "k").toUtf8();
    });
    // The owner gets write rights back before the checks; without write permission on the folder,
    // its entries could not be deleted.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Erasing counts as a write and is refused too, and the value read back is still old.
    EXPECT_EQ(failures, "refused;refused;refused;old");
    EXPECT_EQ(bytesOf(path), QByteArray("[S]\r\nk=old\r\n"));
    EXPECT_FALSE(QFile::exists(dir.file("New.INI")));
}

// A folder that refuses new files has its settings file written in place. On a full disk that write stops
// halfway (the file needs a page more than it had): the file gets back every byte it held, and the failure is
// told naming the file.
TEST(IniWriteFailure, AFileWrittenInPlaceOnAFullDiskKeepsItsBytes)
{
    // A 256 KiB file system; mounting it takes super-user rights, so without them the test is
    // skipped.
    testsupport::SmallDisk disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs could be mounted (it takes the super-user)";
    const QString path = disk.file("Shop.INI");
    // About 4 KB of content, most of it the 4000-byte filler.
    const QByteArray before = "[DB Settings]\r\nServerName=SRV\r\n[Notes]\r\nText=" + QByteArray(4000, 'x') + "\r\n";
    put(path, before);
    const auto everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::WriteOwner
                          | QFile::WriteGroup | QFile::WriteOther;
    const auto enter = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner | QFile::ExeGroup
                       | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(path, everyone));
    // The disk is filled, so the longer file cannot get the extra space it needs.
    disk.fill();
    // The folder loses its write rights while the file stays writable for everyone, so the write
    // cannot go through a new file and must rewrite the file in place.
    ASSERT_TRUE(QFile::setPermissions(disk.path(), enter));
    const QByteArray outcome = testsupport::asOrdinaryUser([&] {
        try {
            // A new section with a value over 200 characters long makes the file grow beyond the
            // space it holds.
            IniFile(path).writeString("Start&Stop", "Start", "13/12/2026 09:00 " + QString(200, u'y'));
            return QByteArray("written");
        } catch (const IniWriteError& e) {
            return QByteArray(e.what());
        }
    });
    // Gives the owner write rights on the folder back, so the contents of the mount can be
    // removed.
    QFile::setPermissions(disk.path(), enter | QFile::WriteOwner);
    // The message starts with a fixed prefix followed by the path in the local file-name encoding.
    EXPECT_TRUE(outcome.startsWith("Ayar dosyasına yazılamadı: " + QFile::encodeName(path))) << outcome.data();
    // Every byte of the old file must be back after the failed write.
    EXPECT_EQ(bytesOf(path), before);
}

} // namespace

namespace {

// A settings file kept elsewhere and linked beside the program is written where it lies; the link stays.
TEST(IniWrite, ALinkedFileIsWrittenThroughItsLink)
{
    testsupport::TempDir dir;
    const QString target = dir.file("shared.ini");
    const QString link = dir.file("Shop.INI");
    put(target, "[A]\r\nx=1\r\n");
    // A symbolic link at the program's file name points at the shared file.
    ASSERT_TRUE(QFile::link(target, link));
    IniFile ini(link);
    ini.writeString("A", "x", "2");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The write follows the link: the target holds the new value and the link is not replaced by a
    // plain file.
    EXPECT_EQ(bytesOf(target), QByteArray("[A]\r\nx=2\r\n"));
}

} // namespace
