// The tour reservation form with a back-office database: its entry buttons and keys, the back-office
// lookups, a new group from the back office's tour list, the pax taken from the participants
// (Tur_Bul_Tavlon), and the transfer question for a code the shop lacks.
#include "TurRezFormFixture.h"

#include "platform/ui/DataEdit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"
#include "tour/forms/TavlonRehForm.h"
#include "tour/forms/TgRehForm.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace tourtest {
namespace {

using platform::ui::MrNo;
using platform::ui::MrYes;

// The question for a tour code the back office has and the shop lacks. Several tests expect
// exactly this text, so a change here must match the form's message.
const QString kTurQuestion =
    QStringLiteral("Tavlon ile Shop Tur Kodu uyuşmuyor! Tavlon dan tanımlamalar aktarılsın mı?");

// The shop (TourDbFixture) knows tour KAP, regions ALN, SID, KEM and operator SUN, and groups A (15/06) and
// B (16/06) of KAP/ALN/SUN/YAB. The back office has participants of KAP/ALN/SUN on 15/06 only (13 adults,
// 2 children, 1 infant took part), and of tour ANT, which the shop lacks, in region BEL with operator NORD;
// its tour list holds KAP/ALN/15-06 and ANT/BEL/15-06.
class TurRezFormTavlon : public TurRezFormTest {
protected:
    // The back-office rows are inserted, then the database name is set, then the form is built
    // again. The form picks its entry buttons when it is constructed, as the first test shows by
    // clearing the name and rebuilding.
    void SetUp() override
    {
        backOfficeRows({
            "INSERT INTO Tur (Kodu, Adi, TurPaket) VALUES ('KAP', 'Kapadokya (Tavlon)', 'N')",
            "INSERT INTO Tur (Kodu, Adi, TurPaket) VALUES ('ANT', 'Antalya Şehir Turu', 'N')",
            "INSERT INTO Bolge (Kod, AdI) VALUES ('ALN', 'Alanya (Tavlon)')",
            "INSERT INTO Bolge (Kod, AdI) VALUES ('BEL', 'Belek')",
            "INSERT INTO TurOp (Kodu, Adi) VALUES ('SUN', 'Sunwave (Tavlon)')",
            "INSERT INTO TurOp (Kodu, Adi) VALUES ('NORD', 'Nordreisen')",
            "INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb) "
            "VALUES ('KAP', :D, 'ALN', 'SUN', 10, 2, 1, 9, 2, 0)",
            "INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb) "
            "VALUES ('KAP', :D, 'ALN', 'SUN', 4, 0, 0, 4, 0, 1)",
            "INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, KatilanYet) VALUES ('ANT', :D, 'BEL', 'NORD', 5)",
            "INSERT INTO TurBas (Tur, Bolge, Tarih) VALUES ('KAP', 'ALN', :D)",
            "INSERT INTO TurBas (Tur, Bolge, Tarih) VALUES ('ANT', 'BEL', :D)",
        });
        dm.TavlonDBName = QStringLiteral("TAVLON");
        // The old form is destroyed before the new one is made, so two forms never exist at once.
        form.reset();
        form = std::make_unique<tour::TTurRezForm>();
    }

    // An empty code sets the index to -1, which clears the tour type. Otherwise the item is found
    // by its data; findData gives -1 when no item matches, so the selection is cleared then too.
    void chooseTourType(const char* kodu)
    {
        form->MusTip->setCurrentIndex(*kodu ? form->MusTip->findData(QString::fromLatin1(kodu)) : -1);
    }

    // Reads the header's current, possibly unposted, values from the data set. Compare shopHolds,
    // which reads the database.
    QString groupText(const char* field) { return m().ShpBas.field(QString::fromLatin1(field)).asString(); }
    int groupInt(const char* field) { return m().ShpBas.field(QString::fromLatin1(field)).asInteger(); }

