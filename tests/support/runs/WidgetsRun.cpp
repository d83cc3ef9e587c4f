// The run of a test program of the widget layers: unexpected modal dialogs fail.
#include "support/RunGuards.h"
#include "support/runs/UnexpectedDialogs.h"

namespace testsupport {

struct RunGuards::Parts {
    UnexpectedDialogs dialogs;
};

RunGuards::RunGuards() : parts_(std::make_unique<Parts>()) {}
RunGuards::~RunGuards() = default;
void RunGuards::finish(bool) {}

} // namespace testsupport
