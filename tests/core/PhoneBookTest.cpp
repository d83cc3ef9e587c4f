// The phone book on the embedded shop database: searching under the chosen column, ordering by a title
// click, adding, changing and deleting entries through the record editor with the module's messages, and
// the select modes the mail form uses.
#include "PhoneBookTestFixture.h"

#include "core/PhoneDM.h"
#include "core/PhoneEditForm.h"
#include "core/PhoneForm.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/DataLineEdit.h"
#include "platform/ui/MessageBoxContent.h"
#include "platform/ui/MessageBoxDialog.h"
#include "platform/ui/MessageBoxLayout.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/SilentStop.h"
#include "platform/ui/TurkishKeys.h"
#include "support/ScreenCheck.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

using core::TPhoneEditForm;
using core::TPhoneForm;
using phonetest::PhoneBookDb;
using phonetest::typeInto;
using platform::ui::ScriptedMessageService;

// Name of the Phone dataset's current record, showing where a search or locate has left the
// cursor.
QString currentName(const TPhoneForm& form) { return form.dm().Phone.field(QStringLiteral("Adi")).asString(); }

// Reads column 0 of every row by index, giving the names in the order the dataset currently has.
QStringList namesInOrder(const TPhoneForm& form)
{
    QStringList out;
    db::QueryDataSet& phone = form.dm().Phone;
    for (int row = 0; row < phone.rowCount(); ++row)
        out << phone.valueAt(row, 0).toString();
    return out;
}

// A modal runner that works on the record editor while it is open, then closes it as "&Çıkış" does.
platform::ui::ModalRunner inEditor(std::function<void(TPhoneEditForm&)> act)
{
    // The runner receives the dialog the form opens modally; a dialog of any other class fails
    // with its class name printed, and because ASSERT_NE returns only from this lambda, act is
    // then not run.
    return lookuptest::showAndAct([act = std::move(act)](QDialog& dialog) {
        auto* editor = qobject_cast<TPhoneEditForm*>(&dialog);
        ASSERT_NE(editor, nullptr) << dialog.metaObject()->className();
        act(*editor);
    });
}

