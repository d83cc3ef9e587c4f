// Every lookup dialog through the table of definitions: it opens on its whole table, a search text makes
// the expected row current, and the user chooses it (double click, the OK button) or cancels.
#include "LookupTestFixture.h"

#include "core/LookupForms.h"
#include "platform/ui/GridModel.h"
#include "support/CaseName.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using core::LookupKind;
using core::TLookupDialog;
using lookuptest::LookupDb;
using lookuptest::showAndAct;

namespace {

// One row of the dialog table: the kind handed to createLookupDialog, the expected object name,
// window title and OK caption, whether the close box shows, how many rows the fixture's table
// gives, and a search text with the key it must make current.
struct KindCase {
    LookupKind kind;
    const char* formName;
    const char* caption;
    const char* okCaption;
    bool closeBox;
    int rows;
    const char* searchText;
    const char* foundKey;
};

// Found by argument-dependent lookup in this namespace, so a failing parameter is printed by its
// form name instead of as raw struct bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.formName;
}

// Captions are compared exactly, doubled spaces included. Each search text is a start of its key
// or the key itself, e.g. "NO" must land on "NORD".
const KindCase kKinds[] = {
    {LookupKind::Turop, "TuropRehForm", "Tur  Operatörleri", "&Seç", true, 9, "NO", "NORD"},
    {LookupKind::Bolge, "BolgeRehForm", "Bölge ve Havaalanları Rehberi", "OK", false, 3, "SI", "SID"},
    {LookupKind::Rehber, "RehberRehForm", "Rehber Listesi", "&Seç", true, 3, "R02", "R02"},
    {LookupKind::Magaza, "MagazaRehForm", "Mağazalar", "&Seç", false, 3, "M03", "M03"},
    {LookupKind::Tur, "TurRehForm", "Turlar", "&Seç", true, 2, "PA", "PAM"},
    {LookupKind::TurTip, "TurTipRehForm", "Tur Tipi Tanımları", "OK", false, 2, "YE", "YER"},
    {LookupKind::Otel, "OtelRehForm", "Oteller", "&Seç", false, 3, "O02", "O02"},
    {LookupKind::Sofor, "SoforRehForm", "Şoförler", "OK", false, 2, "S02", "S02"},
    {LookupKind::ShopMal, "ShopMalRehForm", "Mal /Grubu Rehberi", "&Seç", false, 2, "DE", "DERI"},
    {LookupKind::TurOpGrp, "TurOpGrpRehForm", "Tur Operatör Grupları", "&Seç", true, 2, "RUSYA", "RUSYA"},
    {LookupKind::BolgeGrp, "BolgeGrpRehForm", "Bölge  Grupları", "&Seç", false, 2, "DOĞU", "DOĞU"},
    {LookupKind::KomAl, "KomAlRehForm", "Komisyon Alanlar Rehberi", "&Seç", false, 3, "SOFOR", "SOFOR"},
};

// Joins the LookupDb fixture to the parameter interface, so each row of kKinds runs as its own
// test on a freshly prepared database.
class EveryLookup : public LookupDb, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EveryLookup, OpensSearchesAndChooses)
{
    const KindCase& c = GetParam();
    // One dialog serves all three modal runs below, so each run starts from the current row the
    // previous one left.
    const auto dialog = core::createLookupDialog(c.kind);
    EXPECT_EQ(dialog->objectName(), QString::fromUtf8(c.formName));
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(dialog->okButton()->text(), QString::fromUtf8(c.okCaption));
    EXPECT_TRUE(dialog->okButton()->isDefault());
    EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("&Vazgeç"));
    EXPECT_EQ(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint), c.closeBox);

    // Both counts are checked so that the grid shows every row the query read, not just the query
    // having read them.
    ASSERT_TRUE(dialog->query().isActive());
    EXPECT_EQ(dialog->query().recordCount(), c.rows);
    EXPECT_EQ(dialog->gridModel()->rowCount(), c.rows);

    const QString key = QString::fromUtf8(c.foundKey);
    // Searching moves the query's current row, and the grid's current index must follow it.
    dialog->setSearchText(QString::fromUtf8(c.searchText));
    ASSERT_EQ(dialog->keyText(), key);
    EXPECT_EQ(dialog->grid()->currentIndex().row(), dialog->query().currentRow());

    {
        // showAndAct's action runs on the dialog while execModal holds it. The double click is
        // emitted as a signal on the current index rather than sent as a mouse event.
        const platform::ui::ScopedModalRunner runner(showAndAct([](QDialog& d) {
            auto& lookup = static_cast<TLookupDialog&>(d);
            emit lookup.grid()->doubleClicked(lookup.grid()->currentIndex());
        }));
        EXPECT_EQ(platform::ui::execModal(*dialog), QDialog::Accepted);
        EXPECT_EQ(dialog->keyText(), key);
    }
    {
        // Cancel must end the modal run as Rejected whatever row is current.
        const platform::ui::ScopedModalRunner runner(showAndAct([](QDialog& d) {
            static_cast<TLookupDialog&>(d).cancelButton()->click();
        }));
        EXPECT_EQ(platform::ui::execModal(*dialog), QDialog::Rejected);
    }
    {
        // Moving to the first row and pressing OK chooses that row.
        const platform::ui::ScopedModalRunner runner(showAndAct([](QDialog& d) {
            auto& lookup = static_cast<TLookupDialog&>(d);
            lookup.grid()->setCurrentIndex(lookup.gridModel()->index(0, 0));
            lookup.okButton()->click();
        }));
        EXPECT_EQ(platform::ui::execModal(*dialog), QDialog::Accepted);
        // Here the link runs the other way: the grid's current index set before OK decides the
        // query's current row.
        EXPECT_EQ(dialog->query().currentRow(), 0);
    }
}

