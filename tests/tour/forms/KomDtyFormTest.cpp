// The commission detail dialogs, headless: the rows of a sale in its three grids as stored when the dialog
// opens, and a store's commissions summed per receiver and currency.
#include "tour/SaleFixture.h"
#include "platform/ui/ModalDialog.h"
#include "tour/forms/TKomDtyForm.h"
#include "tour/forms/TMgzKomDtyForm.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QPushButton>
#include <QTableView>

namespace tourtest {
namespace {

using KomDtyForm = SaleEvents;

// The first column's texts of a grid, row by row.
QStringList firstColumn(const QTableView* grid, int column = 0)
{
    QStringList texts;
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->data(model->index(row, column)).toString();
    return texts;
}

TEST_F(KomDtyForm, ShowsTheSalesRowsAsStoredWhenItOpens)
{
    recHost.netSatHes = true;
    exec(QStringLiteral("UPDATE MagKont SET NetSatHes = 'Y'"));
    exec(QStringLiteral("UPDATE ShpSat SET CiroiadeTut = 200, KrdTut = 300, KrdDov = 'EUR', KrdTarih = :K, ThsTarih = :K"),
         {{QStringLiteral("K"), QDateTime(QDate(2026, 7, 1), QTime(0, 0))}});
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);
    m->ShpSatKrdKom.close();   // opened by the dialog
    // A row stored after the sale's rows were read.
    exec(QStringLiteral("INSERT INTO ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan) "
                        "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 50, 'C')"),
         {{QStringLiteral("D"), kDayA}});

    int shown = 0;
    platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
        auto& form = dynamic_cast<tour::forms::TKomDtyForm&>(dialog);
        ++shown;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("M01 Mağazası (HALI) Mal/Grubu İçin Komisyon Detayları "));
        EXPECT_EQ(firstColumn(form.KomDtyGrid), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        EXPECT_EQ(firstColumn(form.KrdKomDtyGrid), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(firstColumn(form.DBGridEh1), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(form.KomDtyGrid->model()->headerData(1, Qt::Horizontal).toString(),
                  QStringLiteral("Toplam Komisyon Detayları\nTahakkuk Eden Komisyon Tutarı"));
        for (const QTableView* grid : {form.KomDtyGrid, form.KrdKomDtyGrid})
            EXPECT_EQ(grid->model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(240, 251, 255))
                << "the read-only columns' colour";
        form.Cikis->click();
        return form.result();
    });
    tour::forms::KomDtyGoster(*m);
    EXPECT_EQ(shown, 1);

    // A sale without credit or returns: the second and third grids are empty.
    exec(QStringLiteral("UPDATE ShpSat SET CiroiadeTut = NULL, KrdTut = NULL, KrdDov = NULL, KrdTarih = NULL, ThsTarih = NULL"));
    m->ShpSat.refresh();
    tour::ShpKomisyon_Hesapla(*m);
    platform::ui::ScopedModalRunner empty([&](QDialog& dialog) {
        auto& form = dynamic_cast<tour::forms::TKomDtyForm&>(dialog);
        ++shown;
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
        const QStringList receivers = firstColumn(form.KomDtyGrid);
        const QStringList earned = firstColumn(form.KomDtyGrid, 2);
        const QStringList currencies = firstColumn(form.KomDtyGrid, 3);
        for (int i = 0; i < receivers.size(); ++i)
            rows << receivers[i] + QLatin1Char(' ') + earned[i] + QLatin1Char(' ') + currencies[i];
        return int(QDialog::Rejected);
    });
    tour::forms::MgzKomDtyGoster(*m, QStringLiteral("M01"), QStringLiteral("Halı Sarayı"));
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("A 40 USD"), QStringLiteral("A 80 EUR"), QStringLiteral("B 20 EUR")}));
    EXPECT_FALSE(m->MgzSatKom.isActive());
}

} // namespace
} // namespace tourtest
