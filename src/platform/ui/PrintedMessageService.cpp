/*
 * Prints single-button messages as one line and answers with that button; any box with several
 * buttons goes on to the choices service.
 */
#include "platform/ui/PrintedMessageService.h"

#include "platform/ui/MessageBoxContent.h"

namespace platform::ui {

PrintedMessageService::PrintedMessageService(std::function<void(const QString& line)> print, MessageService& choices)
    : print_(std::move(print)), choices_(choices)
{
}

int PrintedMessageService::show(const MessageBoxContent& content)
{
    if (content.buttons.size() > 1)
        return choices_.show(content);
    QString text = content.text;
    // Line breaks become spaces so the message stays on one printed line.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    print_(QStringLiteral("message: ") + text);
    return content.buttons.empty() ? MrCancel : content.buttons.front().result;
}

} // namespace platform::ui
