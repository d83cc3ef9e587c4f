#pragma once
// Shows the wait cursor while a long action runs: set by the constructor,
// restored by the destructor, so also when an exception leaves the scope. Guards
// nest: the cursor comes back only when the outermost guard ends.
namespace platform::ui {

class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

} // namespace platform::ui
