// The grid search form headless on the seeded tour database (group A of 15/06 with three sales, group B of
// 16/06 with one): it searches when shown with the values kept from its last close, clears and searches
// again, refuses an invalid date, opens the lookups on F2 from the right edit, and hands back the chosen row.
#include "tour/TourDbFixture.h"

#include "core/LookupDialog.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/FocusTakingMessages.h"
#include "support/ScreenCheck.h"
#include "tour/forms/TGSearchForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace {

class GSearchForm : public tourtest::TourDb {
protected:
    // Shows a new form modally; `act` works on it while it is shown, and a form still open is cancelled.
    int run(const std::function<void(tour::TGSearchForm&)>& act)
    {
        tour::TGSearchForm form;
        platform::ui::ScopedModalRunner runner([&](QDialog& d) {
            d.show();
            act(form);
            if (d.isVisible())
                d.reject();
            return d.result();
        });
        return platform::ui::execModal(form);
    }

    // "Tur Tarih visit/sale" of each row listed.
    static QStringList listed(tour::TGSearchForm& form)
    {
        QStringList rows;
        db::QueryDataSet& list = form.TurList();
        for (list.first(); !list.eof(); list.next())
            rows << list.value(QStringLiteral("Tarih")).toDateTime().toString(QStringLiteral("dd")) + QLatin1Char('/')
                        + list.value(QStringLiteral("MagazaSira")).toString() + QLatin1Char('/')
                        + list.value(QStringLiteral("ShpSira")).toString();
        return rows;
    }

    static void press(QWidget* w, int key)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
    }

    platform::ui::ScriptedMessageService messages;
};

TEST_F(GSearchForm, ShowsEverySaleNewestFirstInABandedReadOnlyGrid)
{
    run([](tour::TGSearchForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Turlar"));
        EXPECT_EQ(listed(form), (QStringList{"16/1/1", "15/1/1", "15/1/2", "15/2/3"}));
        EXPECT_EQ(form.TurGrid->bands(), (QStringList{"Tur", "Mağaza", "Shop"}));
        const db::GridModel* model = form.TurGrid->gridModel();
        EXPECT_EQ(model->columnCount(), 28);
        EXPECT_EQ(model->columnOf(QStringLiteral("MagazaSira")), -1);
        EXPECT_EQ(form.TurGrid->bandCaption(model->columnOf(QStringLiteral("MusAdi"))), QStringLiteral("Shop"));
        EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
        // Every title whole.
        const QHeaderView* header = form.TurGrid->table()->horizontalHeader();
        for (int c = 0; c < model->columnCount(); ++c)
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << model->columns().at(c).fieldName.toStdString();
        testsupport::saveScreenshot(form, QStringLiteral("GSearchForm"));
    });
}

