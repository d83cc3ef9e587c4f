#pragma once
// Every user action (a slot, an event handler) runs through runUserAction, so
// that no exception reaches the Qt event loop: a SilentStop ends the action
// quietly, any other exception is shown by the standard error handler.
#include <QString>
#include <exception>
#include <functional>

namespace platform::ui {

// Runs the action; true when it ran to its end, false when an exception ended it.
bool runUserAction(const std::function<void()>& action);

// The standard error handler: shows the exception's text in an error message box
// (a SilentStop shows nothing). Never throws.
void showStandardError(std::exception_ptr error) noexcept;

// The text the standard handler shows: what() for a std::exception (taken as
// UTF-8), a fixed text for anything else.
QString exceptionText(std::exception_ptr error);

} // namespace platform::ui
