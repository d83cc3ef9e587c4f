// The HTML form of laid-out pages: one block per page, every item at its place with its font, texts
// escaped, and the file written whole or not at all.
#include "platform/report/HtmlOutput.h"
#include "platform/report/ReportError.h"

#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace report;

// Builds two pages: the first holds a bold, right-aligned text and a horizontal line of zero
// height, the second only the same text. The document name and the text contain <, > and &, so the
// output must escape them.
LaidOutReport twoPages()
{
    LaidOutReport r;
    r.documentName = QStringLiteral("Hata <Listesi>");
    DrawItem text;
    text.rect = {mm(10), mm(20), mm(50), mm(5)};
    text.text = QStringLiteral("Tur & Mağaza <1>");
    text.font = font(9, true);
    text.alignment = Alignment::Right;
    DrawItem line;
    line.kind = DrawItem::Kind::Line;
    line.rect = {mm(10), mm(26), mm(190), 0};
    r.pages = {ReportPage{{text, line}}, ReportPage{{text}}};
    return r;
}

TEST(HtmlOutput, EveryItemKeepsItsPlaceAndFontAndTextsAreEscaped)
{
    const QString html = htmlDocument(twoPages());
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Hata &lt;Listesi&gt;</title>")));
    // Each page block carries the A4 size in millimetres, so this count equals the number of
    // pages.
    EXPECT_EQ(html.count(QStringLiteral("width:210.00mm;height:297.00mm;")), 2);
    // The escaped text appears once on each of the two pages.
    EXPECT_EQ(html.count(QStringLiteral(">Tur &amp; Mağaza &lt;1&gt;</div>")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("left:10.00mm;top:20.00mm;width:50.00mm;height:5.00mm;"
                                             "font-family:'Arial';font-size:9pt;white-space:pre;overflow:hidden;"
                                             "font-weight:bold;text-align:right;")));
    // The line becomes a zero-height box with a top border. Its 0.20 mm width is not set here, so
    // it comes from the default pen.
    EXPECT_TRUE(html.contains(QStringLiteral("left:10.00mm;top:26.00mm;width:190.00mm;height:0.00mm;border-top:0.20mm")));
}

TEST(HtmlOutput, TheFileHoldsTheDocumentInUtf8OrIsNotWritten)
{
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("r.htm"));
    writeHtml(twoPages(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file, decoded as UTF-8, must equal htmlDocument for the same pages, with nothing added
    // or dropped.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), htmlDocument(twoPages()));
    // The folder "yok" does not exist inside the temporary directory, so the write must fail with
    // ReportError.
    EXPECT_THROW(writeHtml(twoPages(), dir.file(QStringLiteral("yok/r.htm"))), ReportError);
}

} // namespace
