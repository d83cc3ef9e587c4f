/*
 * Tests layoutReport with the sample flowReport definition. It covers the golden text of an 11-row
 * layout and a table of row counts mapped to details per page and the page of the summary. It also
 * covers a detail band taller than the page, and a field the rows lack. textsOf and
 * countStartingWith read only the text items of a page, so line and box items are ignored.
 */
#include <gtest/gtest.h>

#include "GoldenText.h"
#include "SampleReports.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/TextRendering.h"

using namespace report;
using namespace reporttest;

namespace {

QStringList textsOf(const ReportPage& page)
{
    QStringList texts;
    for (const DrawItem& item : page.items)
        if (item.kind == DrawItem::Kind::Text)
            texts << item.text;
    return texts;
}

int countStartingWith(const ReportPage& page, const QString& prefix)
{
    int n = 0;
    for (const QString& text : textsOf(page))
        n += text.startsWith(prefix) ? 1 : 0;
    return n;
}

} // namespace

TEST(ReportLayout, DetailsFlowOverPagesAndSummaryMovesToANewPageWhenFull)
{
    ReportRows rows = flowRows(11);
    expectMatchesGolden(renderAsText(layoutReport(flowReport(), rows, printedAt())),
                        QStringLiteral("flow_details_break_pages_summary_moves_to_last_page.txt"));
}

// detailsPerPage holds the expected count of "Satır " details on each page, and its size is the
// expected page count.
struct FlowCase {
    int rows;
    QList<int> detailsPerPage;
    int summaryPage; // 1-based
};

// Makes gtest name a failing case "N rows" instead of printing its bytes.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.rows << " rows"; }

class ReportFlow : public testing::TestWithParam<FlowCase> {};

TEST_P(ReportFlow, PagesHoldAsManyDetailsAsFitAndEveryPageHasHeaderAndFooter)
{
    const FlowCase c = GetParam();
    ReportRows rows = flowRows(c.rows);
    const LaidOutReport laid = layoutReport(flowReport(), rows, printedAt());

    ASSERT_EQ(laid.pages.size(), c.detailsPerPage.size());
    int rowNumber = 0;
    for (qsizetype p = 0; p < laid.pages.size(); ++p) {
        const ReportPage& page = laid.pages[p];
        const QStringList texts = textsOf(page);
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(countStartingWith(page, QStringLiteral("Satır ")), c.detailsPerPage[p]);
        EXPECT_TRUE(texts.contains(QStringLiteral("Liste")));   // page header
        EXPECT_TRUE(texts.contains(QStringLiteral("Tutar")));   // column header
        // The report title "Başlık" is on the first page only; "Toplam" marks the summary.
        EXPECT_EQ(texts.contains(QStringLiteral("Başlık")), p == 0); // title on the first page only
        EXPECT_EQ(texts.contains(QStringLiteral("Toplam")), p + 1 == c.summaryPage);
        // Footer: "n / count" at the bottom of the printable area.
        const DrawItem& footerCount = page.items.last();
        EXPECT_EQ(footerCount.text, QString::number(laid.pages.size()));
        // Its top is at 60 − 5 − 5 + 1 = 51 mm on every page.
        EXPECT_EQ(footerCount.rect.top, mm(60 - 5 - 5 + 1));
        // Rows continue in order from page to page.
        for (const QString& text : texts) {
            if (text.startsWith(QStringLiteral("Satır "))) {
                // rowNumber carries across pages, so numbering must continue: with 11 rows, page 2
                // starts at "Satır 6".
                EXPECT_EQ(text, QStringLiteral("Satır %1").arg(++rowNumber));
            }
        }
        // Nothing reaches into the footer or beyond the bottom margin.
        for (const DrawItem& item : page.items)
            EXPECT_LE(item.rect.bottom(), mm(55));
    }
    // Every row was placed exactly once in order.
    EXPECT_EQ(rowNumber, c.rows);
}

// The first page holds 5 details and later pages 6, as the title takes room only on page 1. The
// summary goes to a new page when the last detail leaves no room, e.g. 5 rows give pages {5, 0},
// while 10 give {5, 5}.
INSTANTIATE_TEST_SUITE_P(RowCounts, ReportFlow,
                         testing::Values(FlowCase{0, {0}, 1},       // no rows: one page with headers and summary
                                         FlowCase{5, {5, 0}, 2},    // first page full, no room left for the summary
                                         FlowCase{10, {5, 5}, 2},   // summary fits below the last detail
                                         FlowCase{6, {5, 1}, 2},    // sixth row opens page 2
                                         FlowCase{11, {5, 6, 0}, 3}, // page 2 full: summary alone on page 3
                                         FlowCase{17, {5, 6, 6, 0}, 4}),
                         [](const auto& info) { return "Rows" + std::to_string(info.param.rows); });

TEST(ReportLayout, ABandTallerThanThePageIsPlacedOncePerPageInsteadOfLoopingForever)
{
    ReportDefinition def = flowReport();
    // An 80 mm detail band is taller than the page's room for details.
    def.detail.height = mm(80);
    ReportRows rows = flowRows(3);
    const LaidOutReport laid = layoutReport(def, rows, printedAt());
    // Each detail takes a page of its own, 3 pages, and the summary a fourth, so layout ends
    // instead of retrying the band forever.
    ASSERT_EQ(laid.pages.size(), 4); // three details, then the summary
    for (qsizetype p = 0; p < 3; ++p)
        EXPECT_EQ(countStartingWith(laid.pages[p], QStringLiteral("Satır ")), 1);
}

TEST(ReportLayout, AFieldTheDataSourceLacksFailsWithItsName)
{
    ReportDefinition def = flowReport();
    // A field name that flowRows does not have.
    def.detail.items.append(BandItem::field({0, 0, mm(10), mm(4)}, QStringLiteral("Tutarr"), font(8)));
    ReportRows rows = flowRows(1);
    try {
        layoutReport(def, rows, printedAt());
        // Reached only if layoutReport did not throw.
        FAIL() << "no error";
    } catch (const ReportError& e) {
        // The error message must name the missing field.
        EXPECT_TRUE(e.message().contains(QStringLiteral("Tutarr")));
    }
}
