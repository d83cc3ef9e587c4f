// The grid view around a dataset grid: the rows and columns it shows, the filter row and filter box, the
// footer sums, the navigator, the header menu and the restoring of the designed layout.
#include "platform/ui/GridHeader.h"
#include "platform/ui/GridParts.h"
#include "support/GridFixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <gtest/gtest.h>

using platform::ui::GridNavigator;
using testsupport::GridFixture;

namespace {

// Fixture for the grid view tests; view, model, table and the column numbers Grup, Pax, Tutar,
// Tarih, Odendi, Tip and Not are all reached through GridFixture, and each test builds on the
// three rows it holds.
struct GridViewTest : ::testing::Test, GridFixture {};

// Opens the cell's editor and closes it as a click elsewhere does, its text written back as it was shown.
bool openAndCloseEditor(QTableView* grid, const QModelIndex& cell)
{
    // Makes the cell current before opening the editor; the callers then check that the dataset's
    // current row is the cell's row.
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // The open editor is the index widget of the cell. If edit() opened none, the helper returns
    // false so the caller's ASSERT stops before the close steps are reached.
    QWidget* editor = grid->indexWidget(cell);
    if (!editor)
        return false;
    // commitData and closeEditor are protected slots of QAbstractItemView, so they are called by
    // name through the meta-object. commitData hands the editor's text to the delegate to write
    // back, and NoHint closes without moving to another cell.
    QMetaObject::invokeMethod(grid, "commitData", Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(grid, "closeEditor", Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    return true;
}

// visibleColumns follows the header's visual order and leaves hidden columns out; Not is absent
// from the start. Moving logical Tutar to visual 0 and hiding Pax gives {Tutar, Grup, Tarih,
// Odendi, Tip}.
TEST_F(GridViewTest, ShowsColumnsInDisplayOrderAndTheCellsTextsOfTheirEditors)
{
    EXPECT_EQ(view.visibleColumns(), (QVector<int>{Grup, Pax, Tutar, Tarih, Odendi, Tip}));
    view.table()->horizontalHeader()->moveSection(Tutar, 0);
    view.table()->setColumnHidden(Pax, true);
    EXPECT_EQ(view.visibleColumns(), (QVector<int>{Tutar, Grup, Tarih, Odendi, Tip}));

    // Display texts expected from the model: the Odendi flag shown as Evet or Hayır, and Tip as
    // its item's caption.
    const struct {
        int row;
        int column;
        QString text;
    } cells[] = {
        {0, Odendi, "Evet"}, {1, Odendi, "Hayır"}, {0, Tip, "Otobüs"}, {1, Tip, "Uçak"},
        {2, Tip, "9"},   // no item for the value: its own text
    };
    for (const auto& c : cells)
        EXPECT_EQ(model->index(c.row, c.column).data().toString(), c.text) << c.row << "," << c.column;
}

TEST_F(GridViewTest, ACellEditorClosedWithoutAChangeLeavesTheDataSetAsItWas)
{
    QTableView* grid = view.table();
    // Row 0's amount is stored as 12.345 and posted, so a write-back rounded by the editor would
    // show up as a changed value.
    table.edit();
    table["Tutar"].setValue(12.345);   // more decimals than a spin box keeps
    table.post();
    // Row 0 holds a value in every column, row 1 Nulls in the amount and the date.
    for (int row : {0, 1}) {
        for (int column : {Grup, Pax, Tutar, Tarih}) {
            const QModelIndex cell = model->index(row, column);
            // The value is read from the dataset itself, not the model, so the comparison after
            // closing sees what was really stored.
            const QVariant before = table.valueAt(row, column);
            ASSERT_TRUE(openAndCloseEditor(grid, cell)) << row << "," << column;
            ASSERT_EQ(table.currentRow(), row);
            // Closing an editor whose text was not changed must not put the dataset into Edit.
            EXPECT_EQ(table.state(), db::DataSetState::Browse) << row << "," << column;
            EXPECT_EQ(table.valueAt(row, column), before) << row << "," << column;
        }
    }
    // A row being edited or inserted, no field of it changed yet: it stays unchanged, and so a new row left
    // as it was is dropped when it is left, not stored.
    for (const bool inserted : {false, true}) {
        // First the current row is edited, then a new row is appended, and the same four columns
        // are opened and closed on it.
        if (inserted)
            table.append();
        else
            table.edit();
        // After append() the current row is the new one, so the editors open on the row being
        // inserted.
        const int row = table.currentRow();
        for (int column : {Grup, Pax, Tutar, Tarih}) {
            const QModelIndex cell = model->index(row, column);
            // field(column).value() reads the current record buffer, which holds the unposted
            // values of the row in Edit or Insert.
            const QVariant before = table.field(column).value();
            ASSERT_TRUE(openAndCloseEditor(grid, cell)) << inserted << "," << column;
            EXPECT_FALSE(table.isModified()) << inserted << "," << column;
            EXPECT_EQ(table.field(column).value(), before) << inserted << "," << column;
        }
        // The editors neither posted nor cancelled the row; it is still in the state it was opened
        // in.
        EXPECT_EQ(table.state(), inserted ? db::DataSetState::Insert : db::DataSetState::Edit);
        // Leaving the row ends Edit or Insert. An appended row with no change is dropped, so the
        // count stays 3 and row 0 still holds the full 12.345.
        table.first();
        EXPECT_EQ(table.rowCount(), 3) << "a new row left unchanged is dropped";
        EXPECT_EQ(table.valueAt(0, Tutar).toDouble(), 12.345);
    }

    // A changed value still edits the row.
    const QModelIndex pax = model->index(0, Pax);
    // A value that does differ goes through setData and puts the dataset into Edit with the new
    // value.
    EXPECT_TRUE(model->setData(pax, 13));
    EXPECT_EQ(table.state(), db::DataSetState::Edit);
    EXPECT_EQ(table["Pax"].asInteger(), 13);
}

TEST_F(GridViewTest, ADateCellIsTypedInItsFieldsFormatThroughItsMask)
{
    // The field's display format and edit mask set here are what the date editor is expected to
    // show and to type through.
    table.field(QStringLiteral("Tarih")).setDisplayFormat(QStringLiteral("dd/mm/yy")).setEditMask(QStringLiteral("99/99/99"));
    QTableView* grid = view.table();
    // The same close steps as openAndCloseEditor, kept here because each case needs the editor
    // itself to type into first.
    const auto close = [grid](QWidget* editor) {
        QMetaObject::invokeMethod(grid, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(grid, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    };
    // Row 0: typing 010726 from position 0 fills the mask's digits, skips the slashes and gives
    // 01/07/26, stored as 2026-07-01 at midnight. Row 1 holds a Null and shows only the mask's
    // blanks. Row 2 is left as shown.
    const struct {
        int row;
        const char* opened;   // the editor's text as shown
        const char* typed;    // keys from the first position
        QVariant stored;
    } cases[] = {
        {0, "15/03/24", "010726", QDateTime(QDate(2026, 7, 1), QTime(0, 0))},
        {1, "  /  /  ", "", QVariant()},   // an empty date left untouched: nothing is written
        {2, "01/04/24", "", QDateTime(QDate(2024, 4, 1), QTime(0, 0))},
    };
    for (const auto& c : cases) {
        const QModelIndex cell = model->index(c.row, Tarih);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
        ASSERT_NE(editor, nullptr) << "not a line edit: " << c.row;
        EXPECT_EQ(editor->displayText(), QString::fromUtf8(c.opened)) << c.row;
        editor->setCursorPosition(0);
        // Each character goes as a key press carrying only its text, so the line edit inserts it
        // as typed and the mask moves the cursor over the separators.
        for (const QChar key : QString::fromUtf8(c.typed)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
            QApplication::sendEvent(editor, &press);
        }
        close(editor);
        EXPECT_EQ(table.valueAt(c.row, Tarih), c.stored) << c.row;
        // A case with typed keys leaves the dataset in Edit; one with none leaves it in Browse.
        EXPECT_EQ(table.state(), *c.typed ? db::DataSetState::Edit : db::DataSetState::Browse) << c.row;
        // Posting returns the dataset to Browse, so each case starts from the same state.
        if (table.isEditing())
            table.post();
    }
}

// Grup rows 0 and 2 begin with "an" in any case and only row 0 with "ank". "nk" matches nothing
// because the text must begin the value, while "%nk" matches anywhere. Tip is matched on its shown
// caption, and an empty text keeps every row.
TEST_F(GridViewTest, FilterRowKeepsTheRowsBeginningWithTheTypedTextIgnoringTurkishCase)
{
    view.setFilterRowVisible(true);
    view.setFilterRowInfoText(QStringLiteral("buraya"));
    view.setFilterBoxVisible(true);
    // The view is shown so that isVisible() on the filter edits and the filter box can be true at
    // all.
    view.show();
    const struct {
        int column;
        QString text;
        QVector<int> rows;
    } cases[] = {
        {Grup, "an", {0, 2}},
        {Grup, "AN", {0, 2}},
        {Grup, "ank", {0}},
        {Grup, "nk", {}},
        {Grup, "%nk", {0}},   // "%" is a wildcard
        {Tip, "uç", {1}},     // the shown text of an image combo
        {Grup, "", {0, 1, 2}},
    };
    auto* header = static_cast<platform::ui::GridHeader*>(view.table()->horizontalHeader());
    // Before any editing the header shows the info text set above in place of the filter row.
    EXPECT_TRUE(header->isShowingInfoText());
    EXPECT_EQ(header->infoText(), "buraya");
    header->startEditing(Grup);   // as a click on the info text does
    EXPECT_FALSE(header->isShowingInfoText());
    for (const auto& c : cases) {
        // Each case starts from no filter, so only its own text applies.
        view.clearFilter();
        // Each column's filter edit is found by the object name "filter" followed by the column
        // number.
        QLineEdit* edit = view.findChild<QLineEdit*>(QStringLiteral("filter%1").arg(c.column));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isVisible());
        edit->setText(c.text);
        // setText does not emit textEdited, so the signal is emitted by hand the way typing would
        // emit it.
        emit edit->textEdited(c.text);   // as typing does: the filter applies at once
        EXPECT_EQ(view.recordIndexes(), c.rows) << c.text.toStdString();
        const QLabel* box = view.findChild<QLabel*>(QStringLiteral("filterBox"));
        // The filter box is shown only while a filter text is set, and its text then contains that
        // filter text.
        EXPECT_EQ(box->isVisible(), !c.text.isEmpty()) << c.text.toStdString();
        if (!c.text.isEmpty()) {
            EXPECT_NE(box->text().indexOf(c.text), -1) << box->text().toStdString();
        }
    }
}

TEST_F(GridViewTest, FooterSumsTheRowsShownSkippingNulls)
{
    // 1500.5 and 250.25 are the amounts of rows 0 and 2; row 1's Null is skipped rather than
    // counted as zero.
    EXPECT_DOUBLE_EQ(view.footerValue(Tutar).toDouble(), 1500.5 + 250.25);
    // Grup has no footer summary, so its footer value is an invalid QVariant, not zero.
    EXPECT_FALSE(view.footerValue(Grup).isValid());
    view.setFilterText(Grup, QStringLiteral("="));
    EXPECT_TRUE(view.footerValue(Tutar).isNull());   // only a Null left
    // "ant" keeps only row 2, so the sum is its 250.25 alone.
    view.setFilterText(Grup, QStringLiteral("ant"));
    EXPECT_DOUBLE_EQ(view.footerValue(Tutar).toDouble(), 250.25);


    // A second model and view over the same table, with Tutar's summary switched to Count.
    QVector<db::GridColumn> counted = model->columns();
    counted[Tutar].summary = db::FooterSummary::Count;
    db::GridModel countModel(table, counted);
    platform::ui::GridView countView;
    countView.setGridModel(&countModel);
    EXPECT_EQ(countView.footerValue(Tutar).toLongLong(), 2);   // the rows with a value
}

// Without a display format the footer writes the sum as general text with a decimal comma. Once
// Tutar has a format, the footer and the cells both use it: 1.750,75 for the sum and 1.500,50 for
// row 0.
TEST_F(GridViewTest, FooterWritesASumAsTheColumnsCellsWriteAValue)
{
    EXPECT_EQ(view.footerText(Tutar), QStringLiteral("1750,75"));   // no format: the general text
    table["Tutar"].setDisplayFormat(QStringLiteral("#,##0.00;;''"));
    EXPECT_EQ(view.footerText(Tutar), QStringLiteral("1.750,75"));
    EXPECT_EQ(model->index(0, Tutar).data().toString(), QStringLiteral("1.500,50"));
    EXPECT_EQ(view.footerText(Grup), QString());
    view.setFilterText(Grup, QStringLiteral("="));
    EXPECT_EQ(view.footerText(Tutar), QString());   // only a Null left

    QVector<db::GridColumn> counted = model->columns();
    counted[Tutar].summary = db::FooterSummary::Count;
    db::GridModel countModel(table, counted);
    platform::ui::GridView countView;
    countView.setGridModel(&countModel);
    // The count is written as 2, not 2,00, even though the column's format shows two decimals.
    EXPECT_EQ(countView.footerText(Tutar), QStringLiteral("2"));   // a count keeps no decimals
}

// The filter leaves rows 0 and 2, so every step lands on one of them. Last gives 2 and Prior gives
// 0, skipping the hidden row 1. A second Prior stays on 0, Next gives 2, First gives 0, and
// NextPage gives 2, the last row shown.
TEST_F(GridViewTest, NavigatorMovesOverTheRowsShown)
{
    view.setNavigatorVisible(true);
    view.show();
    view.setFilterText(Grup, QStringLiteral("a"));   // rows 0 and 2
    // view.navigator() is cast to GridNavigator to reach press().
    auto* navigator = static_cast<GridNavigator*>(view.navigator());
    const struct {
        GridNavigator::Button button;
        int row;
    } steps[] = {
        {GridNavigator::Last, 2}, {GridNavigator::Prior, 0}, {GridNavigator::Prior, 0},
        {GridNavigator::Next, 2}, {GridNavigator::First, 0}, {GridNavigator::NextPage, 2},
    };
    for (const auto& s : steps) {
        navigator->press(s.button);
        EXPECT_EQ(table.currentRow(), s.row) << s.button;
    }
}

TEST_F(GridViewTest, HeaderMenuShowsAndHidesColumnsAndLetsOthersAddItems)
{
    int popups = 0;
    // headerMenuPopup is emitted each time the menu is prepared, with the menu and the column it
    // was asked for. The handler adds its "Ek" action only when the menu has none yet, so two
    // prepares still give a single "Ek".
    QObject::connect(&view, &platform::ui::GridView::headerMenuPopup, &view, [&](QMenu* menu, int column) {
        ++popups;
        EXPECT_EQ(column, Pax);
        if (!menu->findChild<QAction*>(QStringLiteral("extra")))
            menu->addAction(QStringLiteral("Ek"))->setObjectName(QStringLiteral("extra"));
    });
    QMenu* menu = view.prepareHeaderMenu(Pax);
    menu = view.prepareHeaderMenu(Pax);
    EXPECT_EQ(popups, 2);
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << a->text();
    // One action per column in column order, the hidden Not included, then the item added by the
    // handler. Indexing actions() by a column number picks that column's action.
    EXPECT_EQ(captions, (QStringList{"Grup", "Pax", "Tutar", "Tarih", "Ödendi", "Tip", "Not", "Ek"}));
    EXPECT_FALSE(menu->actions()[Not]->isChecked());
    // Toggling a column's action hides or shows that column; Pax was shown, so it becomes hidden.
    menu->actions()[Pax]->toggle();
    EXPECT_TRUE(view.table()->isColumnHidden(Pax));
}

TEST_F(GridViewTest, RestoreDefaultsBringsBackTheDesignedLayout)
{
    QHeaderView* header = view.table()->horizontalHeader();
    header->moveSection(header->visualIndex(Tip), 0);
    view.table()->setColumnHidden(Grup, true);
    view.table()->setColumnHidden(Not, false);
    view.table()->setColumnWidth(Pax, 200);
    // restoreDefaults undoes the move, both visibility changes and the width change together,
    // giving Pax its designed width of 40.
    view.restoreDefaults();
    EXPECT_EQ(view.visibleColumns(), (QVector<int>{Grup, Pax, Tutar, Tarih, Odendi, Tip}));
    EXPECT_EQ(view.table()->columnWidth(Pax), 40);
    EXPECT_TRUE(view.table()->isColumnHidden(Not));
}

// Bands add bandHeight to the header's height. The filter row adds more on top, and hiding it
// returns the header to exactly plain plus the band.
TEST_F(GridViewTest, BandsAndTheHeaderParts)
{
    auto* header = static_cast<platform::ui::GridHeader*>(view.table()->horizontalHeader());
    const int plain = header->sizeHint().height();
    view.setBands({QStringLiteral("Grup bilgisi"), QStringLiteral("Tutarlar")});
    EXPECT_TRUE(view.isBanded());
    EXPECT_EQ(view.bandCaption(Grup), "");   // the fixture's columns have no band yet
    view.setFilterRowVisible(true);
    EXPECT_GT(header->sizeHint().height(), plain + header->bandHeight());
    view.setFilterRowVisible(false);
    EXPECT_EQ(header->sizeHint().height(), plain + header->bandHeight());
}

TEST_F(GridViewTest, AModelDestroyedBeforeTheViewLeavesItEmpty)
{
    view.setFilterRowVisible(true);
    // With the model destroyed, the view is expected to drop it. Every later call must still run
    // and give an empty result: no rows, an invalid footer, an empty menu and no filter
    // description.
    model.reset();
    EXPECT_EQ(view.gridModel(), nullptr);
    EXPECT_TRUE(view.recordIndexes().isEmpty());
    EXPECT_FALSE(view.footerValue(Tutar).isValid());
    EXPECT_TRUE(view.prepareHeaderMenu(Grup)->actions().isEmpty());
    view.restoreDefaults();
    view.setFilterText(Grup, QStringLiteral("a"));
    EXPECT_TRUE(view.filterDescription().isEmpty());
}

} // namespace
