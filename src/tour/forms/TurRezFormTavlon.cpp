// The back office in the tour reservation form: its lookups of tour, region, operator and date, a new tour
// group from its tour list, the pax of a group taken from its participants, and the saved tour headers'
// list of the shop. In the lookup mode "F3" a code the shop's lists lack is offered for transfer.
#include "tour/forms/TurRezForm.h"

#include "core/MainDM.h"
#include "core/ProgramFormats.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"
#include "tour/dm/TurRezDM.h"
#include "tour/events/TurRezEvents.h"
#include "tour/forms/TavlonRehForm.h"
#include "tour/forms/TgRehForm.h"
#include "tour/summary/Ozet.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace tour {

namespace {

const QString kF3 = QStringLiteral("F3");

// Gives the focus back to an edit when a lookup ends, however it ends.
struct FocusBack {
    QWidget* edit;
    ~FocusBack() { edit->setFocus(); }
};

// Closes the back-office queries when the pax have been taken, however it ends.
struct PaxQueriesClosed {
    TDMtr& m;
    ~PaxQueriesClosed()
    {
        m.TmpTavlon.close();
        m.TurKisi.close();
    }
};

} // namespace

bool TTurRezForm::tavlonVar()
{
    return core::mDM && !core::mDM->TavlonDBName.isEmpty();
}

void TTurRezForm::showTavlonButtons(bool tavlon)
{
    for (QToolButton* b : {BolgeTavlon, TarihTavlon, TurOpTavlon})
        b->setVisible(tavlon);
    for (QToolButton* b : {BolgeSpeed, TgSpeed, TuropSpeed})
        b->setVisible(!tavlon);
}

void TTurRezForm::missingCode(TavlonTanim kind, const char* shopMessage)
{
    if (rehberModu_ == kF3)
        TavlonTanimlariAktar(dm(), kind, Tur->text(), Bolge->text());
    else
        platform::ui::ShowMsg(QString::fromUtf8(shopMessage), platform::ui::MsgError);
}

void TTurRezForm::Tur_Bul_Tavlon(const QString& Tur, const QString& Bolge, const QString& Tarih,
                                 const QString& Operator)
{
    if (Tur.isEmpty() || Bolge.isEmpty() || Operator.isEmpty() || Tarih == core::ProgramFormats::emptyDateText())
        return;
    takeMusTipKod();
    // Without a tour type no group is found or started, and the pax must not go into whichever is open.
    if (musTipKod_.isEmpty())
        return;
    Tur_Bul(Tur, Bolge, Tarih, Operator, musTipKod_, false, 0, 0);
    // Tur_Bul has refused a text that is no date.
    const QDateTime day(core::ProgramFormats::parseShortDate(Tarih)->date(), QTime(0, 0));

    TDMtr& m = dm();
    const PaxQueriesClosed closer{m};
    m.TmpTavlon.close();
    m.TmpTavlon.setSql(QStringLiteral("Select Tur,Bolge,Tarih,TurOp From Turkisi with (NOLOCK) Where Tur=:Tur and "
                                      "Bolge=:Bolge and Tarih=:Tarih and TurOp=:TurOp "));
    m.TmpTavlon.setParam(QStringLiteral("Tur"), Tur);
    m.TmpTavlon.setParam(QStringLiteral("Bolge"), Bolge);
    m.TmpTavlon.setParam(QStringLiteral("Tarih"), day);
    m.TmpTavlon.setParam(QStringLiteral("TurOp"), Operator);
    m.TmpTavlon.open();
    if (m.TmpTavlon.isEmpty()) {
        // No participants: the group Tur_Bul found or started (with this key), in edit mode.
        putGroupInEdit();
        return;
    }
    m.TurKisi.close();
    m.TurKisi.setParam(QStringLiteral("tur"), Tur);
    m.TurKisi.setParam(QStringLiteral("Bolge"), Bolge);
    m.TurKisi.setParam(QStringLiteral("Tarih"), day);
    m.TurKisi.setParam(QStringLiteral("TurOp"), Operator);
    m.TurKisi.open();
    putGroupInEdit();
    // The group's total (TopPax) is calculated from these three; the participants' Toplam is not stored.
    for (const QString& name : {QStringLiteral("Yet"), QStringLiteral("Coc"), QStringLiteral("Beb")})
        m.ShpBas.field(name).setAsInteger(m.TurKisi.field(name).asInteger());
    ShpIcm_Hesapla(m);
    MagIcm_Hesapla(m);
}

