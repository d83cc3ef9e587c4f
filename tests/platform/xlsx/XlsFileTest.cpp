// The workbook writer: each value kind written and read back from the saved file (value, number format,
// alignment), Nulls, the style arguments, merged areas, column widths and the failures.
#include "platform/xlsx/XlsFile.h"
#include "support/TempDir.h"
#include "support/WorkbookReader.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

using namespace platform::xlsx;
using testsupport::ReadCell;
using testsupport::WorkbookReader;

namespace {

// Days counted from 1899-12-30, the spreadsheet date serial: 2024-03-15 gives 45366.
double serialOf(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

TEST(XlsFile, EachKindWritesItsValueWithItsFormatAndAlignment)
{
    // Each case gives a kind and the value written, then what the reader finds in the saved file:
    // the cell type (n number, s string, b boolean, blank), the text, the number format and the
    // horizontal alignment.
    const struct {
        int kind;
        QVariant value;
        const char* type;
        QString text;
        const char* numberFormat;
        const char* hAlign;
    } cases[] = {
        {CellInteger, 42, "n", "42", "0", "right"},
        {CellInteger, 0, "n", "0", "0", "right"},   // 0 is shown, not blanked
        {CellInteger, QString("17"), "n", "17", "0", "right"},
        {CellInteger, QVariant(), "blank", "", "General", "right"},
        {CellFloat, 1234.5, "n", "1234.5", "#,##0.00", "right"},
        {CellFloat, QVariant(QMetaType(QMetaType::Double)), "blank", "", "General", "right"},
        {CellText, QString("Evet"), "s", "Evet", "General", ""},
        {CellText, QString("=1+1"), "s", "'=1+1", "General", ""},
        {CellText, QVariant(), "blank", "", "General", ""},
        {CellDate, QDate(2024, 3, 15), "n", QString::number(serialOf(QDate(2024, 3, 15))), "dd/mm/yyyy", "right"},
        // no date: an empty text, aligned as texts are
        {CellDate, QVariant(), "blank", "", "General", ""},
        {CellDate, QString("no date"), "blank", "", "General", ""},
        {CellDate, QDate(1899, 12, 30), "blank", "", "General", ""},
        {CellGrouped, 1234567, "n", "1234567", "#,##0", "right"},
        {CellDecimals, 1.5, "n", "1.5", "0.##", "right"},
        {CellTime, QTime(9, 5), "s", "'09:05", "General", "right"},
        {CellTime, QDateTime(QDate(2024, 1, 2), QTime(17, 45)), "s", "'17:45", "General", "right"},
        {CellOwnType, 7, "n", "7", "General", ""},
        {CellOwnType, 2.25, "n", "2.25", "General", ""},
        {CellOwnType, QString("=A1"), "s", "=A1", "General", ""},
        {CellOwnType, true, "b", "1", "General", ""},
        {CellOwnType, QVariant(), "blank", "", "General", ""},
        {CellGroupedWide, 98765, "n", "98765", "#,##0", "right"},
    };
    testsupport::TempDir dir;
    XlsFile file;
    int row = 0;
    // Each case gets its own row, starting at 1, in column 2; the empty third argument means no
    // area text.
    for (const auto& c : cases)
        file.WriteCell(++row, 2, QString(), c.value, c.kind);
    const QString path = dir.file("kinds.xlsx");
    file.save(path);

    WorkbookReader book(path);
    ASSERT_TRUE(book.ok()) << book.error().toStdString();
    row = 0;
    for (const auto& c : cases) {
        const ReadCell got = book.cell(++row, 2);
        // Several cases share a kind, so each failure is labelled with both the kind and the
        // value.
        const std::string what = "kind " + std::to_string(c.kind) + " value " + c.value.toString().toStdString();
        EXPECT_EQ(got.type, c.type) << what;
        // A CellText value that starts with = and every time read back with a leading apostrophe,
        // while CellOwnType keeps =A1 as it is. A missing date, a text that is no date, and the
        // base date 1899-12-30 all leave the cell blank.
        EXPECT_EQ(got.text, c.text) << what;
        EXPECT_EQ(got.numberFormat, c.numberFormat) << what;
        EXPECT_EQ(got.hAlign, c.hAlign) << what;
    }
}

// Each numeric kind refuses "abc" with XlsError, although CellInteger accepts the digit text "17"
// in the table above.
TEST(XlsFile, AValueTheNumericKindCannotTakeFailsTheWrite)
{
    XlsFile file;
    for (const int kind : {int(CellInteger), int(CellFloat), int(CellGrouped), int(CellDecimals)})
        EXPECT_THROW(file.WriteCell(1, 1, QString(), QString("abc"), kind), XlsError) << kind;
}

TEST(XlsFile, StyleArgumentsReachTheCell)
{
    XlsFile file;
    // The default size holds for cells whose style names no size, as cell (2,1) shows when read
    // back.
    file.SetDefaultFontSize(8);
    CellStyle header;
    header.fontName = QStringLiteral("Arial");
    header.fontSize = 9;
    header.bold = true;
    // Alignments are numbers: hAlign 1 reads back as center and 0 as left, vAlign 2 as bottom and
    // 0 as top.
    header.hAlign = 1;
    header.vAlign = 2;
    file.WriteCell(1, 1, QString(), QString("Başlık"), CellText, header);
    file.WriteCell(1, 2, QString(), QString(), CellText, header);   // bold only on a cell that is not empty
    file.WriteCell(2, 1, QString(), 5, CellInteger);                 // the workbook's default size
    CellStyle top;
    top.vAlign = 0;
    top.hAlign = 0;
    file.WriteCell(2, 2, QString(), 5, CellInteger, top);            // the argument overrides the kind's
    const struct {
        int border;
        const char* style;
    } borders[] = {{-1, ""}, {0, "thin"}, {1, "medium"}, {2, "double"}, {7, "thin"}};
    int col = 0;
    for (const auto& b : borders) {
        CellStyle s;
        s.border = b.border;
        file.WriteCell(3, ++col, QString(), QString("x"), CellText, s);
    }
    testsupport::TempDir dir;
    file.save(dir.file("styles.xlsx"));
    WorkbookReader book(dir.file("styles.xlsx"));
    ASSERT_TRUE(book.ok()) << book.error().toStdString();

    const ReadCell caption = book.cell(1, 1);
    EXPECT_EQ(caption.text, "Başlık");
    EXPECT_EQ(caption.fontName, "Arial");
    EXPECT_EQ(caption.fontSize, 9);
    EXPECT_TRUE(caption.bold);
    EXPECT_EQ(caption.hAlign, "center");
    EXPECT_EQ(caption.vAlign, "bottom");
    EXPECT_FALSE(book.cell(1, 2).bold);
    EXPECT_EQ(book.cell(2, 1).fontSize, 8);
    EXPECT_EQ(book.cell(2, 2).hAlign, "left");
    EXPECT_EQ(book.cell(2, 2).vAlign, "top");
    col = 0;
    for (const auto& b : borders)
        EXPECT_EQ(book.cell(3, ++col).border, b.style) << b.border;
}

TEST(XlsFile, MergedAreasThatOverlapBecomeOneAndHoldTheirFirstCellsValue)
{
    XlsFile file;
    // These two areas share B1 and are joined into A1:C1; the reader finds that area's cell
    // centered.
    file.MergeCells(1, 1, 1, 2, false, true);
    file.MergeCells(1, 2, 1, 3, false, true);
    file.WriteCell(1, 1, QString(), QString("Band"), CellText);
    file.WriteCell(1, 3, QString(), QString("Band"), CellText);
    CellStyle framed;
    framed.border = 0;
    // A non-empty area text merges B3:C4 and writes the value into it, so mergedAreas() now holds
    // two areas: the joined band and this one.
    file.WriteCell(3, 2, QString("b3:c4"), QString("Alan"), CellText, framed);
    ASSERT_EQ(file.mergedAreas().size(), 2);

    testsupport::TempDir dir;
    file.save(dir.file("merged.xlsx"));
    WorkbookReader book(dir.file("merged.xlsx"));
    ASSERT_TRUE(book.ok()) << book.error().toStdString();
    EXPECT_EQ(book.mergedAreas(), (QStringList{"A1:C1", "B3:C4"}));
    EXPECT_EQ(book.cell(1, 1).text, "Band");
    EXPECT_EQ(book.cell(1, 1).hAlign, "center");
    EXPECT_EQ(book.cell(3, 2).text, "Alan");
    // Cell (4,3) is C4, the far corner of the area, away from the cell that was written.
    EXPECT_EQ(book.cell(4, 3).border, "thin");   // the border goes around the whole area
}

TEST(XlsFile, SheetNamePaperAndAutomaticWidths)
{
    XlsFile file;
    file.NewSheet(QStringLiteral("Tavlon"));
    file.WriteCell(1, 1, QString(), QString("kısa"), CellText);
    file.WriteCell(1, 2, QString(), QString("çok daha uzun bir metin, otuz harften uzun"), CellText);
    file.WriteCell(2, 3, QString(), 1234567.25, CellFloat);
    EXPECT_EQ(file.LastColumn(), 3);
    // With -1 for both arguments, the columns written to are sized to their contents; column 4,
    // past LastColumn 3, gets a fixed width of 20.
    file.SetColumnWidth(-1, -1);
    file.SetColumnWidth(4, 20);

    testsupport::TempDir dir;
    file.save(dir.file("widths.xlsx"));
    WorkbookReader book(dir.file("widths.xlsx"));
    ASSERT_TRUE(book.ok()) << book.error().toStdString();
    EXPECT_EQ(book.sheetName(), "Tavlon");
    EXPECT_EQ(book.paperSize(), 9);   // A4
    // The 42-letter text must make column 2 more than three times as wide as column 1, which holds
    // four letters. The grouped number "1,234,567.25" needs more than 12 characters.
    EXPECT_GT(book.columnWidth(2), book.columnWidth(1) * 3);
    EXPECT_GT(book.columnWidth(3), QString("1,234,567.25").size() * 1.0);
    EXPECT_NEAR(book.columnWidth(4), 20, 1);   // the file adds the cell padding
}

TEST(XlsFile, AWorkbookThatCannotBeWrittenFailsNamingTheFile)
{
    testsupport::TempDir dir;
    XlsFile file;
    file.WriteCell(1, 1, QString(), 1, CellInteger);
    // The folder does not exist, so save must throw an XlsError whose message contains the path,
    // and it must leave no file behind.
    const QString path = dir.file("no such folder/book.xlsx");
    try {
        file.save(path);
        FAIL() << "saved into a folder that does not exist";
    } catch (const XlsError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(path), -1) << e.what();
    }
    EXPECT_FALSE(QFile::exists(path));

    XlsFile badName;
    // NewSheet accepts a name with a slash; the failure comes only when the workbook is saved.
    badName.NewSheet(QStringLiteral("a/b"));
    EXPECT_THROW(badName.save(dir.file("bad.xlsx")), XlsError);
}

TEST(CellArea, AreaTexts)
{
    // CellArea holds the top row, left column, bottom row and right column. Letters are read in
    // either case and $ is ignored, and corners given in reverse order are reordered. Row 0,
    // digits before letters, a trailing colon and empty text all give nullopt.
    const struct {
        const char* text;
        std::optional<CellArea> area;
    } cases[] = {
        {"A1", CellArea{1, 1, 1, 1}},
        {"b3:c4", CellArea{3, 2, 4, 3}},
        {"C4:B3", CellArea{3, 2, 4, 3}},
        {"$AA$10", CellArea{10, 27, 10, 27}},
        {"A0", std::nullopt},
        {"1A", std::nullopt},
        {"A1:", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseCellArea(QString::fromLatin1(c.text)), c.area) << c.text;
    // Column 28 prints as AB (A to Z are 1 to 26, then AA is 27), and an area of a single cell
    // prints as one reference, such as Z7.
    EXPECT_EQ(areaText({3, 2, 4, 28}), "B3:AB4");
    EXPECT_EQ(areaText({7, 26, 7, 26}), "Z7");
}

} // namespace