    // True when the shop database has at least one row with that key. Table and key names are
    // spliced into the SQL text; only the code is bound, as :K.
    bool shopHolds(const QString& table, const QString& key, const QString& code)
    {
        return !dm.MSConnection
                    .execute(QStringLiteral("select 1 from %1 where %2 = :K").arg(table, key),
                             {{QStringLiteral("K"), code}})
                    .result.rows.isEmpty();
    }

    // Shows the form so that focus moves run the exit handlers.
    void showForm()
    {
        // Focus moves only produce focus-out, and so the exit handlers, when the form is the
        // active window.
        form->show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
    }

    // Sends the key to whichever widget has the focus, so the caller must set the focus first.
    void press(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
};

// A modal runner that records the dialogs' titles and accepts each after `choose` (or cancels, when it
// returns false).
struct DialogScript {
    // By default each dialog is accepted untouched.
    std::function<bool(QDialog&)> choose = [](QDialog&) { return true; };
    QStringList titles;

    platform::ui::ModalRunner runner()
    {
        // The runner captures this, so the script must outlive any ScopedModalRunner made from it.
        // The tests declare the script first.
        return [this](QDialog& d) {
            titles << d.windowTitle();
            // Rejected when choose returns false, for example when listRow finds no matching row.
            return int(choose(d) ? QDialog::Accepted : QDialog::Rejected);
        };
    }
};

// Chooses the first row of a tour header list whose `field` holds `value`.
std::function<bool(QDialog&)> listRow(const char* field, const QVariant& value)
{
    // Goes to the first row, then locates. The dialog is cancelled when no row has that value.
    return [field, value](QDialog& d) {
        auto& list = dynamic_cast<tour::TTgRehDialog&>(d);
        list.FirstList();
        return list.TurList.locate(QString::fromLatin1(field), value);
    };
}

TEST_F(TurRezFormTavlon, EntryButtonsAreShownOnlyWithABackOfficeDatabase)
{
    EXPECT_FALSE(form->TurTavlon->isHidden());
    EXPECT_FALSE(form->btnTurTavlon->isHidden());
    // With the back-office button shown, the tour name label starts at x 179 instead of 153, 26
    // pixels further right.
    EXPECT_EQ(form->TurLbl->x(), 179);
    for (QToolButton* shop : {form->BolgeSpeed, form->TgSpeed, form->TuropSpeed})
        EXPECT_FALSE(shop->isHidden()) << shop->objectName().toStdString();
    for (QToolButton* tavlon : {form->BolgeTavlon, form->TarihTavlon, form->TurOpTavlon})
        EXPECT_TRUE(tavlon->isHidden()) << tavlon->objectName().toStdString();

    DialogScript script;
    platform::ui::ScopedModalRunner runner(script.runner());
    showForm();
    form->Tur->setFocus();
    // F3 in the tour edit opens the back-office tour list, and only that dialog.
    press(Qt::Key_F3);
    EXPECT_EQ(script.titles, QStringList{QStringLiteral("Turlar (Tavlon) ")});

    // The database name is cleared and the form rebuilt, so the same F3 can be checked without the
    // back office.
    dm.TavlonDBName.clear();
    form.reset();
    form = std::make_unique<tour::TTurRezForm>();
    EXPECT_TRUE(form->TurTavlon->isHidden());
    EXPECT_TRUE(form->btnTurTavlon->isHidden());
    EXPECT_EQ(form->TurLbl->x(), 153);
    showForm();
    form->Tur->setFocus();
    press(Qt::Key_F3);
    EXPECT_EQ(script.titles.size(), 1) << "F3 opens nothing without the back office";
}

// Each of the two calls lacks something. The first has an empty region, the second an empty tour
// type, and neither changes the header.
TEST_F(TurRezFormTavlon, PaxFromTheBackOfficeNeedTheWholeKeyAndATourType)
{
    openGroupA();
    chooseTourType("YAB");
    form->Tur_Bul_Tavlon(QStringLiteral("KAP"), QString(), QStringLiteral("15/06/2026"), QStringLiteral("SUN"));
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Browse) << "an empty region does nothing";
    // Group A keeps its stored 20 adults, not the participants' 13.
    EXPECT_EQ(groupInt("Yet"), 20);

