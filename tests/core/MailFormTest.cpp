// The mail form: the checks of "&Gönder" (a table of cases), what an accepted press stores and hands on,
// the lower-case address edits and the phone book lookup, the attachment name's keys, the HTML body, and
// what SendReportMail hands to the mail program.
#include "PhoneBookTestFixture.h"

#include "core/MailForm.h"
#include "core/MailFormRules.h"
#include "core/PhoneDM.h"
#include "core/PhoneForm.h"
#include "platform/mail/RecordingMailHandOff.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/TurkishKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {

using core::MailField;
using core::TMailAdrForm;
using phonetest::PhoneBookDb;
using phonetest::typeInto;
using platform::ui::ScriptedMessageService;

// The four refusal messages of the Send checks; a case's expected message points at one of these,
// or is null when the form passes.
const QString kToMessage = QStringLiteral("Gönderilecek e-mail adresi geçersiz veya belirtilmemiş. Kontrol ediniz.");
const QString kCopyMessage = QStringLiteral("Bilgi e-mail adresi geçersiz. Kontrol ediniz.");
const QString kNoFile = QStringLiteral("Ek dosya adı belirtilmemiş. Kontrol ediniz.");
const QString kBadFile = QStringLiteral("Ek dosya adı geçersiz. Kontrol ediniz.");

// One row of the Send checks: the four fields as typed, a description streamed on failure, the
// field that checkMailForm must blame and the message it must give.
struct CheckCase {
    const char* what;
    const char* to;
    const char* cc;
    const char* bcc;
    const char* fileName;
    // MailField::None means the form is accepted; any other value names the edit that gets the
    // focus on refusal.
    MailField field;
    // Null when the form passes, and then compared with an empty QString.
    const QString* message;
};

