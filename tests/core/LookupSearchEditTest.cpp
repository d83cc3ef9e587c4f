// The search edit's length limit stops typing, not editing: a longer text that the program put in (the
// cross-reference editor hands in the file value) is shortened with Backspace, Delete or a typed
// replacement of a selection, while a key that would make any text longer than the limit is refused.
#include "core/LookupSearchEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

void press(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(w, &e);
}

TEST(LookupSearchEdit, TheLimitStopsTypingNotShortening)
{
    struct Step { int key; const char* text; Qt::KeyboardModifiers modifiers; };
    const struct {
        const char* name;
        const char* start;        // put in by the program
        int cursor;               // where the cursor stands first (-1: at the end)
        std::vector<Step> keys;
        const char* expected;
    } cases[] = {
        {"Backspace shortens a longer text", "KEMER TEKIROVA", -1, {{Qt::Key_Backspace, "", {}}}, "KEMER TEKIROV"},
        {"Delete shortens a longer text", "KEMER TEKIROVA", 0, {{Qt::Key_Delete, "", {}}}, "EMER TEKIROVA"},
        {"a typed letter replaces a selected longer text", "KEMER TEKIROVA", -1,
         {{Qt::Key_A, "", Qt::ControlModifier}, {Qt::Key_K, "k", {}}}, "K"},
        {"a letter that lengthens a longer text is refused", "KEMER TEKIROVA", -1, {{Qt::Key_X, "x", {}}},
         "KEMER TEKIROVA"},
        {"typing stops at the limit", "", -1,
         {{Qt::Key_A, "a", {}}, {Qt::Key_N, "n", {}}, {Qt::Key_T, "t", {}}, {Qt::Key_K, "k", {}}}, "ANT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::LookupSearchEdit edit;
        edit.setTypingLimit(3);
        edit.setProgramText(QString::fromUtf8(c.start));
        ASSERT_EQ(edit.text(), QString::fromUtf8(c.start));
        edit.setCursorPosition(c.cursor < 0 ? int(edit.text().size()) : c.cursor);
        for (const Step& s : c.keys)
            press(&edit, s.key, QString::fromUtf8(s.text), s.modifiers);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.expected));
    }
}

} // namespace
