// The manual split dialog, headless: its sources, "Kay&det" with a refused and an accepted entry, and how
// "&Çıkış", Esc and the close box leave the sale's manual flag.
#include "tour/SaleFixture.h"
#include "core/LookupDialog.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageBoxContent.h"
#include "platform/ui/ModalDialog.h"
#include "support/ScreenCheck.h"
#include "tour/forms/TTurRezMnlKomHesForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace tourtest {
namespace {

class ManuelKomisyonForm : public SaleEvents {
protected:
    ManuelKomisyonForm()
    {
        // Opens sale 1 and runs tour::ShpKomisyon_Hesapla on it. Then it sets ManuelKomisyon to
        // 'Y' in the table directly, and refreshes ShpSat so the sale's dataset holds the flag
        // that the exit tests expect to see changed or kept.
        openSale(1);
        tour::ShpKomisyon_Hesapla(*m);
        exec(QStringLiteral("UPDATE ShpSat SET ManuelKomisyon = 'Y'"));
        m->ShpSat.refresh();
    }

    // Runs the preparation with `act` as the user; gives what it returned.
    bool prepare(const std::function<void(tour::forms::TTurRezMnlKomHesForm&)>& act)
    {
        // The runner takes the modal dialog that Manuel_Kom_Hazirla opens and plays the user
        // through `act`. The form's own result() becomes the exec result, so an `act` that neither
        // saves nor leaves the form gives whatever result() holds.
        platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
            auto& form = dynamic_cast<tour::forms::TTurRezMnlKomHesForm&>(dialog);
            ++shown;
            act(form);
            return form.result();
        });
        // The preparation opens the dialog through the runner above, and its bool is what the
        // tests check.
        return tour::forms::Manuel_Kom_Hazirla(*m);
    }

    // Counts the dialogs the runner caught; it stays 0 when the preparation returns without
    // opening the form.
    int shown = 0;
};

