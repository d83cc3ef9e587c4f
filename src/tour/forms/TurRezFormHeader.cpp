// The header edits: what leaving each of them does, the shop-database lookups, and the form's keys.
#include "tour/forms/TurRezForm.h"

#include "core/LookupDefinitions.h"
#include "core/LookupForms.h"
#include "core/ProgramFormats.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/FocusKeys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/SilentStop.h"
#include "platform/ui/UserActionGuard.h"
#include "tour/dm/TurRezDM.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

namespace tour {

// Returns true when the focus has moved to one of the five header key controls (Tur, Bolge, Tarih,
// Turop or MusTip). The exit handlers use it so that an empty key is forced back only when the
// focus leaves this group of keys, not while the user moves between them.
bool TTurRezForm::focusStaysInKey() const
{
    const QWidget* next = QApplication::focusWidget();
    return next == Tur || next == Bolge || next == Tarih || next == Turop || next == MusTip;
}

// Pulls the focus back to the edit and ends the calling handler by throwing, so no line after a
// refuseExit call runs. refusingExit_ stays true only during setFocus, and the rollback restores
// it as the throw leaves the scope. While it is true, the exitAction wrappers and the focusChanged
// handler do nothing, so the focus move this call causes starts no second check.
void TTurRezForm::refuseExit(QWidget* edit)
{
    // The focus goes back while it is moving on: the control it was moving to loses a focus it never had,
    // and runs no exit check of its own.
    const QScopedValueRollback<bool> refusing(refusingExit_, true);
    edit->setFocus();
    throw platform::ui::SilentStop();
}

void TTurRezForm::TurExit()
{
    const QWidget* next = QApplication::focusWidget();
    // Moving toward Cikis, TurYeni or BtnArama skips every check, so the form can be closed, a new
    // tour started or a search opened with an empty or unknown tour code. The button's own focus
    // is tested as well as the new focus widget.
    for (const QWidget* button : {static_cast<QWidget*>(Cikis), static_cast<QWidget*>(TurYeni),
                                  static_cast<QWidget*>(BtnArama)})
        if (next == button || button->hasFocus())
            return;
    const QString code = Tur->text();
    // An empty code is allowed while the focus stays among the keys. Otherwise the focus goes back
    // to Tur, but no refusal is thrown, unlike BolgeExit.
    if (code.isEmpty()) {
        if (!focusStaysInKey())
            Tur->setFocus();
        return;
    }
    // The code is looked up on its Kodu field in the data module's Tur dataset. refuseExit throws,
    // so the lines below run only for a code that was found.
    if (!dm().Tur.locate(QStringLiteral("Kodu"), code)) {
        missingCode(TavlonTanim::Tur, "Tur kodu bulunamadı");
        refuseExit(Tur);
    }
    takeMusTipKod();
    turBulFromHeader();
    // The back-office buttons are shown only while rehberModu_ is "F3". A shop lookup through
    // headerLookup sets it to "F2", which hides them on the next exit.
    showTavlonButtons(rehberModu_ == QLatin1String("F3"));
}

void TTurRezForm::BolgeExit()
{
    const QString code = Bolge->text();
    // An empty region is stricter than an empty tour: leaving the keys with it refuses the exit,
    // so the focus stays in Bolge.
    if (code.isEmpty()) {
        if (!focusStaysInKey())
            refuseExit(Bolge);
        return;
    }
    if (!dm().Bolge.locate(QStringLiteral("Kod"), code)) {
        missingCode(TavlonTanim::Bolge, "Bölge kodu bulunamadı");
        refuseExit(Bolge);
    }
    takeMusTipKod();
    turBulFromHeader();
}

void TTurRezForm::TarihExit()
{
    // A date counts as entered only when its text differs from the program's empty-date text and
    // is not blank. Only then is the tour looked up again.
    if (Tarih->displayText() != core::ProgramFormats::emptyDateText() && !Tarih->displayText().trimmed().isEmpty()) {
        takeMusTipKod();
        turBulFromHeader();
    } else if (!focusStaysInKey()) {
        Tur->setFocus();
    }
}

void TTurRezForm::TuropExit()
{
    const QString code = Turop->text();
    if (code.isEmpty()) {
        if (!focusStaysInKey())
            Tur->setFocus();
        return;
    }
    if (!dm().TurOp.locate(QStringLiteral("Kodu"), code)) {
        missingCode(TavlonTanim::TurOp, "Operatör kodu bulunamadı");
        refuseExit(Turop);
    }
    // In "F3" mode a found operator starts the back-office search with the four header texts,
    // instead of taking the tour type and looking up the tour in the shop database.
    if (rehberModu_ == QLatin1String("F3")) {
        Tur_Bul_Tavlon(Tur->text(), Bolge->text(), Tarih->displayText(), Turop->text());
        return;
    }
    takeMusTipKod();
    turBulFromHeader();
}

void TTurRezForm::MusTipExit()
{
    // MusTipExit is not tied to an exited signal. The focusChanged handler in
    // connectHeaderHandlers calls it when the combo loses focus inside this form.
    if (!MusTip->currentText().isEmpty() && rehberModu_ == QLatin1String("F3")) {
        Tur_Bul_Tavlon(Tur->text(), Bolge->text(), Tarih->displayText(), Turop->text());
    } else if (!MusTip->currentText().isEmpty()) {
        takeMusTipKod();
        turBulFromHeader();
    } else if (!focusStaysInKey()) {
        Tur->setFocus();
    }
}

void TTurRezForm::ShpBasPnlExit()
{
    // Posts the header row's pending edit once the focus has left the header panel.
    if (dm().ShpBas.isEditing())
        dm().ShpBas.post();
}

// A lookup of the header: the dialog gets the edit's text as its search; on OK the chosen key goes into the
// group's field and its name into the label. False when the user cancelled.
bool TTurRezForm::headerLookup(core::LookupKind kind, platform::ui::DataEdit* edit, const QString& field,
                               QLabel* nameLabel, bool skipEmptyKey)
{
    // Its destructor returns the focus to the edit on every way out: a cancel, an empty key that
    // is skipped, a success, or an exception.
    struct Refocus {
        QWidget* edit;
        ~Refocus() { edit->setFocus(); }
    } refocus{edit};
    std::unique_ptr<core::TLookupDialog> dialog = core::createLookupDialog(kind, this);
    dialog->setSearchText(edit->text());
    if (platform::ui::execModal(*dialog) != QDialog::Accepted)
        return false;
    const QString key = dialog->keyText();
    // Only the operator lookup passes true, so an accepted dialog with no key there leaves the
    // field and the label as they were.
    if (skipEmptyKey && key.isEmpty())
        return false;
    // The name is read from the dialog's current query row, using the name field named by the
    // lookup definition for this kind.
    const QString name = dialog->query().field(core::fullLookupDef(kind).nameField).asString();
    putGroupInEdit();
    dm().ShpBas.field(field).setAsString(key);
    nameLabel->setText(name);
    nameLabel->show();
    // After a shop lookup, the exits of Turop and MusTip take the shop path instead of
    // Tur_Bul_Tavlon.
    rehberModu_ = QStringLiteral("F2");
    return true;
}

void TTurRezForm::TurSpeedClick()
{
    if (headerLookup(core::LookupKind::Tur, Tur, QStringLiteral("Tur"), TurLbl, false))
        showTavlonButtons(false);
}

void TTurRezForm::BolgeSpeedClick()
{
    headerLookup(core::LookupKind::Bolge, Bolge, QStringLiteral("Bolge"), BolgeLbl, false);
}

void TTurRezForm::TuropSpeedClick()
{
    headerLookup(core::LookupKind::Turop, Turop, QStringLiteral("Operator"), TurOpLbl, true);
}

// Key handling of the form, which sees every key before the focused control: Esc closes, F2 opens the
// focused header edit's lookup, Enter and Down move to the next data edit, Up to the previous one. True
// when the key was used.
bool TTurRezForm::FormKeyDown(int key)
{
    QWidget* focused = QApplication::focusWidget();
    switch (key) {
    case Qt::Key_Escape:
        CikisClick();
        return true;
    case Qt::Key_F5:
        BtnAramaClick();
        return true;
    case Qt::Key_F2:
        // F2 opens the back-office lookup of Bolge and Turop in "F3" mode. For Tarih it does so
        // only when a tour code is also entered; otherwise Tarih uses TgSpeedClick. Tur always
        // opens the shop lookup.
        if (focused == Tur)
            TurSpeedClick();
        else if (focused == Bolge)
            rehberModu_ == QLatin1String("F3") ? BolgeTavlonClick() : BolgeSpeedClick();
        else if (focused == Turop)
            rehberModu_ == QLatin1String("F3") ? TurOpTavlonClick() : TuropSpeedClick();
        else if (focused == Tarih)
            rehberModu_ == QLatin1String("F3") && !Tur->text().isEmpty() ? TarihTavlonClick() : TgSpeedClick();
        else if (!gridF2(focused))
            return false;
        return true;
    case Qt::Key_F3:
        // F3 is used only when the back office is available and the focus is in Tur.
        if (!tavlonVar() || focused != Tur)
            return false;
        TurTavlonClick();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter in the tour-type combo jumps to Yet, the first count edit. In any other control it
        // falls through to the arrow-key handling.
        if (focused == MusTip) {
            Yet->setFocus();
            return true;
        }
        [[fallthrough]];
    case Qt::Key_Down:
    case Qt::Key_Up:
        // Enter, Down and Up are used only when a DataEdit has the focus and moveFocusByKey
        // reports a move. Otherwise combos and grids keep their own key handling.
        return qobject_cast<platform::ui::DataEdit*>(focused) && platform::ui::moveFocusByKey(this, key);
    default:
        return false;
    }
}

bool TTurRezForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses aimed at widgets inside this form are handled. Returning true consumes the
    // key, so the focused control never sees it.
    if (event->type() == QEvent::KeyPress && isAncestorOf(qobject_cast<QWidget*>(watched))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        bool used = false;
        platform::ui::runUserAction([&] { used = FormKeyDown(key); });
        return used;
    }
    return QWidget::eventFilter(watched, event);
}

