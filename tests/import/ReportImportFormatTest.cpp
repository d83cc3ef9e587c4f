// The report's line routines on raw bytes: cleaning, date text, store list, header items, passenger values
// and the digest's joining of lines.
#include "import/Md5.h"
#include "import/ReportImportFile.h"
#include "import/ReportImportFormat.h"
#include "platform/db/dataset/TextDataSet.h"
#include "platform/text/Cp1254.h"
#include "ReportImportTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace import;

// Encodes text in code page 1254, one byte per Turkish letter, as a report saved in that code page
// holds it; the UTF-8 cases build their bytes with toUtf8 instead.
QByteArray cp1254(const QString& text) { return text::encodeCp1254(text); }

// One named case: the raw line and the bytes CleanReportLine must give; the name is streamed into
// the failure message.
struct CleanCase {
    const char* name;
    QByteArray line;
    QByteArray cleaned;
};

TEST(ReportFormat, CleanReportLineFoldsHighBytes)
{
    // Read together, the cases fold each run of bars and bytes from 130 up, in any mix, into half
    // as many bars rounded up: a run of 1 gives 1, 2 gives 1, 3 gives 2, 4 gives 2, 5 gives 3;
    // bytes 128 and 129 are left as they are.
    const CleanCase cases[] = {
        {"AsciiUnchanged", "01A MR SMITH", "01A MR SMITH"},
        {"OneCodePageLetterStaysOneColumn", cp1254(QStringLiteral("GÜNEŞ")), "G|NE|"},
        {"TwoByteUtf8CharacterBecomesOne", QStringLiteral("AYŞE").toUtf8(), "AY|E"},
        {"RunOfThreeBecomesTwo", QByteArray("A\xC5\x9E\xC3" "B"), "A||B"},
        {"RunOfFourBecomesTwo", QStringLiteral("ŞÜ").toUtf8(), "||"},
        {"RunOfFiveBecomesThree", QByteArray("\xE0\xE1\xE2\xE3\xE4"), "|||"},
        {"Bytes128And129Stay", QByteArray("a\x80\x81z"), QByteArray("a\x80\x81z")},
        {"Byte130IsCleaned", QByteArray("a\x82z"), "a|z"},
        {"LastByteCleaned", QByteArray("abc\xFF"), "abc|"},
        {"ExistingBarsPairUp", "a||b|||c", "a|b||c"},
        {"BarThenHighByte", QByteArray("ab|\xC3z"), "ab|z"},
        {"HighByteThenBar", QByteArray("ab\xC3|z"), "ab|z"},
        {"BarThenRunOfTwo", QByteArray("a|\xC3\x96z"), "a||z"},
        {"LoneBarsStay", "|a|b|", "|a|b|"},
        {"FoldAfterALongAsciiStart", QByteArray(60, 'x') + "\xC3\x9C" + QByteArray(50, 'y'),
         QByteArray(60, 'x') + "|" + QByteArray(50, 'y')},
        {"Empty", "", ""},
    };
    for (const CleanCase& c : cases)
        EXPECT_EQ(CleanReportLine(c.line), c.cleaned) << c.name;
}

// The start of a line is passed over several bytes at a time: what is to be cleaned is found at every place.
TEST(ReportFormat, CleanReportLineFindsWhatToCleanAtEveryPlace)
{
    // Twenty-four plain bytes, with a mark set at each place in turn, so a mark lands on every
    // offset a scan taking several bytes at a time could start or stop on.
    const QByteArray plain(24, 'x');
    for (qsizetype at = 0; at < plain.size(); ++at) {
        QByteArray marked = plain;
        marked[at] = '\xC3';
        QByteArray expected = plain;
        expected[at] = '|';
        EXPECT_EQ(CleanReportLine(marked), expected) << at;

        QByteArray bar = plain;
        bar[at] = '|';
        EXPECT_EQ(CleanReportLine(bar), bar) << at;   // a lone bar stays
        QByteArray kept = plain;
        kept[at] = '\x80';
        EXPECT_EQ(CleanReportLine(kept), kept) << at;   // 128 and 129 are not cleaned
        // Two bars side by side fold to one, so the line loses a byte: at 0, "||" and 22 x's
        // becomes "|" and 22 x's.
        if (at + 1 < plain.size()) {
            QByteArray pair = bar;
            pair[at + 1] = '|';
            EXPECT_EQ(CleanReportLine(pair), bar.left(at + 1) + plain.mid(at + 2)) << at;
        }
    }
}

