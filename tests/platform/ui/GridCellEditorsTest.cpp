// The pick-list and ellipsis cell editors on a dataset grid under the offscreen platform.
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridCellEditors.h"
#include "platform/ui/GridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace db;

namespace {

// Each test starts from a one-row table holding Kod "A" and Kaynak "Ciro", shown in a view through
// a grid model.
struct CellEditors : ::testing::Test {
    CellEditors()
    {
        t.addField("Kod", FieldType::String, 5);
        t.addField("Kaynak", FieldType::String, 5);
        t.open();
        t.append();
        t["Kod"].setAsString(QStringLiteral("A"));
        t["Kaynak"].setAsString(QStringLiteral("Ciro"));
        t.post();
        model = std::make_unique<GridModel>(t, QVector<GridColumn>{{"Kod", "Kod", 60}, {"Kaynak", "Kaynak", 60}});
        model->attach(&view);
    }

    MemTable t;
    QTableView view;
    std::unique_ptr<GridModel> model;
};

TEST_F(CellEditors, PickListOffersTheValuesOfTheMomentAndStoresWhatIsChosenOrTyped)
{
    QStringList values{QStringLiteral("Ciro"), QStringLiteral("A")};
    // The delegate gets a function rather than a list, so "B", appended after the delegate is
    // installed, still reaches the combo, which then has three items.
    view.setItemDelegateForColumn(1, new platform::ui::PickListDelegate([&] { return values; }, &view));
    values << QStringLiteral("B");   // read when the editor opens
    const QModelIndex cell = model->index(0, 1);
    view.setCurrentIndex(cell);
    view.edit(cell);
    auto* combo = view.viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("B"));
    // The combo opens on the cell's current value.
    EXPECT_EQ(combo->currentText(), QStringLiteral("Ciro"));
    // A listed value and "XYZ", which is not in the list, are both stored by setModelData, so
    // typed text is kept as well as picked text.
    for (const QString& chosen : {QStringLiteral("B"), QStringLiteral("XYZ")}) {
        combo->setCurrentText(chosen);
        view.itemDelegateForColumn(1)->setModelData(combo, model.get(), cell);
        EXPECT_EQ(t["Kaynak"].asString(), chosen);
    }
}

TEST_F(CellEditors, EllipsisKeepsWhatWasTypedAndHandsItToTheAction)
{
    QStringList handed;
    // The action records the text it is handed together with the Kod field at that moment, joined
    // by '|', which shows whether the cell was written before the action ran.
    view.setItemDelegateForColumn(0, new platform::ui::EllipsisDelegate(
                                         [&](const QString& text) { handed << text + "|" + t["Kod"].asString(); },
                                         &view));
    const QModelIndex cell = model->index(0, 0);
    view.setCurrentIndex(cell);
    view.edit(cell);
    auto* edit = view.viewport()->findChild<QLineEdit*>();
    // The editor is made of a line edit and a tool button, both found under the viewport.
    auto* button = view.viewport()->findChild<QToolButton*>();
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("A"));
    edit->setText(QStringLiteral("AC"));
    button->click();
    EXPECT_EQ(handed, QStringList{QStringLiteral("AC|AC")}) << "the typed text is in the cell before the action";
}

