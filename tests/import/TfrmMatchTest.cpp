/*
 * Tests the cross-reference editor, which pairs a value as it appears in an imported file with a
 * back-office code for one kind (region, guide, tour name, tour operator or store), stored in
 * xMatch. The fixture seeds three pairs and opens the editor through open(), which sets the form's
 * mode fields before PrepareMatchList reads them. It also sends synthetic key and mouse events and
 * opens grid cell editors. Modal dialogs are answered by runner callbacks. Each test then checks
 * the dataset state, the messages raised and the stored rows, which are read straight from the
 * database.
 */
#include "CrossReferenceFixture.h"

#include "core/LookupDialog.h"
#include "import/TfrmMatch.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/SilentStop.h"
#include "platform/ui/TurkishKeys.h"
#include "platform/ui/UserActionGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using import::TfrmMatch;

namespace {

// The message texts are compared exactly, so any change of wording in the form breaks these tests.
const QString kDuplicate = QStringLiteral("Bu kayıt daha önce çaprazlanmış. Lütfen kontrol ediniz.");
const QString kUnsaved = QStringLiteral("Kaydedilmeyen işlemler var. Kontrol ediniz.");

class MatchEditor : public testsupport::CrossReferenceFixture {
protected:
    void SetUp() override
    {
        CrossReferenceFixture::SetUp();
        // Two tour-name pairs and one guide pair: matchCount() starts at 3, and the kinds list 2
        // and 1 rows.
        addMatch(QStringLiteral("TurAdi"), QStringLiteral("PAMUKKALE"), QStringLiteral("T00001"));
        addMatch(QStringLiteral("TurAdi"), QStringLiteral("KAPADOKYA"), QStringLiteral("T00002"));
        addMatch(QStringLiteral("Rehber"), QStringLiteral("AYŞE"), QStringLiteral("R00001"));
    }

    void TearDown() override
    {
        // The form is destroyed first, while the fixture that created it is still fully set up.
        editor.reset();
        CrossReferenceFixture::TearDown();
    }

    // The fields must be set before PrepareMatchList, which reads them. reset() drops any earlier
    // form, so a test may call open() again in a loop. The defaults give the menu mode with no
    // value to add.
    TfrmMatch& open(const QString& kindCaption, bool fromList = false, const QString& fileValue = {})
    {
        editor.reset(core::TSForm::create<TfrmMatch>(*dm));
        editor->OpenedFromList = fromList;
        editor->KindCaption = kindCaption;
        editor->FileValueToAdd = fileValue;
        editor->PrepareMatchList(fromList);
        return *editor;
    }

    // Shows the editor as the active window, without a modal loop.
    void showEditor()
    {
        // Focus and key handling depend on the window being active, and the form is never run in a
        // modal loop here.
        editor->show();
        QApplication::setActiveWindow(editor.get());
        editor->activateWindow();
    }

    void press(QWidget* target, int key, const QString& text = {})
    {
        // Only the press is sent. Characters with no key code are passed as key 0 with their text.
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
    }

    // Opens the cell editor of the current row's column and gives it the focus.
    QLineEdit* editCell(int column)
    {
        // The index is built from the dataset's current row, so the grid cell and the dataset row
        // agree.
        const QModelIndex index = editor->gridModel()->index(editor->qryMatch().currentRow(), column);
        editor->grdMatch->setCurrentIndex(index);
        editor->grdMatch->edit(index);
        // The view may not report the delegate's editor as its index widget, so the viewport is
        // searched for the line edit as a fallback.
        auto* cell = qobject_cast<QLineEdit*>(editor->grdMatch->indexWidget(index));
        if (!cell)
            cell = editor->grdMatch->viewport()->findChild<QLineEdit*>();
        if (cell)
            cell->setFocus();
        return cell;
    }

    QString stored(const QString& fileValue)
    {
        db::Query q(&dm->MSConnection);
        q.setSql(QStringLiteral("select Type, SHPValue from xMatch where FileValue = :F"));
        q.setParam(QStringLiteral("F"), fileValue);
        q.open();
        return q.isEmpty() ? QStringLiteral("<none>")
                           : q.asString(QStringLiteral("Type")) + QLatin1Char('=') + q.asString(QStringLiteral("SHPValue"));
    }

