// The general search of the tour reservation form: "Arama (F5)" and F5 open the grid search, and the row
// chosen there becomes the form's tour group with its store visit and sale current; a cancelled search
// loads nothing.
#include "TurRezFormFixture.h"

#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/ModalDialog.h"
#include "tour/forms/TGSearchForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

using tourtest::TurRezFormTest;

// A modal runner that chooses row `row` of the grid search's list (row 2: group A, visit 1, sale 2), or
// cancels for a negative row.
platform::ui::ModalRunner chooseSearchRow(int row)
{
    return [row](QDialog& d) {
        auto& search = dynamic_cast<tour::TGSearchForm&>(d);
        search.show();
        if (row >= 0) {
            search.TurList().moveToRow(row);
            search.SecBut->click();
        } else {
            search.VazgecBut->click();
        }
        return search.result();
    };
}

TEST_F(TurRezFormTest, SearchButtonLoadsTheChosenGroupWithItsVisitAndSaleCurrent)
{
    platform::ui::ScopedModalRunner runner(chooseSearchRow(2));
    form->BtnArama->click();
    EXPECT_EQ(m().ShpBas.value(QStringLiteral("Tarih")).toDateTime(), tourtest::kDayA);
    EXPECT_EQ(m().ShpMag.value(QStringLiteral("Sira")).toInt(), 1);
    EXPECT_EQ(m().ShpSat.value(QStringLiteral("Sira")).toInt(), 2);
    EXPECT_EQ(form->RehberModu(), QStringLiteral("F2"));
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();
}

TEST_F(TurRezFormTest, F5SearchesTooAndACancelledSearchLoadsNothing)
{
    openGroupA();
    {
        platform::ui::ScopedModalRunner runner(chooseSearchRow(-1));
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(form->Tur, &f5);
        EXPECT_EQ(m().ShpBas.value(QStringLiteral("Tarih")).toDateTime(), tourtest::kDayA);
        EXPECT_EQ(m().ShpMag.value(QStringLiteral("Sira")).toInt(), 1);
    }
    platform::ui::ScopedModalRunner runner(chooseSearchRow(0));   // group B, its only visit and sale
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(form->Tur, &f5);
    EXPECT_EQ(m().ShpBas.value(QStringLiteral("Tarih")).toDateTime(), tourtest::kDayB);
    EXPECT_EQ(m().ShpSat.value(QStringLiteral("Sira")).toInt(), 1);
}

} // namespace