    // Group B open, no tour type chosen: neither B nor any other group takes A's participants.
    form->Tur_Bul("KAP", "ALN", "16/06/2026", "SUN", "YAB", false, 0, 0);
    chooseTourType("");
    form->Tur_Bul_Tavlon(QStringLiteral("KAP"), QStringLiteral("ALN"), QStringLiteral("15/06/2026"),
                         QStringLiteral("SUN"));
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Browse);
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayB);
    EXPECT_EQ(groupInt("Yet"), 9);
    // The temporary back-office table stays closed whenever nothing is taken.
    EXPECT_FALSE(m().TmpTavlon.isOpen());
}

// The participants are summed over both 15/06 rows of KAP/ALN/SUN. Adults 9 + 4 = 13, children 2 +
// 0 = 2, infants 0 + 1 = 1, so TopPax is 13 + 2 + 1 = 16.
TEST_F(TurRezFormTavlon, PaxOfTheParticipantsFillAnExistingGroup)
{
    openGroupA();
    chooseTourType("YAB");
    form->Tur_Bul_Tavlon(QStringLiteral("KAP"), QStringLiteral("ALN"), QStringLiteral("15/06/2026"),
                         QStringLiteral("SUN"));
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Edit);
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayA);
    EXPECT_EQ(groupInt("Yet"), 13) << "the adults who took part";
    EXPECT_EQ(groupInt("Coc"), 2);
    EXPECT_EQ(groupInt("Beb"), 1);
    EXPECT_EQ(groupInt("TopPax"), 16);
    EXPECT_EQ(m().ShpMag.recordCount(), 2) << "the group's visits are open";
    EXPECT_FALSE(m().TmpTavlon.isOpen());
    EXPECT_FALSE(m().TurKisi.isActive());
    // Posted, then read from the database, to show the filled pax reach the stored group.
    m().ShpBas.post();
    EXPECT_EQ(scalar(QStringLiteral("select Yet from ShpBas where Tarih = :D")).toInt(), 13);
}

// On a date with no participants, Tur_Bul_Tavlon finds or starts the group as Tur_Bul does. On
// 17/06 no group exists, so an unsaved new one is started with the operator and tour type. On
// 16/06 group B is found with its own 9 adults.
TEST_F(TurRezFormTavlon, WithoutParticipantsTheGroupIsFoundOrStartedAsTurBulDoes)
{
    chooseTourType("YAB");
    form->Tur_Bul_Tavlon(QStringLiteral("KAP"), QStringLiteral("ALN"), QStringLiteral("17/06/2026"),
                         QStringLiteral("SUN"));
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Insert) << "a new group, not saved";
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime().date(), QDate(2026, 6, 17));
    EXPECT_EQ(groupText("Operator"), QStringLiteral("SUN"));
    EXPECT_EQ(groupText("MusTipi"), QStringLiteral("YAB"));
    EXPECT_EQ(m().ShpMag.recordCount(), 0);

    form->Tur_Bul_Tavlon(QStringLiteral("KAP"), QStringLiteral("ALN"), QStringLiteral("16/06/2026"),
                         QStringLiteral("SUN"));
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayB);
    EXPECT_EQ(groupInt("Yet"), 9) << "group B keeps its pax";
    EXPECT_EQ(m().ShpMag.recordCount(), 1);
    EXPECT_EQ(groupText("Operator"), QStringLiteral("SUN"));
    EXPECT_FALSE(m().TmpTavlon.isOpen());
}