    std::unique_ptr<TfrmMatch> editor;
};

// The case holds the caption given to the form, the match type expected from it, the code editor's
// maximum length and the number of seeded rows of that kind.
struct KindCase {
    const char* caption;
    const char* matchType;
    int codeLength;
    int rows;
};

class MatchEditorKind : public MatchEditor, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MatchEditorKind, ListsTheKindAndBuildsItsGrid)
{
    const KindCase& k = GetParam();
    // The form is created without open() so the button positions can be recorded before
    // PrepareMatchList moves them.
    editor.reset(core::TSForm::create<TfrmMatch>(*dm));
    const int newX = editor->btnNew->x();
    const int exitX = editor->cxCikis->x();
    editor->KindCaption = QString::fromUtf8(k.caption);
    editor->PrepareMatchList(false);

    EXPECT_EQ(editor->MatchType(), QString::fromUtf8(k.matchType));
    EXPECT_EQ(editor->qryMatch().recordCount(), k.rows);
    db::GridModel& grid = *editor->gridModel();
    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.headerData(0, Qt::Horizontal).toString(), editor->KindCaption);
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal).toString(), editor->KindCaption + QStringLiteral(" SHP."));
    EXPECT_EQ(editor->grdMatch->columnWidth(0), 250);
    EXPECT_EQ(editor->grdMatch->columnWidth(1), 100);
    EXPECT_EQ(editor->width(), 450);
    EXPECT_EQ(editor->height(), 450);
    // Both buttons shift 17 pixels to the right once the list is prepared.
    EXPECT_EQ(editor->btnNew->x(), newX + 17);
    EXPECT_EQ(editor->cxCikis->x(), exitX + 17);

    // The code column takes 3 characters for a region, 6 for the others.
    QStyleOptionViewItem option;
    // The delegate's editor is created directly, without opening it in the view, so the test owns
    // it and destroys it itself.
    std::unique_ptr<QWidget> cell(editor->grdMatch->itemDelegateForColumn(1)->createEditor(
        editor->grdMatch->viewport(), option, grid.index(0, 1)));
    auto* code = qobject_cast<QLineEdit*>(cell.get());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->maxLength(), k.codeLength);

    showEditor();
    // The title is checked only once the window has been shown.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Çaprazlama (%1)").arg(editor->KindCaption));
}

// The row counts follow the seed: one guide pair, two tour-name pairs and none for the other
// kinds. Each case is named after its match type.
INSTANTIATE_TEST_SUITE_P(Kinds, MatchEditorKind,
                         ::testing::Values(KindCase{"Bolge", "Bolge", 3, 0}, KindCase{"Rehber", "Rehber", 6, 1},
                                           KindCase{"Tur Ad.", "TurAdi", 6, 2}, KindCase{"Tur Op.", "TurOp", 6, 0},
                                           KindCase{"Magaza", "Magaza", 6, 0}),
                         [](const auto& info) { return std::string(info.param.matchType); });

// Every refusal of a new row: nothing stored, the row stays pending with what the user typed.
struct RefusalCase {
    const char* name;
    const char* kind;
    const char* fileValue;
    const char* code;   // nullptr: no code at all
    const char* message;   // "" for a silent refusal
};

class MatchEditorRefusal : public MatchEditor, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MatchEditorRefusal, RefusesTheRowAndKeepsItPending)
{
    const RefusalCase& c = GetParam();
    TfrmMatch& form = open(QString::fromUtf8(c.kind));
    form.OpenedFromList = true;   // a save that went through would close the form
    // A new row is started, and its fields are set on the dataset directly rather than typed into
    // the grid.
    form.btnNewClick();
    form.qryMatch().field(QStringLiteral("FileValue")).setAsString(QString::fromUtf8(c.fileValue));
    if (c.code)
        form.qryMatch().field(QStringLiteral("SHPValue")).setAsString(QString::fromUtf8(c.code));
    const int before = matchCount();
    showEditor();
    form.BtnSave->click();

