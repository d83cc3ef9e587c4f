/*
 * Tests the error list built by HataListesiReport::build from sample rows and the fixed print time
 * of SampleReports.h. One test compares the whole laid-out report, rendered as text, with a
 * committed expected file. The others read the DrawItems of the pages directly: page numbers and
 * print date and time beside their labels, values centred under their headings, and every fixed
 * header text fitting its box. valueRightOf finds a header value through the label it follows,
 * matching on an equal top coordinate.
 */
#include <gtest/gtest.h>

#include "GoldenText.h"
#include "SampleReports.h"
#include "platform/report/HataListesiReport.h"
#include "platform/report/TextRendering.h"

#include <QFont>
#include <QFontMetricsF>

using namespace report;
using namespace reporttest;

namespace {

// The text item on the same line as `label`, right of it.
const DrawItem* valueRightOf(const ReportPage& page, const QString& label)
{
    // Keeps the last text item equal to the label, so if the label occurs twice on a page, the
    // later one is used.
    const DrawItem* labelItem = nullptr;
    for (const DrawItem& item : page.items)
        if (item.kind == DrawItem::Kind::Text && item.text == label)
            labelItem = &item;
    if (!labelItem)
        return nullptr;
    // Second pass returns the first text item in page order on the same top that starts at or
    // right of the label's right edge. That need not be the nearest one. Returns null when no such
    // item exists.
    for (const DrawItem& item : page.items)
        if (item.kind == DrawItem::Kind::Text && item.rect.top == labelItem->rect.top &&
            item.rect.left >= labelItem->rect.right())
            return &item;
    return nullptr;
}

} // namespace

TEST(HataListesiReport, HeaderColumnHeadingsAndDetailRowsInTheOrderAdded)
{
    ReportRows rows(HataListesiReport::fieldNames());
    rows.append({QStringLiteral("ANT01"), QDateTime(QDate(2026, 2, 14), QTime(0, 0)), QStringLiteral("AYT"),
                 QStringLiteral("TUI"), QStringLiteral("YABANC"),
                 QStringLiteral("Tur grubu kilitli. Mağaza ziyareti kaydedilemedi.")});
    rows.append({QStringLiteral("İST9"), QDateTime(QDate(2026, 2, 15), QTime(18, 30)), QStringLiteral("IST"),
                 QStringLiteral("ÖZEL"), QStringLiteral("YERLİ"), QStringLiteral("Mağaza ziyareti daha önce kaydedilmiş.")});
    // The third row has a null date and empty strings; the expected file fixes how such blanks
    // print.
    rows.append({QStringLiteral("X"), QVariant(), QString(), QString(), QString(), QString()}); // empty values print blank
    // Setting TEZMAR_UPDATE_GOLDEN rewrites the expected file instead of comparing with it.
    expectMatchesGolden(renderAsText(HataListesiReport::build(rows, printedAt())),
                        QStringLiteral("hata_listesi_header_headings_and_three_rows.txt"));
}

TEST(HataListesiReport, EveryPageOfALongListNumbersItselfAfterSayfa)
{
    ReportRows rows = errorRows(150);
    const LaidOutReport laid = HataListesiReport::build(rows, printedAt());
    // 150 rows must need at least three pages, or the page-number checks below test little.
    ASSERT_GE(laid.pages.size(), 3);

    int detailLines = 0;
    for (qsizetype p = 0; p < laid.pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const ReportPage& page = laid.pages[p];
        const DrawItem* number = valueRightOf(page, QStringLiteral("Sayfa :"));
        ASSERT_NE(number, nullptr);
        // Page numbers are 1-based: the third page (p = 2) must show "3".
        EXPECT_EQ(number->text, QString::number(p + 1));
        const DrawItem* date = valueRightOf(page, QStringLiteral("Basım Tarihi :"));
        ASSERT_NE(date, nullptr);
        // The date and time are those of printedAt(), repeated on every page.
        EXPECT_EQ(date->text, QStringLiteral("05/03/2026"));
        const DrawItem* time = valueRightOf(page, QStringLiteral("Saat :"));
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->text, QStringLiteral("09:07"));
        // Header with the title on every page; details stay above the bottom margin.
        EXPECT_EQ(page.items.first().text, QStringLiteral("HATA LİSTESİ"));
        for (const DrawItem& item : page.items) {
            // No item may reach below the 297 mm page height less the 6.35 mm bottom margin.
            EXPECT_LE(item.rect.bottom(), mm(297 - 6.35));
            if (item.text.startsWith(QStringLiteral("Tur grubu kilitli")))
                ++detailLines;
        }
    }
    // Counted over all pages, the detail lines must equal the 150 rows, so no row is dropped or
    // repeated at a page break.
    EXPECT_EQ(detailLines, 150);
}