// The No pass runs before the Yes pass. Run the other way, the copy made by Yes would already be
// in the shop, and No would meet no question. The region BEL is set so the search for AN picks
// ANT.
TEST_F(TurRezFormTavlon, ABackOfficeTourTheShopLacksIsOfferedForTransfer)
{
    for (const int answer : {MrNo, MrYes}) {
        SCOPED_TRACE(answer == MrYes ? "yes" : "no");
        openGroupA();
        m().ShpBas.edit();
        m().ShpBas.field(QStringLiteral("Bolge")).setAsString(QStringLiteral("BEL"));
        messages.clear();
        messages.answer(answer);
        DialogScript script;
        script.choose = [](QDialog& d) {
            dynamic_cast<tour::TTavlonRehForm&>(d).setSearchText(QStringLiteral("AN"));
            return true;
        };
        platform::ui::ScopedModalRunner runner(script.runner());
        form->TurTavlonClick();

        EXPECT_EQ(groupText("Tur"), QStringLiteral("ANT"));
        EXPECT_EQ(form->TurLbl->text(), QStringLiteral("Antalya Şehir Turu"));
        EXPECT_FALSE(form->TurLbl->isHidden());
        EXPECT_EQ(form->RehberModu(), QStringLiteral("F3"));
        EXPECT_FALSE(form->BolgeTavlon->isHidden());
        EXPECT_TRUE(form->BolgeSpeed->isHidden());
        EXPECT_EQ(messages.texts(), QStringList{kTurQuestion});
        const bool copied = answer == MrYes;
        EXPECT_EQ(shopHolds("Tur", "Kodu", "ANT"), copied);
        EXPECT_EQ(shopHolds("Bolge", "KOD", "BEL"), copied);
        EXPECT_EQ(shopHolds("TurOp", "Kodu", "NORD"), copied);
        // Returns the header to Browse, so the next pass's openGroupA starts from a clean group.
        m().ShpBas.cancel();
    }
    // The tour is the shop's now: no question.
    messages.clear();
    // ANT was copied by the Yes pass, so this second pick of the tour asks nothing.
    platform::ui::ScopedModalRunner runner([](QDialog&) { return int(QDialog::Accepted); });
    form->TurTavlonClick();
    EXPECT_TRUE(messages.shown().empty());
}

