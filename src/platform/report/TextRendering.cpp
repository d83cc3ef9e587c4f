/*
 * Builds a plain-text dump of a laid-out report. A header line gives the quoted document name,
 * then the paper size and margins in millimetres and the page count; each page follows as a "page
 * N" line with one indented line per draw item. Measures print as fixed two-decimal millimetres
 * and texts as escaped quoted strings, so the output depends only on the layout and not on the
 * locale.
 */
#include "platform/report/TextRendering.h"

#include <cstdlib>

namespace report {

namespace {

// Prints a unit count as millimetres with two decimals, 100 units to the millimetre: 1234 gives
// "12.34", 5 gives "0.05" and -50 gives "-0.50". The sign is taken apart so that the division runs
// on the magnitude only.
QString millimetres(int units)
{
    const QString sign = units < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(units);
    return sign + QString::number(magnitude / 100) + QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString geometry(const UnitRect& r)
{
    return millimetres(r.left) + QLatin1Char(',') + millimetres(r.top) + QLatin1Char(' ') + millimetres(r.width) +
           QLatin1Char('x') + millimetres(r.height);
}

QString alignmentName(Alignment a)
{
    switch (a) {
    case Alignment::Left:
        return QStringLiteral("left");
    case Alignment::Center:
        return QStringLiteral("center");
    case Alignment::Right:
        return QStringLiteral("right");
    }
    return {};
}

QString fontText(const ReportFont& f)
{
    QString text = f.family + QLatin1Char(' ') + QString::number(f.pointSize) + QStringLiteral("pt");
    if (f.bold)
        text += QStringLiteral(" bold");
    if (f.italic)
        text += QStringLiteral(" italic");
    if (f.underline)
        text += QStringLiteral(" underline");
    return text;
}

QString quoted(QString text)
{
    // Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are
    // not doubled again; a"b gives "a\"b".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // Newlines become \n, so each item stays on one line of the dump.
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString itemLine(const DrawItem& item)
{
    switch (item.kind) {
    case DrawItem::Kind::Text:
        return QStringLiteral("  text ") + geometry(item.rect) + QLatin1Char(' ') + alignmentName(item.alignment) +
               QLatin1Char(' ') + fontText(item.font) + QLatin1Char(' ') + quoted(item.text);
    case DrawItem::Kind::Line:
        return QStringLiteral("  line ") + geometry(item.rect) + QStringLiteral(" pen ") + millimetres(item.penWidth);
    case DrawItem::Kind::Box:
        return QStringLiteral("  box ") + geometry(item.rect) + QStringLiteral(" pen ") + millimetres(item.penWidth);
    }
    return {};
}

} // namespace

QString renderAsText(const LaidOutReport& report)
{
    const PageSetup& p = report.page;
    // The margins print in the order left, top, right, bottom; the second arg call fills %8 with
    // the page count.
    QString out = QStringLiteral("document %1\npaper %2x%3 margins %4 %5 %6 %7\npages %8\n")
                      .arg(quoted(report.documentName), millimetres(p.width), millimetres(p.height),
                           millimetres(p.marginLeft), millimetres(p.marginTop), millimetres(p.marginRight),
                           millimetres(p.marginBottom))
                      .arg(report.pages.size());
    for (qsizetype i = 0; i < report.pages.size(); ++i) {
        out += QStringLiteral("page %1\n").arg(i + 1);
        for (const DrawItem& item : report.pages[i].items)
            out += itemLine(item) + QLatin1Char('\n');
    }
    return out;
}

} // namespace report