    EXPECT_EQ(matchCount(), before);
    EXPECT_EQ(form.qryMatch().state(), db::DataSetState::Insert);
    EXPECT_EQ(form.qryMatch().field(QStringLiteral("FileValue")).asString(), QString::fromUtf8(c.fileValue));
    EXPECT_TRUE(form.isVisible());   // a refused save does not close the form
    const QString message = QString::fromUtf8(c.message);
    // A silent refusal shows nothing; every other refusal shows exactly one message, of the error
    // kind.
    EXPECT_EQ(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    if (!message.isEmpty()) {
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    }
}

// The cases are a code that is missing or blank, a code unknown to the back office (including
// "r00002", which differs from the stored R00002 only in case) and a file value already paired for
// the same kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchEditorRefusal,
    ::testing::Values(
        RefusalCase{"NoCode", "Rehber", "FATMA", nullptr, ""},
        RefusalCase{"BlankCode", "Rehber", "FATMA", "   ", ""},
        RefusalCase{"MissingRegion", "Bolge", "KEMER", "XYZ", "XYZ Bölge kodu bulunamadı, Kontrol ediniz."},
        RefusalCase{"MissingGuide", "Rehber", "FATMA", "R99999", "R99999 rehber kodu bulunamadı, Kontrol ediniz."},
        RefusalCase{"MissingTour", "Tur Ad.", "EFES", "T99999", "T99999 tur kodu bulunamadı, Kontrol ediniz."},
        RefusalCase{"MissingOperator", "Tur Op.", "SUNNY", "OP9999",
                    "OP9999 Operatör kodu bulunamadı, Kontrol ediniz."},
        RefusalCase{"MissingStore", "Magaza", "DERİ", "MG9999", "MG9999 mağaza kodu bulunamadı, Kontrol ediniz."},
        RefusalCase{"CodeInOtherCase", "Rehber", "FATMA", "r00002", "r00002 rehber kodu bulunamadı, Kontrol ediniz."},
        RefusalCase{"DuplicateFileValue", "Tur Ad.", "PAMUKKALE", "T00003",
                    "Bu kayıt daha önce çaprazlanmış. Lütfen kontrol ediniz."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchEditor, ADuplicateInOtherCaseOrWithTrailingBlanksIsRefused)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."));
    // Both values clash with the stored PAMUKKALE, so the duplicate test ignores case and trailing
    // blanks. btnSilClick drops the pending row so each round starts a fresh one.
    for (const char* value : {"pamukkale", "PAMUKKALE  "}) {
        messages.clear();
        form.btnNewClick();
        form.qryMatch().field(QStringLiteral("FileValue")).setAsString(QString::fromLatin1(value));
        form.qryMatch().field(QStringLiteral("SHPValue")).setAsString(QStringLiteral("T00003"));
        // runUserAction returns false for a refused save and true for an accepted one, as every
        // use in this file relies on.
        EXPECT_FALSE(platform::ui::runUserAction([&] { form.BtnSaveClick(); })) << value;
        EXPECT_EQ(messages.texts(), QStringList{kDuplicate}) << value;
        form.btnSilClick();
    }
}

TEST_F(MatchEditor, SavedFromTheListTheRowIsStoredAndTheFormCloses)
{
    // Opened from the list with EFES, the row starts pending with that file value, so only the
    // code is set.
    TfrmMatch& form = open(QStringLiteral("Tur Ad."), true, QStringLiteral("EFES"));
    showEditor();
    form.qryMatch().field(QStringLiteral("SHPValue")).setAsString(QStringLiteral("T00003"));
    form.BtnSave->click();
    EXPECT_EQ(stored(QStringLiteral("EFES")), QStringLiteral("TurAdi=T00003"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(MatchEditor, SavedFromTheMenuTheFormStaysOpen)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."));
    showEditor();
    form.btnNew->click();
    ASSERT_EQ(form.qryMatch().state(), db::DataSetState::Insert);
    // Right after the new-row button, the current cell is the first column.
    EXPECT_EQ(form.grdMatch->currentIndex().column(), 0);   // a new row focuses its first cell
    form.qryMatch().field(QStringLiteral("FileValue")).setAsString(QStringLiteral("EFES TURU"));
    form.qryMatch().field(QStringLiteral("SHPValue")).setAsString(QStringLiteral("T00003"));
    form.BtnSave->click();
    EXPECT_EQ(stored(QStringLiteral("EFES TURU")), QStringLiteral("TurAdi=T00003"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.qryMatch().state(), db::DataSetState::Browse);
    // The two seeded tour names plus the saved one make 3 rows.
    EXPECT_EQ(form.qryMatch().recordCount(), 3);
}

TEST_F(MatchEditor, AnEditedRowIsCheckedWithoutItself)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."));
    ASSERT_TRUE(form.qryMatch().locate(QStringLiteral("FileValue"), QStringLiteral("KAPADOKYA")));

    // Unchanged: its own row is no duplicate.
    form.qryMatch().edit();
    // Its own code is set again, so the duplicate check must skip the edited row itself for this
    // save to pass.
    form.qryMatch().field(QStringLiteral("SHPValue")).setAsString(QStringLiteral("T00002"));
    EXPECT_TRUE(platform::ui::runUserAction([&] { form.BtnSaveClick(); }));
    EXPECT_TRUE(messages.texts().isEmpty());

    // The file value of another row of the kind.
    form.qryMatch().edit();
    form.qryMatch().field(QStringLiteral("FileValue")).setAsString(QStringLiteral("PAMUKKALE"));
    EXPECT_FALSE(platform::ui::runUserAction([&] { form.BtnSaveClick(); }));
    EXPECT_EQ(messages.texts(), QStringList{kDuplicate});
    // A refused edit stays in Edit state so the user can correct it.
    EXPECT_EQ(form.qryMatch().state(), db::DataSetState::Edit);

    // A code missing from the back office.
    messages.clear();
    form.qryMatch().field(QStringLiteral("FileValue")).setAsString(QStringLiteral("KAPADOKYA"));
    form.qryMatch().field(QStringLiteral("SHPValue")).setAsString(QStringLiteral("TX"));
    EXPECT_FALSE(platform::ui::runUserAction([&] { form.BtnSaveClick(); }));
    EXPECT_EQ(messages.texts(), QStringList{"TX tur kodu bulunamadı, Kontrol ediniz."});
    EXPECT_EQ(form.qryMatch().state(), db::DataSetState::Edit);
    // The failed saves left the stored pair unchanged.
    EXPECT_EQ(stored(QStringLiteral("KAPADOKYA")), QStringLiteral("TurAdi=T00002"));
}

TEST_F(MatchEditor, RowsOfAnotherKindDoNotClash)
{
    // PAMUKKALE is paired only as a tour name, so pairing it as a guide is no clash, and the count
    // goes from 3 to 4.
    TfrmMatch& form = open(QStringLiteral("Rehber"), true, QStringLiteral("PAMUKKALE"));
    form.qryMatch().field(QStringLiteral("SHPValue")).setAsString(QStringLiteral("R00002"));
    EXPECT_TRUE(platform::ui::runUserAction([&] { form.BtnSaveClick(); }));
    EXPECT_EQ(matchCount(), 4);
}

TEST_F(MatchEditor, PreparingAValueThatAlreadyHasACrossReferenceStops)
{
    editor.reset(core::TSForm::create<TfrmMatch>(*dm));
    editor->OpenedFromList = true;
    editor->KindCaption = QStringLiteral("Rehber");
    // "ayşe " matches the stored "AYŞE" despite the case, the Turkish letter and the trailing
    // blank. Preparing shows the message and then stops with SilentStop.
    editor->FileValueToAdd = QStringLiteral("ayşe ");
    EXPECT_THROW(editor->PrepareMatchList(true), platform::ui::SilentStop);
    EXPECT_EQ(messages.texts(), QStringList{kDuplicate});

    // From the menu the test looks for a row of the kind with an empty file value.
    messages.clear();
    // A region row with an empty file value makes opening the region kind from the menu stop. The
    // guide kind has no such row, so it opens.
    addMatch(QStringLiteral("Bolge"), QString(QLatin1String("")), QStringLiteral("ANT"));
    EXPECT_THROW(open(QStringLiteral("Bolge")), platform::ui::SilentStop);
    EXPECT_EQ(messages.texts(), QStringList{kDuplicate});
    EXPECT_NO_THROW(open(QStringLiteral("Rehber")));
}

TEST_F(MatchEditor, SilDiscardsANewRowWithoutAQuestion)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."), true, QStringLiteral("EFES"));
    form.btnSilClick();
    EXPECT_EQ(form.qryMatch().state(), db::DataSetState::Browse);
    // Discarding the pending row leaves the two stored tour names.
    EXPECT_EQ(form.qryMatch().rowCount(), 2);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(matchCount(), 3);
}

TEST_F(MatchEditor, SilDeletesAStoredRowOnlyOnYes)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."));
    // The first question is answered No and the second Yes, so only the second Sil deletes a row.
    messages.answer({platform::ui::MrNo, platform::ui::MrYes});
    form.btnSilClick();
    EXPECT_EQ(matchCount(), 3);
    form.btnSilClick();
    EXPECT_EQ(matchCount(), 2);
    // One tour-name row is left in the list.
    EXPECT_EQ(form.qryMatch().recordCount(), 1);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Bu kaydın silinmesini onaylıyor musunuz ?"));
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgQuestion);
}