// The date lookup switches the form to the back-office mode, F3. Each exit handler is then called
// directly, through a member pointer, on an edit holding a code the shop lacks.
TEST_F(TurRezFormTavlon, InTheBackOfficeModeLeavingAnEditWithACodeTheShopLacksOffersItsTransfer)
{
    form->Tur_Bul("KAP", "ALN", "15/06/2026", "SUN", "YAB", false, 0, 0);
    {
        platform::ui::ScopedModalRunner chooseDate([](QDialog&) { return int(QDialog::Accepted); });
        form->TarihTavlonClick();
    }
    ASSERT_EQ(form->RehberModu(), QStringLiteral("F3"));
    const QString tail = QStringLiteral(" Kodu uyuşmuyor! Tavlon dan tanımlamalar aktarılsın mı?");
    const struct {
        platform::ui::DataEdit* tour::TTurRezForm::*edit;
        void (tour::TTurRezForm::*exit)();
        const char* code;
        QString question;
        const char* table;
        const char* key;
    } cases[] = {
        {&tour::TTurRezForm::Bolge, &tour::TTurRezForm::BolgeExit, "BEL", "Tavlon ile Shop Bolge" + tail, "Bolge",
         "KOD"},
        {&tour::TTurRezForm::Turop, &tour::TTurRezForm::TuropExit, "NORD", "Tavlon ile Shop Tur Operatörü" + tail,
         "TurOp", "Kodu"},
        {&tour::TTurRezForm::Tur, &tour::TTurRezForm::TurExit, "ANT", kTurQuestion, "Tur", "Kodu"},
    };
    // The operator and the tour come from the tour and region edits: ANT in BEL.
    form->Tur->setText(QStringLiteral("ANT"));
    form->Bolge->setText(QStringLiteral("BEL"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        platform::ui::DataEdit* edit = form.get()->*c.edit;
        edit->setText(QString::fromLatin1(c.code));
        for (const int answer : {MrNo, MrYes}) {
            messages.clear();
            messages.answer(answer);
            // The exit throws SilentStop after either answer, so the focus stays in the edit even
            // when the codes are copied.
            EXPECT_THROW((form.get()->*c.exit)(), platform::ui::SilentStop) << "the exit is refused";
            EXPECT_EQ(messages.texts(), QStringList{c.question});
            // Within a case, No comes first, so the code is still missing when No is answered. The
            // Yes answer then copies it.
            EXPECT_EQ(shopHolds(c.table, c.key, c.code), answer == MrYes);
        }
    }
}

// Each lookup case starts from the shop mode, F2. The header is cancelled and the mode asserted
// first. After the case, the shop's region lookup switches the mode back.
TEST_F(TurRezFormTavlon, LookupsOfRegionOperatorAndDateWriteTheChoiceAndSwitchToTheBackOffice)
{
    form->Tur_Bul("KAP", "ALN", "15/06/2026", "SUN", "YAB", false, 0, 0);
    struct Case {
        void (tour::TTurRezForm::*click)();
        QString title;
        const char* field;
        QVariant chosen;
        // Null for the date lookup, which has no name label to check.
        platform::ui::DataLabel* tour::TTurRezForm::*label;
        QString name;
    };
    const Case cases[] = {
        {&tour::TTurRezForm::BolgeTavlonClick, "Bolge ve Havaalanları Rehberi  (Tavlon)", "Bolge", "ALN",
         &tour::TTurRezForm::BolgeLbl, "Alanya (Tavlon)"},
        {&tour::TTurRezForm::TurOpTavlonClick, "Tur Operatörleri (Tavlon) ", "Operator", "SUN",
         &tour::TTurRezForm::TurOpLbl, "Sunwave (Tavlon)"},
        {&tour::TTurRezForm::TarihTavlonClick, "Tur Tarihleri (Tavlon)", "Tarih", kDayA, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        m().ShpBas.cancel();
        ASSERT_EQ(form->RehberModu(), QStringLiteral("F2"));
        DialogScript script;
        // The lookup is accepted only when a key is chosen. An empty key text cancels it and would
        // leave the header unchanged.
        script.choose = [](QDialog& d) { return !dynamic_cast<core::TLookupDialog&>(d).keyText().isEmpty(); };
        {
            platform::ui::ScopedModalRunner runner(script.runner());
            (form.get()->*c.click)();
        }
        EXPECT_EQ(script.titles, QStringList{c.title});
        EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Edit) << "a listed choice was made";
        EXPECT_EQ(m().ShpBas.field(QString::fromLatin1(c.field)).value(), c.chosen);
        if (c.label) {
            EXPECT_EQ((form.get()->*c.label)->text(), c.name);
            EXPECT_FALSE((form.get()->*c.label)->isHidden());
        }
        EXPECT_EQ(form->RehberModu(), QStringLiteral("F3"));
        // Back to the shop's lookups for the next case.
        platform::ui::ScopedModalRunner shop([](QDialog&) { return int(QDialog::Accepted); });
        form->BolgeSpeedClick();
    }
}

TEST_F(TurRezFormTavlon, NewGroupFromTheBackOfficeListLeavesEachKeyEditAndTakesThePax)
{
    showForm();
    form->Tur->setFocus();
    DialogScript script;
    script.choose = listRow("Tur", QStringLiteral("KAP"));
    {
        platform::ui::ScopedModalRunner runner(script.runner());
        form->btnTurTavlon->click();
    }
    EXPECT_EQ(script.titles, QStringList{QStringLiteral("Turlar ( Tavlon )")});
    // Picking from the list fills tour, region and date, and runs each edit's exit check. Focus
    // ends in the operator edit, which the list left empty.
    EXPECT_EQ(QApplication::focusWidget(), form->Turop) << "every exit check passed";
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Insert);
    EXPECT_EQ(groupText("Tur"), QStringLiteral("KAP"));
    EXPECT_EQ(groupText("Bolge"), QStringLiteral("ALN"));
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayA);
    EXPECT_EQ(groupText("Operator"), QString());
    EXPECT_EQ(form->RehberModu(), QStringLiteral("F3"));
    EXPECT_FALSE(form->TurOpTavlon->isHidden());
    EXPECT_TRUE(form->TuropSpeed->isHidden());
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();

    // The operator typed, the tour type chosen and left: group A with the participants' pax.
    form->Turop->setText(QStringLiteral("SUN"));
    form->MusTip->setFocus();
    chooseTourType("YAB");
    form->Yet->setFocus();
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayA);
    EXPECT_EQ(m().ShpMag.recordCount(), 2) << "group A was found";
    EXPECT_EQ(groupInt("Yet"), 13);
    EXPECT_EQ(groupInt("TopPax"), 16);
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();

    // F2 in the date edit: the back office's dates while the tour edit has a code.
    form->Tarih->setFocus();
    {
        platform::ui::ScopedModalRunner runner(script.runner());
        // choose is replaced after the runner is made. The runner reads it only when the dialog
        // opens, so the new choice applies.
        script.choose = [](QDialog&) { return false; };
        press(Qt::Key_F2);
    }
    // While the tour edit holds a code, F2 in the date edit opens the back-office dates, not the
    // shop's.
    EXPECT_EQ(script.titles.last(), QStringLiteral("Tur Tarihleri (Tavlon)"));
}