void TTurRezForm::connectHeaderHandlers()
{
    // Wraps a member handler so that each signal runs it through runUserAction.
    const auto action = [this](void (TTurRezForm::*handler)()) {
        return [this, handler] { platform::ui::runUserAction([this, handler] { (this->*handler)(); }); };
    };
    // Adds the refusingExit_ test to the wrapper. The exited signal raised by refuseExit's own
    // setFocus is then ignored instead of starting another check.
    const auto exitAction = [this, action](void (TTurRezForm::*handler)()) {
        return [this, run = action(handler)] {
            if (!refusingExit_)
                run();
        };
    };
    connect(Tur, &platform::ui::DataEdit::exited, this, exitAction(&TTurRezForm::TurExit));
    connect(Bolge, &platform::ui::DataEdit::exited, this, exitAction(&TTurRezForm::BolgeExit));
    connect(Tarih, &platform::ui::DataEdit::exited, this, exitAction(&TTurRezForm::TarihExit));
    connect(Turop, &platform::ui::DataEdit::exited, this, exitAction(&TTurRezForm::TuropExit));
    connect(TurSpeed, &QToolButton::clicked, this, action(&TTurRezForm::TurSpeedClick));
    connect(BolgeSpeed, &QToolButton::clicked, this, action(&TTurRezForm::BolgeSpeedClick));
    connect(TuropSpeed, &QToolButton::clicked, this, action(&TTurRezForm::TuropSpeedClick));
    connect(TgSpeed, &QToolButton::clicked, this, action(&TTurRezForm::TgSpeedClick));
    connect(TurTavlon, &QToolButton::clicked, this, action(&TTurRezForm::TurTavlonClick));
    connect(BolgeTavlon, &QToolButton::clicked, this, action(&TTurRezForm::BolgeTavlonClick));
    connect(TarihTavlon, &QToolButton::clicked, this, action(&TTurRezForm::TarihTavlonClick));
    connect(TurOpTavlon, &QToolButton::clicked, this, action(&TTurRezForm::TurOpTavlonClick));
    connect(btnTurTavlon, &QToolButton::clicked, this, action(&TTurRezForm::btnTurTavlonClick));
    connect(BtnArama, &QPushButton::clicked, this, action(&TTurRezForm::BtnAramaClick));
    connect(TurKaydet, &QPushButton::clicked, this, action(&TTurRezForm::TurKaydetClick));
    connect(TurYeni, &QPushButton::clicked, this, action(&TTurRezForm::TurYeniClick));
    connect(TurSilBut, &QPushButton::clicked, this, action(&TTurRezForm::TurSilButClick));
    connect(btnKilit, &QPushButton::clicked, this, action(&TTurRezForm::btnKilitClick));
    // Cikis is the only button connected directly, not through runUserAction.
    connect(Cikis, &QPushButton::clicked, this, &TTurRezForm::CikisClick);
    connect(MusTip, &QComboBox::activated, this, [this](int index) {
        platform::ui::runUserAction([this, index] {
            putGroupInEdit();
            // The chosen item's data is the tour type's Kodu, filled in by bindHeader. It is
            // written to MusTipi, and MusTipLink then keeps the combo in step with the row.
            dm().ShpBas.field(QStringLiteral("MusTipi")).setAsString(MusTip->itemData(index).toString());
        });
    });
}

void TTurRezForm::connectHandlers()
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only a control of this form taking the focus leaves the header: a dialog opened over it (a lookup,
        // the search) or another window does not.
        if (refusingExit_ || !(now && isAncestorOf(now)))
            return;
        // The combo has no exited signal, so its exit is found here from the focus change.
        if (old == MusTip)
            platform::ui::runUserAction([this] { MusTipExit(); });
        // The panel's exit runs only when the focus goes from inside ShpBasPnl to a control of
        // this form outside it.
        if (old && ShpBasPnl->isAncestorOf(old) && !ShpBasPnl->isAncestorOf(now))
            platform::ui::runUserAction([this] { ShpBasPnlExit(); });
    });
}

} // namespace tour
