// The HTML table export of a grid view: shown columns in the view's order, every row whatever the filter,
// escaped text, line breaks of two-line captions, check boxes as words, numbers on the right as the cells
// place them, and a file that cannot be written.
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridHtmlExport.h"
#include "platform/ui/GridView.h"
#include "support/TempDir.h"

#include <QFile>
#include <QHeaderView>
#include <gtest/gtest.h>

using namespace db;

namespace {

TEST(GridHtmlExport, WritesEveryRowOfTheShownColumnsEscaped)
{
    MemTable t;
    t.addField("Kod", FieldType::String, 10);
    t.addField("Gizli", FieldType::String, 5);
    t.addField("Onay", FieldType::String, 1);
    t.open();
    for (const char* kod : {"A<1>", "B & \"C\"", "Çarşı"}) {
        t.append();
        t["Kod"].setAsString(QString::fromUtf8(kod));
        t["Onay"].setAsString(QStringLiteral("Y"));
        t.post();
    }
    GridColumn onay{"Onay", "Onay", 30};
    onay.editor = ColumnEditor::CheckBox;
    onay.checkedValue = QStringLiteral("Y");
    onay.uncheckedValue = QStringLiteral("N");
    GridModel model(t, {{"Kod", "Mal\nKodu", 60}, {"Gizli", "Gizli", 40, false}, onay});
    platform::ui::GridView grid;
    grid.setGridModel(&model);
    grid.table()->horizontalHeader()->moveSection(2, 0);   // shown first
    grid.setFilterText(0, QStringLiteral("A"));            // the filter does not limit the export

    const QString html = platform::ui::gridHtml(grid);
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\"/>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>Onay</th><th>Mal<br/>Kodu</th></tr>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>Evet</td><td>A&lt;1&gt;</td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>Evet</td><td>B &amp; &quot;C&quot;</td></tr>")));
    EXPECT_FALSE(html.contains(QStringLiteral("Gizli")));
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 4);

    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("satis.xls"));
    platform::ui::exportGridToHtml(grid, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), html);   // UTF-8: "Çarşı" comes back as it was
    EXPECT_THROW(platform::ui::exportGridToHtml(grid, dir.file(QStringLiteral("yok/satis.xls"))), std::runtime_error);
}

// Numbers stand on the right in the cells and in the export; texts, dates and the words of image-combo and
// check-box columns on the left.
TEST(GridHtmlExport, NumbersStandOnTheRightInTheCellsAndTheExport)
{
    MemTable t;
    t.addField("Kod", FieldType::String, 10);
    t.addField("Pax", FieldType::Integer);
    t.addField("Tutar", FieldType::Float).setDisplayFormat("#,##0.00");
    t.addField("Tarih", FieldType::DateTime);
    t.addField("Tip", FieldType::Integer);
    t.open();
    t.append();
    t["Kod"].setAsString(QStringLiteral("A1"));
    t["Pax"].setAsInteger(12);
    t["Tutar"].setAsFloat(-7.125);
    t["Tarih"].setValue(QDateTime(QDate(2026, 6, 20), QTime(0, 0)));
    t["Tip"].setAsInteger(1);
    t.post();
    GridColumn tip{"Tip", "Tip", 40};
    tip.editor = ColumnEditor::ImageCombo;
    tip.imageItems = {{1, QStringLiteral("Otobüs")}};
    GridModel model(t, {{"Kod", "Kod", 40}, {"Pax", "Pax", 40}, {"Tutar", "Tutar", 60}, {"Tarih", "Tarih", 70}, tip});
    platform::ui::GridView grid;
    grid.setGridModel(&model);

    const struct {
        int column;
        bool right;
        const char* cell;
    } cases[] = {{0, false, "<td>A1</td>"},
                 {1, true, "<td align=\"right\">12</td>"},
                 {2, true, "<td align=\"right\">-7,13</td>"},
                 {3, false, "<td>20/06/2026</td>"},
                 {4, false, "<td>Otobüs</td>"}};
    const QString html = platform::ui::gridHtml(grid);
    for (const auto& c : cases) {
        const Qt::Alignment alignment(model.index(0, c.column).data(Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(bool(alignment & Qt::AlignRight), c.right) << c.cell;
        EXPECT_EQ(bool(alignment & Qt::AlignLeft), !c.right) << c.cell;
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.cell))) << c.cell << "\n" << html.toStdString();
    }
}

} // namespace