// Under the Turkish key locale, typed text is shown upper-cased by Turkish rules, and the cursor
// moves to the first entry whose name begins with the text after leading blanks are skipped. Text
// that matches no entry leaves the cursor on the previous match.
TEST_F(PhoneBookDb, TheSearchMovesToTheFirstEntryBeginningWithTheTypedUpperCaseText)
{
    const platform::ui::ScopedKeyLocale turkish(platform::ui::kTurkishLocale);
    TPhoneForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Telefon Defteri"));
    EXPECT_EQ(form.searchEdit()->toolTip(), QStringLiteral("Aramak istediğiniz bilgiyi buraya yazın."));
    // The fixture's table holds four entries.
    EXPECT_EQ(namesInOrder(form).size(), 4);

    struct Case {
        const char* typed;
        const char* shown;
        const char* current;
    };
    const Case cases[] = {
        {"ist", "İST", "İSTANBUL HALI"},  // a Turkish i is a dotted capital
        {"ıs", "IS", "ISPARTA GÜL"},      // and a dotless one the plain capital
        {"  an", "  AN", "ANKARA DERİ"}, // leading blanks are passed over
        {"x", "X", "ANKARA DERİ"},       // no entry begins with it: the list stays where it was
    };
    for (const Case& c : cases) {
        // Only the edit is cleared between cases; the dataset cursor carries over, which the last
        // case relies on to show that it stays put.
        form.searchEdit()->clear();
        typeInto(form.searchEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(form.searchEdit()->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(currentName(form), QString::fromUtf8(c.current)) << c.typed;
    }
}

// TitleClick(3) makes column 3 the search column, sets the header's sort indicator and reorders
// the rows by that column. The search edit is moved over the column: its x is 13 plus the widths
// of columns 0 to 2, and its width equals column 3's.
TEST_F(PhoneBookDb, ATitleClickOrdersByThatColumnAndSearchesIt)
{
    TPhoneForm form;
    form.resize(1000, 500);
    form.TitleClick(3); // "Fax"
    EXPECT_EQ(form.searchColumn, 3);
    EXPECT_EQ(form.grid()->horizontalHeader()->sortIndicatorSection(), 3);
    EXPECT_EQ(namesInOrder(form), (QStringList{QStringLiteral("ANKARA DERİ"), QStringLiteral("İSTANBUL HALI"),
                                               QStringLiteral("İZMİR OLTA"), QStringLiteral("ISPARTA GÜL")}));
    EXPECT_EQ(form.searchEdit()->x(), 13 + form.grid()->columnWidth(0) + form.grid()->columnWidth(1) +
                                          form.grid()->columnWidth(2));
    EXPECT_EQ(form.searchEdit()->width(), form.grid()->columnWidth(3));
    // Typing a prefix now searches the fax column instead of the name.
    typeInto(form.searchEdit(), QStringLiteral("0232"));
    EXPECT_EQ(currentName(form), QStringLiteral("İZMİR OLTA"));

    // The country column has no search field: the edit is cleared, moves, and a search finds nothing.
    form.TitleClick(5);
    EXPECT_TRUE(form.searchEdit()->text().isEmpty());
    // After moving to the first record, recNo stays 1 once the search has run, so the search did
    // not move the cursor.
    form.dm().Phone.first();
    typeInto(form.searchEdit(), QStringLiteral("TÜR"));
    EXPECT_EQ(form.dm().Phone.recNo(), 1);
}

// Walks through the editor's three outcomes for a new entry: a name that already exists, no name,
// and a valid entry. Each refused case is cancelled with SilClick before the next one starts.
TEST_F(PhoneBookDb, NewEntriesAreStoredAndRefusedWithTheModulesMessages)
{
    ScriptedMessageService messages;
    TPhoneForm form;

    // A new entry with a name that exists: refused, and it stays in the editor as typed.
    {
        platform::ui::ScopedModalRunner runner(inEditor([&](TPhoneEditForm& editor) {
            EXPECT_EQ(editor.windowTitle(), QStringLiteral("Telefon Defteri Bilgi Girişi"));
            EXPECT_EQ(editor.edit(QStringLiteral("Adi"))->text(), QString());
            typeInto(editor.edit(QStringLiteral("Adi")), QStringLiteral("ANKARA DERİ"));
            editor.saveButton()->click();
            EXPECT_EQ(editor.edit(QStringLiteral("Adi"))->text(), QStringLiteral("ANKARA DERİ"));
        }));
        // YeniClick opens the editor modally; the runner set up above works inside it and then
        // closes it.
        form.YeniClick();
    }
    ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("Bu kayıt daha önceden girilmiş. Kontrol Ediniz.")});
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    // The refused insert leaves the dataset in Insert state and the table with only the one
    // existing row of that name.
    EXPECT_EQ(form.dm().Phone.state(), db::DataSetState::Insert);
    EXPECT_EQ(phoneCount(QStringLiteral("ANKARA DERİ")), 1);
    form.SilClick(); // drops the entry being inserted without a question
    EXPECT_EQ(form.dm().Phone.state(), db::DataSetState::Browse);
    // Dropping the insert showed no question, so the duplicate message is still the only one.
    EXPECT_EQ(messages.texts().size(), 1);

    // Without a name: refused, nothing stored, the name edit has the focus.
    messages.clear();
    {
        platform::ui::ScopedModalRunner runner(inEditor([&](TPhoneEditForm& editor) {
            typeInto(editor.edit(QStringLiteral("Tel")), QStringLiteral("0555"));
            editor.saveButton()->click();
            EXPECT_EQ(editor.focusWidget(), editor.edit(QStringLiteral("Adi")));
        }));
        form.YeniClick();
    }
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Adı belirtilmemiş, Kontrol ediniz.")});
    // Drops the pending insert left by the refused save.
    form.SilClick();

    // A proper entry is stored by "&Kaydet" and the editor stays open on it.
    messages.clear();
    {
        platform::ui::ScopedModalRunner runner(inEditor([&](TPhoneEditForm& editor) {
            typeInto(editor.edit(QStringLiteral("Adi")), QStringLiteral("BURSA İPEK"));
            typeInto(editor.edit(QStringLiteral("Fax")), QStringLiteral("0224 9"));
            typeInto(editor.edit(QStringLiteral("EMail")), QStringLiteral("SATIS@IPEK.COM"));
            editor.saveButton()->click();
            // Saving keeps the editor open; the runner closes it afterwards.
            EXPECT_TRUE(editor.isVisible());
        }));
        form.YeniClick();
    }
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(phoneValue(QStringLiteral("BURSA İPEK"), QStringLiteral("Fax")), QStringLiteral("0224 9"));
    // Yetkili was never typed and reads back as an empty string.
    EXPECT_EQ(phoneValue(QStringLiteral("BURSA İPEK"), QStringLiteral("Yetkili")), QString());
    EXPECT_EQ(phoneValue(QStringLiteral("BURSA İPEK"), QStringLiteral("EMail")), QStringLiteral("SATIS@IPEK.COM"));
}