TEST_F(MatchEditor, EscWithAPendingRowWarnsAndClosesWithoutStoring)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."), true, QStringLiteral("EFES"));
    showEditor();
    QLineEdit* cell = editCell(1);
    ASSERT_NE(cell, nullptr);
    press(cell, Qt::Key_T, QStringLiteral("T"));
    press(cell, Qt::Key_0, QStringLiteral("0"));
    // Each key reaches the dataset field at once, without the cell being committed.
    EXPECT_EQ(form.qryMatch().field(QStringLiteral("SHPValue")).asString(), QStringLiteral("T0"));   // immediate
    // Escape in the cell closes the form with the warning, and the pending row is never stored.
    press(cell, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(messages.texts(), QStringList{kUnsaved});
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgWarning);
    EXPECT_EQ(stored(QStringLiteral("EFES")), QStringLiteral("<none>"));
}

TEST_F(MatchEditor, ClosingWithoutPendingRowSaysNothing)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."));
    showEditor();
    form.cxCikis->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MatchEditor, ACellOpenedAndLeftUnchangedIsNoPendingChange)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."));
    showEditor();
    // Each editor closed as a click elsewhere closes it: its text written back, the row kept.
    for (int column : {0, 1}) {
        QLineEdit* cell = editCell(column);
        ASSERT_NE(cell, nullptr);
        // commitData and closeEditor are protected slots of the view, so they are called by name
        // through the meta-object.
        QMetaObject::invokeMethod(form.grdMatch, "commitData", Q_ARG(QWidget*, cell));
        QMetaObject::invokeMethod(form.grdMatch, "closeEditor", Q_ARG(QWidget*, cell),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        EXPECT_EQ(form.qryMatch().state(), db::DataSetState::Browse) << column;
    }
    form.cxCikis->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();
}

