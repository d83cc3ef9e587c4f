#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "SampleReports.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/RtfOutput.h"
#include "support/TempDir.h"

using namespace report;
using namespace reporttest;

namespace {

// Groups must nest properly; escaped braces and backslashes do not count.
bool bracesBalanced(const QByteArray& rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            ++i;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0)
                return false;
            if (depth == 0 && i != rtf.trimmed().size() - 1)
                return false; // text after the document's group
        }
    }
    return depth == 0;
}

qsizetype count(const QByteArray& text, const QByteArray& what) { return text.count(what); }

} // namespace

TEST(RtfOutput, DocumentIsOneBalancedGroupWithHeaderPaperAndOnePagePerReportPage)
{
    ReportRows rows = errorRows(150);
    const LaidOutReport laid = HataListesiReport::build(rows, printedAt());
    const QByteArray rtf = rtfDocument(laid);

    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1254"));
    EXPECT_TRUE(bracesBalanced(rtf));
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}"));
    EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838\\margl360\\margr360\\margt360\\margb360")); // A4, 6.35 mm
    EXPECT_EQ(count(rtf, "\\pagebb"), laid.pages.size() - 1);
    // Every table row is opened and closed; every cell of a row is defined.
    EXPECT_EQ(count(rtf, "\\trowd"), count(rtf, "\\row\n"));
    for (const QByteArray& row : rtf.split('\n'))
        EXPECT_FALSE(row.contains("\\cellx-")) << row.constData();
    // The texts are there, non-ASCII letters as Unicode escapes.
    EXPECT_TRUE(rtf.contains("HATA L\\u304?STES\\u304?"));
    EXPECT_TRUE(rtf.contains("M\\u252?\\u351?teri Tipi"));
    EXPECT_EQ(count(rtf, "Tur grubu kilitli, kay\\u305?t "), 150);
}

TEST(RtfOutput, SpecialCharactersAreEscaped)
{
    LaidOutReport laid;
    DrawItem item;
    item.rect = {mm(10), mm(10), mm(50), mm(5)};
    item.text = QStringLiteral("a{b}c\\d\te ş") + QChar(0x20AC);
    laid.pages.append(ReportPage{{item}});
    const QByteArray rtf = rtfDocument(laid);
    EXPECT_TRUE(bracesBalanced(rtf));
    EXPECT_TRUE(rtf.contains("a\\{b\\}c\\\\d\\tab e \\u351?\\u8364?")) << rtf.constData();
}

TEST(RtfOutput, ItemsOfOneLineShareATableRowAndKeepTheirVerticalPlace)
{
    ReportRows rows = flowRows(2);
    const LaidOutReport laid = layoutReport(flowReport(), rows, printedAt());
    const QByteArray rtf = rtfDocument(laid);
    // Detail line "Satır 1" and its amount "12,5" sit in the same row.
    const QList<QByteArray> lines = rtf.split('\n');
    const qsizetype name = lines.indexOf(QByteArray("\\pard\\plain\\intbl\\ql\\li0\\ri0\\sb0\\sl-227\\slmult0\\f0\\fs16 Sat\\u305?r 1\\cell"));
    ASSERT_GE(name, 0) << rtf.constData();
    const qsizetype rowEnd = lines.indexOf(QByteArray("\\row"), name);
    const qsizetype amount = lines.indexOf(QByteArray("\\pard\\plain\\intbl\\qr\\li0\\ri0\\sb0\\sl-227\\slmult0\\f0\\fs16 12,5\\cell"), name);
    EXPECT_GT(amount, name);
    EXPECT_LT(amount, rowEnd);
    // The fixed row heights add up to the distance from the first item to the
    // bottom of the footer, so that the footer stays at the page's bottom.
    const QRegularExpression height(QStringLiteral("\\\\trrh-(\\d+)"));
    int total = 0;
    for (auto it = height.globalMatch(QString::fromLatin1(rtf)); it.hasNext();)
        total += it.next().captured(1).toInt();
    const int top = mm(5);            // page header at the top margin
    const int footerBottom = mm(55);  // footer texts end 5 mm above the paper's edge
    EXPECT_NEAR(total, (footerBottom - top) * 1440 / 2540, 12);
}

TEST(RtfOutput, WriteToAnUnwritablePathFails)
{
    testsupport::TempDir dir;
    EXPECT_THROW(writeRtf(LaidOutReport(), dir.file(QStringLiteral("no/such/folder/x.rtf"))), ReportError);
    const QString path = dir.file(QStringLiteral("rapor.rtf"));
    writeRtf(LaidOutReport(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bracesBalanced(file.readAll()));
}
