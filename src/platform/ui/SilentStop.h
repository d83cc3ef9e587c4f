#pragma once
// The silent stop: an action that has already told the user what is wrong ends
// by throwing SilentStop, which the user-action guard swallows without a message.
#include <exception>

namespace platform::ui {

class SilentStop : public std::exception {
public:
    const char* what() const noexcept override { return "Silent stop"; }
};

} // namespace platform::ui
