// Enter, Down and Up move the focus along the tab order; other keys are left to the caller.
#include "platform/ui/FocusKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using platform::ui::moveFocusByKey;

namespace {

// Five edits in tab order; "hidden" is not shown and "disabled" is disabled, so the tab order passes both.
class FocusForm : public ::testing::Test {
protected:
    // The edits are created in this order, which gives their tab order, so "second" follows
    // "first" and "third" follows "second".
    FocusForm()
    {
        auto* layout = new QVBoxLayout(&form);
        for (const char* name : {"first", "hidden", "second", "disabled", "third"}) {
            auto* edit = new QLineEdit(&form);
            edit->setObjectName(QLatin1String(name));
            layout->addWidget(edit);
        }
        edit("hidden")->hide();
        edit("disabled")->setEnabled(false);
        form.show();
        // Making the form the active window lets setFocus take effect, which the ASSERT on
        // focusWidget depends on.
        QApplication::setActiveWindow(&form);
    }

    QLineEdit* edit(const char* name) { return form.findChild<QLineEdit*>(QLatin1String(name)); }

    QWidget form;
};

TEST_F(FocusForm, MovesByTheKeysAndLeavesOtherKeysAlone)
{
    struct Case {
        const char* from;
        int key;
        bool used;
        const char* to;
    };
    // Down from the last edit wraps to the first, and Up from the first wraps to the last; both
    // skip the hidden and disabled edits. Tab, Left, Escape, F5, a letter and PageDown return
    // false and leave the focus where it was.
    const Case cases[] = {
        {"first", Qt::Key_Return, true, "second"},  {"first", Qt::Key_Enter, true, "second"},
        {"second", Qt::Key_Down, true, "third"},    {"third", Qt::Key_Down, true, "first"},
        {"second", Qt::Key_Up, true, "first"},      {"first", Qt::Key_Up, true, "third"},
        {"second", Qt::Key_Tab, false, "second"},   {"second", Qt::Key_Left, false, "second"},
        {"second", Qt::Key_Escape, false, "second"}, {"second", Qt::Key_F5, false, "second"},
        {"second", Qt::Key_A, false, "second"},     {"second", Qt::Key_PageDown, false, "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(c.key));
        edit(c.from)->setFocus();
        ASSERT_EQ(form.focusWidget(), edit(c.from));
        EXPECT_EQ(moveFocusByKey(&form, c.key), c.used);
        EXPECT_EQ(form.focusWidget(), edit(c.to));
    }
}

TEST_F(FocusForm, AKeyIsUsedUpEvenWhereNoControlCanTakeTheFocus)
{
    // With every visible edit set to NoFocus, nothing can take the focus, yet Down and Up still
    // return true, so the caller treats the key as handled.
    for (const char* name : {"first", "second", "third"})
        edit(name)->setFocusPolicy(Qt::NoFocus);
    EXPECT_TRUE(moveFocusByKey(&form, Qt::Key_Down));
    EXPECT_TRUE(moveFocusByKey(&form, Qt::Key_Up));
}

} // namespace
