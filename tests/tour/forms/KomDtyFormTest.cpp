// The commission detail dialogs, headless: the rows of a sale in its three grids as stored when the dialog
// opens, and a store's commissions summed per receiver and currency.
#include "tour/SaleFixture.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ModalDialog.h"
#include "support/ScreenCheck.h"
#include "tour/forms/TKomDtyForm.h"
#include "tour/forms/TMgzKomDtyForm.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace tourtest {
namespace {

using KomDtyForm = SaleEvents;

// The first column's texts of a grid, row by row.
QStringList firstColumn(const platform::ui::GridView* grid, int column = 0)
{
    // Reads the display texts of any column, the first by default, and gives an empty list for a
    // grid without rows.
    QStringList texts;
    const QAbstractItemModel* model = grid->table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->data(model->index(row, column)).toString();
    return texts;
}

TEST_F(KomDtyForm, ShowsTheSalesRowsAsStoredWhenItOpens)
{
    // Both the host's flag and the store contract's NetSatHes are switched on before the
    // commission is calculated.
    recHost.netSatHes = true;
    exec(QStringLiteral("UPDATE MagKont SET NetSatHes = 'Y'"));
    // A return of 200 and a credit of 300 EUR, with their dates, give the sale rows in its credit
    // and return grids.
    exec(QStringLiteral("UPDATE ShpSat SET CiroiadeTut = 200, KrdTut = 300, KrdDov = 'EUR', KrdTarih = :K, ThsTarih = :K"),
         {{QStringLiteral("K"), QDateTime(QDate(2026, 7, 1), QTime(0, 0))}});
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);
    m->ShpSatKrdKom.close();   // opened by the dialog
    // A row stored after the sale's rows were read.
    exec(QStringLiteral("INSERT INTO ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan) "
                        "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 50, 'C')"),
         {{QStringLiteral("D"), kDayA}});

