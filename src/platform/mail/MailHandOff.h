#pragma once
// Handing a message to the desktop's mail program, which shows it to the user for sending. The program
// uses the hand-off installed last (the desktop's, XdgEmailHandOff, unless a test installs another).
// A hand-off that cannot pass the message on throws MailHandOffError; one that learns of a failure only after
// it has returned gives the failure to the late-failure handler.
#include "platform/mail/MailMessage.h"

#include <functional>
#include <stdexcept>

namespace platform::mail {

class MailHandOffError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MailHandOff {
public:
    virtual ~MailHandOff() = default;
    // Passes the message on. The caller may delete the attachment files as soon as this returns.
    virtual void handOff(const MailMessage& message) = 0;
};

// What is done with a failure that comes after the hand-off returned; without a handler it goes to the
// log output (qWarning).
using LateFailureHandler = std::function<void(const QString& reason)>;
void setLateFailureHandler(LateFailureHandler handler);
void reportLateFailure(const QString& reason);

// The hand-off in use.
MailHandOff& mailHandOff();
// Installs a hand-off (nullptr: the desktop's) and gives back the one it replaces.
MailHandOff* installMailHandOff(MailHandOff* handOff);

} // namespace platform::mail
