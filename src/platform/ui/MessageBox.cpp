/*
 * Both entry points build the box's content for the kind and hand it to the service in use,
 * returning that service's answer.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ui/MessageService.h"

namespace platform::ui {

int ShowMsg(const QString& text, int kind, int /*unused*/)
{
    return messageService().show(messageBoxContent(text, kind, 1));
}

int MsgDlg(const QString& text, int kind, int defaultButton)
{
    return messageService().show(messageBoxContent(text, kind, defaultButton));
}

} // namespace platform::ui
