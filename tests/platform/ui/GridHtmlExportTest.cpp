// The HTML table export of a grid view: shown columns in the view's order, every row whatever the filter,
// escaped text, line breaks of two-line captions, check boxes as words, and a file that cannot be written.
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

} // namespace
