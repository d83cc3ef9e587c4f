/*
 * Checks that writeArchive and readArchive round-trip laid-out reports exactly, compared with
 * LaidOutReport equality. Also checks that readArchive refuses, with ReportError, a file that is
 * empty, foreign, cut, too long, of a newer version or holding impossible sizes. Missing files and
 * unwritable paths fail the same way. The sample reports come from flowReport/flowRows and the
 * error list of SampleReports.h.
 */
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

#include "SampleReports.h"
#include "platform/report/ReportArchive.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"
#include "support/TempDir.h"

using namespace report;
using namespace reporttest;

TEST(ReportArchive, WrittenAndReadBackGivesTheSamePages)
{
    testsupport::TempDir dir;
    // Under flowReport, 11 rows fill three pages: 5 and 6 details, then the summary alone.
    ReportRows rows = flowRows(11); // text, lines, a box, three pages
    const LaidOutReport original = layoutReport(flowReport(), rows, printedAt());
    const QString path = dir.file(QStringLiteral("akış.raf"));
    writeArchive(original, path);
    const LaidOutReport read = readArchive(path);
    EXPECT_EQ(read, original);
    EXPECT_EQ(read.pages.size(), 3);

    ReportRows errors = errorRows(120);
    const LaidOutReport list = HataListesiReport::build(errors, printedAt());
    // Writing a second report to the same path must replace the first entirely; the read-back
    // equals only the new report.
    writeArchive(list, path); // overwrites
    EXPECT_EQ(readArchive(path), list);
}

TEST(ReportArchive, ADamagedOrForeignFileIsRefused)
{
    testsupport::TempDir dir;
    ReportRows rows = flowRows(3);
    const QString good = dir.file(QStringLiteral("good.raf"));
    writeArchive(layoutReport(flowReport(), rows, printedAt()), good);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The bytes of a valid archive are the base for the damaged variants below.
    const QByteArray bytes = in.readAll();

    QByteArray newerVersion = bytes;
    // A copy of the valid bytes with one header byte set to 2, read as a newer version.
    newerVersion[5] = char(2); // the version follows the four-byte magic
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty", QByteArray()},
        {"text file", QByteArrayLiteral("{\\rtf1 not an archive}")},
        {"truncated", bytes.left(bytes.size() - 7)},
        {"trailing bytes", bytes + QByteArrayLiteral("x")},
        {"newer version", newerVersion},
    };
    // Each case is written to its own file, named after the case, and must be refused on reading.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(QString::fromLatin1(c.name) + QStringLiteral(".raf"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        out.close();
        EXPECT_THROW(readArchive(path), ReportError);
    }
    // A missing file fails too.
    EXPECT_THROW(readArchive(dir.file(QStringLiteral("missing.raf"))), ReportError);
    // Writing into folders that do not exist throws.
    EXPECT_THROW(writeArchive(LaidOutReport(), dir.file(QStringLiteral("no/such/folder/x.raf"))), ReportError);
}

// An archive is a file the user picks: sizes that no report has (a page without width, a font of no or of
// absurd size) would make the previewer divide by zero or draw without end, so such a file is refused.
TEST(ReportArchive, AnArchiveWithImpossibleSizesIsRefused)
{
    testsupport::TempDir dir;
    ReportRows rows = flowRows(3);
    const LaidOutReport good = layoutReport(flowReport(), rows, printedAt());
    // At least one item is needed, since some damages change items[0].
    ASSERT_FALSE(good.pages.first().items.isEmpty());
    const struct {
        const char* name;
        std::function<void(LaidOutReport&)> damage;
    } cases[] = {
        {"page without width", [](LaidOutReport& r) { r.page.width = 0; }},
        {"page of negative height", [](LaidOutReport& r) { r.page.height = -mm(10); }},
        {"page of ten metres", [](LaidOutReport& r) { r.page.height = mm(10000); }},
        {"negative margin", [](LaidOutReport& r) { r.page.marginLeft = -1; }},
        {"margins wider than the page", [](LaidOutReport& r) { r.page.marginRight = r.page.width; }},
        {"font without size", [](LaidOutReport& r) { r.pages[0].items[0].font.pointSize = 0; }},
        {"font of a thousand points", [](LaidOutReport& r) { r.pages[0].items[0].font.pointSize = 1000; }},
        {"negative pen", [](LaidOutReport& r) { r.pages[0].items[0].penWidth = -1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // writeArchive accepts each damaged report, so refusing it is up to readArchive alone.
        LaidOutReport damaged = good;
        c.damage(damaged);
        const QString path = dir.file(QString::fromLatin1(c.name) + QStringLiteral(".raf"));
        writeArchive(damaged, path);
        EXPECT_THROW(readArchive(path), ReportError);
    }
}