TEST_F(MatchEditor, TypedCharactersAreUpperCasedByTheTurkishRules)
{
    // Under the Turkish key locale, "i" becomes "İ" and "ı" becomes "I" when upper-cased.
    platform::ui::ScopedKeyLocale turkish(platform::ui::kTurkishLocale);
    TfrmMatch& form = open(QStringLiteral("Tur Ad."), true, QStringLiteral("EFES"));
    showEditor();
    QLineEdit* cell = editCell(1);
    ASSERT_NE(cell, nullptr);
    for (const char* typed : {"t", "i", "\xc4\xb1", "ş"})   // t, i, ı, ş
        press(cell, 0, QString::fromUtf8(typed));
    EXPECT_EQ(cell->text(), QStringLiteral("TİIŞ"));
    EXPECT_EQ(form.qryMatch().field(QStringLiteral("SHPValue")).asString(), QStringLiteral("TİIŞ"));
    // Four letters plus four nines are eight keys; only the first two nines fit.
    for (int i = 0; i < 4; ++i)
        press(cell, Qt::Key_9, QStringLiteral("9"));
    EXPECT_EQ(cell->text(), QStringLiteral("TİIŞ99"));   // six characters at most

    // With locale 0, "i" in the search edit becomes a plain "I".
    platform::ui::ScopedKeyLocale english(0);
    form.Bul->setFocus();
    press(form.Bul, 0, QStringLiteral("i"));
    EXPECT_EQ(form.Bul->text(), QStringLiteral("I"));
}

