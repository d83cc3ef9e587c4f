// The texts the tour screens' grids write for their fields' values: the sales grid's dates with two-digit
// years, the manual split's rates and amounts with two decimals and an empty zero, and every number without
// a format of its own in the Turkish decimal comma; the sales export writes the cells as the grid shows them.
#include "TurRezFormFixture.h"
#include "tour/SaleFixture.h"

#include "platform/ui/FileDialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ModalDialog.h"
#include "support/ScreenCheck.h"
#include "support/TempDir.h"
#include "tour/forms/TTurRezMnlKomHesForm.h"

#include <QApplication>
#include <QFile>
#include <iterator>

namespace tourtest {
namespace {

using platform::ui::GridView;

// The text of `field` in the row of `grid` whose `keyField` shows `key`.
QString cellText(const GridView* grid, const char* keyField, const char* key, const char* field)
{
    const db::GridModel* model = grid->gridModel();
    const int keyColumn = model->columnOf(QString::fromLatin1(keyField));
    const int column = model->columnOf(QString::fromLatin1(field));
    for (int row = 0; row < model->recordRowCount(); ++row) {
        if (model->shownText(row, keyColumn) == QLatin1String(key))
            return model->index(row, column).data().toString();
    }
    return QStringLiteral("(no row %1)").arg(QLatin1String(key));
}

class TourGridTexts : public TurRezFormTest {
protected:
    TourGridTexts()
    {
        // Sale 1 of visit 1 (HALI, turnover 1000) partly returned on 20/06 with a credit part due 01/07.
        dm.MSConnection.execute(
            QStringLiteral("UPDATE ShpSat SET CiroiadeTut = 250.5, IadeTar = :I, KrdTut = 1234.5, KrdTarih = :K, "
                           "ShpPax = 3 WHERE Sira = 1 AND Tarih = :D"),
            {{QStringLiteral("I"), QDateTime(QDate(2026, 6, 20), QTime(0, 0))},
             {QStringLiteral("K"), QDateTime(QDate(2026, 7, 1), QTime(0, 0))},
             {QStringLiteral("D"), kDayA}});
        showScreen();
        openGroupA();
    }
};

TEST_F(TourGridTexts, CellsWriteTheFieldsFormatsInTheTurkishNumberFormat)
{
    const struct {
        GridView* grid;
        const char* keyField;
        const char* key;
        const char* field;
        const char* text;
    } cells[] = {
        // Sales: dates "dd/mm/yy", amounts without a format in the general text.
        {form->ShopGrid, "MalGrup", "HALI", "IadeTar", "20/06/26"},
        {form->ShopGrid, "MalGrup", "HALI", "KrdTarih", "01/07/26"},
        {form->ShopGrid, "MalGrup", "HALI", "ThsTarih", ""},
        {form->ShopGrid, "MalGrup", "HALI", "CiroTut", "1000"},
        {form->ShopGrid, "MalGrup", "HALI", "CiroiadeTut", "250,5"},
        {form->ShopGrid, "MalGrup", "HALI", "KrdTut", "1234,5"},
        {form->ShopGrid, "MalGrup", "HALI", "ShpPax", "3"},
        // Store visits: the contract's guarantee per adult and the calculated guarantee.
        {form->ShpMagGrid, "Magaza", "M01", "GarHakKont", "2,5"},
        {form->ShpMagGrid, "Magaza", "M01", "GarantiTut", "30"},
        {form->ShpMagGrid, "Magaza", "M01", "GirYet", "12"},
        // The summaries: store M01's turnover and returns, goods group HALI's net turnover over both visits.
        {form->MgzIcmGrid, "Magaza", "M01", "CiroTop", "1400"},
        {form->MgzIcmGrid, "Magaza", "M01", "CiroiadeTut", "250,5"},
        {form->ShpIcmgrid, "MalGrup", "HALI", "CiroTop", "999,5"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(cellText(c.grid, c.keyField, c.key, c.field), QString::fromUtf8(c.text))
            << c.grid->objectName().toStdString() << " " << c.field;
    QApplication::processEvents();   // the lower part, built at the first showing, is laid out
    testsupport::saveScreenshot(*form, QStringLiteral("TurRezForm_cells"));
}

TEST_F(TourGridTexts, TheSalesExportWritesTheCellsAsTheGridShowsThem)
{
    testsupport::TempDir dir;
    platform::ui::ScopedFileDialogHook hook(
        [&](const platform::ui::FileDialogOptions&, QWidget*) { return dir.file(QStringLiteral("satislar")); });
    form->ExcelButClick();
    QFile file(dir.file(QStringLiteral("satislar.xls")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (const char* text : {"<td>20/06/26</td>", "<td>01/07/26</td>", "<td align=\"right\">250,5</td>",
                             "<td align=\"right\">1234,5</td>"})
        EXPECT_TRUE(html.contains(QLatin1String(text))) << text;
    EXPECT_FALSE(html.contains(QLatin1String("20/06/2026")));
    EXPECT_FALSE(html.contains(QLatin1String("250.5")));
}

class ManualSplitTexts : public SaleEvents {
protected:
    ManualSplitTexts()
    {
        openSale(1);
        tour::ShpKomisyon_Hesapla(*m);
        exec(QStringLiteral("UPDATE ShpSat SET ManuelKomisyon = 'Y'"));
        m->ShpSat.refresh();
    }
};

TEST_F(ManualSplitTexts, RatesAndAmountsShowTwoDecimalsAndAnEmptyZero)
{
    const struct {
        const char* field;
        double value;
        const char* shown;
        const char* edited;
    } cases[] = {
        {"Oran", 10, "10,00", "10"},
        {"Oran", 12.5, "12,50", "12,5"},
        {"Oran", 0, "", ""},
        {"HakKomTut", 80, "80,00", "80"},
        {"HakKomTut", 1234.567, "1.234,57", "1.234,57"},
        {"HakKomTut", 0, "", ""},
        {"TahKomTut", 100, "100,00", "100"},
        {"TahKomTut", -12.5, "-12,50", "-12,5"},
    };
    int checked = 0;
    platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
        auto& form = dynamic_cast<tour::forms::TTurRezMnlKomHesForm&>(dialog);
        const db::GridModel* model = form.KomAlGrid->gridModel();
        db::DataSet& entries = m->MnlKomMem;
        EXPECT_TRUE(entries.locate(QStringLiteral("KomAlan"), QStringLiteral("A")));
        entries.edit();
        for (const auto& c : cases) {
            entries.field(QString::fromLatin1(c.field)).setAsFloat(c.value);
            const QModelIndex cell = model->index(entries.currentRow(), model->columnOf(QString::fromLatin1(c.field)));
            EXPECT_EQ(cell.data().toString(), QString::fromUtf8(c.shown)) << c.field << " " << c.value;
            EXPECT_EQ(cell.data(Qt::EditRole).toString(), QString::fromUtf8(c.edited)) << c.field << " " << c.value;
            ++checked;
        }
        entries.field(QStringLiteral("Oran")).setAsFloat(12.5);
        entries.field(QStringLiteral("HakKomTut")).setAsFloat(1234.567);
        entries.field(QStringLiteral("TahKomTut")).setAsFloat(0);
        form.show();
        testsupport::saveScreenshot(form, QStringLiteral("TurRezMnlKomHesForm_cells"));
        form.hide();
        entries.cancel();
        return int(QDialog::Rejected);
    });
    tour::forms::Manuel_Kom_Hazirla(*m);
    EXPECT_EQ(checked, int(std::size(cases)));
}

} // namespace
} // namespace tourtest
