/*
 * Turns laid-out pages into one HTML string and writes it to a file as UTF-8. htmlDocument puts
 * the escaped document name in the title. It then emits, for each page, a relatively positioned
 * block of the page's size with a page break after it. itemHtml places each draw item absolutely
 * inside that block: placement gives its position and textStyle its font. Every length passes
 * through millimetres, and writeHtml saves the encoded bytes whole or throws ReportError with the
 * reason.
 */
#include "platform/report/HtmlOutput.h"

#include <algorithm>

#include "platform/files/WholeFileWrite.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {

// Report units become millimetres with two decimals: 1234 units gives "12.34mm" and 5 units gives
// "0.05mm".
QString millimetres(int units) { return QString::number(double(units) / unitsPerMm, 'f', 2) + QStringLiteral("mm"); }

QString placement(const UnitRect& r)
{
    return QStringLiteral("position:absolute;left:%1;top:%2;width:%3;height:%4;")
        .arg(millimetres(r.left), millimetres(r.top), millimetres(r.width), millimetres(r.height));
}

QString textStyle(const DrawItem& item)
{
    // The family is escaped because it sits in a quoted CSS string inside an attribute; pre keeps
    // repeated spaces, and hidden overflow cuts long text at its box as the painter's clip does.
    QString style = QStringLiteral("font-family:'%1';font-size:%2pt;white-space:pre;overflow:hidden;")
                        .arg(item.font.family.toHtmlEscaped(), QString::number(item.font.pointSize));
    if (item.font.bold)
        style += QStringLiteral("font-weight:bold;");
    if (item.font.italic)
        style += QStringLiteral("font-style:italic;");
    if (item.font.underline)
        style += QStringLiteral("text-decoration:underline;");
    // Left alignment adds nothing and relies on the browser's default.
    if (item.alignment == Alignment::Center)
        style += QStringLiteral("text-align:center;");
    else if (item.alignment == Alignment::Right)
        style += QStringLiteral("text-align:right;");
    return style;
}

QString itemHtml(const DrawItem& item)
{
    switch (item.kind) {
    case DrawItem::Kind::Text:
        return QStringLiteral("<div style=\"%1%2\">%3</div>\n")
            .arg(placement(item.rect), textStyle(item), item.text.toHtmlEscaped());
    case DrawItem::Kind::Line:
        // The border is at least 20 units, so a pen of 0 gives 0.20mm and a pen of 26 gives
        // 0.26mm; the line is the top border of a zero-height block at the rectangle's top.
        return QStringLiteral("<div style=\"%1border-top:%2 solid black;height:0;\"></div>\n")
            .arg(placement(item.rect), millimetres(std::max(item.penWidth, 20)));
    case DrawItem::Kind::Box:
        // border-box keeps the border inside the item's rectangle instead of widening it.
        return QStringLiteral("<div style=\"%1border:%2 solid black;box-sizing:border-box;\"></div>\n")
            .arg(placement(item.rect), millimetres(std::max(item.penWidth, 20)));
    }
    // Reached only for a kind value outside the enum, which then yields no markup.
    return {};
}

} // namespace

QString htmlDocument(const LaidOutReport& report)
{
    QString html = QStringLiteral("<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n</head>\n<body>\n")
                       .arg(report.documentName.toHtmlEscaped());
    for (const ReportPage& page : report.pages) {
        // Relative positioning makes each item's absolute left and top count from this page's
        // corner.
        html += QStringLiteral("<div style=\"position:relative;width:%1;height:%2;page-break-after:always;\">\n")
                    .arg(millimetres(report.page.width), millimetres(report.page.height));
        for (const DrawItem& item : page.items)
            html += itemHtml(item);
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

void writeHtml(const LaidOutReport& report, const QString& path)
{
    const QByteArray document = htmlDocument(report).toUtf8();
    QString reason;
    if (!platform::files::writeWholeFile(path, document, reason))
        throw ReportError(QStringLiteral("HTML dosyası yazılamadı: %1 (%2)").arg(path, reason));
}

} // namespace report