TEST_F(CellEditors, EllipsisOnACellThatCannotBeEditedRunsTheActionFromItsButton)
{
    // No editor is opened here; the delegate's editorEvent is called directly with a mouse release
    // and the cell's rectangle as the option.
    GridModel readOnly(t, QVector<GridColumn>{{"Kod", "Kod", 60, true, true}});
    QTableView table;
    readOnly.attach(&table);
    QStringList handed;
    auto* delegate = new platform::ui::EllipsisDelegate([&](const QString& text) { handed << text; }, &table);
    table.setItemDelegateForColumn(0, delegate);
    table.resize(200, 100);
    table.show();
    const QRect cell = table.visualRect(readOnly.index(0, 0));
    // release sends a left-button release at a viewport point and returns whether the delegate
    // consumed it.
    const auto release = [&](const QPoint& at) {
        QMouseEvent event(QEvent::MouseButtonRelease, at, table.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QStyleOptionViewItem option;
        option.rect = cell;
        return static_cast<QAbstractItemDelegate*>(delegate)->editorEvent(&event, &readOnly, option,
                                                                          readOnly.index(0, 0));
    };
    // A release on the text is not consumed and runs nothing. A release at the centre of
    // buttonRect(cell) is consumed and hands the cell's text to the action.
    EXPECT_FALSE(release(cell.topLeft() + QPoint(2, 2)));   // on the text
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_TRUE(release(platform::ui::EllipsisDelegate::buttonRect(cell).center()));
    EXPECT_EQ(handed, QStringList{QStringLiteral("A")});
}

TEST_F(CellEditors, EnterInAnEllipsisEditorMovesOnWhenAskedTo)
{
    auto* delegate = new platform::ui::EllipsisDelegate([](const QString&) {}, &view);
    view.setItemDelegateForColumn(0, delegate);
    // With enterMovesCell false the current column stays 0 after Enter, and with true it moves to
    // 1. In both passes the typed text is stored in Kod, and the different text in each pass shows
    // that each pass wrote it.
    for (bool moves : {false, true}) {
        delegate->enterMovesCell = moves;
        const QModelIndex cell = model->index(0, 0);
        view.setCurrentIndex(cell);
        view.edit(cell);
        ASSERT_NE(view.indexWidget(cell), nullptr);
        // indexWidget is the whole editor, and the line edit sits inside it.
        auto* edit = view.indexWidget(cell)->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        const QString typed = moves ? QStringLiteral("AM") : QStringLiteral("AS");
        edit->setText(typed);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QApplication::processEvents();   // a plain Enter ends the edit a moment later
        EXPECT_EQ(t["Kod"].asString(), typed);
        EXPECT_EQ(view.currentIndex().column(), moves ? 1 : 0);
    }
}

// Every kind of cell editor opens with its text selected; the keys typed replace it and each is kept, also
// when the row goes into edit while they are typed (a form that starts the row's edit at the first key) and
// when another field of the row is set meanwhile.
TEST_F(CellEditors, TypedKeysReplaceTheSelectedTextAndAreAllKeptWhileTheRowChanges)
{
    // Plain keeps the view's default delegate, while Ellipsis and PickList replace column 1's
    // delegate. k goes into each failure message to tell the kinds apart.
    enum class Kind { Plain, Ellipsis, PickList };
    for (const Kind kind : {Kind::Plain, Kind::Ellipsis, Kind::PickList}) {
        const int k = int(kind);
        // A new view and model for each kind keeps one kind's editor from carrying into the next.
        QTableView table;
        GridModel grid(t, QVector<GridColumn>{{"Kod", "Kod", 60}, {"Kaynak", "Kaynak", 60}});
        grid.attach(&table);
        if (kind == Kind::Ellipsis)
            table.setItemDelegateForColumn(1, new platform::ui::EllipsisDelegate([](const QString&) {}, &table));
        if (kind == Kind::PickList)
            table.setItemDelegateForColumn(1, new platform::ui::PickListDelegate([] { return QStringList{"Ciro"}; },
                                                                                &table));
        table.show();
        // Activating the window gives the editor the focus, which is how the test finds it through
        // focusWidget.
        QApplication::setActiveWindow(&table);
        const QModelIndex cell = grid.index(0, 1);
        table.setCurrentIndex(cell);
        table.edit(cell);
        QWidget* focus = QApplication::focusWidget();
        auto* edit = qobject_cast<QLineEdit*>(focus);
        if (!edit && focus)
            edit = focus->findChild<QLineEdit*>();   // an editable combo's text
        ASSERT_NE(edit, nullptr) << k;
        EXPECT_EQ(edit->selectedText(), QStringLiteral("Ciro")) << k;
        // type sends a press carrying only text to whatever has the focus at that moment, as real
        // typing does.
        const auto type = [&](const char* key) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(key));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        };
        type("x");
        // The row goes into edit between two keys, and another field is set before the last one,
        // yet all three letters must stay in the editor.
        t.edit();
        type("y");
        t["Kod"].setAsString(QStringLiteral("B"));
        type("z");
        EXPECT_EQ(edit->text(), QStringLiteral("xyz")) << k;
        // commitData is invoked by name on the view to write the editor's text into the model, as
        // ending the edit would.
        QMetaObject::invokeMethod(&table, "commitData", Q_ARG(QWidget*, table.indexWidget(cell)));
        EXPECT_EQ(t["Kaynak"].asString(), QStringLiteral("xyz")) << k;
        // Cancelling drops the row's edit, so the next kind starts again from Kod "A" and Kaynak
        // "Ciro".
        t.cancel();
    }
}

} // namespace