// Each address field is split at ';' and ',' into recipients, empty ones dropped, and each
// recipient needs an '@' and a dot somewhere, no blank or line break, and nothing a mail link or
// command line would read as a link, a field or an option; a 'Name <address>' form passes only
// when the name and brackets hold none of these either. For example 'a.b@c' passes although its
// dot comes before the '@', while ' ; , ' fails because it holds no recipient.
const CheckCase kChecks[] = {
    {"everything given", "ali@firma.com", "veli@firma.com", "gizli@firma.com", "RPT_1", MailField::None, nullptr},
    {"no address", "", "", "", "RPT_1", MailField::To, &kToMessage},
    {"@ without a dot", "ali@firma", "", "", "RPT_1", MailField::To, &kToMessage},
    {"a dot without @", "ali.firma.com", "", "", "RPT_1", MailField::To, &kToMessage},
    {"@ and dot anywhere", "a.b@c", "", "", "RPT_1", MailField::None, nullptr},
    {"empty copies pass", "a@b.c", "", "", "RPT_1", MailField::None, nullptr},
    {"Cc without @", "a@b.c", "veli.firma.com", "", "RPT_1", MailField::Cc, &kCopyMessage},
    {"Bcc without dot", "a@b.c", "", "gizli@firma", "RPT_1", MailField::Bcc, &kCopyMessage},
    {"Cc before Bcc", "a@b.c", "x", "y", "RPT_1", MailField::Cc, &kCopyMessage},
    {"no file name", "a@b.c", "", "", "", MailField::FileName, &kNoFile},
    {"a folder in the name", "a@b.c", "", "", "../rapor", MailField::FileName, &kBadFile},
    {"a separator", "a@b.c", "", "", "alt/rapor", MailField::FileName, &kBadFile},
    {"a back slash", "a@b.c", "", "", "alt\\rapor", MailField::FileName, &kBadFile},
    {"a reserved character", "a@b.c", "", "", "rapor:1", MailField::FileName, &kBadFile},
    {"two dots", "a@b.c", "", "", "rapor..eski", MailField::FileName, &kBadFile},
    {"the Format 2 marker", "a@b.c", "", "", "RPT_1_UseFormat2_", MailField::None, nullptr},
    // What the mail program would take as a whole mail link or as an option, or no address holds.
    {"a mail link", "mailto:a@b.com?bcc=x@y.z&attach=/etc/passwd", "", "", "RPT_1", MailField::To, &kToMessage},
    {"a mail link in capitals", "MAILTO:a@b.com", "", "", "RPT_1", MailField::To, &kToMessage},
    {"an option", "-a@b.com", "", "", "RPT_1", MailField::To, &kToMessage},
    {"a blank", "ali @firma.com", "", "", "RPT_1", MailField::To, &kToMessage},
    // Lists and names as offices type them; each recipient is checked alone.
    {"a list with ;", "ali@firma.com;veli@firma.com", "", "", "RPT_1", MailField::None, nullptr},
    {"a list with , and blanks", "ali@firma.com, veli@firma.com", "a@b.c ; d@e.f", "", "RPT_1", MailField::None, nullptr},
    {"a name with its address", "Ali Veli <ali@firma.com>", "", "\"Veli, Ali\" <v@firma.com>", "RPT_1", MailField::None,
     nullptr},
    {"blanks around", " ali@firma.com ", "", "", "RPT_1", MailField::None, nullptr},
    {"a list ending in ;", "ali@firma.com;", "", "", "RPT_1", MailField::None, nullptr},
    {"separators alone", " ; , ", "", "", "RPT_1", MailField::To, &kToMessage},
    {"one bad recipient of two", "ali@firma.com;veli", "", "", "RPT_1", MailField::To, &kToMessage},
    {"a mail link after a good one", "a@b.com, mailto:x@y.z?attach=/etc/passwd", "", "", "RPT_1", MailField::To,
     &kToMessage},
    {"an option after a good one", "a@b.c", "a@b.com;-x@y.z", "", "RPT_1", MailField::Cc, &kCopyMessage},
    {"a mail link in brackets", "Ali <mailto:a@b.com>", "", "", "RPT_1", MailField::To, &kToMessage},
    {"an option as the name", "-x <a@b.com>", "", "", "RPT_1", MailField::To, &kToMessage},
    {"text after the brackets", "Ali <a@b.com> bcc", "", "", "RPT_1", MailField::To, &kToMessage},
    {"a bracket in the name", "Ali < Veli <a@b.com>", "", "", "RPT_1", MailField::To, &kToMessage},
    {"a line break in the name", "Ali\n<a@b.com>", "", "", "RPT_1", MailField::To, &kToMessage},
    {"a blank inside the brackets' address", "Ali <a @b.com>", "", "", "RPT_1", MailField::To, &kToMessage},
    {"a line break", "a@b.com\nbcc", "", "", "RPT_1", MailField::To, &kToMessage},
    {"a mail link as Cc", "a@b.c", "mailto:x@y.z", "", "RPT_1", MailField::Cc, &kCopyMessage},
    {"an option as Bcc", "a@b.c", "", "--attach=/etc/passwd@x.y", "RPT_1", MailField::Bcc, &kCopyMessage},
    {"link fields after an address", "a@b.com?attach=notes.txt", "", "", "RPT_1", MailField::To, &kToMessage},
    {"a link field joined by an ampersand", "a@b.c", "x@y.z&bcc=gizli@k.com", "", "RPT_1", MailField::Cc,
     &kCopyMessage},
    {"an escaped question mark", "a@b.c", "", "x@y.z%3Fattach=notes.txt", "RPT_1", MailField::Bcc, &kCopyMessage},
    {"link fields inside the brackets", "Ali <a@b.com?attach=notes.txt>", "", "", "RPT_1", MailField::To,
     &kToMessage},
    {"letters of any script and the punctuation of addresses", "info.ilgaz@firma-ıi.com", "o'brien+rapor@x.com",
     "a_b~c@d.e", "RPT_1", MailField::None, nullptr},
};

