// The form's life without a screen: its creation with the data module, finding a tour group and starting
// a new one, and the closing check of store visits without guide and sales in both modes.
#include "TurRezFormFixture.h"

#include "platform/ui/DataEdit.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>

namespace tourtest {
namespace {

using platform::ui::SilentStop;

// The one text the closing check uses for a visit with neither guide nor sales: shown as the error
// message in screen mode and written as the Aciklama of each error-list row in batch mode.
const QString kRehberGirin = QStringLiteral("Satış olmayan mağaza turları için rehber girmelisiniz!");

TEST_F(TurRezFormTest, CreationBuildsTheDataModuleAndTheFormsInitialState)
{
    // The form registers itself in the global tour::TurRezForm pointer and builds a data module
    // reachable both as tour::DMtr and through dm(), whose host is the form itself.
    EXPECT_EQ(tour::TurRezForm, form.get());
    ASSERT_TRUE(form->hasDataModule());
    EXPECT_EQ(tour::DMtr, &form->dm());
    EXPECT_EQ(&form->dm().host(), form.get());
    EXPECT_FALSE(form->TopluHesap());
    EXPECT_TRUE(form->NetSatHes());   // the seeded company parameter is 'Y'
    EXPECT_EQ(form->RehberModu(), QStringLiteral("F2"));
    // No group is open yet, so the name labels of tour, region and operator and the lock image all
    // start hidden.
    for (QLabel* l :
         std::initializer_list<QLabel*>{form->TurLbl, form->BolgeLbl, form->TurOpLbl, form->KilitImage})
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    EXPECT_FALSE(form->CikisHasFocus());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tur Rezervasyonu"));

    // Resetting the unique_ptr destroys the form without FormClose; both global pointers must
    // still fall back to null.
    form.reset();
    EXPECT_EQ(tour::TurRezForm, nullptr);
    EXPECT_EQ(tour::DMtr, nullptr);   // a form freed without its closing takes its data module along
}

TEST_F(TurRezFormTest, NetSatHesReadsTheCompanyFlagInEitherCase)
{
    // Lowercase y and both cases of T read as true; N and an empty value read as false.
    const struct {
        const char* value;
        bool expected;
    } cases[] = {{"y", true}, {"T", true}, {"t", true}, {"N", false}, {"", false}};
    // Each case frees the form before changing ShopParam and builds a fresh one, so the value
    // checked is the one the form reads when it is built.
    for (const auto& c : cases) {
        form.reset();
        dm.MSConnection.execute(QStringLiteral("update ShopParam set NetSatHes = :V"),
                                {{QStringLiteral("V"), QString::fromLatin1(c.value)}});
        form = std::make_unique<tour::TTurRezForm>();
        EXPECT_EQ(form->NetSatHes(), c.expected) << c.value;
    }
    // With no ShopParam row at all the flag reads false, the same as an empty value.
    form.reset();
    dm.MSConnection.execute(QStringLiteral("delete from ShopParam"));
    form = std::make_unique<tour::TTurRezForm>();
    EXPECT_FALSE(form->NetSatHes());
}

TEST_F(TurRezFormTest, TurBulOpensAStoredGroupWithItsVisitsAndSales)
{
    openGroupA();
    tour::TDMtr& d = m();
    ASSERT_EQ(d.ShpBas.recordCount(), 1);
    EXPECT_EQ(d.ShpBas.state(), db::DataSetState::Browse);
    EXPECT_EQ(d.ShpBas.field(QStringLiteral("Yet")).asInteger(), 20);
    EXPECT_EQ(d.ShpMag.recordCount(), 2);
    EXPECT_EQ(d.ShpSat.recordCount(), 2);   // the sales of visit 1
    EXPECT_TRUE(d.Magicm.isActive());
    EXPECT_TRUE(d.Shpicm.isActive());
    // The find leaves TmpQry closed, while both summary data sets stay active.
    EXPECT_FALSE(d.TmpQry.isOpen());
    EXPECT_EQ(form->Tur->text(), QStringLiteral("KAP"));
    EXPECT_EQ(form->Tarih->text(), QStringLiteral("15/06/2026"));
    EXPECT_EQ(form->Top->text(), QStringLiteral("23"));

    // With Locate the given visit and its sale become current.
    form->Tur_Bul("KAP", "ALN", "15/06/2026", "SUN", "YAB", true, 2, 3);
    // When the sixth argument is true, the last two give the visit and sale Sira to locate; here
    // visit 2 and its sale 3 become current instead of the first ones.
    EXPECT_EQ(d.ShpMag.field(QStringLiteral("Sira")).asInteger(), 2);
    EXPECT_EQ(d.ShpSat.field(QStringLiteral("Sira")).asInteger(), 3);
}

TEST_F(TurRezFormTest, TurBulForAKeyWithoutGroupStartsAnUnsavedNewGroup)
{
    // No stored group has this key date, so the header goes into Insert with the key fields filled
    // and Kilit set to 'N', and the visit and sale sets are empty.
    form->Tur_Bul("KAP", "ALN", "17/06/2026", "SUN", "YAB", false, 0, 0);
    tour::TDMtr& d = m();
    EXPECT_EQ(d.ShpBas.state(), db::DataSetState::Insert);
    EXPECT_EQ(d.ShpBas.field(QStringLiteral("Tur")).asString(), QStringLiteral("KAP"));
    EXPECT_EQ(d.ShpBas.field(QStringLiteral("Tarih")).asDateTime(), QDateTime(QDate(2026, 6, 17), QTime(0, 0)));
    EXPECT_EQ(d.ShpBas.field(QStringLiteral("MusTipi")).asString(), QStringLiteral("YAB"));
    EXPECT_EQ(d.ShpBas.field(QStringLiteral("Kilit")).asString(), QStringLiteral("N"));
    EXPECT_TRUE(d.ShpMag.isEmpty());
    EXPECT_TRUE(d.ShpSat.isEmpty());
    // The table still holds only its two seeded rows, so the new group is never posted.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ShpBas")).toInt(), 2);   // nothing stored

    // Finding a stored group drops the unsaved one.
    openGroupA();
    // Opening a stored group cancels the pending insert and returns the header to Browse.
    EXPECT_EQ(d.ShpBas.state(), db::DataSetState::Browse);
    EXPECT_EQ(d.ShpMag.recordCount(), 2);
}

TEST_F(TurRezFormTest, TurBulWithAnEmptyKeyPartChangesNothing)
{
    openGroupA();
    // Each case blanks one of the five key parts; for the date, the blank is the empty mask text
    // with only its slashes.
    const struct {
        const char* tur;
        const char* bolge;
        const char* tarih;
        const char* op;
        const char* musTipi;
    } cases[] = {{"", "ALN", "16/06/2026", "SUN", "YAB"}, {"KAP", "", "16/06/2026", "SUN", "YAB"},
                 {"KAP", "ALN", "  /  /    ", "SUN", "YAB"}, {"KAP", "ALN", "16/06/2026", "", "YAB"},
                 {"KAP", "ALN", "16/06/2026", "SUN", ""}};
    for (const auto& c : cases) {
        form->Tur_Bul(c.tur, c.bolge, c.tarih, c.op, c.musTipi, false, 0, 0);
        // After every call group A stays current, with its date still kDayA and its two visits,
        // and no message is shown.
        EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayA) << c.tur << c.tarih << c.op;
        EXPECT_EQ(m().ShpMag.recordCount(), 2);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TurRezFormTest, TurBulTakesQuotesInTheKeyAsPlainText)
{
    // The quote must reach the lookup as part of the value; no group matches, so a new group
    // starts with the code kept exactly as given.
    form->Tur_Bul("K'P", "ALN", "15/06/2026", "SUN", "YAB", false, 0, 0);
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Insert);
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tur")).asString(), QStringLiteral("K'P"));
}

TEST_F(TurRezFormTest, ClosingInBatchModeRecordsEveryVisitWithoutGuideAndSalesAndFreesTheModule)
{
    // Clearing every guide and deleting every sale of group A's date makes both of its visits fail
    // the closing check.
    exec(QStringLiteral("update ShpMag set Rehber = NULL where Tarih = :D"));
    exec(QStringLiteral("delete from ShpSat where Tarih = :D"));
    openGroupA();
    // Batch mode turns each failure into a row of errorList's MemHataList instead of a message,
    // and the close still goes through to the end.
    m().HataListesiModu = true;

    form->FormClose();

    db::MemTable& rows = errorList->MemHataList();
    ASSERT_EQ(rows.recordCount(), 2);
    QStringList stores;
    for (rows.first(); !rows.eof(); rows.next()) {
        EXPECT_EQ(rows.field(QStringLiteral("Aciklama")).asString(), kRehberGirin);
        EXPECT_EQ(rows.field(QStringLiteral("Tur")).asString(), QStringLiteral("KAP"));
        stores << rows.field(QStringLiteral("Magaza")).asString();
    }
    // The rows follow visit order, M01 then M02.
    EXPECT_EQ(stores, (QStringList{QStringLiteral("M01"), QStringLiteral("M02")}));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(form->hasDataModule());
    EXPECT_EQ(tour::DMtr, nullptr);
    EXPECT_TRUE(form->isHidden());
}

TEST_F(TurRezFormTest, ClosingInScreenModeRefusesAtAVisitWithoutGuideAndSales)
{
    // Visit 1 has no guide but sales, so it passes; visit 2 has neither.
    showScreen();
    // An empty guide counts the same as NULL here.
    exec(QStringLiteral("update ShpMag set Rehber = '' where Tarih = :D"));
    // Only visit 2 loses its sales, so it is the first visit to fail the check.
    exec(QStringLiteral("delete from ShpSat where MgzSira = 2 and Tarih = :D"));
    openGroupA();

    // The refusal throws SilentStop after its single error message and keeps the module, puts the
    // grid on visit 2 (row index 1) with the Rehber column selected, leaves TmpQry closed and adds
    // nothing to the error list.
    EXPECT_THROW(form->FormClose(), SilentStop);

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, kRehberGirin);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    ASSERT_TRUE(form->hasDataModule());
    EXPECT_EQ(form->selectedShpMagField(), QStringLiteral("Rehber"));
    EXPECT_EQ(form->ShpMagGrid->table()->currentIndex().row(), 1);
    EXPECT_EQ(m().ShpMag.field(QStringLiteral("Sira")).asInteger(), 2);
    EXPECT_FALSE(m().TmpQry.isOpen());
    EXPECT_EQ(errorList->MemHataList().recordCount(), 0);

