// The run of a test program of the program's own layers: unexpected modal dialogs fail, and the program's log
// goes into a folder of the run's own.
#include "support/LogFolder.h"
#include "support/RunGuards.h"
#include "support/runs/UnexpectedDialogs.h"

#include <QDir>
#include <cstdio>

namespace testsupport {

struct RunGuards::Parts {
    LogFolder logs;
    UnexpectedDialogs dialogs;
};

RunGuards::RunGuards() : parts_(std::make_unique<Parts>()) {}
RunGuards::~RunGuards() = default;

void RunGuards::finish(bool failed)
{
    if (failed && !QDir(parts_->logs.path()).isEmpty()) {
        parts_->logs.keep();
        std::printf("The program's log of this run is kept in %s\n", qPrintable(parts_->logs.path()));
    }
}

} // namespace testsupport