// The name generator turns each row into a test named after its form, e.g. TuropRehForm, so form
// names must stay unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(Lookups, EveryLookup, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.formName); });

// Captions are taken from the grid model's columns in order, and trailing spaces such as "Kodu "
// are part of the expected title.
TEST_F(LookupDb, GridColumnsShowTheirTitles)
{
    const struct {
        LookupKind kind;
        QStringList titles;
    } cases[] = {
        {LookupKind::Turop, {"Kodu", "Adi", "Grp", "BarNo"}},
        {LookupKind::Bolge, {"Bölge", "Tanımı"}},
        {LookupKind::Rehber, {"Rehber", "Adı", "Rehber Tipi"}},
        {LookupKind::Magaza, {"Kodu", "Adı", "Bölge", "Alt Bölge"}},
        {LookupKind::Tur, {"Kodu ", "Adı"}},
        {LookupKind::TurTip, {"Kodu ", "Tanımı"}},
        {LookupKind::Otel, {"Otel", "Adı", "Bölge", "Transfer Bölgesi"}},
        {LookupKind::Sofor, {"Kodu", "Adı, Soyadı"}},
        {LookupKind::ShopMal, {"Kodu", "Açıklama"}},
        {LookupKind::TurOpGrp, {"Grup Adı"}},
        {LookupKind::KomAl, {"Kodu", "Açıklama"}},
    };
    for (const auto& c : cases) {
        const auto dialog = core::createLookupDialog(c.kind);
        QStringList titles;
        for (const auto& column : dialog->gridModel()->columns())
            titles << column.caption;
        EXPECT_EQ(titles, c.titles) << dialog->objectName().toStdString();
    }
}

// With the header hidden, the mark column is read from the model instead. Column 0 holds the code,
// so each entry reads "code=mark", e.g. "SUN=G" or "NORD=" for no mark.
TEST_F(LookupDb, TourOperatorsShowTheGroupMarkWithoutATitleRow)
{
    core::TTuropRehForm dialog;
    EXPECT_FALSE(dialog.grid()->horizontalHeader()->isVisible());
    const db::GridModel& model = *dialog.gridModel();
    const int grp = model.columnOf(QStringLiteral("Grptxt"));
    ASSERT_GE(grp, 0);
    QStringList marks;
    for (int row = 0; row < model.rowCount(); ++row)
        marks << model.data(model.index(row, 0)).toString() + QLatin1Char('=') + model.data(model.index(row, grp)).toString();
    EXPECT_TRUE(marks.contains(QStringLiteral("SUN=G"))) << marks.join(u' ').toStdString();
    EXPECT_TRUE(marks.contains(QStringLiteral("NORD="))) << marks.join(u' ').toStdString();
}

TEST_F(LookupDb, SimpleDialogsMoveOnlyOnAnExactMatch)
{
    core::TTurOpGrpRehForm groups;
    // Before any search the first row is current.
    EXPECT_EQ(groups.keyText(), QStringLiteral("AVRUPA"));
    groups.searchEdit()->setText(QStringLiteral("RUS"));   // typed in part: nothing moves
    EXPECT_EQ(groups.keyText(), QStringLiteral("AVRUPA"));
    groups.searchEdit()->setText(QStringLiteral("RUSYA"));
    EXPECT_EQ(groups.keyText(), QStringLiteral("RUSYA"));
    groups.searchEdit()->setText(QStringLiteral("rusya"));   // respecting case
    EXPECT_EQ(groups.keyText(), QStringLiteral("RUSYA"));
    EXPECT_EQ(groups.grid()->selectionBehavior(), QAbstractItemView::SelectRows);

    core::TKomAlRehForm receivers;
    // The search edit keeps the object name given here.
    EXPECT_EQ(receivers.searchEdit()->objectName(), QStringLiteral("BulKomAl"));
    receivers.searchEdit()->setText(QStringLiteral("REHBER"));
    EXPECT_EQ(receivers.keyText(), QStringLiteral("REHBER"));
    // Clearing is a search of its own and still leaves the current row where it was.
    receivers.searchEdit()->setText(QString());   // the empty text is looked for too, and found nowhere
    EXPECT_EQ(receivers.keyText(), QStringLiteral("REHBER"));
}

TEST_F(LookupDb, SearchEditGoesToTheGridWithUpAndDown)
{
    core::TTurRehForm dialog;
    // Shown first, since focus only moves among visible widgets.
    dialog.show();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        // Focus goes back to the edit before each key, so Up is also tested starting from the edit
        // rather than from the grid.
        dialog.searchEdit()->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.searchEdit(), &press);
        EXPECT_EQ(dialog.focusWidget(), dialog.grid());
    }
}

} // namespace