// The first save is refused because receiver B is given B as its own source. The message appears
// and result() stays 0, meaning the dialog is still open. The second save, with a rate of 50,
// closes it and returns true.
TEST_F(ManuelKomisyonForm, SavesTheEntriesOnceTheyPassTheirChecks)
{
    const bool ok = prepare([&](tour::forms::TTurRezMnlKomHesForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Manuel Komisyon Oranları Girişi"));
        // "Ciro" and the goods group's receivers in the contract, those that do not take part too.
        EXPECT_EQ(form.Kaynaklar(), (QStringList{QStringLiteral("Ciro"), QStringLiteral("A"), QStringLiteral("B"),
                                                 QStringLiteral("X"), QStringLiteral("Y")}));
        // Only two receivers are rows in the grid, while Kaynaklar offers five sources: "Ciro" and
        // every receiver in the contract.
        EXPECT_EQ(form.KomAlGrid->table()->model()->rowCount(), 2);
        db::DataSet& e = m->MnlKomMem;
        ASSERT_TRUE(e.locate(QStringLiteral("KomAlan"), QStringLiteral("B")));
        // edit() puts the located row into edit mode so the field write goes into its buffer.
        e.edit();
        e.field(QStringLiteral("Nerden")).setAsString(QStringLiteral("B"));
        form.ShopKaydet->click();   // refused: the dialog stays
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Komisyon alan ile kaynağı aynı olamaz. Kontrol ediniz.")});
        EXPECT_EQ(form.result(), 0);
        // The row is edited again after the refusal; the only field written this time is Oran.
        e.edit();
        e.field(QStringLiteral("Oran")).setAsFloat(50);
        form.ShopKaydet->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(m->MnlKomMem.locate(QStringLiteral("KomAlan"), QStringLiteral("B")));
    EXPECT_EQ(m->MnlKomMem.field(QStringLiteral("Oran")).asFloat(), 50);
    // The rate is kept at 50, while HakKomTut stays 0 after the save.
    EXPECT_EQ(m->MnlKomMem.field(QStringLiteral("HakKomTut")).asFloat(), 0);
}

TEST_F(ManuelKomisyonForm, TheSourceColumnOffersTheSourcesAndTheCodesEllipsisTheReceiverLookup)
{
    QStringList offered, sources;
    QString searched;
    prepare([&](tour::forms::TTurRezMnlKomHesForm& form) {
        QTableView* grid = form.KomAlGrid->table();
        sources = form.Kaynaklar();
        const std::unique_ptr<QWidget> editor(
            grid->itemDelegateForColumn(2)->createEditor(grid->viewport(), {}, grid->model()->index(0, 2)));
        auto* combo = qobject_cast<QComboBox*>(editor.get());
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);

        m->MnlKomMem.first();
        const QString typed = text(m->MnlKomMem, "KomAlan");
        const QModelIndex code = grid->model()->index(0, 0);
        grid->setCurrentIndex(code);
        // Opening the code cell's editor puts its ellipsis button under the viewport, which is
        // where findChild looks for it.
        grid->edit(code);
        auto* ellipsis = grid->viewport()->findChild<QToolButton*>();
        ASSERT_NE(ellipsis, nullptr);
        // A nested runner catches the lookup opened by the ellipsis. It records the search text it
        // was seeded with, then puts the lookup's query on ACENTA so that accepting returns that
        // row.
        platform::ui::ScopedModalRunner lookup([&](QDialog& dialog) {
            auto& rehber = dynamic_cast<core::TLookupDialog&>(dialog);
            searched = rehber.searchEdit()->text();
            EXPECT_TRUE(rehber.query().locate(rehber.keyField().name(), QStringLiteral("ACENTA")));
            return int(QDialog::Accepted);
        });
        ellipsis->click();
        EXPECT_EQ(searched, typed);
        EXPECT_EQ(text(m->MnlKomMem, "KomAlan"), QStringLiteral("ACENTA"));
        EXPECT_EQ(text(m->MnlKomMem, "KomAlanTanim"), QStringLiteral("Acenta Payı"));
        // cancel() drops the picked receiver so MnlKomMem ends unchanged. The outer dialog is left
        // with its own result, which is not checked.
        m->MnlKomMem.cancel();
    });
    EXPECT_EQ(offered, sources);
    EXPECT_FALSE(sources.isEmpty());
    EXPECT_FALSE(searched.isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

// "Komisyon Alanlar" is one title over the eight columns, each column's own title under it; the code, name,
// source, rate and check-box columns keep their given widths, and the amounts and the currency share the rest,
// each at least as wide as its title.
TEST_F(ManuelKomisyonForm, OneUpperTitleSpansTheColumns)
{
    prepare([&](tour::forms::TTurRezMnlKomHesForm& form) {
        const platform::ui::GridView* grid = form.KomAlGrid;
        EXPECT_EQ(grid->bands(), QStringList{QStringLiteral("Komisyon Alanlar")});
        const QAbstractItemModel* model = grid->table()->model();
        QStringList titles;
        for (int c = 0; c < model->columnCount(); ++c) {
            // Titles of two lines are joined with a space so they compare as one phrase.
            titles << model->headerData(c, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
            EXPECT_EQ(grid->bandCaption(c), QStringLiteral("Komisyon Alanlar")) << c;
        }
        EXPECT_EQ(titles, (QStringList{"Kodu", "Tanımı", "Kaynak", "%", "Hak Edilen Komisyon Tutarı",
                                       "Tahakkuk Eden Komisyon Tutarı", "Döviz", "Garanti Hakediş Farkını Alır"}));
        // Header sections only get their real widths once the form is shown.
        form.show();
        const QHeaderView* header = grid->table()->horizontalHeader();
        // Widths by column index, for example 63 for "Kodu" and 59 for the check box. A 0 marks a
        // column that only has to be at least as wide as its title's size hint.
        const int given[] = {63, 187, 115, 44, 0, 0, 0, 59};   // 0: none given
        for (int c = 0; c < header->count(); ++c) {
            if (given[c] > 0) {
                EXPECT_EQ(header->sectionSize(c), given[c]) << titles.value(c).toStdString();
            } else {
                EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << titles.value(c).toStdString();
            }
        }
        EXPECT_TRUE(testsupport::layoutFaults(form).isEmpty()) << testsupport::layoutFaults(form).join(", ").toStdString();
        testsupport::saveScreenshot(form, QStringLiteral("TurRezMnlKomHesForm"));
        form.Cikis->click();
    });
}

// "Garanti Hakediş Farkını Alır" is a check box the user ticks and clears: "Y" ticked, "N" cleared.
TEST_F(ManuelKomisyonForm, TheGuaranteeColumnIsACheckBoxStoringYAndN)
{
    prepare([&](tour::forms::TTurRezMnlKomHesForm& form) {
        QAbstractItemModel* model = form.KomAlGrid->table()->model();
        // The guarantee check box is the last of the eight columns.
        const QModelIndex garanti = model->index(0, model->columnCount() - 1);
        ASSERT_TRUE(model->flags(garanti) & Qt::ItemIsUserCheckable);
        db::DataSet& e = m->MnlKomMem;
        // Ticked and then cleared, each through the model. Every setData must store "Y" or "N" in
        // GarFarkAlir and read back as the same check state.
        for (const auto& [state, value] : {std::pair{Qt::Checked, "Y"}, std::pair{Qt::Unchecked, "N"}}) {
            ASSERT_TRUE(model->setData(garanti, state, Qt::CheckStateRole));
            EXPECT_EQ(e.field(QStringLiteral("GarFarkAlir")).asString(), QLatin1String(value));
            EXPECT_EQ(garanti.data(Qt::CheckStateRole).toInt(), int(state));
        }
        // Discards the edit the check box made, before leaving.
        e.cancel();
        form.Cikis->click();
    });
}

TEST_F(ManuelKomisyonForm, LeavingGivesTheManualSplitUpButTheCloseBoxDoesNot)
{
    struct Way {
        const char* name;
        std::function<void(tour::forms::TTurRezMnlKomHesForm&)> leave;
        const char* flag;
    };
    // Each way of leaving is paired with the ManuelKomisyon value expected after it: "N" for Çıkış
    // and Esc, "Y" for the close box.
    const Way ways[] = {
        {"Çıkış", [](auto& form) { form.Cikis->click(); }, "N"},
        {"Esc", [](auto& form) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&form, &esc);
         }, "N"},
        {"close box", [](auto& form) { form.close(); }, "Y"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Discards any unposted change the previous round left in ShpSat, so each way starts from
        // the fixture's 'Y'.
        m->ShpSat.cancel();
        // None of the three ways accepts the dialog, so the preparation returns false each time.
        EXPECT_FALSE(prepare(way.leave));
        EXPECT_EQ(text(m->ShpSat, "ManuelKomisyon"), QString::fromLatin1(way.flag));
    }
}

TEST_F(ManuelKomisyonForm, WithoutEntriesAWarningAndNoDialog)
{
    // With no rows in ShpSatKom the preparation warns once and returns false, and the runner never
    // sees a dialog.
    exec(QStringLiteral("DELETE FROM ShpSatKom"));
    EXPECT_FALSE(prepare([](auto&) {}));
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("M01 Kontratında HALI Mal / Grubu bulunamadı."));
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgWarning);
}

} // namespace
} // namespace tourtest
