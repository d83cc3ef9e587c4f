#pragma once
// Handing a message to the desktop's mail program, which shows it to the user for sending. The program
// uses the hand-off installed last (the desktop's, XdgEmailHandOff, unless a test installs another).
// A hand-off that cannot pass the message on throws MailHandOffError.
#include "platform/mail/MailMessage.h"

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

// The hand-off in use.
MailHandOff& mailHandOff();
// Installs a hand-off (nullptr: the desktop's) and gives back the one it replaces.
MailHandOff* installMailHandOff(MailHandOff* handOff);

} // namespace platform::mail