    // Counts how many times the dialog is shown, so a KomDtyGoster that never opens it fails at 1
    // and again at 2.
    int shown = 0;
    platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
        auto& form = dynamic_cast<tour::forms::TKomDtyForm&>(dialog);
        ++shown;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("M01 Mağazası (HALI) Mal/Grubu İçin Komisyon Detayları "));
        // Row C appears only in the total grid. It was inserted after the calculation, so the
        // dialog reads the stored rows when it opens.
        EXPECT_EQ(firstColumn(form.KomDtyGrid), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        EXPECT_EQ(firstColumn(form.KrdKomDtyGrid), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(firstColumn(form.DBGridEh1), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // One upper title over the four columns of each grid, their own titles under it.
        const struct {
            const platform::ui::GridView* grid;
            const char* upper;
        } grids[] = {{form.KomDtyGrid, "Toplam Komisyon Detayları"},
                     {form.KrdKomDtyGrid, "Kredi Komisyon Detayları"},
                     {form.DBGridEh1, "İade Komisyon Detayları"}};
        for (const auto& g : grids) {
            SCOPED_TRACE(g.upper);
            EXPECT_EQ(g.grid->bands(), QStringList{QString::fromUtf8(g.upper)});
            const QAbstractItemModel* model = g.grid->table()->model();
            QStringList titles;
            for (int c = 0; c < model->columnCount(); ++c) {
                // Multi-line titles are compared with their line breaks turned into spaces.
                titles << model->headerData(c, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
                EXPECT_EQ(g.grid->bandCaption(c), QString::fromUtf8(g.upper));
            }
            EXPECT_EQ(titles, (QStringList{"Komisyon Alanlar", "Tahakkuk Eden Komisyon Tutarı",
                                           "Hak Edilen Komisyon Tutarı", "Döviz"}));
            // Column 3, the currency column, carries the background (240, 251, 255).
            EXPECT_EQ(g.grid->table()->model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>(),
                      QColor(240, 251, 255))
                << "the read-only columns' colour";
        }
        // Shown, the band spans the four columns and its title fits in it; each column's own title fits too.
        form.show();
        const QHeaderView* header = form.KomDtyGrid->table()->horizontalHeader();
        int spanned = 0;
        // The designed widths add up to 519 pixels. That must cover the band title's text width
        // and still fit in the viewport.
        const int given[] = {145, 163, 140, 71};
        for (int c = 0; c < header->count(); ++c) {
            spanned += header->sectionSize(c);
            EXPECT_EQ(header->sectionSize(c), given[c]) << c;
            // Each section must be at least as wide as its header's size hint, so that no column
            // title is cut.
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
        }
        EXPECT_GE(spanned, header->fontMetrics().horizontalAdvance(QStringLiteral("Toplam Komisyon Detayları")));
        EXPECT_LE(spanned, form.KomDtyGrid->table()->viewport()->width()) << "all four columns in view";
        testsupport::saveScreenshot(form, QStringLiteral("KomDtyForm"));
        form.Cikis->click();
        // Exit sets the dialog's result, and the runner returns that as the exec result.
        return form.result();
    });
    tour::forms::KomDtyGoster(*m);
    EXPECT_EQ(shown, 1);

    // A sale without credit or returns: the second and third grids are empty.
    exec(QStringLiteral("UPDATE ShpSat SET CiroiadeTut = NULL, KrdTut = NULL, KrdDov = NULL, KrdTarih = NULL, ThsTarih = NULL"));
    // The sale is read again after the update, and the commission is calculated again without
    // credit or returns.
    m->ShpSat.refresh();
    tour::ShpKomisyon_Hesapla(*m);
    platform::ui::ScopedModalRunner empty([&](QDialog& dialog) {
        auto& form = dynamic_cast<tour::forms::TKomDtyForm&>(dialog);
        ++shown;
        // Only the total grid keeps rows, the two receivers A and B.
        EXPECT_EQ(firstColumn(form.KomDtyGrid).size(), 2);
        EXPECT_TRUE(firstColumn(form.KrdKomDtyGrid).isEmpty());
        EXPECT_TRUE(firstColumn(form.DBGridEh1).isEmpty());
        return int(QDialog::Rejected);
    });
    tour::forms::KomDtyGoster(*m);
    EXPECT_EQ(shown, 2);
}

TEST_F(KomDtyForm, AStoresCommissionsPerReceiverAndCurrency)
{
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);
    // Sale 2 of the same store in dollars.
    exec(QStringLiteral("UPDATE ShpSatKom SET KomAlan = 'A', KomDov = 'USD', HakKomTut = 40 WHERE ShpSira = 2"));

    QStringList rows;
    platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
        auto& form = dynamic_cast<tour::forms::TMgzKomDtyForm&>(dialog);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Halı Sarayı Mağazası İçin Komisyon Detayları "));
        EXPECT_EQ(form.KomDtyGrid->bands(), QStringList{QStringLiteral("Komisyon Detayları")});
        form.show();
        const QHeaderView* header = form.KomDtyGrid->table()->horizontalHeader();
        int spanned = 0;
        const int given[] = {145, 163, 140, 71};
        for (int c = 0; c < header->count(); ++c) {
            spanned += header->sectionSize(c);
            EXPECT_EQ(header->sectionSize(c), given[c]) << c;
        }
        EXPECT_LE(spanned, form.KomDtyGrid->table()->viewport()->width()) << "all four columns in view";
        testsupport::saveScreenshot(form, QStringLiteral("MgzKomDtyForm"));
        const QStringList receivers = firstColumn(form.KomDtyGrid);
        // Column 2 holds the earned commission and column 3 the currency, as the titles in the
        // sale dialog show.
        const QStringList earned = firstColumn(form.KomDtyGrid, 2);
        const QStringList currencies = firstColumn(form.KomDtyGrid, 3);
        for (int i = 0; i < receivers.size(); ++i)
            rows << receivers[i] + QLatin1Char(' ') + earned[i] + QLatin1Char(' ') + currencies[i];
        return int(QDialog::Rejected);
    });
    tour::forms::MgzKomDtyGoster(*m, QStringLiteral("M01"), QStringLiteral("Halı Sarayı"));
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("A 40 USD"), QStringLiteral("A 80 EUR"), QStringLiteral("B 20 EUR")}));
    // The store's commission dataset is closed again once the dialog returns.
    EXPECT_FALSE(m->MgzSatKom.isActive());
}

} // namespace
} // namespace tourtest
