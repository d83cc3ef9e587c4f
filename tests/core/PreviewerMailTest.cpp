// The previewer's e-mail button: it opens the mail form with the report's name as subject, writes the
// report beside the executable under the attachment's name, hands it to the mail program and removes it.
#include "LookupTestFixture.h"
#include "PreviewerTestSupport.h"

#include "core/MailForm.h"
#include "platform/mail/RecordingMailHandOff.h"
#include "platform/report/HtmlOutput.h"
#include "platform/report/RtfOutput.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using core::TMailAdrForm;

// This fixture has its own preview window on a 60-row report instead of the shared previewer
// fixture. `laid` is already initialized when the constructor body hands it to the preview.
class PreviewerMail : public lookuptest::LookupDb {
protected:
    PreviewerMail()
    {
        preview.setReport(laid);
        preview.show();
    }

    void clickMail()
    {
        auto* mail = preview.findChild<QToolButton*>(QStringLiteral("MailSpeedButton"));
        // ASSERT_NE returns from this void helper when it fails, so a missing button ends the step
        // without a click.
        ASSERT_NE(mail, nullptr);
        mail->click();
    }

    // Fills the mail form as `fill` says and presses "&Gönder"; records the subject it opened with.
    platform::ui::ModalRunner sendWith(std::function<void(TMailAdrForm&)> fill)
    {
        // The form's subject is recorded before anything is typed. The recipient and the
        // attachment name "HATALAR" are set next. `fill` runs last, so a test can override them
        // before "Gönder" is clicked.
        return lookuptest::showAndAct([this, fill = std::move(fill)](QDialog& dialog) {
            auto* form = qobject_cast<TMailAdrForm*>(&dialog);
            ASSERT_NE(form, nullptr) << dialog.metaObject()->className();
            openedSubject = form->Subject->text();
            form->MailTo->setText(QStringLiteral("ali@firma.com"));
            form->AtacFileName->setText(QStringLiteral("HATALAR"));
            fill(*form);
            form->Gonder->click();
        });
    }

    QStringList filesBesideTheExecutable() const
    {
        // The pattern matches the attachment name with any extension, so a leftover RTF or PDF
        // copy would show up.
        return QDir(dir.path()).entryList({QStringLiteral("HATALAR*")}, QDir::Files);
    }

    core::TmyPrintPreview preview;
    report::LaidOutReport laid = previewertest::errorListReport(60);
    // Keeps each handed-off message together with the attachment bytes captured at that moment.
    // This lets the tests check a file's contents after it has been removed.
    platform::mail::RecordingMailHandOff handOff;
    platform::ui::ScriptedMessageService messages;
    QString openedSubject;
};

TEST_F(PreviewerMail, TheReportGoesAsTheChosenFileToTheMailProgramAndIsRemovedAfterwards)
{
    // A non-empty name stops the subject checks from passing by comparing two empty strings.
    ASSERT_FALSE(laid.documentName.isEmpty());
    {
        platform::ui::ScopedModalRunner runner(sendWith([](TMailAdrForm& form) {
            // Index 0 is the RTF type, as the expected HATALAR.RTF attachment shows.
            form.AtacTipi->setCurrentIndex(0);
            form.MsgBody->setPlainText(QStringLiteral("Günün hata listesi ektedir."));
        }));
        clickMail();
    }
    EXPECT_EQ(openedSubject, laid.documentName);
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_EQ(handOff.messages().size(), 1u);
    const platform::mail::HandedOffMessage& sent = handOff.messages()[0];
    EXPECT_EQ(sent.message.to, QStringList{QStringLiteral("ali@firma.com")});
    EXPECT_EQ(sent.message.subject, laid.documentName);
    EXPECT_EQ(sent.message.body, QStringLiteral("Günün hata listesi ektedir."));
    ASSERT_EQ(sent.message.attachments, QStringList{dir.file(QStringLiteral("HATALAR.RTF"))});
    ASSERT_TRUE(sent.attachmentContents[0].has_value());
    EXPECT_EQ(*sent.attachmentContents[0], report::rtfDocument(laid));
    EXPECT_TRUE(filesBesideTheExecutable().isEmpty());
    EXPECT_TRUE(preview.isVisible());
}

