/*
 * Tests the widget helpers: ButtonImage's drawn images by number, SetButtonGlyphs replacing the
 * icons of buttons found under a form, and IsControlInGrid and ActiveControlInGrid telling whether
 * a widget, or the focused one, belongs to a QTableView. A button takes part through its
 * core::kHelpContextProperty value, which picks the image number. The focus test shows and
 * activates the form and asserts that the platform gave focus before judging the result.
 */
#include "core/LorLibWidgets.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A QPushButton subclass, used to show that SetButtonGlyphs leaves buttons of derived classes with
// their designed icon and size.
class OwnButton : public QPushButton {
public:
    using QPushButton::QPushButton;
};

// Icons are compared by pixels, rendered at core::kButtonImageSize and converted to one format so
// that equal drawings compare equal.
QImage imageOf(const QIcon& icon)
{
    return icon.pixmap(core::kButtonImageSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A plain 24x24 blue icon stands for a glyph set at design time; its size differs from the 16x16
// images, so a replaced icon or icon size shows in the checks.
QIcon designedIcon()
{
    QPixmap p(24, 24);
    p.fill(Qt::blue);
    return QIcon(p);
}

// Sets the help context number on the button and, unless designed is false, gives it the designed
// icon at 24x24; returns the same button so calls can be nested in a declaration.
QAbstractButton* withHelpContext(QAbstractButton* b, int helpContext, bool designed = true)
{
    b->setProperty(core::kHelpContextProperty, helpContext);
    if (designed) {
        b->setIcon(designedIcon());
        b->setIconSize(QSize(24, 24));
    }
    return b;
}

} // namespace

TEST(ButtonImages, PrintAndExitAreDrawnOtherNumbersAreEmpty)
{
    EXPECT_FALSE(core::ButtonImage(2).isNull());
    EXPECT_FALSE(core::ButtonImage(6).isNull());
    EXPECT_NE(imageOf(core::ButtonImage(2)), imageOf(core::ButtonImage(6)));
    // The images are drawn at 16x16, the size SetButtonGlyphs then sets on the buttons it changes.
    EXPECT_EQ(core::ButtonImage(2).availableSizes().value(0), QSize(16, 16));
    // Numbers without an image, zero and negative ones included, give a null icon.
    for (int none : {0, 1, 3, 7, -1})
        EXPECT_TRUE(core::ButtonImage(none).isNull()) << none;
}

TEST(SetButtonGlyphs, ReplacesTheGlyphsOfExactButtonClassesWithAHelpContext)
{
    QWidget form;
    auto* panel = new QWidget(&form);
    auto* print = withHelpContext(new QPushButton(QStringLiteral("&Yazdır"), &form), 2);
    // The exit button sits in a child panel, so SetButtonGlyphs must reach the form's descendants,
    // not only its direct children.
    auto* exit = withHelpContext(new QToolButton(panel), 6);   // inside a panel of the form
    // Help context 0 counts as no number, so its designed icon and size stay.
    auto* unnumbered = withHelpContext(new QPushButton(QStringLiteral("Tamam"), &form), 0);
    QAbstractButton* noProperty = new QPushButton(QStringLiteral("İptal"), &form);
    noProperty->setIcon(designedIcon());
    auto* subclass = withHelpContext(new OwnButton(QStringLiteral("Alt"), &form), 2);
    // Number 9 has no image, so this button's icon is expected to be emptied rather than kept.
    auto* unknownImage = withHelpContext(new QPushButton(QStringLiteral("Yok"), &form), 9);

    core::SetButtonGlyphs(&form);

    EXPECT_EQ(imageOf(print->icon()), imageOf(core::ButtonImage(2)));
    EXPECT_EQ(print->iconSize(), QSize(16, 16));
    EXPECT_EQ(imageOf(exit->icon()), imageOf(core::ButtonImage(6)));
    for (QAbstractButton* kept : {unnumbered, noProperty, subclass}) {
        EXPECT_EQ(imageOf(kept->icon()), imageOf(designedIcon())) << kept->text().toStdString();
    }
    // The subclass keeps its 24x24 size as well as its icon.
    EXPECT_EQ(subclass->iconSize(), QSize(24, 24));
    // No image of that number: the glyph is emptied at the list's size.
    EXPECT_TRUE(unknownImage->icon().isNull());
    EXPECT_EQ(unknownImage->iconSize(), QSize(16, 16));
}

// A line edit and a 2x2 table view under one form; row 0 holds a string and a number so that
// persistent editors of two kinds can be opened.
class GridFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&form);
        outside = new QLineEdit(&form);
        view = new QTableView(&form);
        layout->addWidget(outside);
        layout->addWidget(view);
        model.setRowCount(2);
        model.setColumnCount(2);
        model.setData(model.index(0, 0), QStringLiteral("Rehber"));
        model.setData(model.index(0, 1), 12);
        view->setModel(&model);
    }

    QWidget form;
    QStandardItemModel model;
    QLineEdit* outside = nullptr;
    QTableView* view = nullptr;
};

TEST_F(GridFocus, TheGridItsDataAreaAndItsCellEditorsAreInTheGrid)
{
    // Persistent editors are children of the viewport, and the spin box's own line edit lies one
    // level deeper; each of them must still count as inside the grid.
    view->openPersistentEditor(model.index(0, 0));
    view->openPersistentEditor(model.index(0, 1));
    auto* textEditor = view->indexWidget(model.index(0, 0));
    auto* numberEditor = qobject_cast<QSpinBox*>(view->indexWidget(model.index(0, 1)));
    ASSERT_NE(textEditor, nullptr);
    ASSERT_NE(numberEditor, nullptr);
    ASSERT_EQ(textEditor->parentWidget(), view->viewport());
    QLineEdit* numberEditorPart = numberEditor->findChild<QLineEdit*>();
    ASSERT_NE(numberEditorPart, nullptr);

    EXPECT_TRUE(core::IsControlInGrid(view));
    EXPECT_TRUE(core::IsControlInGrid(view->viewport()));
    EXPECT_TRUE(core::IsControlInGrid(textEditor));
    EXPECT_TRUE(core::IsControlInGrid(numberEditor));
    EXPECT_TRUE(core::IsControlInGrid(numberEditorPart));

    EXPECT_FALSE(core::IsControlInGrid(nullptr));
    EXPECT_FALSE(core::IsControlInGrid(outside));
    EXPECT_FALSE(core::IsControlInGrid(&form));
    // The header is a child of the view yet counts as outside the grid; only the view, its
    // viewport and what lies in the viewport belong.
    EXPECT_FALSE(core::IsControlInGrid(view->horizontalHeader()));
}

TEST_F(GridFocus, FollowsTheWidgetThatHasTheFocus)
{
    // The form is shown and activated so focus changes take effect; processEvents lets the focus
    // events arrive before each check.
    form.show();
    QApplication::setActiveWindow(&form);
    outside->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), outside) << "the offscreen platform gave no focus";
    EXPECT_FALSE(core::ActiveControlInGrid());

    view->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), view);
    EXPECT_TRUE(core::ActiveControlInGrid());

    view->clearFocus();
    QApplication::processEvents();
    // With the focus cleared no widget has it, and ActiveControlInGrid gives false for that case
    // too.
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(core::ActiveControlInGrid());
}
