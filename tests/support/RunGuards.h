#pragma once
// What a test program guards for the length of its run, by the layers it links (each program links the one
// definition that fits, support/runs/*.cpp): nothing for the lowest layers; from the widgets up, a modal dialog
// that a test did not expect fails the test instead of waiting for a user who never comes; for the program's
// own layers, which write the program's log, the log goes into a temporary folder of the run's own, kept and
// named when a test failed.
#include <memory>

namespace testsupport {

class RunGuards {
public:
    RunGuards();
    ~RunGuards();
    RunGuards(const RunGuards&) = delete;
    RunGuards& operator=(const RunGuards&) = delete;

    // The run's end, before the guards go.
    void finish(bool failed);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace testsupport