TEST_F(PreviewerMail, EachAttachmentTypeWritesItsOwnFile)
{
    struct Case {
        const char* what;
        int type;
        bool asContent;
        const char* file;
    };
    // Maps the attachment type index to the expected file: 1 and 3 write a PDF, and 2 writes an
    // RTF.
    const Case cases[] = {
        {"PDF", 1, false, "HATALAR.PDF"},
        {"PDF format 2: attached without the marker", 3, false, "HATALAR.PDF"},
        {"RTF format 2", 2, false, "HATALAR.RTF"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh runner, and back() is the message this case handed off.
        platform::ui::ScopedModalRunner runner(sendWith([&](TMailAdrForm& form) { form.AtacTipi->setCurrentIndex(c.type); }));
        clickMail();
        const platform::mail::HandedOffMessage& sent = handOff.messages().back();
        ASSERT_EQ(sent.message.attachments, QStringList{dir.file(QString::fromUtf8(c.file))}) << c.what;
        ASSERT_TRUE(sent.attachmentContents[0].has_value()) << c.what;
        // The first five bytes must be "%PDF-" for a PDF file or "{\rtf" for an RTF file, chosen
        // by the expected extension.
        const QByteArray start = sent.attachmentContents[0]->left(5);
        EXPECT_EQ(start, QString::fromUtf8(c.file).endsWith(QStringLiteral(".PDF")) ? QByteArray("%PDF-") : QByteArray("{\\rtf"))
            << c.what;
        EXPECT_TRUE(filesBesideTheExecutable().isEmpty()) << c.what;
    }
    // There must be exactly one message per case.
    EXPECT_EQ(handOff.messages().size(), std::size(cases));
}

TEST_F(PreviewerMail, AsContentTheReportsHtmlIsTheBody)
{
    platform::ui::ScopedModalRunner runner(sendWith([](TMailAdrForm& form) {
        form.HtmlBodyChk->setChecked(true);
        form.MsgBody->setPlainText(QStringLiteral("Merhaba\n"));
    }));
    clickMail();
    ASSERT_EQ(handOff.messages().size(), 1u);
    const platform::mail::MailMessage& sent = handOff.messages()[0].message;
    EXPECT_TRUE(sent.htmlBody);
    // The typed text comes first and the report's HTML follows it directly; no file is attached.
    EXPECT_EQ(sent.body, QStringLiteral("Merhaba\n") + report::htmlDocument(laid));
    EXPECT_TRUE(sent.attachments.isEmpty());
    EXPECT_TRUE(filesBesideTheExecutable().isEmpty());
}

TEST_F(PreviewerMail, ClosingTheMailFormSendsNothing)
{
    platform::ui::ScopedModalRunner runner(lookuptest::showAndAct([](QDialog& dialog) {
        ASSERT_NE(qobject_cast<TMailAdrForm*>(&dialog), nullptr);
        // The form is closed with "Cikis" instead of sending, so nothing goes out and no RPT_*
        // file is left.
        static_cast<TMailAdrForm&>(dialog).findChild<QPushButton*>(QStringLiteral("Cikis"))->click();
    }));
    clickMail();
    EXPECT_TRUE(handOff.messages().empty());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("RPT_*")}, QDir::Files).isEmpty());
}

TEST_F(PreviewerMail, AFailedHandOffIsReportedOnceAndTheFileStillRemoved)
{
    handOff.failWith(QStringLiteral("xdg-email yok"));
    platform::ui::ScopedModalRunner runner(sendWith([](TMailAdrForm&) {}));
    clickMail();
    // The single message is the fixed failure text, a newline, and then the reason the hand-off
    // gave.
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Mail gönderimi yapılamadı lütfen tekrar deneyin.\nxdg-email yok")});
    // The file is removed even though the hand-off failed.
    EXPECT_TRUE(filesBesideTheExecutable().isEmpty());
}

} // namespace
