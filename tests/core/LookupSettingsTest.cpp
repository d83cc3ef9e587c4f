// What the full dialogs keep in Shop.INI: the search column under the form's name and the state of
// "İçinde Ara." under the grid's name, written when a shown dialog is closed and taken back at creation.
#include "LookupTestFixture.h"

#include "core/LookupForms.h"
#include "platform/ui/GridModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using lookuptest::LookupDb;
using lookuptest::showAndAct;

namespace {

// Emits the grid's clicked signal for row 0 of the given column, as a user's click would, so the
// dialog takes that column as its search column without being shown. For these dialogs column 0
// gives "Kodu" and column 1 gives "Adi".
void clickColumn(core::TLookupDialog& dialog, int column)
{
    emit dialog.grid()->clicked(dialog.gridModel()->index(0, column));
}

// The inner braces end the dialog and its runner before the Shop.INI reads, so the checks see what
// closing the shown dialog stored. A second dialog then shows that the state is taken back.
TEST_F(LookupDb, ClosingAShownDialogStoresItsSearchColumnAndBoxState)
{
    {
        core::TMagazaRehForm dialog;
        // The runner is held while execModal runs, so the dialog is shown, the lambda works on it,
        // and the dialog ends the way the lambda left it.
        const platform::ui::ScopedModalRunner runner(showAndAct([](QDialog& d) {
            // The runner only receives a QDialog, so the cast relies on every lookup dialog
            // deriving from TLookupForm.
            auto& form = static_cast<core::TLookupForm&>(d);
            form.araChk()->setChecked(true);
            clickColumn(form, 1);
            form.okButton()->click();
        }));
        platform::ui::execModal(dialog);
    }
    // The search field is kept under the form's section and the box state under the grid's
    // section, as "1" for checked.
    EXPECT_EQ(ini().readString(QStringLiteral("MagazaRehForm"), QStringLiteral("MagazaFldKodu")), QStringLiteral("Adi"));
    EXPECT_EQ(ini().readString(QStringLiteral("MagRehGrid"), QStringLiteral("AraChk")), QStringLiteral("1"));

    // A fresh dialog takes the state back at creation, so the box and the column are already set
    // before it is shown.
    core::TMagazaRehForm again;
    EXPECT_TRUE(again.araChk()->isChecked());
    EXPECT_EQ(again.searchColumn(), QStringLiteral("Adi"));
    // The label, tooltip, typing limit and current grid column are only checked after show(). The
    // stored "Adi" gives the label "Adı" and a limit of 30 here.
    again.show();
    EXPECT_EQ(again.searchLabel()->text(), QStringLiteral("Adı"));
    EXPECT_EQ(again.searchEdit()->toolTip(), QStringLiteral("Adı"));
    EXPECT_EQ(again.searchEdit()->typingLimit(), 30);
    EXPECT_EQ(again.grid()->currentIndex().column(), 1);
    // The remembered state searches names containing the text.
    again.searchEdit()->setText(QStringLiteral("DÜNYA"));
    // The upper-case "DÜNYA" is expected to find 'Deri Dünyası' in the middle of its name, giving
    // only M02.
    ASSERT_EQ(again.query().recordCount(), 1);
    EXPECT_EQ(again.keyText(), QStringLiteral("M02"));
}

// A stored "Adi" is used at creation, and moving the cell to column 0 switches the field to
// "Kodu". The label becomes "Kodu " with its trailing space, and the limit drops from 25 to 6.
// Cancelling still stores the field, and it stores the untouched box as "0".
TEST_F(LookupDb, ClosingOnTheCodeColumnStoresKodu)
{
    ini().writeString(QStringLiteral("TurRehForm"), QStringLiteral("TurFldKodu"), QStringLiteral("Adi"));
    core::TTurRehForm dialog;
    EXPECT_EQ(dialog.selectedField(), QStringLiteral("Adi"));
    const platform::ui::ScopedModalRunner runner(showAndAct([](QDialog& d) {
        auto& form = static_cast<core::TLookupForm&>(d);
        EXPECT_EQ(form.searchLabel()->text(), QStringLiteral("Adı"));
        EXPECT_EQ(form.searchEdit()->typingLimit(), 25);
        // Moving the grid's current cell to another column selects it too.
        form.grid()->setCurrentIndex(form.gridModel()->index(0, 0));
        EXPECT_EQ(form.searchColumn(), QStringLiteral("Kodu"));
        EXPECT_EQ(form.searchLabel()->text(), QStringLiteral("Kodu "));
        EXPECT_EQ(form.searchEdit()->typingLimit(), 6);
        form.cancelButton()->click();   // a cancelled dialog stores its state too
    }));
    platform::ui::execModal(dialog);
    EXPECT_EQ(ini().readString(QStringLiteral("TurRehForm"), QStringLiteral("TurFldKodu")), QStringLiteral("Kodu"));
    EXPECT_EQ(ini().readString(QStringLiteral("DBGridEh1"), QStringLiteral("AraChk")), QStringLiteral("0"));
}

// The dialog is destroyed at the closing brace without ever being shown, so both of its sections
// must stay without keys.
TEST_F(LookupDb, ADialogFreedUnshownWritesNothing)
{
    {
        core::TSoforRehForm dialog;
        dialog.araChk()->setChecked(true);
        clickColumn(dialog, 1);
        EXPECT_EQ(dialog.searchColumn(), QStringLiteral("Adi"));
    }
    EXPECT_TRUE(ini().readSectionValues(QStringLiteral("SoforRehForm")).isEmpty());
    EXPECT_TRUE(ini().readSectionValues(QStringLiteral("SoforGrid")).isEmpty());
}

// Each case stores a value (or nothing) and then expects the kind's default column in both
// searchColumn and selectedField. "DeparYeri" is a real Tur column, yet it is not offered as a
// search field.
TEST_F(LookupDb, AnUnknownRememberedColumnFallsBackToTheDefault)
{
    const struct {
        const char* section;
        const char* key;
        const char* stored;
        core::LookupKind kind;
        const char* column;
    } cases[] = {
        {"TuropRehForm", "TuropFldKodu", "Nope", core::LookupKind::Turop, "Kodu"},
        {"TurRehForm", "TurFldKodu", "DeparYeri", core::LookupKind::Tur, "Kodu"},   // read, but no field
        {"BolgeRehForm", "BolgeFldKodu", "", core::LookupKind::Bolge, "KOD"},
        {"OtelRehForm", "OtelFldKodu", "", core::LookupKind::Otel, "Otel"},
        {"ShopMalRehForm", "MalFldKodu", "tanimi", core::LookupKind::ShopMal, "Tanimi"},
    };
    for (const auto& c : cases) {
        // An empty stored text means the key is left unwritten, which tests the default when
        // nothing is remembered.
        if (*c.stored)
            ini().writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.stored));
        const auto dialog = core::createLookupDialog(c.kind);
        auto& form = static_cast<core::TLookupForm&>(*dialog);
        EXPECT_EQ(form.searchColumn(), QString::fromUtf8(c.column)) << c.section;
        EXPECT_EQ(form.selectedField(), QString::fromUtf8(c.column)) << c.section;
    }
}

// A stored "1" under RehGrid checks the box at creation. Before any text is typed, all 3 Rehber
// rows stay listed.
TEST_F(LookupDb, ARememberedBoxSearchesFromTheStart)
{
    ini().writeString(QStringLiteral("RehGrid"), QStringLiteral("AraChk"), QStringLiteral("1"));
    core::TRehberRehForm dialog;
    EXPECT_TRUE(dialog.araChk()->isChecked());
    EXPECT_EQ(dialog.query().recordCount(), 3);   // no text yet: every row
    // Only R02 holds a "2", and it sits inside the code rather than at its start, so the single
    // match shows the contained search is active.
    dialog.setSearchText(QStringLiteral("2"));
    EXPECT_EQ(dialog.query().recordCount(), 1);
    EXPECT_EQ(dialog.keyText(), QStringLiteral("R02"));
}

} // namespace
