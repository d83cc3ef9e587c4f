// Keys typed into the reservation form as a user types them: the header's data-bound edits take their first
// key on a form just opened (an empty group dataset) and on a new group; after "Yeni" of the sales the sales
// grid takes the keys in its guide cell.
#include "TurRezFormLowerFixture.h"

#include "platform/ui/DataEdit.h"
#include "support/TypedKeys.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>

namespace tourtest {
namespace {

using tour::TTurRezForm;

struct TypedEdit {
    platform::ui::DataEdit* TTurRezForm::*edit;
    const char* name;
    const char* field;   // null: the text is no value of the field yet (a date's first digits)
    const char* keys;
};

const TypedEdit kHeaderEdits[] = {
    {&TTurRezForm::Tur, "Tur", "Tur", "KA"},          {&TTurRezForm::Bolge, "Bolge", "Bolge", "AL"},
    {&TTurRezForm::Tarih, "Tarih", nullptr, "17"},    {&TTurRezForm::Turop, "Turop", "Operator", "SU"},
    {&TTurRezForm::Yet, "Yet", "Yet", "25"},          {&TTurRezForm::Coc, "Coc", "Coc", "13"},
    {&TTurRezForm::Beb, "Beb", "Beb", "31"},          {&TTurRezForm::Mukerrer, "Mukerrer", "Mukerrer", "42"},
};

// The typed characters the edit shows, without the separators and blanks a date's mask adds.
QString typedPart(QString text)
{
    return text.remove(QLatin1Char('/')).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
}

TEST_F(TurRezFormTest, EveryHeaderEditTakesTheFirstKeysOnAFormJustOpenedAndOnANewGroup)
{
    for (const bool newGroup : {false, true}) {
        for (const TypedEdit& c : kHeaderEdits) {
            const std::string name = std::string(c.name) + (newGroup ? " after Yeni Tur" : " on a form just opened");
            form.reset();
            form = std::make_unique<TTurRezForm>();
            showScreen();
            QApplication::setActiveWindow(form.get());
            ASSERT_TRUE(m().ShpBas.isEmpty()) << name;
            if (newGroup)
                form->TurYeniClick();
            platform::ui::DataEdit* edit = form.get()->*c.edit;
            edit->setFocus();
            const QString keys = QString::fromLatin1(c.keys);
            testsupport::typeText(edit, keys);
            EXPECT_EQ(typedPart(edit->text()), keys) << name;
            EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Insert) << name;
            EXPECT_TRUE(messages.shown().empty()) << name;
            if (c.field) {
                edit->updateRecord();
                EXPECT_EQ(m().ShpBas.field(QString::fromLatin1(c.field)).asString(), keys) << name;
            }
            form->hide();
        }
    }
}

TEST_F(LowerPart, AfterNewSaleTheKeysGoToTheGuideCellAndTabKeepsTheNewSale)
{
    openGroupA();
    QApplication::setActiveWindow(form.get());
    form->ShopYeni->setFocus();
    form->ShopYeni->click();
    ASSERT_EQ(m().ShpSat.state(), db::DataSetState::Insert);
    EXPECT_EQ(QApplication::focusWidget(), form->ShopGrid->table());
    EXPECT_EQ(selectedShopField(), QStringLiteral("Rehber"));

    testsupport::typeText(nullptr, QStringLiteral("R02"));
    testsupport::pressKey(nullptr, Qt::Key_Tab);
    EXPECT_EQ(m().ShpSat.state(), db::DataSetState::Insert) << "the new sale is still being entered";
    EXPECT_EQ(text(m().ShpSat, "Rehber"), QStringLiteral("R02"));
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
} // namespace tourtest