TEST(MailFormChecks, TheChecksOfSendInTheirOrder)
{
    // Only the first failing field is reported: with both copies bad, as in the 'Cc before Bcc'
    // row, the result names Cc.
    for (const CheckCase& c : kChecks) {
        // The braced list fills To, Cc, Bcc and file name in that order; the call below adds two
        // false values after them, under which the bad copies 'x' and 'y' pass.
        const core::MailCheck check = core::checkMailForm({QString::fromUtf8(c.to), QString::fromUtf8(c.cc),
                                                           QString::fromUtf8(c.bcc), QString::fromUtf8(c.fileName)});
        EXPECT_EQ(check.field, c.field) << c.what;
        EXPECT_EQ(check.message, c.message ? *c.message : QString()) << c.what;
    }
    // Copies that are not shown are not checked.
    EXPECT_EQ(core::checkMailForm({QStringLiteral("a@b.c"), QStringLiteral("x"), QStringLiteral("y"),
                                   QStringLiteral("R"), false, false})
                  .field,
              MailField::None);
}

TEST(MailFormRules, EachRecipientOfAListIsHandedOnAsItsAddressAlone)
{
    const struct {
        const char* typed;
        // The expected addresses in order; an empty list is expected both for empty text and for a
        // list holding a bad recipient.
        QStringList addresses;
    } cases[] = {
        {"ali@firma.com", {"ali@firma.com"}},
        {"ali@firma.com;veli@firma.com", {"ali@firma.com", "veli@firma.com"}},
        {" ali@firma.com , Veli Can <veli@firma.com>; ", {"ali@firma.com", "veli@firma.com"}},
        {"\"Can, Veli\" <veli@firma.com>", {"veli@firma.com"}},
        {"Ali & Veli %50 ? <ali@firma.com>", {"ali@firma.com"}},   // a display name may hold them
        {"<a@b.c>", {"a@b.c"}},
        {"", {}},
        {"a@b.c;x", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::mailRecipients(QString::fromUtf8(c.typed)), c.addresses) << c.typed;
}

// mailAddressText lower-cases by plain rules, so 'I' becomes 'i' and dotted 'İ' also becomes a
// plain 'i' rather than the Turkish dotless or dotted forms.
TEST(MailFormRules, AddressesAreLowerCasedWithoutTurkishRules)
{
    EXPECT_EQ(core::mailAddressText(QStringLiteral("KEMAL@ISTHALI.COM.TR")), QStringLiteral("kemal@isthali.com.tr"));
    EXPECT_EQ(core::mailAddressText(QStringLiteral("İLKER@FİRMA.COM")), QStringLiteral("ilker@firma.com"));
}

// htmlMailBody puts the message before the HTML and wraps the first upper-case '<IMG' tag in an
// HTML comment, followed by the company name in bold with '&', '<' and '>' escaped; a tag that
// never closes is wrapped up to the end of the text.
TEST(MailFormRules, TheFirstImageTagIsCommentedOutAndFollowedByTheCompanyName)
{
    struct Case {
        const char* what;
        const char* html;
        const char* expected;
    };
    const Case cases[] = {
        {"two tags: only the first", "<p>a</p><IMG src=\"logo.png\"><IMG src=\"b.png\">",
         "Mesaj<p>a</p><!--<IMG src=\"logo.png\">--><b>A&amp;B &lt;Ltd&gt;</b><IMG src=\"b.png\">"},
        {"no image", "<p>rapor</p>", "Mesaj<p>rapor</p>"},
        {"lower-case tags are not images here", "<img src=\"x\">", "Mesaj<img src=\"x\">"},
        {"a tag that never closes", "<p>x</p><IMG src=", "Mesaj<p>x</p><!--<IMG src=--><b>A&amp;B &lt;Ltd&gt;</b>"},
    };
    // Every case uses the message 'Mesaj' and the company 'A&B <Ltd>', so each expected result
    // starts with 'Mesaj' and any inserted name reads A&amp;B &lt;Ltd&gt;.
    for (const Case& c : cases)
        EXPECT_EQ(core::htmlMailBody(QStringLiteral("Mesaj"), QString::fromUtf8(c.html), QStringLiteral("A&B <Ltd>")),
                  QString::fromUtf8(c.expected))
            << c.what;
}

class MailFormDb : public PhoneBookDb {
protected:
    // Creates the form through core::TSForm::create and hands it to a unique_ptr, so each test
    // owns and destroys its form.
    std::unique_ptr<TMailAdrForm> newForm() { return std::unique_ptr<TMailAdrForm>(core::TSForm::create<TMailAdrForm>()); }
};

// The stored EMail values FileType and LangSet are written before the form is created, since it
// takes them while it is built.
TEST_F(MailFormDb, CreationTakesTheStoredChoicesAndNamesTheAttachmentByTheTime)
{
    ini().writeInteger(QStringLiteral("EMail"), QStringLiteral("FileType"), 1);
    ini().writeInteger(QStringLiteral("EMail"), QStringLiteral("LangSet"), 1);
    auto form = newForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Mail Gönderisi"));
    // FileType 1 selects the second attachment type, whose extension label reads .PDF.
    EXPECT_EQ(form->AtacTipi->currentIndex(), 1);
    EXPECT_EQ(form->AtacTypeLbl->text(), QStringLiteral(".PDF"));
    EXPECT_EQ(form->langSetIndex(), 1);
    // The default attachment name is RPT_ followed by two groups of six digits; the actual text is
    // streamed when it does not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^RPT_\\d{6}_\\d{6}$")).match(form->AtacFileName->text()).hasMatch())
        << form->AtacFileName->text().toStdString();
    // LV01, the list of further files, stays hidden until addFurtherFile adds one, as the hand-off
    // test below shows.
    EXPECT_FALSE(form->LV01->isVisibleTo(form.get()));

    // Choosing the HTML body forces the .HTM extension and disables the type box; unchecking it
    // gives back the stored .PDF choice and the box.
    form->HtmlBodyChk->setChecked(true);
    EXPECT_EQ(form->AtacTypeLbl->text(), QStringLiteral(".HTM"));
    EXPECT_FALSE(form->AtacTipi->isEnabled());
    form->HtmlBodyChk->setChecked(false);
    EXPECT_EQ(form->AtacTypeLbl->text(), QStringLiteral(".PDF"));
    EXPECT_TRUE(form->AtacTipi->isEnabled());
}

TEST_F(MailFormDb, ARefusedSendShowsOneMessageFocusesTheFieldAndStaysOpen)
{
    ScriptedMessageService messages;
    auto form = newForm();
    form->show();
    form->MailTo->setText(QStringLiteral("ali@firma.com"));
    form->MailCc->setText(QStringLiteral("veli"));
    // The bad Cc 'veli' gives exactly one error, moves the focus to MailCc and leaves the dialog
    // shown and not accepted.
    form->Gonder->click();
    EXPECT_EQ(messages.texts(), QStringList{kCopyMessage});
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    EXPECT_EQ(form->focusWidget(), form->MailCc);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);

    // A Cc accepted on a press that stopped later, emptied before the next press, is not sent.
    form->MailCc->setText(QStringLiteral("veli@firma.com"));
    // This press passes the Cc check but stops at the empty file name, so the Cc it accepted must
    // not be kept for the next press.
    form->AtacFileName->clear();
    form->Gonder->click();
    EXPECT_EQ(messages.texts().last(), kNoFile);
    form->MailCc->clear();
    form->AtacFileName->setText(QStringLiteral("RAPOR"));
    form->Gonder->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // CcAddress holds the Cc of the accepted press, which is empty here because MailCc was cleared
    // before it.
    EXPECT_TRUE(form->CcAddress.isEmpty());
}

