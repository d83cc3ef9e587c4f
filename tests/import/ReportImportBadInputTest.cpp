// Files that are no proper report: each ends with a clear message or a correct import, never a crash.
#include "import/Md5.h"
#include "platform/text/Cp1254.h"
#include "platform/ui/GridModel.h"
#include "ReportImportTestSupport.h"

#include <QApplication>
#include <random>

namespace {

using namespace reportimporttest;

TEST(ReportImportBadInput, EmptyFileIsRegisteredAndGivesNoRows)
{
    ReportImportBench bench;
    bench.importFile(bench.writeFile(QStringLiteral("empty.txt"), QByteArray()));
    EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
    EXPECT_EQ(bench.fileDigests(), QStringList({import::MD5Hex(QByteArray())}));
    EXPECT_EQ(bench.count(QStringLiteral("xImport")), 0);
    EXPECT_EQ(bench.form().importGridModel().rowCount(), 0);
    EXPECT_FALSE(bench.form().btnCodeControl->isEnabled());
}

TEST(ReportImportBadInput, BinaryFileGivesNoRows)
{
    // Bytes of every value, NUL and CR/LF among them, from a fixed generator.
    std::mt19937 random(20240305);
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    while (bytes.size() < 256 * 1024)
        bytes.append(char(random() & 0xFF));
    ReportImportBench bench;
    bench.importFile(bench.writeFile(QStringLiteral("picture.txt"), bytes));
    EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), 1);
    EXPECT_EQ(bench.count(QStringLiteral("xImport")), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ReportImportBadInput, BinaryBytesInsideAReportAreCarriedAsText)
{
    // NUL and undefined code-page bytes in the header reach the database as they are (decoded losslessly).
    QList<QByteArray> lines = sampleLines();
    lines[indexOfLine(lines, "Guide:")] = QByteArray("Guide: A\0B\x81\x9D" "C", 13);
    ReportImportBench bench;
    bench.importFile(bench.writeReport(QStringLiteral("report.txt"), lines));
    EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
    const QList<ImportedRow> rows = bench.importedRows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(text::encodeCp1254(rows[0].guide), QByteArray("A\0B\x81\x9D" "C", 6));
}

// A report of 100,000 lines is summed whole. How long its import takes beside reading the file is measured by
// bench_import (c), against a baseline of the same run.
TEST(ReportImportBadInput, HundredThousandLinesAreSummedWhole)
{
    QList<QByteArray> lines = sampleLines();
    const qsizetype firstPassenger = indexOfLine(lines, "01A MR JOHN");
    lines.erase(lines.begin() + firstPassenger, lines.begin() + firstPassenger + 5);
    const QByteArray operators[] = {"SUNWAVE", "NORDREISEN", "BRIT SUN", "TUI"};
    QList<QByteArray> passengers;
    const int count = 100000 - int(lines.size());
    for (int i = 0; i < count; ++i)
        passengers << passengerLine(QByteArray::number(i % 100).rightJustified(2, '0') + "A MR X", operators[i % 4], "1",
                                    i % 10 == 0 ? "1" : "");
    for (qsizetype i = 0; i < passengers.size(); ++i)
        lines.insert(firstPassenger + i, passengers[i]);
    ASSERT_EQ(lines.size(), 100000);

    ReportImportBench bench;
    const QString path = bench.writeReport(QStringLiteral("big.txt"), lines);
    bench.importFile(path);
    EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
    const QList<ImportedRow> rows = bench.importedRows();
    ASSERT_EQ(rows.size(), 4 * 3);
    int adults = 0;
    int children = 0;
    for (const ImportedRow& r : rows) {
        adults += r.adults.toInt();
        children += r.children.toInt();
    }
    EXPECT_EQ(adults, 3 * count);                // every store row carries its operator's sum
    EXPECT_EQ(children, 3 * ((count + 9) / 10));
}

TEST(ReportImportBadInput, LinesLongerThan512BytesAreReadAsTheirStart)
{
    QList<QByteArray> lines = sampleLines();
    // Remarks after the counts, and a long region line: read as their first 512 bytes.
    const qsizetype at = indexOfLine(lines, "03T MR LARS");
    lines[at] = lines[at].leftJustified(110, ' ') + QByteArray(900, 'R');
    lines[0] += QByteArray(700, '=');
    // A guide line cut inside the guide's name: the name keeps what is left of it.
    lines[indexOfLine(lines, "Guide:")] = QByteArray(490, ' ') + "Guide: ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    ReportImportBench bench;
    bench.importFile(bench.writeReport(QStringLiteral("long.txt"), lines));
    EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
    const QList<ImportedRow> rows = bench.importedRows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].region, QStringLiteral("KEMER"));
    EXPECT_EQ(rows[0].guide, QStringLiteral("ABCDEFGHIJKLMNO"));   // bytes 498 to 512
    int nordreisenAdults = 0;
    for (const ImportedRow& r : rows) {
        if (r.tourOperator == QStringLiteral("NORDREISEN"))
            nordreisenAdults = r.adults.toInt();
    }
    EXPECT_EQ(nordreisenAdults, 5);
    // The digest covers the whole lines, not what the import read of them.
    EXPECT_EQ(bench.fileDigests(), QStringList({import::MD5Hex(lines.join("\r\n") + "\r\n")}));
}

TEST(ReportImportBadInput, MissingFileIsNamedAndNothingWritten)
{
    ReportImportBench bench;
    const QString path = bench.dir.file(QStringLiteral("gone.txt"));
    bench.importFile(path);
    ASSERT_EQ(bench.messages.shown().size(), 1u);
    EXPECT_EQ(bench.messages.shown()[0].kind, platform::ui::MsgError);
    EXPECT_TRUE(bench.messages.shown()[0].text.contains(path)) << bench.messages.shown()[0].text.toStdString();
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), 0);
    EXPECT_EQ(bench.count(QStringLiteral("xGen")), 0);   // no part number drawn
}

} // namespace
