#pragma once
// A message service for a run that no one watches (the program started by a test that reads its output): a
// message that only tells something, with one button to close it, is printed as one line "message: <text>"
// and answered with that button. A message that offers a choice is never answered here: it goes on to the
// service given for choices, which shows it and waits for the user.
#include "platform/ui/MessageService.h"

#include <QString>
#include <functional>

namespace platform::ui {

class PrintedMessageService : public MessageService {
public:
    // `print` takes each line without its line end.
    PrintedMessageService(std::function<void(const QString& line)> print, MessageService& choices);

    int show(const MessageBoxContent& content) override;

private:
    std::function<void(const QString& line)> print_;
    MessageService& choices_;
};

} // namespace platform::ui