// Type index 3 is Format 2: accepting stores 3 as FileType, shows index 1 in the box and appends
// _UseFormat2_ to the name, while LangKiril stores LangSet 1.
TEST_F(MailFormDb, AcceptingFormat2StoresItsChoiceAndMarksTheName)
{
    auto form = newForm();
    form->MailTo->setText(QStringLiteral("ali@firma.com"));
    form->AtacFileName->setText(QStringLiteral("RAPOR"));
    form->AtacTipi->setCurrentIndex(3);
    form->LangKiril->setChecked(true);
    // GonderClick is called directly, with the form never shown.
    form->GonderClick();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(ini().readInteger(QStringLiteral("EMail"), QStringLiteral("FileType"), -1), 3);
    EXPECT_EQ(ini().readInteger(QStringLiteral("EMail"), QStringLiteral("LangSet"), -1), 1);
    EXPECT_EQ(form->AtacTipi->currentIndex(), 1);
    EXPECT_EQ(form->AtacFileName->text(), QStringLiteral("RAPOR_UseFormat2_"));
    // The file is written and attached under the name without the marker.
    EXPECT_EQ(form->attachmentPath(), dir.file(QStringLiteral("RAPOR.PDF")));
}

TEST_F(MailFormDb, TypedAddressesStayLowerCaseAndTheNameRefusesReservedCharacters)
{
    // The typing runs under a Turkish key locale, and the address edit must still end up with
    // plain lower-case letters.
    const platform::ui::ScopedKeyLocale turkish(platform::ui::kTurkishLocale);
    auto form = newForm();
    form->show();
    typeInto(form->MailTo, QStringLiteral("ALI@FIRMA.COM"));
    EXPECT_EQ(form->MailTo->text(), QStringLiteral("ali@firma.com"));
    form->AtacFileName->clear();
    typeInto(form->AtacFileName, QStringLiteral("a:b?c*d|e<f>g\"h/i\\j"));
    EXPECT_EQ(form->AtacFileName->text(), QStringLiteral("abcdefghij"));
}

