// The sample report: code page 1254 bytes in the layout the report import reads.
#include "DemoFolderFixture.h"
#include "platform/text/Cp1254.h"

namespace {

using demotest::DemoFolder;

// Splits on LF and drops a trailing CR, so LF and CRLF files give the same lines. A final newline
// leaves one empty last element.
QList<QByteArray> reportLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// Text after a marker, `width` characters from `skip` characters past it, trimmed.
QString afterMarker(const QString& line, const QString& marker, int skip, int width)
{
    // For example, with marker "Guide:" found at 10 and skip 0, reading starts at 16 for at most
    // width characters. A missing marker gives an empty string.
    const int at = int(line.indexOf(marker));
    return at < 0 ? QString() : line.mid(at + marker.size() + skip, width).trimmed();
}

// A passenger line as the import cleans it: bytes from 130 up become '|', a pair of them one '|'.
QByteArray cleaned(QByteArray line)
{
    // Compared as unsigned char because char may be signed, which would put bytes above 127 below
    // zero.
    for (char& c : line) {
        if (static_cast<unsigned char>(c) >= 130)
            c = '|';
    }
    // replace works left to right without overlaps, so "||" becomes "|" but "|||" becomes "||".
    return line.replace("||", "|");
}

bool isPassengerLine(const QByteArray& line)
{
    // A passenger line has T, B, C or A as its third byte and a space as its fourth.
    return line.size() > 3 && QByteArray("TBCA").contains(line.at(2)) && line.at(3) == ' ';
}

TEST_F(DemoFolder, ReportIsCopiedAsCodePage1254Bytes)
{
    const QByteArray bytes = fileBytes(demo::kSampleReport);
    QFile source(QStringLiteral(TEZMAR_SOURCE_DIR "/src/demo/data/sample_report.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The report must be copied byte for byte from the source data file.
    EXPECT_EQ(bytes, source.readAll());

    const QString text = text::decodeCp1254(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("Observations:")));
    EXPECT_TRUE(text.contains(QStringLiteral("HİERAPOLİS")));
    EXPECT_FALSE(bytes.contains("\xC4\xB0")) << "UTF-8 instead of code page 1254";
}

TEST_F(DemoFolder, ReportHeaderHasEveryMarkerTheImportNeeds)
{
    const QList<QByteArray> lines = reportLines(fileBytes(demo::kSampleReport));
    QString region, date, guide, tour;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = text::decodeCp1254(lines[i]);
        // The region is the text inside the first parentheses of a line containing "pag".
        if (line.contains(QLatin1String("pag")) && line.contains(QLatin1Char('(')))
            region = line.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).trimmed();
        if (line.contains(QLatin1String("Exc Date:")))
            date = afterMarker(line, QStringLiteral("Exc Date:"), 1, 15);
        if (line.contains(QLatin1String("Guide:")))
            guide = afterMarker(line, QStringLiteral("Guide:"), 0, 30);
        // The tour name is on the second line after the column header. The i + 2 check keeps the
        // read inside the list.
        if (line.contains(QLatin1String("Client")) && line.contains(QLatin1String("Room")) && i + 2 < lines.size()) {
            const QString tourLine = text::decodeCp1254(lines[i + 2]);
            ASSERT_TRUE(tourLine.contains(QLatin1String("/ PICK UP POINT:")));
            tour = tourLine.section(QLatin1String("/ PICK UP POINT:"), 0, 0).trimmed();
        }
    }
    EXPECT_EQ(region, QStringLiteral("ALANYA"));
    EXPECT_EQ(guide, QStringLiteral("MEHMET ÖZTÜRK"));
    EXPECT_EQ(tour, QStringLiteral("PAMUKKALE - HİERAPOLİS"));
    ASSERT_EQ(date.size(), 9);

    // Day, month abbreviation in capitals and two-digit year, at their fixed places.
    const QStringList months{"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Day at 0–1, month at 3–5, two-digit year at 7–8. An unknown month gives indexOf -1, month 0
    // and an invalid date, which the ASSERT catches.
    const QDate day(2000 + date.mid(7, 2).toInt(), int(months.indexOf(date.mid(3, 3))) + 1, date.left(2).toInt());
    ASSERT_TRUE(day.isValid()) << date.toStdString();

    // The excursion day has exchange rates of the shop's bank.
    const int bank = count(shop, QStringLiteral("select BankNo from ShopParam"));
    EXPECT_GT(count(shop, QStringLiteral("select count(*) from Doviz where BankNo = :Bank and Tarih <= :Tarih"),
                    {{QStringLiteral("Bank"), bank}, {QStringLiteral("Tarih"), day}}),
              0);
}

TEST_F(DemoFolder, ReportStoreListFollowsTheLastObservationsLine)
{
    const QList<QByteArray> lines = reportLines(fileBytes(demo::kSampleReport));
    // Keeps the index of the last line containing the marker, not the first.
    int last = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains("Observations:"))
            last = i;
    }
    ASSERT_GE(last, 0);
    ASSERT_LT(last + 1, lines.size());
    QString storeLine = text::decodeCp1254(lines[last + 1]);
    ASSERT_TRUE(storeLine.endsWith(QLatin1Char('.')));   // the import drops the line's last character
    storeLine.chop(1);
    // mid(1) drops the text before the first '+'. For example, "Stores: + A + B" gives " A " and "
    // B ", which are trimmed below.
    QStringList names = storeLine.split(QLatin1Char('+')).mid(1);
    ASSERT_GE(names.size(), 2);
    for (QString& name : names) {
        name = name.trimmed();
        EXPECT_FALSE(name.isEmpty());
    }
    EXPECT_TRUE(names.contains(QStringLiteral("DERİ DÜNYASI")));
}

TEST_F(DemoFolder, ReportPassengerColumnsHoldOperatorsAndCounts)
{
    int passengers = 0;
    int adults = 0;
    for (const QByteArray& raw : reportLines(fileBytes(demo::kSampleReport))) {
        if (!isPassengerLine(raw))
            continue;
        ++passengers;
        const QByteArray line = cleaned(raw);
        // Bytes 54 to 64 (counting from one) of the cleaned line must not be blank.
        EXPECT_FALSE(line.mid(53, 11).trimmed().isEmpty()) << raw.constData();
        for (const int column : {92, 97, 102}) {
            const QByteArray value = line.mid(column, 3).trimmed();
            bool ok = true;
            // An empty count field is read as zero. Only the field at 92 is added to adults.
            const int n = value.isEmpty() ? 0 : value.toInt(&ok);
            // The message gives the column counted from one.
            EXPECT_TRUE(ok) << raw.constData() << " at " << column + 1;
            if (column == 92)
                adults += n;
        }
    }
    // At least three passenger lines, and at least one adult across them.
    EXPECT_GE(passengers, 3);
    EXPECT_GT(adults, 0);
}

} // namespace
