// The header edits: leaving one with a code the shop's lists do not hold, leaving one that completes a key,
// and the shop-database lookups.
#include "TurRezFormFixture.h"

#include "platform/ui/DataEdit.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"
#include "support/ScreenCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace tourtest {
namespace {

using platform::ui::SilentStop;
using tour::TTurRezForm;

// The lock indicator is a picture the program carries (a symbol character shows as an empty box on a desktop
// without a font that has it); the header stands whole however narrow the window is made, 900 pixels included.
TEST_F(TurRezFormTest, TheHeaderStandsWholeAtANarrowWidthWithItsLockPicture)
{
    openGroupA();
    form->show();
    QApplication::setActiveWindow(form.get());
    form->btnKilitClick();
    ASSERT_TRUE(form->KilitImage->isVisible());
    EXPECT_TRUE(form->KilitImage->text().isEmpty());
    const QImage lock = form->KilitImage->grab().toImage();
    int drawn = 0;
    for (int y = 0; y < lock.height(); ++y)
        for (int x = 0; x < lock.width(); ++x)
            drawn += qGray(lock.pixel(x, y)) < 160;
    EXPECT_GT(drawn, lock.width() * lock.height() / 8) << "a picture is drawn";
    testsupport::saveScreenshot(*form, QStringLiteral("TurRezForm"));

    form->resize(900, 700);
    QApplication::processEvents();
    EXPECT_GE(form->width(), form->ShpBasPnl->minimumWidth());
    for (const QWidget* w : std::initializer_list<const QWidget*>{form->Cikis, form->KilitImage, form->TurSilBut,
                                                                  form->Top}) {
        const QRect at(w->mapTo(form.get(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(form->rect().contains(at)) << w->objectName().toStdString();
    }
    const QStringList faults = testsupport::layoutFaults(*form->ShpBasPnl);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral(", ")).toStdString();
    testsupport::saveScreenshot(*form, QStringLiteral("TurRezForm_900"));
    form->btnKilitClick();
    form->hide();
}

TEST_F(TurRezFormTest, LeavingAHeaderEditWithAnUnknownCodeIsRefusedWithItsMessage)
{
    openGroupA();
    const struct {
        platform::ui::DataEdit* TTurRezForm::*edit;
        void (TTurRezForm::*exit)();
        const char* message;
    } cases[] = {
        {&TTurRezForm::Tur, &TTurRezForm::TurExit, "Tur kodu bulunamadı"},
        {&TTurRezForm::Bolge, &TTurRezForm::BolgeExit, "Bölge kodu bulunamadı"},
        {&TTurRezForm::Turop, &TTurRezForm::TuropExit, "Operatör kodu bulunamadı"},
    };
    for (const auto& c : cases) {
        messages.clear();
        platform::ui::DataEdit* edit = form.get()->*c.edit;
        edit->setText(QStringLiteral("XYZ"));
        EXPECT_THROW((form.get()->*c.exit)(), SilentStop) << c.message;
        ASSERT_EQ(messages.shown().size(), 1u) << c.message;
        EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
        edit->reset();
    }
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayA);   // no group was looked for
}

TEST_F(TurRezFormTest, LeavingTheDateWithAKnownKeyFindsThatGroup)
{
    openGroupA();
    form->Tarih->setText(QStringLiteral("16/06/2026"));
    form->TarihExit();
    EXPECT_EQ(form->MusTipKod(), QStringLiteral("YAB"));
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayB);
    ASSERT_EQ(m().ShpMag.recordCount(), 1);
    EXPECT_EQ(m().ShpMag.field(QStringLiteral("Magaza")).asString(), QStringLiteral("M03"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TurRezFormTest, TourLookupWritesTheChosenCodeAndShowsItsName)
{
    openGroupA();
    {
        platform::ui::ScopedModalRunner cancel([](QDialog&) { return int(QDialog::Rejected); });
        form->TurSpeedClick();
    }
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Browse);
    EXPECT_TRUE(form->TurLbl->isHidden());

    QString searched;
    platform::ui::ScopedModalRunner choose([&](QDialog& d) {
        searched = d.windowTitle();
        return int(QDialog::Accepted);
    });
    form->TurSpeedClick();
    EXPECT_EQ(searched, QStringLiteral("Turlar"));
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Edit);
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tur")).asString(), QStringLiteral("KAP"));
    EXPECT_FALSE(form->TurLbl->isHidden());
    EXPECT_EQ(form->TurLbl->text(), QStringLiteral("Kapadokya"));
    EXPECT_EQ(form->RehberModu(), QStringLiteral("F2"));
}

TEST_F(TurRezFormTest, LeavingTheTourEditForTheSearchButtonChecksNothing)
{
    openGroupA();
    form->show();
    QApplication::setActiveWindow(form.get());
    form->Tur->setText(QStringLiteral("XYZ"));
    for (QPushButton* button : {form->Cikis, form->TurYeni, form->BtnArama}) {
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
        EXPECT_NO_THROW(form->TurExit()) << button->objectName().toStdString();
    }
    EXPECT_TRUE(messages.shown().empty());
    form->hide();
}

// Enter and Down go to the next edit of the header, Up to the previous one; Enter in the tour-type box goes
// to the adults.
TEST_F(TurRezFormTest, EnterDownAndUpMoveBetweenTheHeaderEdits)
{
    openGroupA();
    form->show();
    QApplication::setActiveWindow(form.get());
    const auto press = [](QWidget* w, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    };
    const struct {
        platform::ui::DataEdit* from;
        int key;
        QWidget* to;
    } cases[] = {
        {form->Yet, Qt::Key_Return, form->Coc},
        {form->Coc, Qt::Key_Down, form->Beb},
        {form->Beb, Qt::Key_Up, form->Coc},
    };
    for (const auto& c : cases) {
        c.from->setFocus();
        ASSERT_TRUE(c.from->hasFocus());
        press(c.from, c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.to) << c.from->objectName().toStdString() << " " << c.key;
    }
    form->MusTip->setFocus();
    press(form->MusTip, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->Yet);
    form->hide();
}

// A dialog or another window taking the focus from the header is no leaving of it: the group stays in edit;
// a control of the form below the header taking the focus posts the group.
TEST_F(TurRezFormTest, OnlyAControlOfTheFormTakingTheFocusLeavesTheHeader)
{
    openGroupA();
    form->show();
    QApplication::setActiveWindow(form.get());
    form->Yet->setFocus();
    ASSERT_TRUE(form->Yet->hasFocus());
    m().ShpBas.edit();
    m().ShpBas.field(QStringLiteral("Yet")).setAsInteger(21);

    QDialog other;
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &other);
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Edit);

    other.hide();
    QApplication::setActiveWindow(form.get());
    form->Yet->setFocus();
    form->ShpMagGrid->table()->setFocus();
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Browse);
    EXPECT_EQ(scalar(QStringLiteral("select Yet from ShpBas where Tur = 'KAP' and Tarih = :D")).toInt(), 21);
    EXPECT_TRUE(messages.shown().empty());
    form->hide();
}

// A header edit refusing its exit into a grid puts the focus back: the grid, which never had the focus for
// the user, does not run its own exit (it would post the sale being edited).
TEST_F(TurRezFormTest, ARefusedHeaderExitIsNoExitOfTheGridItWasGoingTo)
{
    openGroupA();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_FALSE(m().ShpSat.isEmpty());
    form->Tur->setFocus();
    form->Tur->setText(QStringLiteral("XYZ"));
    m().ShpSat.edit();
    form->ShopGrid->table()->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), form->Tur);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Tur kodu bulunamadı"));
    EXPECT_EQ(m().ShpSat.state(), db::DataSetState::Edit);
    form->Tur->reset();
    form->hide();
}

} // namespace
} // namespace tourtest