TEST_F(MatchEditor, TheSearchLooksForAPrefixInTheFocusedColumn)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."));
    db::QueryDataSet& rows = form.qryMatch();
    // With the value column current, the search moves to the first row whose file value begins
    // with the text.
    form.grdMatch->setCurrentIndex(form.gridModel()->index(0, 0));
    form.Bul->setText(QStringLiteral("KAP"));
    EXPECT_EQ(rows.field(QStringLiteral("FileValue")).asString(), QStringLiteral("KAPADOKYA"));
    form.Bul->setText(QStringLiteral("PAM"));
    EXPECT_EQ(rows.field(QStringLiteral("FileValue")).asString(), QStringLiteral("PAMUKKALE"));
    form.Bul->setText(QStringLiteral("pam"));   // respects case: no match, the row stays
    EXPECT_EQ(rows.field(QStringLiteral("FileValue")).asString(), QStringLiteral("PAMUKKALE"));

    // With the code column current, last() moves away first, so recNo 1 shows that the search went
    // back to the first code beginning with T00.
    form.grdMatch->setCurrentIndex(form.gridModel()->index(rows.currentRow(), 1));
    rows.last();
    form.Bul->setText(QStringLiteral("T00"));   // the code column
    EXPECT_EQ(rows.recNo(), 1);
    form.Bul->setText(QStringLiteral("KAP"));   // no code starts so
    EXPECT_EQ(rows.recNo(), 1);
    // The search edit takes at most 3 characters in this setup.
    EXPECT_EQ(form.Bul->maxLength(), 3);
}

TEST_F(MatchEditor, TypingASearchMovesTheRowAndKeepsTheFocusInTheSearchEdit)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."));
    showEditor();
    form.Bul->setFocus();
    // Lower-case keys become "KA". The search moves the row but keeps the focus, and it does not
    // start an edit.
    for (const char* typed : {"k", "a"})
        press(QApplication::focusWidget(), 0, QString::fromLatin1(typed));
    EXPECT_EQ(form.Bul->text(), QStringLiteral("KA"));
    EXPECT_EQ(QApplication::focusWidget(), form.Bul);
    EXPECT_EQ(form.qryMatch().field(QStringLiteral("FileValue")).asString(), QStringLiteral("KAPADOKYA"));
    EXPECT_EQ(form.qryMatch().state(), db::DataSetState::Browse);
}

TEST_F(MatchEditor, TheLookupFromF2AndFromTheButtonFillsTheFocusedCell)
{
    TfrmMatch& form = open(QStringLiteral("Rehber"), true, QStringLiteral("FATMA"));
    showEditor();
    QStringList searched;
    // The runner records each lookup's title and the code current when it opened, then moves to
    // R00002 and accepts.
    platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
        auto* lookup = qobject_cast<core::TLookupDialog*>(&dialog);
        EXPECT_NE(lookup, nullptr) << dialog.metaObject()->className();
        if (!lookup)
            return int(QDialog::Rejected);
        searched << dialog.windowTitle() + QLatin1Char(':') + lookup->query().field(QStringLiteral("Kodu")).asString();
        EXPECT_TRUE(lookup->query().locate(QStringLiteral("Kodu"), QStringLiteral("R00002")));
        return int(QDialog::Accepted);
    });

    QLineEdit* cell = editCell(1);
    ASSERT_NE(cell, nullptr);
    press(cell, Qt::Key_R, QStringLiteral("R"));
    // F2 opens the lookup from the cell's text "R", so it starts on the first guide code beginning
    // with R.
    press(cell, Qt::Key_F2);
    EXPECT_EQ(cell->text(), QStringLiteral("R00002"));
    EXPECT_EQ(form.qryMatch().field(QStringLiteral("SHPValue")).asString(), QStringLiteral("R00002"));
    EXPECT_EQ(form.qryMatch().state(), db::DataSetState::Insert);   // stays pending until saved

    // The code is set back to "R0" and the cell reopened, so the same lookup can be run from the
    // tool button inside the editor.
    form.qryMatch().field(QStringLiteral("SHPValue")).setAsString(QStringLiteral("R0"));
    cell = editCell(1);
    ASSERT_NE(cell, nullptr);
    auto* button = cell->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(form.qryMatch().field(QStringLiteral("SHPValue")).asString(), QStringLiteral("R00002"));

    // The dialog started from the cell's text: the first guide code beginning with it was current.
    ASSERT_EQ(searched.size(), 2);
    EXPECT_EQ(searched[0], QStringLiteral("Rehber Listesi:R00001"));
    form.BtnSave->click();
    EXPECT_EQ(stored(QStringLiteral("FATMA")), QStringLiteral("Rehber=R00002"));
}

