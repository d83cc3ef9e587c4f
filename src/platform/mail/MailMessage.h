#pragma once
// One message to hand to the desktop's mail program.
#include <QString>
#include <QStringList>

namespace platform::mail {

struct MailMessage {
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString body;
    // The body is HTML text rather than plain text.
    bool htmlBody = false;
    // Full paths of the files to attach, in order.
    QStringList attachments;
};

} // namespace platform::mail
