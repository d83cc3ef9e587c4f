/*
 * Describes the printed error list as a ReportDefinition: a header band with the centred title,
 * three label/value stamps (print date, time, page number) and a heading over each of six columns,
 * then one detail line per row. Both bands are built from the same columns table, so a column's
 * heading and value move together. build() hands the definition, the rows and the print time to
 * layoutReport, which does the paging.
 */
#include "platform/report/HataListesiReport.h"

#include "platform/report/ReportLayout.h"

namespace report {

namespace {

// Heights of one-line labels of the report's fonts.
const int smallTextHeight = mm(3.440); // 8 point
const int titleTextHeight = mm(5.027); // 12 point

// headingLeft/width place a column's heading and its underline, valueLeft/valueWidth place the
// field below it. They differ only for "Müşteri Tipi" and "Açıklama"; for example, the Açıklama
// heading spans 102.659 to 195.528 mm while its value spans 103.188 to 196.586 mm.
struct Column {
    const char* heading;
    const char* field;
    double headingLeft;
    double valueLeft;
    double width;
    double valueWidth;
};

// Left edges and widths in mm from the left margin.
const Column columns[] = {
    {"Tur", "Tur", 0, 0, 19.314, 19.314},
    {"Bölge", "Bolge", 20.373, 20.373, 19.314, 19.314},
    {"Tarih", "Tarih", 41.011, 41.011, 20.638, 20.638},
    {"Turop", "Turop", 62.706, 62.706, 19.314, 19.314},
    {"Müşteri Tipi", "MusTipi", 83.079, 82.021, 19.315, 19.315},
    {"Açıklama", "Aciklama", 102.659, 103.188, 92.869, 93.398},
};

Band headerBand()
{
    const ReportFont small = font(8);
    Band band;
    band.height = mm(24.077);
    // The title is centred at 83.883 mm, in a box wide enough for its bold 12-point letters (texts are cut
    // at their boxes).
    band.items.append(BandItem::staticText({mm(63.883), mm(6.35), mm(40), titleTextHeight},
                                           QStringLiteral("HATA LİSTESİ"), font(12, true), Alignment::Center));

    // Labels end at 178.6 mm, their values start at 179.917 mm.
    const int labelRight = mm(178.6);
    const int labelWidth = mm(20);
    const int valueLeft = mm(179.917);
    const int valueWidth = mm(17.383);
    const struct {
        const char* label;
        SystemValue value;
        double top;
    } stamps[] = {
        {"Basım Tarihi :", SystemValue::PrintDate, 2.646},
        {"Saat :", SystemValue::PrintTime, 6.615},
        {"Sayfa :", SystemValue::PageNumber, 10.583},
    };
    // Each label is right-aligned in a 20 mm box ending at labelRight, so its box starts at 158.6
    // mm. Its value sits at the same top, 1.317 mm to the right of labelRight.
    for (const auto& stamp : stamps) {
        band.items.append(BandItem::staticText({labelRight - labelWidth, mm(stamp.top), labelWidth, smallTextHeight},
                                               QString::fromUtf8(stamp.label), small, Alignment::Right));
        band.items.append(BandItem::systemValue({valueLeft, mm(stamp.top), valueWidth, smallTextHeight}, stamp.value,
                                                small, Alignment::Left));
    }

    // Headings sit at 17.727 mm, and each gets a zero-height line at 21.961 mm as wide as the
    // heading, inside the 24.077 mm band.
    for (const Column& c : columns) {
        band.items.append(BandItem::staticText({mm(c.headingLeft), mm(17.727), mm(c.width), smallTextHeight},
                                               QString::fromUtf8(c.heading), small, Alignment::Center));
        band.items.append(BandItem::line({mm(c.headingLeft), mm(21.961), mm(c.width), 0}));
    }
    return band;
}

Band detailBand()
{
    Band band;
    band.height = mm(4.498);
    // Each value is a bound field looked up by the column's field name and placed 0.529 mm below
    // the top of a 4.498 mm line. fieldNames() lists the same six names in its own order.
    for (const Column& c : columns)
        band.items.append(BandItem::field({mm(c.valueLeft), mm(0.529), mm(c.valueWidth), smallTextHeight},
                                          QString::fromLatin1(c.field), font(8), Alignment::Center));
    return band;
}

} // namespace

QStringList HataListesiReport::fieldNames()
{
    return {QStringLiteral("Tur"),   QStringLiteral("Tarih"),   QStringLiteral("Bolge"),
            QStringLiteral("Turop"), QStringLiteral("MusTipi"), QStringLiteral("Aciklama")};
}

// The footer is given only a height and carries no items.
ReportDefinition HataListesiReport::definition()
{
    ReportDefinition def;
    def.documentName = QStringLiteral("HATA LİSTESİ");
    def.page = PageSetup(); // A4 portrait, 6.35 mm on every side
    def.pageHeader = headerBand();
    def.detail = detailBand();
    def.pageFooter.height = mm(0.529); // empty
    return def;
}

// The definition is built again on each call, and the rows are laid out against the given print
// time.
LaidOutReport HataListesiReport::build(ReportDataSource& rows, const QDateTime& printedAt)
{
    return layoutReport(definition(), rows, printedAt);
}

} // namespace report
