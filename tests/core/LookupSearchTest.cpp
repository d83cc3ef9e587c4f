// The search of the full dialogs: "İçinde Ara." reads the rows containing the typed text through a bound
// LIKE parameter, so that "%", "_", "[" and "'" match only themselves; with the box clear the typed text
// itself is located as a prefix. Also the region restriction, the hotel filter and the upper-casing of
// typed keys.
#include "LookupTestFixture.h"

#include "core/LookupForms.h"
#include "core/LookupRegionClause.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/TurkishKeys.h"
#include "support/DbErrorMatchers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

using core::LookupKind;
using lookuptest::LookupDb;

namespace {

QStringList keysOf(core::TLookupDialog& dialog)
{
    QStringList keys;
    auto& q = dialog.query();
    for (int row = 0; row < q.rowCount(); ++row)
        keys << q.valueAt(row, dialog.keyField().index()).toString();
    return keys;
}

struct ContainsCase {
    const char* typed;
    QStringList keys;
};

TEST_F(LookupDb, ContainsSearchMatchesSpecialCharactersLiterally)
{
    const ContainsCase cases[] = {
        {"%", {"50%"}},          {"50%", {"50%"}},          {"_", {"A_B"}},         {"A_B", {"A_B"}},
        {"[", {"[X]"}},          {"[X]", {"[X]"}},          {"X]", {"[X]"}},        {"'", {"O'N"}},
        {"O'N", {"O'N"}},        {"!", {}},                 {"50", {"50%", "50X"}},
        {"", {"50%", "50X", "A_B", "AXB", "NORD", "O'N", "SUN", "X", "[X]"}},
    };
    const QString likeStatement = QStringLiteral(
        "Select Kodu, Adi, grup,BarNo From Turop with (NOLOCK)  Where Kodu like :Bul escape '!' \nOrder By Kodu\n");
    core::TTuropRehForm dialog;
    dialog.araChk()->setChecked(true);
    for (const ContainsCase& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        dialog.searchEdit()->setText(typed);
        auto keys = keysOf(dialog);
        keys.sort();
        auto expected = c.keys;
        expected.sort();
        EXPECT_EQ(keys, expected) << "typed: " << c.typed;
        // The text travels as a parameter, never inside the statement.
        if (!typed.isEmpty()) {
            EXPECT_EQ(dialog.queryText(), likeStatement) << c.typed;
        }
    }
}

TEST_F(LookupDb, ContainsSearchBindsTheEscapedPattern)
{
    core::TTuropRehForm dialog;
    dialog.araChk()->setChecked(true);
    dialog.setSearchText(QStringLiteral("5![%_'"));
    EXPECT_EQ(dialog.query().param(QStringLiteral("Bul")).toString(), QStringLiteral("%5!!![!%!_'%"));
    EXPECT_EQ(dialog.queryText(),
              QStringLiteral("Select Kodu, Adi, grup,BarNo From Turop with (NOLOCK)  Where Kodu like :Bul escape '!' \n"
                             "Order By Kodu\n"));

    core::TBolgeRehForm regions;   // a fixed condition first: the like joins it with "and"
    regions.araChk()->setChecked(true);
    regions.setSearchText(QStringLiteral("L"));
    EXPECT_EQ(regions.queryText(), QStringLiteral("Select KOD, ADI From Bolge with (NOLOCK)  where 1=1  and KOD like "
                                                  ":Bul escape '!' \nOrder By KOD\n"));
    EXPECT_EQ(keysOf(regions), QStringList({"ALN"}));
}

TEST_F(LookupDb, PrefixSearchLocatesTheTypedTextRespectingCase)
{
    const struct {
        const char* typed;
        const char* current;
    } cases[] = {
        {"O'N", "O'N"}, {"50%", "50%"}, {"50", "50%"}, {"A_", "A_B"}, {"[X", "[X]"},
        {"NO", "NORD"}, {"no", "[X]"},   // a text no code starts with leaves the first row current
        {"ZZ", "[X]"},
    };
    core::TTuropRehForm dialog;
    ASSERT_FALSE(dialog.araChk()->isChecked());
    for (const auto& c : cases) {
        dialog.setSearchText(QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.query().recordCount(), 9) << c.typed;   // every row stays listed
        EXPECT_EQ(dialog.keyText(), QString::fromUtf8(c.current)) << "typed: " << c.typed;
    }
}

TEST_F(LookupDb, ContainsSearchOnNamesIgnoresCaseByTurkishRules)
{
    const struct {
        LookupKind kind;
        const char* column;
        const char* typed;
        QStringList keys;
    } cases[] = {
        {LookupKind::Rehber, "Adi", "ÖZTÜRK", {"R01"}},
        {LookupKind::Rehber, "Adi", "İBRAHİM", {"R03"}},
        {LookupKind::Rehber, "Adi", "IBRAHIM", {}},   // dotless I is another letter than İ
        {LookupKind::Sofor, "Adi", "KILIÇ", {"S02"}},
        {LookupKind::Magaza, "Adi", "ÇARŞI", {"M03"}},
        {LookupKind::Rehber, "RehTipiAdi", "YARDIMCI", {"R02"}},   // searched through its sub-select
        {LookupKind::ShopMal, "Tanimi", "GİYİM", {"DERI"}},
    };
    for (const auto& c : cases) {
        auto dialog = core::createLookupDialog(c.kind);
        auto& full = static_cast<core::TLookupForm&>(*dialog);
        ASSERT_TRUE(full.selectColumnOfField(QString::fromUtf8(c.column)));
        full.araChk()->setChecked(true);
        full.setSearchText(QString::fromUtf8(c.typed));
        EXPECT_EQ(keysOf(full), c.keys) << c.typed;
    }
}

TEST_F(LookupDb, ContainsWithAnEmptyEditListsEveryRow)
{
    core::TMagazaRehForm dialog;
    dialog.setSearchText(QStringLiteral("M0"));
    dialog.araChk()->setChecked(true);
    EXPECT_EQ(keysOf(dialog), QStringList({"M01", "M02", "M03"}));
    dialog.searchEdit()->setText(QStringLiteral("2"));
    EXPECT_EQ(keysOf(dialog), QStringList({"M02"}));
    dialog.searchEdit()->clear();
    EXPECT_EQ(keysOf(dialog), QStringList({"M01", "M02", "M03"}));
}

TEST_F(LookupDb, TourTypesKeepTheirListWhenTheEditIsEmptied)
{
    core::TTurTipRehForm dialog;
    dialog.araChk()->setChecked(true);   // clicked with an empty edit: no search
    EXPECT_EQ(keysOf(dialog), QStringList({"YAB", "YER"}));
    dialog.searchEdit()->setText(QStringLiteral("YA"));
    EXPECT_EQ(keysOf(dialog), QStringList({"YAB"}));
    dialog.searchEdit()->clear();
    EXPECT_EQ(keysOf(dialog), QStringList({"YAB"}));
    dialog.araChk()->setChecked(false);
    EXPECT_EQ(keysOf(dialog), QStringList({"YAB"}));

    core::TSoforRehForm drivers;   // any other dialog searches again on an emptied edit
    drivers.araChk()->setChecked(true);
    drivers.searchEdit()->setText(QStringLiteral("2"));
    EXPECT_EQ(keysOf(drivers), QStringList({"S02"}));
    drivers.searchEdit()->clear();
    EXPECT_EQ(keysOf(drivers), QStringList({"S01", "S02"}));
}

TEST(LookupRegions, ListItemsBecomeCodes)
{
    EXPECT_EQ(core::regionCodes(QStringLiteral("'ALN','SID'")), QStringList({"ALN", "SID"}));
    EXPECT_EQ(core::regionCodes(QStringLiteral(" 'ALN' , 'SID' ")), QStringList({"ALN", "SID"}));
    EXPECT_EQ(core::regionCodes(QStringLiteral("'O''N','A,B'")), QStringList({"O'N", "A,B"}));
    EXPECT_EQ(core::regionCodes(QString()), QStringList());
    EXPECT_TRUE(core::regionClause(core::RegionClauseKind::Regions, QString()).text.isEmpty());
    EXPECT_TRUE(core::regionClause(core::RegionClauseKind::None, QStringLiteral("'ALN'")).text.isEmpty());
}

TEST_F(LookupDb, PermittedRegionsRestrictTheDialogsThatHaveARegionClause)
{
    const struct {
        LookupKind kind;
        const char* regionList;
        QStringList keys;
    } cases[] = {
        {LookupKind::Bolge, "'ALN','SID'", {"ALN", "SID"}},
        {LookupKind::Magaza, "'ALN','SID'", {"M01", "M02"}},   // M02 by its sub-region
        {LookupKind::Otel, "'ALN','SID'", {"O01", "O02"}},     // O02 by its transfer region
        {LookupKind::Sofor, "'S02'", {"S02"}},                 // the drivers compare their own code
        {LookupKind::BolgeGrp, "'SID'", {"DOĞU"}},
        // Punctuation sorts before digits and letters; the apostrophe only breaks ties.
        {LookupKind::Turop, "'ALN'", {"[X]", "50%", "50X", "A_B", "AXB", "NORD", "O'N", "SUN", "X"}},
        // A quote inside a code stays inside its parameter.
        {LookupKind::Bolge, "'ALN'' or ''1''=''1'", {}},
    };
    for (const auto& c : cases) {
        dm.RegionList = QString::fromUtf8(c.regionList);
        const auto dialog = core::createLookupDialog(c.kind);
        EXPECT_EQ(keysOf(*dialog), c.keys) << c.regionList;
    }
    dm.RegionList.clear();
    EXPECT_EQ(keysOf(*core::createLookupDialog(LookupKind::Bolge)), QStringList({"ALN", "KEM", "SID"}));
}

TEST_F(LookupDb, HotelFilterAppliesFromTheShowing)
{
    core::TOtelRehForm dialog;
    dialog.FilterBolge = QStringLiteral("KEM");
    EXPECT_EQ(keysOf(dialog), QStringList({"O01", "O02", "O03"}));
    dialog.show();
    EXPECT_EQ(keysOf(dialog), QStringList({"O02", "O03"}));
    dialog.searchEdit()->setText(QStringLiteral("O0"));   // later searches stay filtered
    EXPECT_EQ(keysOf(dialog), QStringList({"O02", "O03"}));

    core::TOtelRehForm onlySwitchedOn;
    onlySwitchedOn.FilterTrfBolge = QStringLiteral("X");
    onlySwitchedOn.show();
    EXPECT_EQ(keysOf(onlySwitchedOn), QStringList({"O01", "O02", "O03"}));
}

TEST_F(LookupDb, ADatabaseErrorWhileTypingIsShownAndLeavesTheListClosed)
{
    core::TSoforRehForm dialog;
    dialog.araChk()->setChecked(true);
    dm.MSConnection.execute(QStringLiteral("drop table Sofor"));
    platform::ui::ScriptedMessageService messages;
    dialog.searchEdit()->setText(QStringLiteral("S"));   // as typed: the standard handler shows the error
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().front().text.contains(QStringLiteral("Sofor"), Qt::CaseInsensitive))
        << messages.shown().front().text.toStdString();
    EXPECT_FALSE(dialog.query().isActive());
    EXPECT_EQ(dialog.gridModel()->rowCount(), 0);
    EXPECT_EQ(dialog.keyText(), QString());   // choosing now reads an empty key
    // A caller's text reaches the caller with the error.
    EXPECT_THAT([&] { dialog.setSearchText(QStringLiteral("S0")); },
                testsupport::throwsDbError(db::errors::InvalidObject));
}