TEST_F(TurRezFormTavlon, NewGroupOfATourTheShopLacksStopsInTheTourEditAfterTheQuestion)
{
    showForm();
    form->Tur->setFocus();
    DialogScript script;
    script.choose = listRow("Tur", QStringLiteral("ANT"));
    // One runner serves both passes, since each click opens the same list and picks ANT again.
    platform::ui::ScopedModalRunner runner(script.runner());
    for (const int answer : {MrNo, MrYes}) {
        SCOPED_TRACE(answer == MrYes ? "yes" : "no");
        messages.clear();
        messages.answer(answer);
        form->btnTurTavlonClick();
        EXPECT_EQ(messages.texts(), QStringList{kTurQuestion}) << "the region edit ran no check of its own";
        // The tour edit's exit is refused after either answer, so focus returns to the tour edit.
        EXPECT_EQ(QApplication::focusWidget(), form->Tur) << "the exit was refused";
        EXPECT_EQ(groupText("Tur"), QStringLiteral("ANT"));
        EXPECT_EQ(shopHolds("Tur", "Kodu", "ANT"), answer == MrYes);
        EXPECT_EQ(shopHolds("Bolge", "KOD", "BEL"), answer == MrYes);
        EXPECT_EQ(shopHolds("TurOp", "Kodu", "NORD"), answer == MrYes);
    }
}

// Focus taken by another window runs no exit check; only a focus move inside the form does. ZZZ is
// checked when focus goes from the tour edit to the region edit.
TEST_F(TurRezFormTavlon, AnotherWindowTakingTheFocusRunsNoExitCheck)
{
    // As when a lookup dialog opens over the form: the typed code is not checked until the edit is left
    // within the form.
    showForm();
    form->Tur->setFocus();
    form->Tur->setText(QStringLiteral("ZZZ"));
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    ASSERT_NE(QApplication::focusWidget(), form->Tur);
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();
    showForm();
    form->Tur->setFocus();
    form->Bolge->setFocus();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tur kodu bulunamadı")});
}

// The shop's saved-tour list loads group B in Browse with its single visit, and keeps the shop
// mode, F2.
TEST_F(TurRezFormTavlon, SavedTourListLoadsTheChosenGroupInTheShopMode)
{
    openGroupA();
    DialogScript script;
    script.choose = listRow("Tarih", kDayB);
    platform::ui::ScopedModalRunner runner(script.runner());
    form->TgSpeed->click();
    EXPECT_EQ(script.titles, QStringList{QStringLiteral("Turlar")});
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Browse);
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayB);
    EXPECT_EQ(m().ShpMag.recordCount(), 1);
    EXPECT_FALSE(form->TurLbl->isHidden());
    EXPECT_EQ(form->RehberModu(), QStringLiteral("F2"));
}

} // namespace
} // namespace tourtest
