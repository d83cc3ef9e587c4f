#pragma once
// Moving between a form's edits with the keyboard: Enter, Return and Down go to the next control of the form's
// tab order, Up to the previous one, as Tab and Shift+Tab would. The form decides where the keys apply (which
// controls keep their own Enter or arrows, what Enter does on a list) and calls moveFocusByKey for the rest.
class QEvent;
class QWidget;

namespace platform::ui {

// Moves the focus inside `form` when `key` is Enter, Return, Down (forward) or Up (back) and returns true: the
// key is then used up, even where the focus had nowhere to go. Any other key: false, nothing moves.
bool moveFocusByKey(QWidget* form, int key);

// Whether `event` is a control's exit: a focus-out to another control of the same window. The window losing the
// focus to another window (a message box the exit check itself shows, a dialog) or to a popup is no exit.
bool isExitWithinWindow(const QEvent* event);

} // namespace platform::ui