    // Once the visit has its guide the form closes.
    exec(QStringLiteral("update ShpMag set Rehber = 'R01' where Sira = 2 and Tarih = :D"));
    // Reopening reloads the visits, so the guide written directly into the table is seen.
    openGroupA();
    form->FormClose();
    EXPECT_FALSE(form->hasDataModule());
}

// As the import's recalculation uses it, the form never shown has no grids and keeps no summaries while the
// store visits move; its first showing builds both.
TEST_F(TurRezFormTest, ANeverShownFormBuildsItsGridsAndSummariesWhenShown)
{
    openGroupA();
    // Without a showing the visit grid is not built and no summaries are shown.
    EXPECT_EQ(form->ShpMagGrid, nullptr);
    EXPECT_FALSE(form->SummariesShown());
    // Closing both summaries and then moving through the visits shows that, while the form is
    // unshown, a visit change does not reopen them.
    m().Magicm.close();
    m().Shpicm.close();
    m().ShpMag.next();
    m().ShpMag.first();
    EXPECT_FALSE(m().Magicm.isActive());
    EXPECT_FALSE(m().Shpicm.isActive());

    showScreen();
    ASSERT_NE(form->ShpMagGrid, nullptr);
    EXPECT_EQ(form->ShpMagGrid->gridModel()->rowCount(), 2);
    EXPECT_EQ(form->MgzIcmGrid->gridModel()->dataSet(), &m().Magicm);
    EXPECT_FALSE(m().Magicm.isEmpty());
    EXPECT_TRUE(m().Shpicm.isActive());
    // Once the form has been shown, a move to another visit reopens Magicm with rows.
    m().Magicm.close();
    m().ShpMag.next();
    EXPECT_FALSE(m().Magicm.isEmpty());
}