void TTurRezForm::takeTavlonChoice(const QString& field, const QVariant& value, QLabel* nameLabel,
                                   const QString& name)
{
    putGroupInEdit();
    db::Field& f = dm().ShpBas.field(field);
    if (value.typeId() == QMetaType::QString)
        f.setAsString(value.toString());
    else
        f.setValue(value);
    if (nameLabel) {
        nameLabel->setText(name);
        nameLabel->show();
    }
    rehberModu_ = kF3;
}

void TTurRezForm::TurTavlonClick()
{
    {
        const FocusBack back{Tur};
        TTurTavlonRehForm dialog(this);
        dialog.setSearchText(Tur->text());
        if (platform::ui::execModal(dialog) == QDialog::Accepted) {
            takeTavlonChoice(QStringLiteral("Tur"), dialog.keyText(), TurLbl, dialog.nameText());
            showTavlonButtons(true);
        }
    }
    const QString code = Tur->text();
    if (rehberModu_ == kF3 && !code.isEmpty() && !dm().Tur.locate(QStringLiteral("Kodu"), code))
        TavlonTanimlariAktar(dm(), TavlonTanim::Tur, code, Bolge->text());
}

void TTurRezForm::BolgeTavlonClick()
{
    const FocusBack back{Bolge};
    TBolgeTavlonRehForm dialog(this);
    // The region list is built for the tour when it is shown.
    dialog.TurKod = Tur->text();
    dialog.setSearchText(Bolge->text());
    if (platform::ui::execModal(dialog) == QDialog::Accepted)
        takeTavlonChoice(QStringLiteral("Bolge"), dialog.keyText(), BolgeLbl, dialog.nameText());
}

void TTurRezForm::TurOpTavlonClick()
{
    const FocusBack back{Turop};
    TTurOpTavlonRehForm dialog(this);
    dialog.setSearchText(Turop->text());
    // A date edit holding no date lists no operator.
    const auto day = core::ProgramFormats::parseShortDate(Tarih->displayText());
    dialog.openList(Tur->text(), Bolge->text(), day ? day->date() : QDate());
    if (platform::ui::execModal(dialog) == QDialog::Accepted)
        takeTavlonChoice(QStringLiteral("Operator"), dialog.keyText(), TurOpLbl, dialog.nameText());
}

void TTurRezForm::TarihTavlonClick()
{
    const FocusBack back{Tarih};
    TTarihTavlonRehForm dialog(this);
    dialog.openList(Tur->text(), Bolge->text());
    if (platform::ui::execModal(dialog) == QDialog::Accepted)
        takeTavlonChoice(QStringLiteral("Tarih"), dialog.query().field(QStringLiteral("Tarih")).value(), nullptr,
                         QString());
}

void TTurRezForm::btnTurTavlonClick()
{
    {
        const platform::ui::HourglassCursor hourglass;
        TTgRehFormTav list(this);
        list.TurKod = Tur->text();
        if (platform::ui::execModal(list) != QDialog::Accepted)
            return;
        list.repaint();
        TDMtr& m = dm();
        if (m.ShpBas.state() != db::DataSetState::Browse)
            m.ShpBas.cancel();
        m.ShpBas.append();
        const auto chosen = [&list](const char* field) {
            return list.TurList.field(QLatin1String(field)).asString();
        };
        m.ShpBas.field(QStringLiteral("Tur")).setAsString(chosen("Tur"));
        m.ShpBas.field(QStringLiteral("Bolge")).setAsString(chosen("Bolge"));
        TarihSetText(m.ShpBas.field(QStringLiteral("Tarih")), chosen("Tarih"));
        m.ShpBas.field(QStringLiteral("Operator")).setAsString(QString());
        m.ShpBas.field(QStringLiteral("MusTipi")).setAsString(QString());
        rehberModu_ = kF3;
        showTavlonButtons(true);
    }
    // Leaving each key edit in turn runs its check (a code the shop lacks is offered for transfer); a
    // refused exit keeps the focus where it is and ends the walk.
    for (platform::ui::DataEdit* edit : {Tur, Bolge, Tarih, Turop}) {
        edit->setFocus();
        if (QApplication::focusWidget() != edit)
            return;
    }
}

void TTurRezForm::TurlarRehberi(const QString& tur)
{
    const platform::ui::HourglassCursor hourglass;
    TTgRehForm list(this);
    list.TurKod = tur;
    if (platform::ui::execModal(list) != QDialog::Accepted)
        return;
    list.repaint();
    turBulFromList(list.TurList, false);
}

void TTurRezForm::TgSpeedClick()
{
    TurlarRehberi(Tur->text());
    showNameLabels(true);
    rehberModu_ = QStringLiteral("F2");
    Tarih->setFocus();
}

} // namespace tour