TEST(HataListesiReport, DetailValuesSitUnderTheirColumnHeadings)
{
    ReportRows rows = errorRows(1);
    const ReportPage page = HataListesiReport::build(rows, printedAt()).pages.first();
    const QStringList headings = {QStringLiteral("Tur"),   QStringLiteral("Bölge"),        QStringLiteral("Tarih"),
                                  QStringLiteral("Turop"), QStringLiteral("Müşteri Tipi"), QStringLiteral("Açıklama")};
    const QStringList values = {QStringLiteral("T001"), QStringLiteral("AYT"),   QStringLiteral("01/03/2026"),
                                QStringLiteral("OP1"),  QStringLiteral("YERLİ"), QStringLiteral("Tur grubu kilitli, kayıt 1 eklenemedi.")};
    for (qsizetype i = 0; i < headings.size(); ++i) {
        // Returns a copy of the first text item with exactly this text. On a miss it records a
        // failure and returns a default DrawItem, so the remaining columns are still checked.
        const auto find = [&](const QString& text) {
            for (const DrawItem& item : page.items)
                if (item.kind == DrawItem::Kind::Text && item.text == text)
                    return item;
            ADD_FAILURE() << "no item " << text.toStdString();
            return DrawItem();
        };
        const DrawItem heading = find(headings[i]);
        const DrawItem value = find(values[i]);
        SCOPED_TRACE(headings[i].toStdString());
        // Each value must start below the bottom of its heading.
        EXPECT_GT(value.rect.top, heading.rect.bottom());
        // Centres within about a millimetre of each other (the customer type sits 1.06 mm left).
        EXPECT_NEAR(value.rect.left + value.rect.width / 2, heading.rect.left + heading.rect.width / 2, mm(1.1));
    }
}

// Texts are cut at their boxes, as on paper: every fixed text of the header (title, labels, headings) must fit
// its box in its own font, or the printed list loses letters.
TEST(HataListesiReport, EveryFixedTextOfTheHeaderFitsItsBox)
{
    ReportRows rows = errorRows(1);
    const ReportPage page = HataListesiReport::build(rows, printedAt()).pages.first();
    const ReportDefinition def = HataListesiReport::definition();
    int checked = 0;
    for (const BandItem& item : def.pageHeader.items) {
        if (item.kind != BandItem::Kind::Text)
            continue;
        QFont f(item.font.family);
        // Converts the point size to a pixel size in report units: points × 25.4 / 72 gives
        // millimetres, times unitsPerMm, rounded. For 9 pt that is 3.175 mm before scaling.
        f.setPixelSize(int(std::lround(item.font.pointSize * unitsPerMm * 25.4 / 72.0))); // report units
        f.setBold(item.font.bold);
        // Hinting is off so the advance is measured without grid fitting to a screen's pixels.
        f.setHintingPreference(QFont::PreferNoHinting);
        // Measures the advance of the whole string on one line; a value above the box width means
        // letters would be cut.
        const qreal width = QFontMetricsF(f).horizontalAdvance(item.text);
        EXPECT_LE(width, item.rect.width) << item.text.toStdString();
        ++checked;
    }
    // Guards against the loop passing by checking no text items at all.
    EXPECT_EQ(checked, 10); // title, three labels, six headings
    EXPECT_EQ(page.items.first().text, QStringLiteral("HATA LİSTESİ"));
}
