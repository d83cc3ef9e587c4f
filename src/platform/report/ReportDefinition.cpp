/*
 * Builds BandItems through a single designated-initializer helper; each factory sets the kind and
 * only the fields that kind uses, leaving the others at their defaults.
 */
#include "platform/report/ReportDefinition.h"

namespace report {

namespace {
BandItem makeItem(BandItem::Kind kind, UnitRect rect, const QString& text, const ReportFont& font, Alignment alignment)
{
    return BandItem{.kind = kind, .rect = rect, .text = text, .font = font, .alignment = alignment};
}
} // namespace

BandItem BandItem::staticText(UnitRect rect, const QString& text, const ReportFont& font, Alignment alignment)
{
    return makeItem(Kind::Text, rect, text, font, alignment);
}

BandItem BandItem::field(UnitRect rect, const QString& fieldName, const ReportFont& font, Alignment alignment)
{
    return makeItem(Kind::Field, rect, fieldName, font, alignment);
}

BandItem BandItem::systemValue(UnitRect rect, SystemValue value, const ReportFont& font, Alignment alignment)
{
    // A system item has no text; its value goes in the system field.
    BandItem item = makeItem(Kind::System, rect, {}, font, alignment);
    item.system = value;
    return item;
}

BandItem BandItem::line(UnitRect rect, int penWidth)
{
    // Lines and boxes get a default font and left alignment, which drawing ignores; the passed pen
    // width replaces the default of mm(0.26), which is 26 units.
    BandItem item = makeItem(Kind::Line, rect, {}, {}, Alignment::Left);
    item.penWidth = penWidth;
    return item;
}

BandItem BandItem::box(UnitRect rect, int penWidth)
{
    BandItem item = makeItem(Kind::Box, rect, {}, {}, Alignment::Left);
    item.penWidth = penWidth;
    return item;
}

} // namespace report
