/*
 * Keeps one installed-service pointer next to a dialog service built on first use;
 * messageService() gives the installed one when it is set, and the dialog service otherwise.
 */
#include "platform/ui/MessageService.h"

#include "platform/ui/MessageBoxDialog.h"
#include "platform/ui/ModalDialog.h"

namespace platform::ui {

namespace {

DialogMessageService& dialogService()
{
    static DialogMessageService service;
    return service;
}

// Returned by reference so that installMessageService can overwrite the pointer in place.
MessageService*& installedService()
{
    static MessageService* service = nullptr;
    return service;
}

} // namespace

int DialogMessageService::show(const MessageBoxContent& content)
{
    MessageBoxDialog dialog(content);
    return execModal(dialog);
}

MessageService& messageService()
{
    MessageService* service = installedService();
    return service ? *service : dialogService();
}

MessageService* installMessageService(MessageService* service)
{
    MessageService* previous = installedService();
    installedService() = service;
    return previous;
}

} // namespace platform::ui