// Return, Enter and Down move focus to the next edit, and Up moves it to the previous one. From
// Adi: Return goes to Yetkili, Enter to Tel, Down to Fax and Up back to Tel. From the last edit,
// EMail, Down goes on to the save button.
TEST_F(PhoneBookDb, EnterAndDownMoveTheEditorToTheNextEditUpToThePrevious)
{
    ScriptedMessageService messages;
    TPhoneForm form;
    ASSERT_TRUE(form.dm().Phone.locate(QStringLiteral("Adi"), QStringLiteral("ANKARA DERİ")));
    QStringList visited;
    {
        platform::ui::ScopedModalRunner runner(inEditor([&](TPhoneEditForm& editor) {
            auto press = [&](int key) {
                QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(editor.focusWidget(), &event);
                visited << editor.focusWidget()->objectName();
            };
            editor.edit(QStringLiteral("Adi"))->setFocus();
            for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Down), int(Qt::Key_Up)})
                press(key);
            editor.edit(QStringLiteral("EMail"))->setFocus();
            press(Qt::Key_Down);
            // The key presses move focus only and change no text.
            EXPECT_EQ(editor.edit(QStringLiteral("Adi"))->text(), QStringLiteral("ANKARA DERİ"));
        }));
        form.DegistirClick();
    }
    EXPECT_EQ(visited, (QStringList{"Yetkili", "Tel", "Fax", "Tel", "KaydetBtn"}));
    // Leaving the editor without any change leaves the dataset browsing, and no message is shown.
    EXPECT_EQ(form.dm().Phone.state(), db::DataSetState::Browse);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The row is found by the name read before the edit, so renaming replaces that row: no row with
