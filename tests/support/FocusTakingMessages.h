#pragma once
// A scripted message service whose boxes take the focus as the real dialog does: while a message is shown,
// another window is active, so the control that had the focus gets a focus-out; afterwards the window that
// was active is active again.
#include "platform/ui/ScriptedMessageService.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace testsupport {

class FocusTakingMessages : public platform::ui::ScriptedMessageService {
public:
    int show(const platform::ui::MessageBoxContent& content) override
    {
        const QPointer<QWidget> before = QApplication::activeWindow();
        QDialog box;
        box.show();
        QApplication::setActiveWindow(&box);
        box.setFocus();
        const int result = ScriptedMessageService::show(content);
        box.hide();
        if (before)
            QApplication::setActiveWindow(before);
        return result;
    }
};

} // namespace testsupport
