#pragma once
// The desktop's hand-off: runs `xdg-email` (package xdg-utils), which opens the user's mail program with
// a new message. Every value goes to the program as an argument of its own, never through a shell.
//
// What it cannot carry: xdg-email takes a plain-text body only, so an HTML body goes as an attached file
// "Mesaj.htm" that the hand-off generates; there is no read receipt and no copy in a sent-items folder
// (the mail program decides that). Attachments are copied into a folder of their own under the system's
// temporary folder before the mail program starts, so that the caller may delete its files at once while
// the mail program still reads them; those copies are left to the system's temporary-file cleaning.
// The hand-off waits for xdg-email to end (it ends as soon as the mail program has the message; on a desktop
// without a mail program it fails, on a loaded machine after seconds) and fails when xdg-email fails. When it
// is still running after a generous wait (some mail programs keep it until they close), the mail program is
// taken to have the message, and a failure that comes later goes to the late-failure handler (MailHandOff.h)
// when it comes. Addresses that xdg-email would take as a mail link ("mailto:...") or as an option ("-...")
// are refused, as are those holding "?", "&" or "%", which it would pass on inside a link as its fields.
#include "platform/mail/MailHandOff.h"

#include <QString>
#include <QStringList>

namespace platform::mail {

// The arguments of xdg-email for a message whose attachments (the generated HTML file included) are
// already at `attachments`.
QStringList xdgEmailArguments(const MailMessage& message, const QStringList& attachments);

class XdgEmailHandOff : public MailHandOff {
public:
    static constexpr int kDefaultEndWaitMs = 60000;

    // `program` is the command run (tests give a stand-in); `spoolRoot` the folder under which each
    // message's files are kept (empty: the system's temporary folder); `endWaitMs` how long the hand-off
    // waits for the program to end.
    explicit XdgEmailHandOff(QString program = QStringLiteral("xdg-email"), QString spoolRoot = QString(),
                             int endWaitMs = kDefaultEndWaitMs);

    void handOff(const MailMessage& message) override;

private:
    QString program_;
    QString spoolRoot_;
    int endWaitMs_;
};

} // namespace platform::mail
