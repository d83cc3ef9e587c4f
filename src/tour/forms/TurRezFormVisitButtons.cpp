// The store-visit panel's buttons: new, save and delete of a store visit.
#include "tour/forms/TurRezForm.h"

#include "core/MainDM.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/MessageBox.h"
#include "tour/delete/MagazaSil.h"
#include "tour/dm/TurRezDM.h"
#include "tour/events/TurRezEvents.h"
#include "tour/forms/TurRezFormLowerPart.h"

namespace tour {

using lower::postIfEditing;

// A visit is added only under a posted group; it goes after the current one and the cursor is set
// on the store column.
void TTurRezForm::MagYeniClick()
{
    if (CikisHasFocus())
        return;
    TDMtr& m = dm();
    if (!lower::groupPosted(m.ShpBas))
        return;
    lower::appendAfterCurrent(m.ShpMag);
    selectShpMagColumn(QStringLiteral("Magaza"));
}

void TTurRezForm::ShpMagKaydetClick()
{
    if (CikisHasFocus())
        return;
    TDMtr& m = dm();
    if (!lower::groupPosted(m.ShpBas))
        return;
    postIfEditing(m.ShpMag);
    selectShpMagColumn(QStringLiteral("Magaza"));
}

void TTurRezForm::MagSilButClick()
{
    // The right is checked only when the main data module exists, before any other check.
    if (core::mDM && !core::mDM->UserRight(8, 1))
        return;
    if (CikisHasFocus())
        return;
    TDMtr& m = dm();
    if (!lower::groupPosted(m.ShpBas) || m.ShpMag.isEmpty())
        return;
    if (m.ShpMag.isEditing()) {
        // A visit not yet stored is only discarded.
        m.ShpMag.cancel();
        return;
    }
    KilitKontrol(m);
    const QString magaza = m.ShpMag.field(QStringLiteral("Magaza")).asString();
    if (platform::ui::ShowMsg(QStringLiteral("%1 Mağaza bilgileri silinecek onaylıyor musunuz?").arg(magaza),
                              platform::ui::MsgQuestion)
        != platform::ui::MrYes)
        return;

    // Read before the delete so the reload on failure can return to this visit.
    const int mgzSira = m.ShpMag.field(QStringLiteral("Sira")).asInteger();
    try {
        MagazaSil(m);
    } catch (...) {
        // Nothing was deleted: the group is shown again as it is stored, on the same visit.
        try {
            // A failing reload is swallowed so that the delete's own error is the one rethrown.
            takeMusTipKod();
            Tur_Bul(Tur->text(), Bolge->text(), Tarih->displayText(), Turop->text(), musTipKod_, true, mgzSira, 0);
        } catch (...) {
        }
        throw;
    }
    // With its last visit gone the group is re-read from its header, and the visit and sales
    // datasets are closed first.
    if (m.ShpMag.isEmpty()) {
        m.ShpMag.close();
        m.ShpSat.close();
        takeMusTipKod();
        turBulFromHeader();
        Tur->setFocus();
    } else {
        selectShpMagColumn(QStringLiteral("Magaza"));
    }
}

} // namespace tour
