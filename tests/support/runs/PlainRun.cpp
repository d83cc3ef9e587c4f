// The run of a test program of the layers below the widgets: nothing to guard.
#include "support/RunGuards.h"

namespace testsupport {

struct RunGuards::Parts {};

RunGuards::RunGuards() = default;
RunGuards::~RunGuards() = default;
void RunGuards::finish(bool) {}

} // namespace testsupport
