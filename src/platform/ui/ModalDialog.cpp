#include "platform/ui/ModalDialog.h"

namespace platform::ui {

namespace {

ModalRunner& currentRunner()
{
    static ModalRunner runner;
    return runner;
}

} // namespace

int execModal(QDialog& dialog)
{
    const ModalRunner& runner = currentRunner();
    if (!runner)
        return dialog.exec();
    // A copy, so that a runner may replace the runner while it runs.
    const ModalRunner run = runner;
    const int result = run(dialog);
    dialog.setResult(result);
    return result;
}

ScopedModalRunner::ScopedModalRunner(ModalRunner runner)
    : previous_(std::exchange(currentRunner(), std::move(runner)))
{
}

ScopedModalRunner::~ScopedModalRunner()
{
    currentRunner() = std::move(previous_);
}

} // namespace platform::ui
