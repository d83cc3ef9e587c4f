// Reading values from a profile file: lookups, typed conversions and defaults.
#include "platform/settings/IniFile.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using platform::settings::IniFile;

namespace {

// Writes the raw bytes unchanged, so each case controls line ends, blanks and eight-bit bytes. On
// failure it records a test failure but still returns the path, so the test goes on and fails on
// the value.
QString fileWith(const testsupport::TempDir& dir, const QByteArray& bytes)
{
    const QString path = dir.file("Shop.INI");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot prepare " << path.toStdString();
    return path;
}

struct StringCase {
    const char* name;
    QByteArray content;
    const char* section;
    const char* key;
    QString expected; // "<default>" when the default is expected
};

// Lets gtest print a parameter as its case name instead of a byte dump of the struct.
void PrintTo(const StringCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniReadString : public ::testing::TestWithParam<StringCase> {};

TEST_P(IniReadString, FindsTheValueOrGivesTheDefault)
{
    const StringCase& c = GetParam();
    testsupport::TempDir dir;
    const IniFile ini(fileWith(dir, c.content));
    // The sentinel is passed as the default, so a case that expects the default expects exactly
    // that string.
    EXPECT_EQ(ini.readString(c.section, c.key, "<default>"), c.expected);
}

// Blanks around names and values are trimmed but inner ones kept. One matching pair of quotes is
// stripped and what it encloses is kept verbatim, while an unmatched quote stays. Only the first =
// splits key from value, and a key before any section header belongs to no section. The first of
// two equal keys, or of sections equal but for case, wins. The name generator turns each case name
// into a test name, so names must stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadString,
    ::testing::Values(
        StringCase{"Plain", "[DB Settings]\r\nServerName=SRV01\r\n", "DB Settings", "ServerName", "SRV01"},
        StringCase{"SectionAndKeyIgnoreCase", "[DB Settings]\r\nServerName=SRV01\r\n", "db SETTINGS", "servername",
                   "SRV01"},
        StringCase{"BlanksAroundNamesAndValue", "  [ DB Settings ]  \r\n  ServerName  =  SRV 01  \r\n",
                   "DB Settings", "ServerName", "SRV 01"},
        StringCase{"LfLineEnds", "[A]\nx=1\n[B]\nx=2\n", "B", "x", "2"},
        StringCase{"LastLineWithoutLineEnd", "[A]\r\nx=last", "A", "x", "last"},
        StringCase{"QuotedValue", "[A]\r\nx=\" padded \"\r\n", "A", "x", " padded "},
        StringCase{"SingleQuotedValue", "[A]\r\nx='q'\r\n", "A", "x", "q"},
        StringCase{"UnmatchedQuoteKept", "[A]\r\nx=\"open\r\n", "A", "x", "\"open"},
        StringCase{"ValueWithEqualsSign", "[A]\r\nx=a=b\r\n", "A", "x", "a=b"},
        StringCase{"EmptyValueIsNoDefault", "[A]\r\nx=\r\n", "A", "x", ""},
        StringCase{"KeyOfAnotherSection", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "B", "x", "<default>"},
        StringCase{"MissingSection", "[A]\r\nx=1\r\n", "C", "x", "<default>"},
        StringCase{"KeyBeforeAnySection", "x=1\r\n[A]\r\ny=2\r\n", "A", "x", "<default>"},
        StringCase{"CommentIsNoKey", "[A]\r\n;x=commented\r\n", "A", "x", "<default>"},
        StringCase{"LineWithoutEqualsIsNoKey", "[A]\r\nx\r\n", "A", "x", "<default>"},
        StringCase{"FirstOfTwoKeysWins", "[A]\r\nx=first\r\nx=second\r\n", "A", "x", "first"},
        StringCase{"FirstOfTwoSectionsWins", "[A]\r\nx=first\r\n[a]\r\nx=second\r\n", "A", "x", "first"},
        StringCase{"TurkishLettersOfCodePage1254", "[A]\r\nx=\xDD\xDEi\xFE \xD0\xF0 \xFDI\r\n", "A", "x",
                   "İŞiş Ğğ ıI"},
        StringCase{"BytesTheCodePageLeavesOutReadAsTheirOwnNumber", "[A]\r\nx=\x81\x8D\xE7\r\n", "A", "x",
                   QString(QChar(0x81)) + QChar(0x8D) + QChar(0xE7)}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file acts as an empty one for every read, and reading it must not create it.
TEST(IniRead, MissingFileReadsAsEmpty)
{
    testsupport::TempDir dir;
    const IniFile ini(dir.file("absent.ini"));
    EXPECT_EQ(ini.readString("DB Settings", "ServerType", "1"), "1");
    EXPECT_EQ(ini.readInteger("DB Settings", "SecurtyType", 0), 0);
    EXPECT_TRUE(ini.readSections().isEmpty());
    EXPECT_FALSE(ini.sectionExists("DB Settings"));
    EXPECT_FALSE(QFile::exists(ini.fileName())) << "a read must not create the file";
}

struct TypedCase {
    const char* name;
    const char* text;
    int integer;    // readInteger with default -99
    bool boolFalse; // readBool with default false
    bool boolTrue;  // readBool with default true
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniReadTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(IniReadTyped, ConvertsOrGivesTheDefault)
{
    const TypedCase& c = GetParam();
    testsupport::TempDir dir;
    const IniFile ini(fileWith(dir, QByteArray("[S]\r\nk=") + c.text + "\r\n"));
    // The same text is read three ways; the two bool defaults tell a parsed value from a fallback.
    EXPECT_EQ(ini.readInteger("S", "k", -99), c.integer);
    EXPECT_EQ(ini.readBool("S", "k", false), c.boolFalse);
    EXPECT_EQ(ini.readBool("S", "k", true), c.boolTrue);
}

// Integers accept decimal, $ hexadecimal and 0x hexadecimal; words, empty text, fractions and
// values beyond int give the default. Booleans follow the integer: 0 is false, any other number
// (even -7) is true, and text that is no integer gives the default.
INSTANTIATE_TEST_SUITE_P(Cases, IniReadTyped,
                         ::testing::Values(TypedCase{"Zero", "0", 0, false, false},
                                           TypedCase{"One", "1", 1, true, true},
                                           TypedCase{"Negative", "-7", -7, true, true},
                                           TypedCase{"DollarHex", "$1F", 31, true, true},
                                           TypedCase{"ZeroXHex", "0x10", 16, true, true},
                                           TypedCase{"Word", "True", -99, false, true},
                                           TypedCase{"Empty", "", -99, false, true},
                                           TypedCase{"Fraction", "1.5", -99, false, true},
                                           TypedCase{"TooLarge", "99999999999", -99, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniRead, FloatsAcceptPointOrCommaAndFallBackToTheDefault)
{
    testsupport::TempDir dir;
    // Both decimal separators are accepted, 1.5 and 2,25; a non-number and a missing key give the
    // default.
    const IniFile ini(fileWith(dir, "[S]\r\np=1.5\r\nc=2,25\r\nw=abc\r\n"));
    EXPECT_DOUBLE_EQ(ini.readFloat("S", "p", 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.readFloat("S", "c", 0), 2.25);
    EXPECT_DOUBLE_EQ(ini.readFloat("S", "w", 7.5), 7.5);
    EXPECT_DOUBLE_EQ(ini.readFloat("S", "missing", -1.25), -1.25);
}

TEST(IniRead, ListsSectionsKeysAndValues)
{
    testsupport::TempDir dir;
    const IniFile ini(fileWith(dir, "; head\r\n[DB Settings]\r\nServerName=S\r\n;c=1\r\nservername=dup\r\n"
                                    "DataBaseName=D\r\n\r\n[Empty]\r\n\r\n[db settings]\r\nLate=1\r\n"));
    // Sections repeated in another case are listed once, in their first spelling, and a section
    // without keys is still listed.
    EXPECT_EQ(ini.readSections(), (QStringList{"DB Settings", "Empty"}));
    // Only the first copy of the section is read, so Late from the later [db settings] is absent.
    // The duplicate servername is dropped and the commented line is no key.
    EXPECT_EQ(ini.readSection("db settings"), (QStringList{"ServerName", "DataBaseName"}));
    EXPECT_EQ(ini.readSectionValues("DB Settings"), (QStringList{"ServerName=S", "DataBaseName=D"}));
    EXPECT_TRUE(ini.sectionExists("DB SETTINGS"));
    EXPECT_FALSE(ini.sectionExists("Empty")) << "a section without keys counts as absent";
    EXPECT_FALSE(ini.sectionExists("Other"));
}

TEST(IniRead, ValueExistsAlsoForAnEmptyValue)
{
    testsupport::TempDir dir;
    const IniFile ini(fileWith(dir, "[S]\r\nempty=\r\n"));
    // Unlike sectionExists, which needs at least one key, a key with an empty value counts as
    // existing.
    EXPECT_TRUE(ini.valueExists("s", "EMPTY"));
    EXPECT_FALSE(ini.valueExists("S", "other"));
    EXPECT_FALSE(ini.valueExists("T", "empty"));
}

TEST(IniRead, SeesChangesMadeToTheFileByOthers)
{
    testsupport::TempDir dir;
    const IniFile ini(fileWith(dir, "[S]\r\nk=old\r\n"));
    EXPECT_EQ(ini.readString("S", "k"), "old");
    // The file is rewritten behind the object's back and the next read sees the new value, so
    // nothing is cached between reads.
    fileWith(dir, "[S]\r\nk=new\r\n");
    EXPECT_EQ(ini.readString("S", "k"), "new");
}

} // namespace
