// The sales panel's buttons: new, save and delete of a sale.
#include "tour/forms/TurRezForm.h"

#include "core/MainDM.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageBox.h"
#include "tour/delete/MagazaSil.h"
#include "tour/dm/TurRezDM.h"
#include "tour/events/TurRezEvents.h"
#include "tour/forms/TurRezFormLowerPart.h"

#include <QTableView>

namespace tour {

using lower::postIfEditing;
using lower::putInEdit;

void TTurRezForm::ShopYeniClick()
{
    if (CikisHasFocus())
        return;
    TDMtr& m = dm();
    if (!lower::visitPosted(m.ShpBas, m.ShpMag))
        return;
    lower::appendAfterCurrent(m.ShpSat);
    selectShopColumn(QStringLiteral("Rehber"));
    // The new sale is typed at once: the grid takes the keys, not the button that was clicked.
    if (ShopGrid)
        ShopGrid->table()->setFocus();
}

void TTurRezForm::ShopKaydetClick()
{
    if (CikisHasFocus())
        return;
    TDMtr& m = dm();
    if (m.ShpBas.isEmpty() || m.ShpMag.isEmpty())
        return;
    postIfEditing(m.ShpBas);
    postIfEditing(m.ShpMag);
    postIfEditing(m.ShpSat);
    m.IadeKrediUyarildi = false;
    selectShopColumn(QStringLiteral("Rehber"));
}

void TTurRezForm::ShopSilButClick()
{
    if (CikisHasFocus())
        return;
    if (core::mDM && !core::mDM->UserRight(13, 1))
        return;
    TDMtr& m = dm();
    if (!lower::visitPosted(m.ShpBas, m.ShpMag))
        return;
    if (m.ShpSat.isEditing()) {
        // A sale not yet stored is only discarded.
        m.ShpSat.cancel();
        return;
    }
    if (m.ShpSat.isEmpty())
        return;
    KilitKontrol(m);
    if (platform::ui::ShowMsg(QStringLiteral("Seçili shop bilgileri silinecek onaylıyor musunuz?"),
                              platform::ui::MsgQuestion)
        != platform::ui::MrYes)
        return;

    const int mgzSira = m.ShpMag.field(QStringLiteral("Sira")).asInteger();
    const int shpSira = m.ShpSat.field(QStringLiteral("Sira")).asInteger();
    const auto reloadOnVisit = [&](int saleNumber) {
        takeMusTipKod();
        Tur_Bul(Tur->text(), Bolge->text(), Tarih->displayText(), Turop->text(), musTipKod_, true, mgzSira, saleNumber);
    };
    bool lastSale = false;
    try {
        lastSale = SatisSil(m);
    } catch (...) {
        // Nothing was deleted: the group is shown again as it is stored, on the same sale.
        try {
            reloadOnVisit(shpSira);
        } catch (...) {
        }
        throw;
    }
    if (!lastSale) {
        selectShopColumn(QStringLiteral("Rehber"));
        return;
    }
    m.ShpSat.close();
    reloadOnVisit(0);
    if (ShpMagGrid)
        ShpMagGrid->table()->setFocus();
    selectShpMagColumn(QStringLiteral("Magaza"));
    // Two posts compute the visit's guarantee and no-sale rows afresh: one without the guarantee, then one
    // with the visit's own setting.
    db::Field& garHes = m.ShpMag.field(QStringLiteral("GarHes"));
    const QVariant ownGarHes = garHes.value();
    for (const QVariant& value : {QVariant(QStringLiteral("N")), ownGarHes}) {
        putInEdit(m.ShpMag);
        garHes.setValue(value);
        m.ShpMag.post();
    }
}

} // namespace tour
