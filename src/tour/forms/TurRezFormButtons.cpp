// The header's buttons: save, new group, lock toggle, the delete of the whole group, and the exit.
#include "tour/forms/TurRezForm.h"

#include "core/MainDM.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/MessageBox.h"
#include "tour/delete/TurGrubuSil.h"
#include "tour/dm/TurRezDM.h"
#include "tour/events/TurRezEvents.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tour {

// Only a group not already in edit is put into it.
void TTurRezForm::putGroupInEdit()
{
    if (!dm().ShpBas.isEditing())
        dm().ShpBas.edit();
}

void TTurRezForm::TurKaydetClick()
{
    if (CikisHasFocus())
        return;
    // Writes the edit's pending text into the record first, so the post below carries it.
    Tur->updateRecord();
    if (dm().ShpBas.isEditing())
        dm().ShpBas.post();
    Tur->setFocus();
}

void TTurRezForm::TurYeniClick()
{
    if (CikisHasFocus())
        return;
    TDMtr& m = dm();
    // A group in Edit is saved; in any other state, such as one appended and never posted, it is
    // cancelled before a new row is appended.
    if (m.ShpBas.state() == db::DataSetState::Edit)
        m.ShpBas.post();
    else
        m.ShpBas.cancel();   // a new group that was never posted is dropped
    m.ShpBas.append();
    // Both summary tables are closed and opened again for the new group.
    for (db::MemTable* t : {&m.Magicm, &m.Shpicm}) {
        t->close();
        t->open();
    }
    Tur->setFocus();
    showNameLabels(false);
}

void TTurRezForm::btnKilitClick()
{
    if (CikisHasFocus())
        return;
    TDMtr& m = dm();
    // The flag is raised before the edit and post below.
    m.KilitKontrolYok = true;
    putGroupInEdit();
    db::Field& kilit = m.ShpBas.field(QStringLiteral("Kilit"));
    // "Y" becomes "N"; any other value, including an empty one, becomes "Y".
    kilit.setAsString(kilit.asString() != QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N"));
    if (m.ShpBas.isEditing())
        m.ShpBas.post();
}

void TTurRezForm::TurSilButClick()
{
    // A refused right returns silently.
    if (core::mDM && !core::mDM->UserRight(4, 1))
        return;
    TDMtr& m = dm();
    // KilitKontrol runs before the focus and empty checks below.
    KilitKontrol(m);
    if (CikisHasFocus() || !m.ShpBas.isActive() || m.ShpBas.isEmpty())
        return;
    if (m.ShpBas.isEditing()) {
        // An unsaved group is only discarded.
        m.ShpBas.cancel();
        Tur->setFocus();
        return;
    }
    // Pending edits of the visit and the sale are cancelled before the group is loaded again.
    for (db::DataSet* d : {static_cast<db::DataSet*>(&m.ShpMag), static_cast<db::DataSet*>(&m.ShpSat)})
        if (d->isEditing())
            d->cancel();
    // The group is reloaded from the header's key, so the deletion and its question act on the
    // group the header shows.
    takeMusTipKod();
    turBulFromHeader();
    if (platform::ui::ShowMsg(QStringLiteral("%1 Turu silinecek onaylıyor musunuz?").arg(Tur->text()),
                              platform::ui::MsgQuestion)
        != platform::ui::MrYes)
        return;
    // The destructor runs whether TurGrubuSil returns or throws: the scratch query, summaries,
    // sales and visits are closed and the focus goes back to Tur.
    struct CleanUp {
        TTurRezForm& form;
        TDMtr& m;
        ~CleanUp()
        {
            m.TmpQry.close();
            m.Magicm.close();
            m.Shpicm.close();
            m.ShpSat.close();
            m.ShpMag.close();
            form.Tur->setFocus();
        }
    } cleanUp{*this, m};
    TurGrubuSil(m);
}

void TTurRezForm::CikisClick()
{
    close();
}

void TTurRezForm::showNameLabels(bool visible)
{
    // Needs the header built, since the three labels are used without a null check.
    for (QLabel* l : {TurLbl, BolgeLbl, TurOpLbl})
        l->setVisible(visible);
}

void TTurRezForm::takeMusTipKod()
{
    const QVariant key = MusTip->currentData();
    // With no item selected the data is invalid and the code becomes "".
    musTipKod_ = key.isValid() ? key.toString() : QString();
}

void TTurRezForm::turBulFromHeader()
{
    // Tarih passes its display text, so an unfilled date arrives as the blank date text and
    // Tur_Bul does nothing.
    Tur_Bul(Tur->text(), Bolge->text(), Tarih->displayText(), Turop->text(), musTipKod_, false, 0, 0);
}

} // namespace tour
