/*
 * Runs the e-mail action. The mail form is shown modally; after it is accepted, the report is
 * written to the form's attachment path as HTML, PDF or RTF, and the form sends the mail. A
 * RemoveFileAtEnd guard deletes that path when sendPreviewedReportByMail returns or unwinds.
 */
#include "core/PreviewerMail.h"

#include "core/MailForm.h"
#include "platform/report/HtmlOutput.h"
#include "platform/report/ReportDevices.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/ModalDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace core {

namespace {

// Removes the written file when the action ends, however it ends.
class RemoveFileAtEnd {
public:
    explicit RemoveFileAtEnd(QString path) : path_(std::move(path)) {}
    ~RemoveFileAtEnd() { QFile::remove(path_); }
    RemoveFileAtEnd(const RemoveFileAtEnd&) = delete;
    RemoveFileAtEnd& operator=(const RemoveFileAtEnd&) = delete;

private:
    QString path_;
};

} // namespace

QString writeMailAttachment(const report::LaidOutReport& report, const TMailAdrForm& form)
{
    const QString path = form.attachmentPath();
    platform::ui::HourglassCursor hourglass;
    // An HTML body takes priority over the attachment type; otherwise index 1 of AtacTipi means
    // PDF and any other index means RTF.
    if (form.HtmlBodyChk->isChecked())
        report::writeHtml(report, path);
    else
        report::sendToDevice(report, form.AtacTipi->currentIndex() == 1 ? report::DeviceType::PdfFile
                                                                        : report::DeviceType::RtfFile,
                             path);
    return path;
}

void sendPreviewedReportByMail(const report::LaidOutReport& report, QWidget* parent)
{
    std::unique_ptr<TMailAdrForm> form(TSForm::create<TMailAdrForm>(parent));
    form->Subject->setText(report.documentName);
    if (platform::ui::execModal(*form) != QDialog::Accepted)
        return;
    // The guard is created before writing, so even a partly written file is removed if writing or
    // sending throws.
    RemoveFileAtEnd removal(form->attachmentPath());
    const QString path = writeMailAttachment(report, *form);
    form->SendReportMail(form->MailTo->text(), form->Subject->text(), form->MsgBody->toPlainText(), path, false);
}

} // namespace core
