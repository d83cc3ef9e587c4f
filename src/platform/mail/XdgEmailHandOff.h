#pragma once
// The desktop's hand-off: runs `xdg-email` (package xdg-utils), which opens the user's mail program with
// a new message. Every value goes to the program as an argument of its own, never through a shell.
//
// What it cannot carry: xdg-email takes a plain-text body only, so an HTML body goes as an attached file
// "Mesaj.htm" that the hand-off generates; there is no read receipt and no copy in a sent-items folder
// (the mail program decides that). Attachments are copied into a folder of their own under the system's
// temporary folder before the mail program starts, so that the caller may delete its files at once while
// the mail program still reads them; those copies are left to the system's temporary-file cleaning.
// A program that ends with a failure within a moment (xdg-email on a desktop without a mail program) fails
// the hand-off; one still running then is taken as the mail program with the message.
#include "platform/mail/MailHandOff.h"

#include <QString>
#include <QStringList>

namespace platform::mail {

// The arguments of xdg-email for a message whose attachments (the generated HTML file included) are
// already at `attachments`.
QStringList xdgEmailArguments(const MailMessage& message, const QStringList& attachments);

class XdgEmailHandOff : public MailHandOff {
public:
    // `program` is the command run (tests give a stand-in); `spoolRoot` the folder under which each
    // message's files are kept (empty: the system's temporary folder).
    explicit XdgEmailHandOff(QString program = QStringLiteral("xdg-email"), QString spoolRoot = QString());

    void handOff(const MailMessage& message) override;

private:
    QString program_;
    QString spoolRoot_;
};

} // namespace platform::mail
