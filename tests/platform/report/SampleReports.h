/*
 * Supplies fixed inputs for the report tests: a print time, a small report definition that uses
 * every kind of band, and row sets for it and for the error list report. Rows are filled by
 * position against their field names, so the values in each append must follow the order of those
 * names. The tests compare page counts and exported text with the numbers these helpers produce.
 */
#pragma once
// Small reports and rows shared by the report tests.
#include <QDateTime>

#include "platform/report/HataListesiReport.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportRows.h"

namespace reporttest {

// A fixed print time keeps PrintDate values, and with them the laid-out text, the same on every
// run.
inline QDateTime printedAt() { return QDateTime(QDate(2026, 3, 5), QTime(9, 7)); }

// A 100 x 60 mm page with every kind of band: 5 detail lines fit on the first
// page (which also carries the title), 6 on the following pages.
inline report::ReportDefinition flowReport()
{
    using namespace report;
    ReportDefinition def;
    def.documentName = QStringLiteral("Akış");
    // Page width and height, then four 5 mm margins; this leaves 50 mm between the top and bottom
    // margins.
    def.page = {mm(100), mm(60), mm(5), mm(5), mm(5), mm(5)};
    def.pageHeader.height = mm(8);
    // The page number box starts at 76 mm, just right of the right-aligned label that ends at 75
    // mm.
    def.pageHeader.items = {
        BandItem::staticText({0, 0, mm(40), mm(4)}, QStringLiteral("Liste"), font(10, true)),
        BandItem::staticText({mm(60), 0, mm(15), mm(4)}, QStringLiteral("Sayfa :"), font(8), Alignment::Right),
        BandItem::systemValue({mm(76), 0, mm(10), mm(4)}, SystemValue::PageNumber, font(8)),
        BandItem::systemValue({mm(60), mm(4), mm(30), mm(4)}, SystemValue::PrintDate, font(8), Alignment::Right),
    };
    def.title.height = mm(6);
    def.title.items = {BandItem::staticText({0, mm(1), mm(90), mm(5)}, QStringLiteral("Başlık"), font(12), Alignment::Center)};
    def.columnHeader.height = mm(5);
    def.columnHeader.items = {
        BandItem::staticText({0, 0, mm(40), mm(4)}, QStringLiteral("Ad"), font(8)),
        BandItem::staticText({mm(50), 0, mm(40), mm(4)}, QStringLiteral("Tutar"), font(8), Alignment::Right),
        BandItem::line({0, mm(4.5), mm(90), 0}),
    };
    // In 50 mm, the 8 mm page header, the 5 mm column header and the 5 mm footer leave 32 mm: that
    // is six 5 mm detail lines, or five once the 6 mm title also takes space, matching the counts
    // above.
    def.detail.height = mm(5);
    def.detail.items = {
        BandItem::field({0, 0, mm(40), mm(4)}, QStringLiteral("ad"), font(8)),
        BandItem::field({mm(50), 0, mm(40), mm(4)}, QStringLiteral("TUTAR"), font(8), Alignment::Right),
    };
    def.summary.height = mm(6);
    def.summary.items = {
        BandItem::box({0, 0, mm(90), mm(5)}),
        BandItem::staticText({mm(1), mm(0.5), mm(40), mm(4)}, QStringLiteral("Toplam"), font(8)),
    };
    def.pageFooter.height = mm(5);
    // The three footer items sit side by side (40 to 44, 44 to 46 and 46 to 50 mm), so they read
    // as page, slash, count.
    def.pageFooter.items = {
        BandItem::systemValue({mm(40), mm(1), mm(4), mm(4)}, SystemValue::PageNumber, font(8), Alignment::Right),
        BandItem::staticText({mm(44), mm(1), mm(2), mm(4)}, QStringLiteral("/"), font(8), Alignment::Center),
        BandItem::systemValue({mm(46), mm(1), mm(4), mm(4)}, SystemValue::PageCount, font(8)),
    };
    return def;
}

inline report::ReportRows flowRows(int count)
{
    // The fields are named Ad and Tutar while the detail band asks for ad and TUTAR; this works
    // only because field lookup ignores case.
    report::ReportRows rows({QStringLiteral("Ad"), QStringLiteral("Tutar")});
    for (int i = 1; i <= count; ++i)
        rows.append({QStringLiteral("Satır %1").arg(i), i * 12.5});
    return rows;
}

inline report::ReportRows errorRows(int count)
{
    report::ReportRows rows(report::HataListesiReport::fieldNames());
    for (int i = 1; i <= count; ++i)
        rows.append({QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                     QStringLiteral("AYT"), QStringLiteral("OP%1").arg(i % 7), QStringLiteral("YERLİ"),
                     QStringLiteral("Tur grubu kilitli, kayıt %1 eklenemedi.").arg(i)});
    return rows;
}

} // namespace reporttest
