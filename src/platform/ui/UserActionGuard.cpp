/*
 * Keeps exceptions from leaving a user action: runUserAction catches whatever the action throws
 * and hands it to showStandardError, which shows nothing for a SilentStop and otherwise shows the
 * text exceptionText builds, logging that text with qCritical when the box fails.
 */
#include "platform/ui/UserActionGuard.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

#include <QtGlobal>

namespace platform::ui {

QString exceptionText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Bilinmeyen bir hata oluştu.");
    }
}

void showStandardError(std::exception_ptr error) noexcept
{
    if (!error)
        return;
    try {
        // The inner try only sorts out SilentStop; any other exception is swallowed there, so the
        // box is shown once, outside it.
        try {
            std::rethrow_exception(error);
        } catch (const SilentStop&) {
            return;
        } catch (...) {
        }
        ShowMsg(exceptionText(error), MsgError);
    } catch (...) {
        // The error box itself failed: nothing may leave the handler.
        qCritical("Hata gösterilemedi: %s", qUtf8Printable(exceptionText(error)));
    }
}

bool runUserAction(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (...) {
        showStandardError(std::current_exception());
        return false;
    }
}

} // namespace platform::ui