// The recalculation's form builds no header controls; the data module runs without them, and what it showed
// meanwhile (the lock image of a locked group) is there when the form is shown.
TEST_F(TurRezFormTest, AFormWithoutScreenBuildsItsHeaderWhenShown)
{
    form.reset();
    // AtFirstShowing defers the header controls, so Tur and KilitImage stay null until the form is
    // first shown.
    form = std::make_unique<tour::TTurRezForm>(nullptr, tour::TTurRezForm::HeaderControls::AtFirstShowing);
    EXPECT_EQ(form->Tur, nullptr);
    EXPECT_EQ(form->KilitImage, nullptr);
    EXPECT_FALSE(form->CikisHasFocus());
    // Locking group A in the table means the lock image has to be visible once the header is
    // built.
    exec(QStringLiteral("update ShpBas set Kilit = 'Y' where Tarih = :D"));
    openGroupA();
    ASSERT_EQ(m().ShpMag.recordCount(), 2);
    // Focusing a header edit that does not exist yet must not throw.
    form->focusHeaderEdit(QStringLiteral("Tur"));

    showScreen();
    ASSERT_NE(form->Tur, nullptr);
    EXPECT_EQ(form->Tur->text(), QStringLiteral("KAP"));
    EXPECT_EQ(form->Tarih->text(), QStringLiteral("15/06/2026"));
    EXPECT_EQ(form->Top->text(), QStringLiteral("23"));
    EXPECT_EQ(form->MusTip->currentData().toString(), QStringLiteral("YAB"));
    EXPECT_FALSE(form->KilitImage->isHidden());
    for (QLabel* l : {form->TurLbl, form->BolgeLbl, form->TurOpLbl})
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    // Bound from now on: the header follows the group.
    form->Tur_Bul("KAP", "ALN", "16/06/2026", "SUN", "YAB", false, 0, 0);
    // From this point the header is bound: finding the unlocked 16/06 group updates the date edit
    // and hides the lock image.
    EXPECT_EQ(form->Tarih->text(), QStringLiteral("16/06/2026"));
    EXPECT_TRUE(form->KilitImage->isHidden());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TurRezFormTest, ClosingWithoutAnOpenGroupFreesTheModule)
{
    // With no group ever opened, closing has nothing to check and only frees the module, with no
    // message.
    form->FormClose();
    EXPECT_FALSE(form->hasDataModule());
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
} // namespace tourtest