TEST_F(MatchEditor, EnterOrTabInTheLastCellNeverWrapsToTheFirstRow)
{
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Tab)}) {
        SCOPED_TRACE(key);
        TfrmMatch& form = open(QStringLiteral("Tur Ad."));
        showEditor();
        const int lastRow = form.gridModel()->rowCount() - 1;
        const int lastColumn = form.gridModel()->columnCount() - 1;
        // At least two rows are needed so that a wrap to row 0 could be told apart from staying on
        // the last row.
        ASSERT_GE(lastRow, 1);
        const QString firstFileValue = form.gridModel()->index(0, 0).data().toString();
        const QString firstCode = form.gridModel()->index(0, lastColumn).data().toString();
        // The editor is opened on the last row's last cell, the spot from which a move could wrap.
        form.qryMatch().last();
        QLineEdit* cell = editCell(lastColumn);
        ASSERT_NE(cell, nullptr);
        press(cell, key);

        EXPECT_EQ(form.grdMatch->currentIndex().row(), lastRow);
        // What is typed next never reaches the first row.
        for (const char* typed : {"E", "X"})
            press(QApplication::focusWidget(), 0, QString::fromLatin1(typed));
        EXPECT_EQ(form.gridModel()->index(0, 0).data().toString(), firstFileValue);
        EXPECT_EQ(form.gridModel()->index(0, lastColumn).data().toString(), firstCode);
        // The form is closed before the next round's open() replaces it.
        editor->close();
    }
}

TEST_F(MatchEditor, EnterOutsideTheGridMovesTheFocus)
{
    TfrmMatch& form = open(QStringLiteral("Tur Ad."));
    showEditor();
    form.Bul->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form.Bul);
    // Enter outside the grid moves the focus on like Tab; Up then goes back and Down forward
    // again.
    press(form.Bul, Qt::Key_Return);
    QWidget* next = QApplication::focusWidget();
    EXPECT_NE(next, form.Bul);
    EXPECT_TRUE(form.isVisible());
    press(next, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), form.Bul);
    press(form.Bul, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), next);
    // Enter on a button moves on too, without pressing it.
    const int rows = form.gridModel()->rowCount();
    form.btnNew->setFocus();
    // Enter only moves the focus: no row is added and the dataset stays in Browse state.
    press(form.btnNew, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), form.btnNew);
    EXPECT_EQ(form.gridModel()->rowCount(), rows);
    EXPECT_EQ(form.qryMatch().state(), db::DataSetState::Browse);
}

// A double click on a stored row's cell opens its editor with the text selected: the keys typed replace it,
// every one of them kept, in the value column and in the code column that goes to the row at each key.
TEST_F(MatchEditor, KeysTypedOverADoubleClickedCellReplaceItsTextAndAreAllKept)
{
    for (const int column : {0, 1}) {
        SCOPED_TRACE(column);
        TfrmMatch& form = open(QStringLiteral("Tur Ad."));
        showEditor();
        form.qryMatch().first();
        const QModelIndex index = form.gridModel()->index(form.qryMatch().currentRow(), column);
        ASSERT_FALSE(index.data().toString().isEmpty());
        form.grdMatch->setCurrentIndex(index);
        const QPoint at = form.grdMatch->visualRect(index).center();
        // A press, a release and a double click are sent in that order to the viewport, as a real
        // double click would arrive.
        QMouseEvent press1(QEvent::MouseButtonPress, at, form.grdMatch->viewport()->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release1(QEvent::MouseButtonRelease, at, form.grdMatch->viewport()->mapToGlobal(at),
                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, form.grdMatch->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        for (QMouseEvent* e : {&press1, &release1, &twice})
            QApplication::sendEvent(form.grdMatch->viewport(), e);
        auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->selectedText(), cell->text()) << "the editor opens with its text selected";
        for (const char* typed : {"x", "y", "z"})
            press(cell, 0, QString::fromLatin1(typed));
        EXPECT_EQ(cell->text(), QStringLiteral("XYZ"));
        EXPECT_EQ(form.qryMatch().state(), db::DataSetState::Edit);
        // Only the code column is checked for a field written at each key.
        if (column == 1) {
            EXPECT_EQ(form.qryMatch().field(QStringLiteral("SHPValue")).asString(), QStringLiteral("XYZ"));
        }
        // The edit is cancelled so the stored row is kept and the close finds no pending row.
        form.qryMatch().cancel();
        editor->close();
    }
}

} // namespace