// A list that a failed search left closed has no row to choose: OK, Enter and a double click keep the dialog
// open (the user cancels), so that the caller never takes an empty code for a chosen one.
TEST_F(LookupDb, NothingCanBeChosenFromAListThatAFailedSearchClosed)
{
    core::TSoforRehForm dialog;
    dialog.araChk()->setChecked(true);
    dialog.show();
    dm.MSConnection.execute(QStringLiteral("drop table Sofor"));
    platform::ui::ScriptedMessageService messages;
    dialog.searchEdit()->setText(QStringLiteral("S"));
    ASSERT_FALSE(dialog.query().isActive());
    dialog.setResult(QDialog::Rejected);
    dialog.okButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    emit dialog.grid()->doubleClicked(QModelIndex());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.cancelButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

QString typeInto(core::TLookupDialog& dialog, const QString& keys)
{
    dialog.show();
    dialog.searchEdit()->clear();
    dialog.searchEdit()->setFocus();
    for (QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(dialog.searchEdit(), &press);
    }
    return dialog.searchEdit()->text();
}

TEST_F(LookupDb, TypedLettersBecomeUpperCase)
{
    core::TMagazaRehForm stores;
    core::TTurRehForm tours;
    {
        const platform::ui::ScopedKeyLocale turkish(platform::ui::kTurkishLocale);
        EXPECT_EQ(typeInto(stores, QStringLiteral("iıa")), QStringLiteral("İIA"));
        EXPECT_EQ(typeInto(tours, QStringLiteral("iş")), QStringLiteral("İŞ"));
    }
    {
        const platform::ui::ScopedKeyLocale english(0);
        EXPECT_EQ(typeInto(stores, QStringLiteral("iab")), QStringLiteral("IAB"));
        // The edit is an upper-case edit of its own: Turkish letters become capitals under any locale.
        EXPECT_EQ(typeInto(stores, QStringLiteral("çarşı")), QStringLiteral("ÇARŞI"));
        EXPECT_EQ(typeInto(tours, QStringLiteral("öğü")), QStringLiteral("ÖĞÜ"));
    }
    // Typing stops at the search column's length; a text the program puts in is not cut.
    EXPECT_EQ(typeInto(stores, QStringLiteral("ABCDEFGH")), QStringLiteral("ABCDEF"));
    stores.setSearchText(QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(stores.searchEdit()->text(), QStringLiteral("ABCDEFGH"));
}

} // namespace