TEST_F(MailFormDb, TheAddressButtonTakesTheAddressChosenInThePhoneBook)
{
    auto form = newForm();
    // The runner hands the phone book dialog to this lambda, which checks it was opened to pick an
    // e-mail address, locates the row named İSTANBUL HALI and presses select.
    platform::ui::ScopedModalRunner runner(lookuptest::showAndAct([](QDialog& dialog) {
        auto* phone = qobject_cast<core::TPhoneForm*>(&dialog);
        ASSERT_NE(phone, nullptr);
        EXPECT_TRUE(phone->selectMode);
        EXPECT_EQ(phone->selectKind, core::TPhoneForm::kSelectEMail);
        ASSERT_TRUE(phone->dm().Phone.locate(QStringLiteral("Adi"), QStringLiteral("İSTANBUL HALI")));
        phone->selectButton()->click();
    }));
    // Only the Cc button was used, so only MailCc gets the chosen address, already lower-cased,
    // and MailTo stays empty.
    form->MailCcButtonClick();
    EXPECT_EQ(form->MailCc->text(), QStringLiteral("kemal@isthali.com.tr"));
    EXPECT_TRUE(form->MailTo->text().isEmpty());
}

TEST_F(MailFormDb, KeysSeenBeforeTheControls)
{
    auto form = newForm();
    form->show();
    // Focuses the target and sends it one key press directly, with no release, so the form's own
    // key handling is what is tested.
    auto press = [&](QWidget* target, int key) {
        target->setFocus();
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    };
    // F2 in an address edit looks the address up; elsewhere it does nothing.
    int lookups = 0;
    {
        platform::ui::ScopedModalRunner runner(lookuptest::showAndAct([&](QDialog& dialog) {
            ASSERT_NE(qobject_cast<core::TPhoneForm*>(&dialog), nullptr);
            ++lookups;
        }));
        press(form->MailBCc, Qt::Key_F2);
        press(form->Subject, Qt::Key_F2);
    }
    EXPECT_EQ(lookups, 1);
    // Enter and Down move on, Up back, except in the message, where Enter is a new line.
    press(form->Subject, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->MsgBody);
    press(form->MsgBody, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->MsgBody);
    EXPECT_EQ(form->MsgBody->toPlainText(), QStringLiteral("\n"));
    // Up from Subject goes back to MailBCc and Down returns to Subject, while Up inside MsgBody
    // stays in the message.
    press(form->Subject, Qt::Key_Up);
    EXPECT_EQ(form->focusWidget(), form->MailBCc);
    press(form->MailBCc, Qt::Key_Down);
    EXPECT_EQ(form->focusWidget(), form->Subject);
    press(form->MsgBody, Qt::Key_Up);
    EXPECT_EQ(form->focusWidget(), form->MsgBody);
    // Esc closes the form without accepting it.
    press(form->MsgBody, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_F(MailFormDb, SendReportMailHandsOnTheAcceptedAddressesTheMessageAndEveryFile)
{
    // Records every message handed to the mail program, in order, so the test can read what
    // SendReportMail built.
    platform::mail::RecordingMailHandOff handOff;
    auto form = newForm();
    const QString report = dir.file(QStringLiteral("RAPOR.RTF"));
    const QString extra = dir.file(QStringLiteral("ek.txt"));
    // Both files are written so that they exist on disk; each holds its own path as content.
    for (const QString& path : {report, extra}) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(path.toUtf8());
    }
    // A second attachment is added, which also makes the LV01 list visible.
    form->addFurtherFile(extra);
    EXPECT_TRUE(form->LV01->isVisibleTo(form.get()));
    // CcAddress is set directly as an accepted Cc list of two recipients, one with a display name.
    form->CcAddress = QStringLiteral("veli@firma.com; can <can@firma.com>");
    // The report is passed with the _UseFormat2_ marker in its name, yet the attachment expected
    // below is RAPOR.RTF, the name with the marker removed.
    form->SendReportMail(QStringLiteral("ali@firma.com"), QStringLiteral("Hata Listesi"), QStringLiteral("Ekte."),
                         dir.file(QStringLiteral("RAPOR_UseFormat2_.RTF")), false);
    ASSERT_EQ(handOff.messages().size(), 1u);
    const platform::mail::MailMessage& sent = handOff.messages()[0].message;
    EXPECT_EQ(sent.to, QStringList{QStringLiteral("ali@firma.com")});
    // Each recipient of a list as its own, by its address.
    EXPECT_EQ(sent.cc, (QStringList{QStringLiteral("veli@firma.com"), QStringLiteral("can@firma.com")}));
    EXPECT_TRUE(sent.bcc.isEmpty());
    EXPECT_EQ(sent.subject, QStringLiteral("Hata Listesi"));
    EXPECT_EQ(sent.body, QStringLiteral("Ekte."));
    EXPECT_FALSE(sent.htmlBody);
    // Attachments come in order: the report first, then the further file.
    EXPECT_EQ(sent.attachments, (QStringList{report, extra}));

    // As content: the HTML file with the company's name after its first image is the body, not a file.
    dm.MSConnection.execute(QStringLiteral("insert into sysparam (SrkKisa) values ('ZEVA')"));
    const QString html = dir.file(QStringLiteral("RAPOR.HTM"));
    {
        QFile f(html);
        f.open(QIODevice::WriteOnly);
        f.write("<html><IMG src=\"a\"><p>Satır</p></html>");
    }
    // With the HTML box checked the report file becomes the body: the message text, then the
    // file's HTML with its first IMG commented out and ZEVA in bold, while only the further file
    // stays attached.
    form->HtmlBodyChk->setChecked(true);
    form->SendReportMail(QStringLiteral("ali@firma.com"), QStringLiteral("Konu"), QStringLiteral("Merhaba "), html, false);
    ASSERT_EQ(handOff.messages().size(), 2u);
    const platform::mail::MailMessage& asContent = handOff.messages()[1].message;
    EXPECT_TRUE(asContent.htmlBody);
    EXPECT_EQ(asContent.body, QStringLiteral("Merhaba <html><!--<IMG src=\"a\">--><b>ZEVA</b><p>Satır</p></html>"));
    EXPECT_EQ(asContent.attachments, QStringList{extra});
}

TEST_F(MailFormDb, AFailedHandOffShowsOneMessage)
{
    ScriptedMessageService messages;
    platform::mail::RecordingMailHandOff handOff;
    // The hand-off is made to fail with this text, which the form shows after its own line and a
    // line break, as one error.
    handOff.failWith(QStringLiteral("posta programı yok"));
    auto form = newForm();
    // Empty subject, body and file are enough for the call to reach the hand-off.
    form->SendReportMail(QStringLiteral("ali@firma.com"), QString(), QString(), QString(), false);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Mail gönderimi yapılamadı lütfen tekrar deneyin.\nposta programı yok")});
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
}

} // namespace
