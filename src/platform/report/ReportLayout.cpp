/*
 * Lays a ReportDefinition out over data rows into a LaidOutReport. layoutReport first checks that
 * every field item in every band names a field of the source, then runs one PageFlow. PageFlow
 * keeps a vertical cursor in report units. startPage places the page header, the title on the
 * first page only, and the column header. Each row's detail band, and then the summary, go in
 * after a possible page break, while finishPage sets the footer at a fixed place above the bottom
 * margin. Page-count texts stay empty and are recorded by position until the final number of pages
 * is known.
 */
#include "platform/report/ReportLayout.h"

#include <utility>
#include <vector>

#include "platform/report/ReportError.h"
#include "platform/text/ValueText.h"

namespace report {

namespace {

class PageFlow {
public:
    PageFlow(const ReportDefinition& definition, ReportDataSource& data, const QDateTime& printedAt)
        : def_(definition), data_(data), printedAt_(printedAt)
    {
        result_.documentName = def_.documentName;
        result_.page = def_.page;
    }

    LaidOutReport run()
    {
        startPage();
        // When first() finds no row, no detail band is placed, but one page with its headers,
        // summary and footer is still produced.
        for (bool more = data_.first(); more; more = data_.next()) {
            breakPageIfFull(def_.detail.height);
            place(def_.detail);
            ++flowBandsOnPage_;
        }
        // The summary is placed even without rows and is not counted as a flowing band.
        if (def_.summary.isPresent()) {
            breakPageIfFull(def_.summary.height);
            place(def_.summary);
        }
        finishPage();
        fillPageCounts();
        return std::move(result_);
    }

private:
    // Example: a 29700-unit page with a 635 bottom margin and a 1000 footer gives a footer top of
    // 28065.
    int footerTop() const { return def_.page.height - def_.page.marginBottom - def_.pageFooter.height; }

    void startPage()
    {
        result_.pages.append(ReportPage());
        y_ = def_.page.marginTop;
        flowBandsOnPage_ = 0;
        place(def_.pageHeader);
        // The title goes only on the first page, between the page header and the column header.
        if (result_.pages.size() == 1)
            place(def_.title);
        place(def_.columnHeader);
    }

    void finishPage()
    {
        // The footer sits at its fixed place even when the content ends higher up.
        y_ = footerTop();
        place(def_.pageFooter);
    }

    // A page takes at least one flowing band, so a band taller than the page
    // cannot make the flow run forever.
    void breakPageIfFull(int bandHeight)
    {
        // With the footer at 28065 and the cursor at 27500, a 600-unit detail band reaches 28100
        // and starts a new page, unless this page holds no flowing band yet.
        if (y_ + bandHeight > footerTop() && flowBandsOnPage_ > 0) {
            finishPage();
            startPage();
        }
    }

    void place(const Band& band)
    {
        for (const BandItem& item : band.items) {
            DrawItem drawn;
            // Band positions are shifted by the left margin and the cursor: an item at (0, 100)
            // with the cursor at 2000 lands at (635, 2100).
            drawn.rect = item.rect.translated(def_.page.marginLeft, y_);
            drawn.font = item.font;
            drawn.alignment = item.alignment;
            drawn.penWidth = item.penWidth;
            // Text, field and system items keep DrawItem's default kind of Text.
            switch (item.kind) {
            case BandItem::Kind::Text:
                drawn.text = item.text;
                break;
            case BandItem::Kind::Field:
                // The value comes from the current row; layoutReport has already checked that the
                // field exists.
                drawn.text = text::valueText(data_.value(item.text));
                break;
            case BandItem::Kind::System:
                drawn.text = systemText(item.system);
                break;
            case BandItem::Kind::Line:
                drawn.kind = DrawItem::Kind::Line;
                break;
            case BandItem::Kind::Box:
                drawn.kind = DrawItem::Kind::Box;
                break;
            }
            if (item.kind == BandItem::Kind::System && item.system == SystemValue::PageCount)
                pageCountItems_.push_back({result_.pages.size() - 1, result_.pages.last().items.size()});
            result_.pages.last().items.append(drawn);
        }
        // The cursor moves by the band's height, whatever its items extend to.
        y_ += band.height;
    }

    QString systemText(SystemValue value) const
    {
        switch (value) {
        case SystemValue::PrintDate:
            return text::formatDateTime(text::FormatSettings().shortDateFormat, printedAt_);
        case SystemValue::PrintTime:
            return text::formatDateTime(text::FormatSettings().timeFormat, printedAt_);
        case SystemValue::PageNumber:
            // Pages are appended as the flow goes on, so the count so far is the current page's
            // number.
            return QString::number(result_.pages.size());
        case SystemValue::PageCount:
            return {}; // known only at the end, see fillPageCounts()
        }
        return {};
    }

    void fillPageCounts()
    {
        const QString count = QString::number(result_.pages.size());
        // Each recorded position gets the final page count, for example "3" on every page of a
        // three-page report.
        for (const auto& [page, item] : pageCountItems_)
            result_.pages[page].items[item].text = count;
    }

    const ReportDefinition& def_;
    ReportDataSource& data_;
    QDateTime printedAt_;
    LaidOutReport result_;
    int y_ = 0;
    int flowBandsOnPage_ = 0;
    std::vector<std::pair<qsizetype, qsizetype>> pageCountItems_;
};

void checkFields(const Band& band, const ReportDataSource& data)
{
    for (const BandItem& item : band.items)
        if (item.kind == BandItem::Kind::Field && !data.hasField(item.text))
            throw ReportError(QStringLiteral("Rapor alanı veri kaynağında yok: %1").arg(item.text));
}

} // namespace

LaidOutReport layoutReport(const ReportDefinition& definition, ReportDataSource& data, const QDateTime& printedAt)
{
    // All bands are checked before any row is read, so a missing field fails before layout begins.
    for (const Band* band : {&definition.pageHeader, &definition.title, &definition.columnHeader, &definition.detail,
                             &definition.summary, &definition.pageFooter})
        checkFields(*band, data);
    return PageFlow(definition, data, printedAt).run();
}

} // namespace report