// the old name remains, and the phone number moves with the new name.
TEST_F(PhoneBookDb, ChangesAreStoredByTheNameAsItWasRead)
{
    ScriptedMessageService messages;
    TPhoneForm form;
    ASSERT_TRUE(form.dm().Phone.locate(QStringLiteral("Adi"), QStringLiteral("İZMİR OLTA")));
    {
        platform::ui::ScopedModalRunner runner(inEditor([&](TPhoneEditForm& editor) {
            EXPECT_EQ(editor.edit(QStringLiteral("Sehir"))->text(), QStringLiteral("İZMİR"));
            // selectAll makes the typed text replace the name rather than being added to it.
            editor.edit(QStringLiteral("Adi"))->selectAll();
            typeInto(editor.edit(QStringLiteral("Adi")), QStringLiteral("İZMİR BALIK"));
            editor.saveButton()->click();
        }));
        form.DegistirClick();
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(phoneCount(QStringLiteral("İZMİR OLTA")), 0);
    EXPECT_EQ(phoneValue(QStringLiteral("İZMİR BALIK"), QStringLiteral("Tel")), QStringLiteral("0232 444"));

    // "&Çıkış" leaves a change pending; it is stored when the list moves to another entry.
    {
        platform::ui::ScopedModalRunner runner(inEditor([&](TPhoneEditForm& editor) {
            editor.edit(QStringLiteral("Tel"))->selectAll();
            typeInto(editor.edit(QStringLiteral("Tel")), QStringLiteral("0232 555"));
        }));
        form.DegistirClick();
    }
    // Still the old number: the change has not been posted yet.
    EXPECT_EQ(phoneValue(QStringLiteral("İZMİR BALIK"), QStringLiteral("Tel")), QStringLiteral("0232 444"));
    // Moving the cursor posts the pending change.
    form.dm().Phone.first();
    EXPECT_EQ(phoneValue(QStringLiteral("İZMİR BALIK"), QStringLiteral("Tel")), QStringLiteral("0232 555"));
}

// Turkish upper-casing would change an address for good ("i" -> "İ"): the e-mail edit keeps what is typed,
// while the other edits are upper-cased.
TEST_F(PhoneBookDb, TheEMailAddressIsStoredAsTyped)
{
    ScriptedMessageService messages;
    platform::ui::ScopedKeyLocale turkish(platform::ui::kTurkishLocale);
    TPhoneForm form;
    // The address mixes dotted and dotless i, so any Turkish upper-casing would visibly change it.
    const QString address = QStringLiteral("info.ilgaz@firma-ıi.com");
    {
        platform::ui::ScopedModalRunner runner(inEditor([&](TPhoneEditForm& editor) {
            // Typed lower-case and stored as İLGAZ: the name edit upper-cases by Turkish rules
            // while the e-mail edit does not.
            typeInto(editor.edit(QStringLiteral("Adi")), QStringLiteral("ilgaz"));
            typeInto(editor.edit(QStringLiteral("EMail")), address);
            EXPECT_EQ(editor.edit(QStringLiteral("EMail"))->text(), address);
            editor.saveButton()->click();
        }));
        form.YeniClick();
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(phoneValue(QStringLiteral("İLGAZ"), QStringLiteral("EMail")), address);
}

// A refusal of the database other than a name that exists: "Kayıt Hatası : " and the database's own text on the
// next line, as the message box shows it.
TEST_F(PhoneBookDb, AnotherRefusalShowsTheDatabasesTextOnALineOfItsOwn)
{
    ScriptedMessageService messages;
    TPhoneForm form;
    // Dropping the table under the form's open dataset makes the next post fail with a database
    // error that is not a duplicate name.
    dm.MSConnection.execute(QStringLiteral("DROP TABLE Phone"));
    db::QueryDataSet& phone = form.dm().Phone;
    phone.append();
    phone.field(QStringLiteral("Adi")).setAsString(QStringLiteral("YENİ"));
    // The post shows its message and then stops with SilentStop.
    EXPECT_THROW(phone.post(), platform::ui::SilentStop);
    ASSERT_EQ(messages.texts().size(), 1);
    const QString text = messages.texts().front();
    const QString head = QStringLiteral("Kayıt Hatası : \n");
    EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
    EXPECT_GT(text.size(), head.size());
    const QFontMetrics metrics(QApplication::font());
    // A height of at least two text lines shows the newline after the head puts the database's
    // text on a line of its own.
    EXPECT_GE(platform::ui::measureMessageText(metrics, text, 4000).height(), 2 * metrics.height())
        << "the database's text stands on a line of its own";
    platform::ui::MessageBoxDialog box(platform::ui::messageBoxContent(text, platform::ui::MsgError, 1));
    box.show();
    // Saves a screenshot of the message box as it would be shown.
    testsupport::saveScreenshot(box, QStringLiteral("PhoneKayitHatasi"));
    // Cancels the append that the failed post left pending.
    phone.cancel();
}

// Answers are used in order, one for each question: No and Cancel keep the entry, and only Yes
// deletes it.
TEST_F(PhoneBookDb, DeletingAsksAndKeepsTheEntryUnlessAnsweredYes)
{
    ScriptedMessageService messages;
    TPhoneForm form;
    ASSERT_TRUE(form.dm().Phone.locate(QStringLiteral("Adi"), QStringLiteral("ISPARTA GÜL")));
    messages.answer({platform::ui::MrNo, platform::ui::MrCancel, platform::ui::MrYes});
    for (int press = 1; press <= 3; ++press) {
        form.SilClick();
        EXPECT_EQ(phoneCount(QStringLiteral("ISPARTA GÜL")), press < 3 ? 1 : 0) << press;
    }
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Bu kaydın silinmesini onaylıyor musunuz ?"));
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgQuestion);
    // defaultButton counts from 1; the default button of the question is &Hayır.
    EXPECT_EQ(messages.shown()[0].buttons.value(messages.shown()[0].defaultButton - 1), QStringLiteral("&Hayır"));

    // On an empty list nothing is asked.
    dm.MSConnection.execute(QStringLiteral("delete from Phone"));
    // orderBy(0) lets the form's list see the emptied table before SilClick is tried on it.
    form.dm().orderBy(0);
    messages.clear();
    form.SilClick();
    EXPECT_TRUE(messages.shown().empty());
}

// In select mode the select button is shown, and selectKind decides what is given back. The
// default kind needs a fax: double-clicking an entry without one shows a warning and keeps the
// form open, while selecting an entry that has one accepts the dialog and fills selectedName and
// selectedFax.
TEST_F(PhoneBookDb, SelectModesGiveTheChosenEntryBack)
{
    ScriptedMessageService messages;
    {
        // Fax kind: an entry without a fax number is refused with a warning and the list stays open.
        TPhoneForm form;
        form.selectMode = true;
        form.show();
        EXPECT_TRUE(form.selectButton()->isVisible());
        ASSERT_TRUE(form.dm().Phone.locate(QStringLiteral("Adi"), QStringLiteral("ANKARA DERİ")));
        // Emitting doubleClicked directly stands in for a double click on the current row.
        emit form.grid()->doubleClicked(form.grid()->currentIndex());
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ANKARA DERİ 'ın Fax numarası belirtilmemiş.")});
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgWarning);
        EXPECT_TRUE(form.isVisible());
        ASSERT_TRUE(form.dm().Phone.locate(QStringLiteral("Adi"), QStringLiteral("İZMİR OLTA")));
        form.selectButton()->click();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(form.selectedName, QStringLiteral("İZMİR OLTA"));
        EXPECT_EQ(form.selectedFax, QStringLiteral("0232 001"));
    }
    {
        // E-mail kind: the entry's address, with no check.
        TPhoneForm form;
        form.selectMode = true;
        // The e-mail kind fills selectedEMail from the entry without checking it.
        form.selectKind = TPhoneForm::kSelectEMail;
        form.show();
        ASSERT_TRUE(form.dm().Phone.locate(QStringLiteral("Adi"), QStringLiteral("İSTANBUL HALI")));
        form.selectButton()->click();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(form.selectedEMail, QStringLiteral("KEMAL@ISTHALI.COM.TR"));
    }
    {
        // Not in select mode the button is hidden, and a double click opens the editor.
        TPhoneForm form;
        form.show();
        EXPECT_FALSE(form.selectButton()->isVisible());
        bool edited = false;
        // Outside select mode, the double click must open the record editor, which the runner
        // notes.
        platform::ui::ScopedModalRunner runner(inEditor([&](TPhoneEditForm&) { edited = true; }));
        emit form.grid()->doubleClicked(form.grid()->currentIndex());
        EXPECT_TRUE(edited);
    }
}

