// The new and save buttons of the store visits and the sales, and that no button of the lower part acts while
// the exit button has the focus.
#include "TurRezFormLowerFixture.h"

#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QPushButton>
#include <functional>

namespace tourtest {
namespace {

using db::DataSetState;

// Adds two helpers to the lower-part fixture. One reads back what reached the database. The other
// changes a data set without posting it, so each test can tell which button did the post.
class NewAndSave : public LowerPart {
protected:
    // Reads group A's stored row from the database, not from the data set, so only posted values
    // show. For example, stored("ShpMag", "Aciklama", 1) reads Aciklama of visit 1 as a string.
    QString stored(const char* table, const char* column, int sira)
    {
        // The two-string arg fills %1 with the column and %2 with the table in one pass. The
        // following arg(sira) then fills the lowest remaining marker, %3.
        return scalar(QStringLiteral("select %1 from %2 where Tarih = :D and Sira = %3")
                          .arg(QString::fromLatin1(column), QString::fromLatin1(table))
                          .arg(sira))
            .toString();
    }
    // Leaves the data set in Edit with the new text unposted. The tests rely on this: a posted
    // value proves the button under test did the post.
    void editText(db::DataSet& d, const char* name, const QString& value)
    {
        d.edit();
        d.field(QString::fromLatin1(name)).setAsString(value);
    }
};

// Group A starts with two visits, so a count of 2 after both clicks means neither new visit
// reached the database.
TEST_F(NewAndSave, NewVisitPostsAnEditedVisitAndDropsAnUnpostedNewOne)
{
    openGroupA();
    editText(m().ShpMag, "Aciklama", QStringLiteral("İLK"));
    form->MagYeniClick();
    EXPECT_EQ(stored("ShpMag", "Aciklama", 1), QStringLiteral("İLK"));
    EXPECT_EQ(m().ShpMag.state(), DataSetState::Insert);
    // After a new visit, the store column is selected.
    EXPECT_EQ(form->selectedShpMagField(), QStringLiteral("Magaza"));

    // A second new visit replaces the first, never posted.
    m().ShpMag.field(QStringLiteral("Magaza")).setAsString(QStringLiteral("M02"));
    form->MagYeniClick();
    EXPECT_EQ(m().ShpMag.state(), DataSetState::Insert);
    EXPECT_TRUE(m().ShpMag.field(QStringLiteral("Magaza")).isNull());
    // The row given a store at the line above is dropped, not posted. The data set still counts
    // two rows.
    EXPECT_EQ(m().ShpMag.recordCount(), 2);
    EXPECT_EQ(count(QStringLiteral("ShpMag where Tarih = :D")), 2);
}

// Column Aciklama is selected before saving, so the later check for Magaza shows the save moves
// the selection back to the store column.
TEST_F(NewAndSave, SaveVisitPostsTheGroupAndTheVisit)
{
    openGroupA();
    editText(m().ShpBas, "Mukerrer", QStringLiteral("2"));
    editText(m().ShpMag, "Aciklama", QStringLiteral("KAYIT"));
    form->selectShpMagColumn(QStringLiteral("Aciklama"));
    form->ShpMagKaydetClick();
    // Both the header's edit (Mukerrer) and the visit's edit are written by the one save.
    EXPECT_EQ(scalar(QStringLiteral("select Mukerrer from ShpBas where Tarih = :D")).toInt(), 2);
    EXPECT_EQ(stored("ShpMag", "Aciklama", 1), QStringLiteral("KAYIT"));
    EXPECT_EQ(m().ShpBas.state(), DataSetState::Browse);
    EXPECT_EQ(m().ShpMag.state(), DataSetState::Browse);
    EXPECT_EQ(form->selectedShpMagField(), QStringLiteral("Magaza"));
}

// Group A starts with three sales, so the count of 3 at the end means none of the three new sales
// was posted.
TEST_F(NewAndSave, NewSalePostsTheVisitAndAnEditedSaleThenStartsOne)
{
    openGroupA();
    editText(m().ShpSat, "Aciklama", QStringLiteral("SATIŞ"));
    form->ShopYeniClick();
    EXPECT_EQ(stored("ShpSat", "Aciklama", 1), QStringLiteral("SATIŞ"));
    EXPECT_EQ(m().ShpSat.state(), DataSetState::Insert);
    EXPECT_EQ(selectedShopField(), QStringLiteral("Rehber"));

    // An unposted new sale is dropped by the next one; a pending change of the visit is posted first.
    form->ShopYeniClick();
    EXPECT_EQ(m().ShpSat.state(), DataSetState::Insert);
    EXPECT_EQ(m().ShpSat.recordCount(), 2);
    // Returns the sales to Browse, so the third click starts from a pending visit edit alone. That
    // click must post the visit before it inserts.
    m().ShpSat.cancel();
    editText(m().ShpMag, "Aciklama", QStringLiteral("ZİYARET"));
    form->ShopYeniClick();
    EXPECT_EQ(stored("ShpMag", "Aciklama", 1), QStringLiteral("ZİYARET"));
    EXPECT_EQ(m().ShpSat.state(), DataSetState::Insert);
    EXPECT_EQ(count(QStringLiteral("ShpSat where Tarih = :D")), 3);
}

TEST_F(NewAndSave, SaveSalePostsTheSaleAndForgetsTheReturnWarning)
{
    openGroupA();
    editText(m().ShpSat, "Aciklama", QStringLiteral("KAYDET"));
    // Set before the save, so the check after it shows the save clears the flag.
    m().IadeKrediUyarildi = true;
    form->ShopKaydetClick();
    EXPECT_EQ(stored("ShpSat", "Aciklama", 1), QStringLiteral("KAYDET"));
    EXPECT_EQ(m().ShpSat.state(), DataSetState::Browse);
    EXPECT_FALSE(m().IadeKrediUyarildi);
    EXPECT_EQ(selectedShopField(), QStringLiteral("Rehber"));
}

// No group is opened here. Each of the four handlers is called through a member pointer, and none
// may start an insert or show a message.
TEST_F(NewAndSave, WithoutAGroupTheNewAndSaveButtonsDoNothing)
{
    for (auto click : {&tour::TTurRezForm::MagYeniClick, &tour::TTurRezForm::ShpMagKaydetClick,
                       &tour::TTurRezForm::ShopYeniClick, &tour::TTurRezForm::ShopKaydetClick}) {
        (form.get()->*click)();
        EXPECT_NE(m().ShpMag.state(), DataSetState::Insert);
        EXPECT_NE(m().ShpSat.state(), DataSetState::Insert);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(NewAndSave, NoButtonActsWhileTheExitButtonHasTheFocus)
{
    openGroupA();
    form->show();
    // Focus only lands on a widget in the active window, so the form is shown and activated before
    // Cikis takes the focus.
    QApplication::setActiveWindow(form.get());
    form->Cikis->setFocus();
    ASSERT_TRUE(form->CikisHasFocus());
    editText(m().ShpMag, "Aciklama", QStringLiteral("BEKLEYEN"));
    for (QPushButton* button : {form->MagYeni, form->ShpMagKaydet, form->MagSilBut, form->MagReoBut, form->ShopYeni,
                                form->ShopKaydet, form->ShopSilBut}) {
        SCOPED_TRACE(button->objectName().toStdString());
        button->click();
        // Checked after each click: a button that posted or cancelled the pending visit edit, or
        // started a sale, would fail under its own trace.
        EXPECT_EQ(m().ShpMag.state(), DataSetState::Edit);
        EXPECT_EQ(m().ShpSat.state(), DataSetState::Browse);
    }
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(count(QStringLiteral("ShpMag where Tarih = :D")), 2);
    EXPECT_EQ(count(QStringLiteral("ShpSat where Tarih = :D")), 3);
    // The text typed into visit 1 above was never posted, so the stored Aciklama stays empty.
    EXPECT_TRUE(stored("ShpMag", "Aciklama", 1).isEmpty());
}

} // namespace
} // namespace tourtest