// The cases pin fixed places: the day is characters one and two, the month the capital
// abbreviation in characters four to six, the year "20" then characters eight and nine; in
// "5-MAR-24" the day is "5-", "AR-" is no month and only "4" is left for the year, giving
// "5-//204".
TEST(ReportFormat, ReportDateToTextTakesFixedPlaces)
{
    const struct {
        QString date;
        QString text;
    } cases[] = {
        {QStringLiteral("05-MAR-24"), QStringLiteral("05/03/2024")},
        {QStringLiteral("31-DEC-99"), QStringLiteral("31/12/2099")},
        {QStringLiteral("01 JAN 00"), QStringLiteral("01/01/2000")},   // any separator
        {QStringLiteral("05-Mar-24"), QStringLiteral("05//2024")},      // capitals only
        {QStringLiteral("05-XYZ-24"), QStringLiteral("05//2024")},
        {QStringLiteral("5-MAR-24"), QStringLiteral("5-//204")},       // no fixed places: no date
        {QString(), QStringLiteral("//20")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportDateToText(c.date), c.text) << c.date.toStdString();
}

// The count is the number of plus signs; each name is the trimmed text after a plus, and the last
// also loses the line's final character, meant to be the period, so "+ A + B" ends with an empty
// name.
TEST(ReportFormat, SplitShopListTakesTheNamesBetweenPlusSigns)
{
    const struct {
        const char* name;
        QByteArray line;
        int count;
        QStringList names;
    } cases[] = {
        {"FinalPeriod", "Shops: + A + B.", 2, {"A", "B"}},
        {"NoFinalPeriodDropsTheLastCharacter", "Shops: + A + B", 2, {"A", ""}},
        {"LongerLastName", "Shops: + HALI SARAYI + DERI EVI.", 2, {"HALI SARAYI", "DERI EVI"}},
        {"NoPlus", "Shops: none", 0, {}},
        {"OnlyAPlus", "+", 1, {""}},
        {"EmptyNamesCount", "x ++ B.", 2, {"", "B"}},
        {"Empty", "", 0, {}},
    };
    for (const auto& c : cases) {
        const ShopList list = SplitShopList(c.line);
        EXPECT_EQ(list.count, c.count) << c.name;
        EXPECT_EQ(list.names, c.names) << c.name;
    }
    // Code page 1254 bytes come back as the Turkish names, so store names are decoded in that code
    // page.
    const ShopList turkish = SplitShopList(cp1254(QStringLiteral("Mağazalar: + DERİ DÜNYASI + ÇİNİ EVİ.")));
    EXPECT_EQ(turkish.names, QStringList({QStringLiteral("DERİ DÜNYASI"), QStringLiteral("ÇİNİ EVİ")}));
}

TEST(ReportFormat, HeaderItems)
{
    EXPECT_TRUE(isRegionLine("REPORT   page 1 (KEMER)"));
    EXPECT_FALSE(isRegionLine("REPORT   Page 1 (KEMER)"));   // markers are case-sensitive
    // The region is the trimmed text between the first '(' and the first ')' of the line; it is
    // empty when that ')' is missing or comes before the '('.
    EXPECT_EQ(regionOf("page 1 (  KEMER ) (X)"), QStringLiteral("KEMER"));
    EXPECT_EQ(regionOf("page 1 (KEMER"), QString());
    EXPECT_EQ(regionOf("a) page (KEMER)"), QString());          // the first ')' comes before the '('
    EXPECT_EQ(regionOf(cp1254(QStringLiteral("page (KAŞ)"))), QStringLiteral("KAŞ"));

    // The date: 15 bytes from the second byte after the colon.
    EXPECT_EQ(dateTextOf("Exc Date:  05-MAR-24        Bus: 1"), QStringLiteral("05-MAR-24"));
    EXPECT_EQ(dateTextOf("Exc Date: 05-MAR-24"), QStringLiteral("05-MAR-24"));
    // With no blank after the colon, the second byte after it is already the day's second digit,
    // so "05" loses its "0".
    EXPECT_EQ(dateTextOf("Exc Date:05-MAR-24"), QStringLiteral("5-MAR-24"));
    // Fifteen bytes reach past a short date into the next field: "05-MAR-24 Bus: " trimmed at its
    // end gives "05-MAR-24 Bus:".
    EXPECT_EQ(dateTextOf("Exc Date:  05-MAR-24 Bus: 1"), QStringLiteral("05-MAR-24 Bus:"));
    EXPECT_EQ(dateTextOf("Exc Date:"), QString());

    // The guide: 30 bytes right after the marker.
    EXPECT_EQ(guideOf(cp1254(QStringLiteral("Guide: ŞÜKRÜ YILDIZ                   Licence: 1"))),
              QStringLiteral("ŞÜKRÜ YILDIZ"));
    // Thirty blanks fill the whole guide field, so the name after them is not read and the guide
    // is empty.
    EXPECT_EQ(guideOf("Guide:" + QByteArray(30, ' ') + "LATE"), QString());

    // The heading is told by its captions: the same start without "Room" is not taken as one.
    EXPECT_TRUE(isTourHeadingLine(" No Client   Room  Hotel"));
    EXPECT_FALSE(isTourHeadingLine(" No Client   Hotel"));
    EXPECT_EQ(tourNameOf(cp1254(QStringLiteral(" PAMUKKALE - HİERAPOLİS / PICK UP POINT: LOBBY"))),
              QStringLiteral("PAMUKKALE - HİERAPOLİS"));
    // Only the "PICK UP POINT" marker ends a tour name; a line with "PICKUP:" gives none, though
    // it has " / ".
    EXPECT_EQ(tourNameOf("PAMUKKALE / PICKUP: LOBBY"), QString());

    // Blanks and control characters go at both ends; bytes above 127 stay.
    EXPECT_EQ(trimReportText(QByteArray("\t \x01" "A B\xDE\x1F \r", 10)), QByteArray("A B\xDE"));
}

TEST(ReportFormat, PassengerLinesAndTheirValues)
{
    // A passenger line has at least four bytes, a capital A, T, B or C as its third byte and a
    // blank as its fourth; the first two bytes may be anything.
    EXPECT_TRUE(isPassengerLine("01A MR"));
    EXPECT_TRUE(isPassengerLine("01T "));
    EXPECT_TRUE(isPassengerLine("xxB "));
    EXPECT_TRUE(isPassengerLine("xxC x"));
    EXPECT_FALSE(isPassengerLine("01a MR"));
    EXPECT_FALSE(isPassengerLine("01AX"));
    EXPECT_FALSE(isPassengerLine("01A"));
    EXPECT_FALSE(isPassengerLine("   Total"));

    // passengerLine lays the fields out at the report's columns.
    const QByteArray line = reportimporttest::passengerLine("01A MR SMITH", "SUNWAVE", "12", "3", "");
    PassengerValues v = passengerValuesOf(line);
    EXPECT_EQ(v.tourOperator, QStringLiteral("SUNWAVE"));
    EXPECT_EQ(v.adults, "12");
    EXPECT_EQ(v.children, "3");
    EXPECT_EQ(v.babies, "0");   // blank

    // Two-byte characters before column 54 keep the columns once cleaned.
    const QByteArray utf8Client = QStringLiteral("02A MRS AYŞE GÜLER").toUtf8();
    QByteArray shifted = reportimporttest::passengerLine(utf8Client, "NORDREISEN", "2", "1", "1");
    shifted.insert(utf8Client.size(), "  ");   // laid out in characters: the two extra bytes shift the rest
    // The client holds two two-byte letters, so the line is two bytes longer than its columns;
    // cleaning folds each letter to one bar before the fields are cut, and every value is found in
    // its place.
    v = passengerValuesOf(shifted);
    EXPECT_EQ(v.tourOperator, QStringLiteral("NORDREISEN"));
    EXPECT_EQ(v.adults, "2");
    EXPECT_EQ(v.children, "1");
    EXPECT_EQ(v.babies, "1");

    // A line ending before the counts: all "0"; the operator cut at the end of the line.
    v = passengerValuesOf(QByteArray("01A ").leftJustified(53, ' ') + "TUI");
    // 53 bytes then "TUI": the operator field starts at the 54th byte and is cut where the line
    // ends, and the missing counts read as "0".
    EXPECT_EQ(v.tourOperator, QStringLiteral("TUI"));
    EXPECT_EQ(v.adults, "0");
    EXPECT_EQ(v.babies, "0");
}

// An optional sign and decimal digits, leading zeros too; "999999999" fits an int, while
// "9999999999", like blanks, bars, points, hex and a lone sign, gives no value.
TEST(ReportFormat, CountValueAcceptsOnlyNumbers)
{
    EXPECT_EQ(countValue("0"), 0);
    EXPECT_EQ(countValue("12"), 12);
    EXPECT_EQ(countValue("+3"), 3);
    EXPECT_EQ(countValue("-1"), -1);
    EXPECT_EQ(countValue("007"), 7);
    EXPECT_EQ(countValue("999999999"), 999999999);
    EXPECT_EQ(countValue("-0"), 0);
    for (const QByteArray& bad : {QByteArray(""), QByteArray("-"), QByteArray("1 2"), QByteArray("x"),
                                  QByteArray("1.5"), QByteArray("|2"), QByteArray("0x1"), QByteArray("9999999999")})
        EXPECT_FALSE(countValue(bad).has_value()) << bad.toStdString();
}

TEST(ReportFormat, DigestJoinsLinesWithCrLfWhateverTheLineEnds)
{
    const QVector<QByteArray> lines = {"a", "", "b"};
    // Every line, the last and empty ones too, ends with CR LF; no lines give no bytes.
    EXPECT_EQ(joinLinesCrLf(lines), QByteArray("a\r\n\r\nb\r\n"));
    EXPECT_EQ(joinLinesCrLf({}), QByteArray());

    // A text whose lines all end with CR LF is digested as it stands; any other is joined again.
    const struct {
        QByteArray text;
        QByteArray joined;
    } texts[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\r\nb\rc\r\n", "a\r\nb\r\nc\r\n"},
        {"a\r\nb\nc\r\n", "a\r\nb\r\nc\r\n"},
        {"\na\r\n", "\r\na\r\n"},
        {"a\r\r\n", "a\r\n\r\n"},
        {"a\r\n\r", "a\r\n\r\n"},
        {"a\n\r", "a\r\n\r\n"},
        {"\r", "\r\n"},
    };
    // A lone CR and a lone LF each end a line, and a last line without an end gets one: "a\r\r\n"
    // is "a" then an empty line, "\na\r\n" an empty line then "a".
    for (const auto& t : texts)
        EXPECT_EQ(withCrLfLineEnds(t.text), t.joined) << t.text.toStdString();

    testsupport::TempDir dir;
    // Writes the bytes to a file in the temporary folder and gives back its path for
    // reportFileDigest.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString crlf = reportFileDigest(write(QStringLiteral("crlf.txt"), "a\r\n\r\nb\r\n"));
    EXPECT_EQ(crlf, MD5Hex("a\r\n\r\nb\r\n"));
    // LF, bare CR and a missing final end all give the same lines as the CR LF text, so the same
    // digest; "a\nb\n" lacks the empty line and differs.
    EXPECT_EQ(reportFileDigest(write(QStringLiteral("lf.txt"), "a\n\nb\n")), crlf);
    EXPECT_EQ(reportFileDigest(write(QStringLiteral("nofinal.txt"), "a\n\nb")), crlf);
    EXPECT_EQ(reportFileDigest(write(QStringLiteral("cr.txt"), "a\r\rb")), crlf);
    EXPECT_NE(reportFileDigest(write(QStringLiteral("other.txt"), "a\nb\n")), crlf);
    // An empty file digests as no bytes; a file that cannot be read throws std::runtime_error.
    EXPECT_EQ(reportFileDigest(write(QStringLiteral("empty.txt"), "")), MD5Hex(""));
    EXPECT_THROW(reportFileDigest(dir.file(QStringLiteral("missing.txt"))), std::runtime_error);
}

} // namespace
