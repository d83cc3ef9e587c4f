/*
 * Keeps two process-wide slots, the installed hand-off and the late-failure handler, each a
 * function-local static made on first use. mailHandOff() gives the installed hand-off or, when
 * none is installed, a desktop XdgEmailHandOff built on the first call; installMailHandOff swaps
 * the slot and returns the old pointer so the caller can put it back.
 */
#include "platform/mail/MailHandOff.h"

#include "platform/mail/XdgEmailHandOff.h"

#include <QDebug>

namespace platform::mail {

namespace {

MailHandOff*& installedHandOff()
{
    static MailHandOff* handOff = nullptr;
    return handOff;
}

LateFailureHandler& lateFailureHandler()
{
    static LateFailureHandler handler;
    return handler;
}

} // namespace

void setLateFailureHandler(LateFailureHandler handler)
{
    lateFailureHandler() = std::move(handler);
}

void reportLateFailure(const QString& reason)
{
    // An empty std::function tests false, so both a handler never set and one set to an empty
    // function send the reason to qWarning.
    if (const LateFailureHandler& handler = lateFailureHandler())
        handler(reason);
    else
        qWarning().noquote() << reason;
}

MailHandOff& mailHandOff()
{
    static XdgEmailHandOff desktop;
    MailHandOff* handOff = installedHandOff();
    return handOff ? *handOff : desktop;
}

MailHandOff* installMailHandOff(MailHandOff* handOff)
{
    MailHandOff* previous = installedHandOff();
    installedHandOff() = handOff;
    return previous;
}

} // namespace platform::mail
