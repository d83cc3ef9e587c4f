#include "platform/mail/MailHandOff.h"

#include "platform/mail/XdgEmailHandOff.h"

namespace platform::mail {

namespace {

MailHandOff*& installedHandOff()
{
    static MailHandOff* handOff = nullptr;
    return handOff;
}

} // namespace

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