// Recreates Phone without the EMail column. Building the module adds the column, so the old row
// reads EMail as null. A later call to ensurePhoneEMailColumn leaves the data as it is.
TEST_F(PhoneBookDb, AnOlderTableWithoutTheEMailColumnGetsIt)
{
    dm.MSConnection.execute(QStringLiteral("drop table Phone"));
    dm.MSConnection.execute(QStringLiteral("CREATE TABLE Phone (Adi varchar(25) NOT NULL, Yetkili varchar(25) NULL, "
                                           "Tel varchar(15) NULL, Fax varchar(15) NULL, Sehir varchar(15) NULL, "
                                           "Ulke varchar(15) NULL, CONSTRAINT PK_Phone PRIMARY KEY CLUSTERED (Adi))"));
    dm.MSConnection.execute(QStringLiteral("insert into Phone (Adi) values ('ESKİ')"));
    // Building the module on this connection is what adds the missing column.
    core::TDMphone module(dm.MSConnection);
    EXPECT_EQ(module.Phone.recordCount(), 1);
    EXPECT_TRUE(module.Phone.field(QStringLiteral("EMail")).isNull());
    core::ensurePhoneEMailColumn(dm.MSConnection); // once there, left alone
    // The null EMail reads back as an empty string.
    EXPECT_EQ(phoneValue(QStringLiteral("ESKİ"), QStringLiteral("EMail")), QString());
}

} // namespace
