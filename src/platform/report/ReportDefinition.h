#pragma once
// A banded report: which bands it has and what each band prints. Positions of
// band items are relative to the band's top-left corner at the left margin.
#include <QList>
#include <QString>

#include "platform/report/ReportFont.h"
#include "platform/report/ReportGeometry.h"

namespace report {

// Values the engine supplies while it lays the pages out.
enum class SystemValue { PrintDate, PrintTime, PageNumber, PageCount };

struct BandItem {
    enum class Kind {
        Text,     // static text
        Field,    // the current row's value of a field
        System,   // a system value
        Line,     // a line from the rectangle's top-left to its top-right (or bottom-left when width is 0)
        Box,      // a rectangle outline
    };

    Kind kind = Kind::Text;
    UnitRect rect;
    QString text;           // the static text, or the field name
    SystemValue system = SystemValue::PageNumber;
    ReportFont font;
    Alignment alignment = Alignment::Left;
    int penWidth = mm(0.26); // lines and boxes

    static BandItem staticText(UnitRect rect, const QString& text, const ReportFont& font, Alignment alignment = Alignment::Left);
    static BandItem field(UnitRect rect, const QString& fieldName, const ReportFont& font, Alignment alignment = Alignment::Left);
    static BandItem systemValue(UnitRect rect, SystemValue value, const ReportFont& font, Alignment alignment = Alignment::Left);
    static BandItem line(UnitRect rect, int penWidth = mm(0.26));
    static BandItem box(UnitRect rect, int penWidth = mm(0.26));
};

// A band of height 0 without items is absent.
struct Band {
    int height = 0;
    QList<BandItem> items;

    bool isPresent() const { return height > 0 || !items.isEmpty(); }
};

struct ReportDefinition {
    QString documentName;
    PageSetup page;
    Band pageHeader;   // top of every page
    Band title;        // once, below the page header of the first page
    Band columnHeader; // every page, below the page header (and the title)
    Band detail;       // once per data row, flowing over the pages
    Band summary;      // once, after the last detail band
    Band pageFooter;   // bottom of every page
};

} // namespace report