// The list is a plain read-only grid: loading the form's settings gives it no filter row, filter lists, footer or
// grouping. Grouped all the same, Enter on a group row chooses nothing; on a row it chooses that row.
TEST_F(GSearchForm, TheListIsAPlainGridAndAGroupRowChoosesNothing)
{
    const int result = run([](tour::TGSearchForm& form) {
        platform::ui::GridView& grid = *form.TurGrid;
        EXPECT_FALSE(grid.isFilterRowVisible());
        EXPECT_FALSE(grid.isColumnFiltering());
        EXPECT_FALSE(grid.isColumnGrouping());
        EXPECT_FALSE(grid.isFooterVisible());
        EXPECT_EQ(grid.prepareHeaderMenu(0)->findChild<QAction*>(QStringLiteral("stdGroupByColumn")), nullptr);
        EXPECT_EQ(grid.prepareHeaderMenu(0)->findChild<QAction*>(QStringLiteral("stdExcelExport")), nullptr);

        form.TurList().moveToRow(2);
        grid.groupBy(grid.gridModel()->columnOf(QStringLiteral("Tarih")));
        const db::GridModel* model = grid.gridModel();
        grid.table()->setCurrentIndex(model->index(model->recordRowCount(), 0));   // the first group row
        ASSERT_EQ(grid.currentRecord(), -1);
        press(grid.table(), Qt::Key_Return);
        EXPECT_TRUE(form.isVisible()) << "a group row chose the row current before it";

        grid.table()->setCurrentIndex(model->index(2, 0));
        press(grid.table(), Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.TurList().value(QStringLiteral("ShpSira")).toInt(), 2);
    });
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST_F(GSearchForm, KeepsItsValuesPerUserAndSearchesWithThemWhenShownAgain)
{
    run([](tour::TGSearchForm& form) {
        form.edit(QStringLiteral("edtTurTarih"))->setText(QStringLiteral("16/06/2026"));
        form.AraSpeed->click();
        EXPECT_EQ(listed(form), QStringList{"16/1/1"});
        form.SecBut->click();
    });
    EXPECT_FALSE(dm.ini().readString(QStringLiteral("GSearchGrid") + dm.UserCode, QStringLiteral("edtTurTarih"), {})
                     .isEmpty());
    run([](tour::TGSearchForm& form) {
        EXPECT_EQ(form.edit(QStringLiteral("edtTurTarih"))->text(), QStringLiteral("16/06/2026"));
        EXPECT_EQ(listed(form), QStringList{"16/1/1"});
        // "Temizle" alone does not search; "Ara (F5)" after it lists everything again.
        form.SpeedButton1->click();
        EXPECT_EQ(form.edit(QStringLiteral("edtTurTarih"))->displayText(), QStringLiteral("  /  /    "));
        EXPECT_EQ(listed(form), QStringList{"16/1/1"});
        press(form.edit(QStringLiteral("edtTurTur")), Qt::Key_F5);
        EXPECT_EQ(listed(form).size(), 4);
    });
}

TEST_F(GSearchForm, AnInvalidDateStopsTheSearchWithTheDateError)
{
    run([this](tour::TGSearchForm& form) {
        form.edit(QStringLiteral("edtShpKrdTar"))->setText(QStringLiteral("31/02/2026"));
        form.AraSpeed->click();
        EXPECT_EQ(messages.texts(), QStringList{"Hatalı Tarih. Kontrol ediniz."});
        EXPECT_EQ(listed(form).size(), 4);
    });
}

// The message box of the date check takes the focus from the date edit as the real one does: F5 on a bad date
// shows one message and puts the focus back into that edit.
TEST_F(GSearchForm, F5OnABadDateShowsOneMessageAndTheFocusReturnsToTheDate)
{
    run([](tour::TGSearchForm& form) {
        testsupport::FocusTakingMessages boxes;
        QApplication::setActiveWindow(&form);
        QLineEdit* date = form.edit(QStringLiteral("edtTurTarih"));
        date->setFocus();
        date->setText(QStringLiteral("31/02/2026"));
        press(date, Qt::Key_F5);
        EXPECT_EQ(boxes.texts(), QStringList{"Hatalı Tarih. Kontrol ediniz."});
        EXPECT_EQ(QApplication::focusWidget(), date);
    });
}

TEST_F(GSearchForm, TypedValuesFilterAndTheLockChoiceCountsNullAsNotLocked)
{
    run([](tour::TGSearchForm& form) {
        form.edit(QStringLiteral("edtShpMalGrp"))->setText(QStringLiteral("DER"));
        form.AraSpeed->click();
        EXPECT_EQ(listed(form), (QStringList{"16/1/1", "15/1/2"}));
        form.SpeedButton1->click();
        form.ComboKilit->setCurrentIndex(2);   // "Kilitli olmayanlar": group A's 'N' and group B's NULL
        form.AraSpeed->click();
        EXPECT_EQ(listed(form).size(), 4);
        form.ComboKilit->setCurrentIndex(1);
        form.AraSpeed->click();
        EXPECT_TRUE(listed(form).isEmpty());
    });
}

TEST_F(GSearchForm, F2OpensTheGuideLookupFromTheShopGuideEditAndWritesTheChoice)
{
    QString lookupStartedWith;
    run([&](tour::TGSearchForm& form) {
        platform::ui::ScopedModalRunner lookup([&](QDialog& d) {
            auto& dialog = dynamic_cast<core::TLookupDialog&>(d);
            lookupStartedWith = dialog.searchEdit()->text();
            dialog.accept();
            return dialog.result();
        });
        form.edit(QStringLiteral("edtShpReh"))->setText(QStringLiteral("R01"));
        QLineEdit* bilSatReh = form.edit(QStringLiteral("edtShpBilSatReh"));
        bilSatReh->setText(QStringLiteral("XX"));
        press(bilSatReh, Qt::Key_F2);
        EXPECT_EQ(bilSatReh->text(), QStringLiteral("R01"));
        EXPECT_EQ(form.edit(QStringLiteral("edtShpReh"))->text(), QStringLiteral("R01"));
    });
    EXPECT_EQ(lookupStartedWith, QStringLiteral("R01"));
}

TEST_F(GSearchForm, EnterMovesBetweenEditsAndChoosesInTheGrid)
{
    const int result = run([](tour::TGSearchForm& form) {
        QLineEdit* tur = form.edit(QStringLiteral("edtTurTur"));
        form.activateWindow();
        tur->setFocus();
        press(tur, Qt::Key_Return);
        EXPECT_EQ(form.focusWidget(), form.edit(QStringLiteral("edtTurBolge")));
        press(form.focusWidget(), Qt::Key_Up);
        EXPECT_EQ(form.focusWidget(), tur);
        press(tur, Qt::Key_Down);
        EXPECT_EQ(form.focusWidget(), form.edit(QStringLiteral("edtTurBolge")));
        // The lock choice keeps its keys: Down picks its next entry.
        form.ComboKilit->setFocus();
        form.ComboKilit->setCurrentIndex(0);
        press(form.ComboKilit, Qt::Key_Down);
        EXPECT_EQ(form.focusWidget(), form.ComboKilit);
        EXPECT_EQ(form.ComboKilit->currentIndex(), 1);
        form.TurList().moveToRow(2);
        press(form.TurGrid->table(), Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
        // What the opener reads of the chosen row: group A, its first visit, sale 2.
        EXPECT_EQ(form.TurList().value(QStringLiteral("Tarih")).toDateTime(), tourtest::kDayA);
        EXPECT_EQ(form.TurList().value(QStringLiteral("MagazaSira")).toInt(), 1);
        EXPECT_EQ(form.TurList().value(QStringLiteral("ShpSira")).toInt(), 2);
    });
    EXPECT_EQ(result, QDialog::Accepted);
}

} // namespace
