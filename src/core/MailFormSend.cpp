// The mail form's sending: one message handed to the desktop's mail program.
#include "core/MailForm.h"

#include "core/LogFile.h"
#include "core/MailFormRules.h"
#include "core/MainDM.h"
#include "platform/db/Query.h"
#include "platform/mail/MailHandOff.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

namespace core {

namespace {

// The company's short name, for the HTML body; empty when it cannot be read.
QString companyShortName()
{
    if (!mDM)
        return {};
    db::Query sysparam(&mDM->MSConnection);
    sysparam.setSql(QStringLiteral("Select SrkKisa from sysparam"));
    sysparam.open();
    const QString name = sysparam.eof() ? QString() : sysparam.asString(QStringLiteral("SrkKisa"));
    sysparam.close();
    return name;
}

QString readHtml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::mail::MailHandOffError("Rapor dosyası okunamadı: " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

// A sending that failed, also one whose failure the mail program reports after the form has gone on. The reason
// follows on a line of its own, so that the user learns what to mend (a full disk, no mail program).
void reportMailFailure(const QString& reason)
{
    WriteLog(QStringLiteral("Mail: ") + reason);
    platform::ui::ShowMsg(QStringLiteral("Mail gönderimi yapılamadı lütfen tekrar deneyin.\n") + reason,
                          platform::ui::MsgError);
}

} // namespace

void TMailAdrForm::SendReportMail(const QString& to, const QString& subject, const QString& body,
                                  const QString& attachmentFile, bool quiet)
{
    Quiet = quiet;
    const QString attachment = withoutFormat2Marker(attachmentFile);
    try {
        platform::mail::MailMessage message;
        message.to = mailRecipients(to);
        message.cc = mailRecipients(CcAddress);
        message.bcc = mailRecipients(BccAddress);
        message.subject = subject;
        if (HtmlBodyChk->isChecked()) {
            // The report is the message's content, not an attachment.
            QString html = readHtml(attachment);
            message.body = htmlMailBody(body, html, html.contains(QStringLiteral("<IMG")) ? companyShortName() : QString());
            message.htmlBody = true;
        } else {
            message.body = body;
            if (!attachment.isEmpty())
                message.attachments << attachment;
        }
        message.attachments << furtherFiles();
        platform::mail::setLateFailureHandler(reportMailFailure);
        platform::ui::HourglassCursor hourglass;
        platform::mail::mailHandOff().handOff(message);
    } catch (const std::exception& error) {
        reportMailFailure(QString::fromUtf8(error.what()));
    }
}

} // namespace core
