#pragma once
// The mail form "Mail Gönderisi": the addresses (each with a button, or F2, that picks an address from the
// phone book), the subject, the message, the attachment's type and name, further files to attach, and
// SendReportMail, which hands the message with the report to the desktop's mail program.
//
// The previewer's use: create with TSForm::create, set Subject, show modally; on OK write the report into
// attachmentPath()'s file by AtacTipi's index (0 RTF, 1 PDF) or as HTML when HtmlBodyChk is checked, call
// SendReportMail, delete the file, free the form. The result is OK only through an accepted "&Gönder".
#include "core/TSForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace core {

class TMailAdrForm : public TSForm {
    Q_OBJECT
public:
    explicit TMailAdrForm(QWidget* parent = nullptr);

    QLineEdit* MailTo = nullptr;
    QLineEdit* MailCc = nullptr;
    QLineEdit* MailBCc = nullptr;
    QLineEdit* Subject = nullptr;
    QPlainTextEdit* MsgBody = nullptr;
    QComboBox* AtacTipi = nullptr;
    QLineEdit* AtacFileName = nullptr;
    QLabel* AtacTypeLbl = nullptr;
    QCheckBox* HtmlBodyChk = nullptr;
    QListWidget* LV01 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Gonder = nullptr;
    QPushButton* BtnAttach = nullptr;
    QPushButton* Cikis = nullptr;
    QRadioButton* LangTurkce = nullptr;
    QRadioButton* LangKiril = nullptr;

    bool ShowCc = true;
    bool ShowBcc = true;
    QString CcAddress;
    QString BccAddress;
    bool Quiet = false;

    // The language choice: 0 "Türkçe", 1 "Kiril".
    int langSetIndex() const;
    void setLangSetIndex(int index);

    // The report file's path: the executable's folder, the attachment's name without the "Format 2"
    // marker, and the extension AtacTypeLbl shows.
    QString attachmentPath() const;
    // The paths of the further files, in list order.
    QStringList furtherFiles() const;

    // Hands one message to the mail program: To and the accepted Cc and Bcc, the subject, the message,
    // the report file (its name without the "Format 2" marker) and the further files. With "İçerik olarak
    // gönder." the report's HTML file becomes the message body instead. A failure shows "Mail gönderimi
    // yapılamadı lütfen tekrar deneyin." once, with its reason on the next line.
    void SendReportMail(const QString& to, const QString& subject, const QString& body,
                        const QString& attachmentFile, bool quiet);

    void GonderClick();
    void AtacTipiClick();
    void HtmlBodyChkClick();
    void MailToButtonClick();
    void MailCcButtonClick();
    void MailBCcButtonClick();
    void BtnAttachClick();
    void kar1Click();

    // Adds a further file as the open dialog's choice does.
    void addFurtherFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void buildControls();
    void addressLookup(QLineEdit* edit);
    bool FormKeyDown(QKeyEvent* key);
    void showFurtherFiles();
    QLineEdit* addressEdit(const char* name);
};

} // namespace core
