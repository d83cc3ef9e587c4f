#pragma once
// The one way the program shows a dialog modally. Tests replace the runner with
// one that acts on the dialog (fills it, chooses a row, presses a button) and
// gives its result, without a real event loop.
#include <QDialog>
#include <functional>

namespace platform::ui {

using ModalRunner = std::function<int(QDialog&)>;

// Runs the dialog through the current runner (QDialog::exec unless replaced)
// and gives its result, which is also left as the dialog's result().
int execModal(QDialog& dialog);

// Replaces the runner for its lifetime.
class ScopedModalRunner {
public:
    explicit ScopedModalRunner(ModalRunner runner);
    ~ScopedModalRunner();
    ScopedModalRunner(const ScopedModalRunner&) = delete;
    ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

private:
    ModalRunner previous_;
};

} // namespace platform::ui
