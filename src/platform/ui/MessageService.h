#pragma once
// Every message box of the program goes through one message service. The
// default service shows the real dialog; tests install a ScriptedMessageService,
// which answers from a script and records what was shown.
#include "platform/ui/MessageBoxContent.h"

namespace platform::ui {

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the message and gives the modal result (MrOk, MrYes, MrNo, or MrCancel
    // for the close box).
    virtual int show(const MessageBoxContent& content) = 0;
};

// Shows MessageBoxDialog modally through execModal().
class DialogMessageService : public MessageService {
public:
    int show(const MessageBoxContent& content) override;
};

// The service in use: the one installed last, or the dialog service.
MessageService& messageService();
// Installs a service (nullptr: the dialog service) and gives back the one it replaces.
MessageService* installMessageService(MessageService* service);

} // namespace platform::ui
