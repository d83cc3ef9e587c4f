/*
 * Builds the mail form's widgets, restores the attachment type and keyboard-language choice from
 * the settings, and keeps the extension label in step with the type combo and the HTML check box.
 * Each button, lookup icon, list action and F2 press runs its handler through
 * platform::ui::runUserAction. On "&Gönder" the field texts go to checkMailForm. A refusal shows
 * its message and focuses the refused field. A pass stores Cc and Bcc, writes the choices back,
 * folds a "Format 2" type into its base type plus a name marker, and accepts. An event filter on
 * the children lets the form see key presses before its controls do.
 */
#include "core/MailForm.h"

#include "core/MailFormRules.h"
#include "core/MainDM.h"
#include "core/PhoneForm.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FocusKeys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/UserActionGuard.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace core {

namespace {

// The settings section whose FileType and LangSet keys FormCreate reads and GonderClick writes.
const QString kSection = QStringLiteral("EMail");

template <class Action>
void onUser(Action action)
{
    platform::ui::runUserAction(action);
}

} // namespace

TMailAdrForm::TMailAdrForm(QWidget* parent) : TSForm(parent)
{
    setObjectName(QStringLiteral("MailAdrForm"));
    setWindowTitle(QStringLiteral("Mail Gönderisi"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    buildControls();
    // FormCreate reads and sets the widgets, so it must follow buildControls; in the other order
    // their pointers would still be null.
    FormCreate();
}

QLineEdit* TMailAdrForm::addressEdit(const char* name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    // The trailing icon opens the phone-book lookup for this very edit.
    QAction* lookup = edit->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    connect(lookup, &QAction::triggered, this, [this, edit] { onUser([this, edit] { addressLookup(edit); }); });
    // A lower-case edit: what is typed shows and stays in lower case.
    connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        // textEdited fires only for user edits, not for setText, so this does not recurse;
        // mailAddressText maps each character to one character, so the cursor index stays valid.
        const QString lower = mailAddressText(text);
        if (lower != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(lower);
            edit->setCursorPosition(cursor);
        }
    });
    return edit;
}

void TMailAdrForm::buildControls()
{
    MailTo = addressEdit("MailTo");
    MailCc = addressEdit("MailCc");
    MailBCc = addressEdit("MailBCc");
    Subject = new QLineEdit(this);
    Subject->setObjectName(QStringLiteral("Subject"));
    MsgBody = new QPlainTextEdit(this);
    MsgBody->setObjectName(QStringLiteral("MsgBody"));
    MsgBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AtacTipi = new QComboBox(this);
    AtacTipi->setObjectName(QStringLiteral("AtacTipi"));
    // Index 0 is RTF and 1 is PDF; 2 and 3 are their "Format 2" variants, which GonderClick turns
    // into 0 and 1 plus a name marker.
    AtacTipi->addItems({QStringLiteral("RTF (MS Word)"), QStringLiteral("PDF (Acrobat Reader)"),
                        QStringLiteral("RTF (MS Word-Format 2)"), QStringLiteral("PDF (Acrobat Reader-Format 2)")});
    AtacFileName = new QLineEdit(this);
    AtacFileName->setObjectName(QStringLiteral("AtacFileName"));
    AtacTypeLbl = new QLabel(this);
    AtacTypeLbl->setObjectName(QStringLiteral("AtacTypeLbl"));
    HtmlBodyChk = new QCheckBox(QStringLiteral("İçerik olarak gönder."), this);
    HtmlBodyChk->setObjectName(QStringLiteral("HtmlBodyChk"));
    LV01 = new QListWidget(this);
    LV01->setObjectName(QStringLiteral("LV01"));
    LV01->setViewMode(QListView::ListMode);
    LV01->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* kar1 = new QAction(QStringLiteral("Çıkar"), LV01);
    kar1->setObjectName(QStringLiteral("kar1"));
    LV01->addAction(kar1);
    connect(kar1, &QAction::triggered, this, [this] { onUser([this] { kar1Click(); }); });
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16));
    Gonder = new QPushButton(QStringLiteral("&Gönder"), this);
    Gonder->setObjectName(QStringLiteral("Gonder"));
    BtnAttach = new QPushButton(QStringLiteral("&Dosya Ekle"), this);
    BtnAttach->setObjectName(QStringLiteral("BtnAttach"));
    Cikis = new QPushButton(QStringLiteral("&Çıkış"), this);
    Cikis->setObjectName(QStringLiteral("Cikis"));
    Cikis->setProperty("helpContext", 6);
    // With auto-default off, no button becomes the default through focus, so Enter does not click
    // whichever button last had focus.
    for (QPushButton* b : {Gonder, BtnAttach, Cikis})
        b->setAutoDefault(false);
    auto* langSet = new QGroupBox(QStringLiteral("Klavye Dili"), this);
    langSet->setObjectName(QStringLiteral("LangSet"));
    LangTurkce = new QRadioButton(QStringLiteral("Türkçe"), langSet);
    LangKiril = new QRadioButton(QStringLiteral("Kiril"), langSet);
    auto* langLayout = new QHBoxLayout(langSet);
    langLayout->addWidget(LangTurkce);
    langLayout->addWidget(LangKiril);

    connect(Gonder, &QPushButton::clicked, this, [this] { onUser([this] { GonderClick(); }); });
    connect(BtnAttach, &QPushButton::clicked, this, [this] { onUser([this] { BtnAttachClick(); }); });
    // Unlike the other buttons, Çıkış rejects directly, without runUserAction.
    connect(Cikis, &QPushButton::clicked, this, &QDialog::reject);
    // GonderClick blocks this signal while it folds the Format 2 index.
    connect(AtacTipi, &QComboBox::currentIndexChanged, this, [this] { AtacTipiClick(); });
    connect(HtmlBodyChk, &QCheckBox::toggled, this, [this] { HtmlBodyChkClick(); });

    auto* form = new QGridLayout;
    int row = 0;
    // Each row puts its label in column 0 and the widget across columns 1 and 2; the buddy lets
    // the label's mnemonic focus the widget.
    auto line = [&](const QString& caption, QWidget* widget, const char* labelName = nullptr) {
        auto* label = new QLabel(caption, this);
        if (labelName)
            label->setObjectName(QLatin1String(labelName));
        label->setBuddy(widget);
        form->addWidget(label, row, 0);
        form->addWidget(widget, row, 1, 1, 2);
        ++row;
    };
    line(QStringLiteral("Kime"), MailTo, "LblTo");
    line(QStringLiteral("Cc"), MailCc, "LblCc");
    line(QStringLiteral("Bcc"), MailBCc, "LblBcc");
    line(QStringLiteral("Konu"), Subject);
    line(QStringLiteral("Mesaj"), MsgBody);
    line(QStringLiteral("Ek Dosya Tipi"), AtacTipi);
    auto* nameLabel = new QLabel(QStringLiteral("Dosya Adı"), this);
    nameLabel->setBuddy(AtacFileName);
    form->addWidget(nameLabel, row, 0);
    // The name row splits: the name in column 1, the extension label beside it in column 2.
    form->addWidget(AtacFileName, row, 1);
    form->addWidget(AtacTypeLbl, row, 2);
    ++row;
    form->addWidget(HtmlBodyChk, row++, 1, 1, 2);
    auto* files = new QHBoxLayout;
    files->addWidget(Image1, 0, Qt::AlignTop);
    files->addWidget(LV01, 1);
    form->addLayout(files, row++, 1, 1, 2);
    form->addWidget(langSet, row++, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnAttach);
    buttons->addStretch(1);
    buttons->addWidget(Gonder);
    buttons->addWidget(Cikis);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form, 1);
    main->addLayout(buttons);
    resize(520, 480);
    // The form sees every key before its controls do.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    MailTo->setFocus();
}

void TMailAdrForm::FormCreate()
{
    ShowCc = true;
    ShowBcc = true;
    const platform::settings::IniFile& ini = settingsFile();
    // A stored value outside 0..3 is clamped; 7 gives 3, and -1 gives 0.
    AtacTipi->setCurrentIndex(std::clamp(ini.readInteger(kSection, QStringLiteral("FileType"), 0), 0, 3));
    // Any stored value other than 1 selects Türkçe.
    setLangSetIndex(ini.readInteger(kSection, QStringLiteral("LangSet"), 0));
    // Called by hand because setCurrentIndex(0) on a combo already at 0 emits no change, which
    // would leave the label empty.
    AtacTipiClick();
    // A default name such as RPT_ followed by day, month, year, then hour, minute and second, so
    // two forms opened in different seconds get different names.
    AtacFileName->setText(QStringLiteral("RPT_") +
                          QDateTime::currentDateTime().toString(QStringLiteral("ddMMyy_HHmmss")));
    Gonder->setEnabled(true);
    Gonder->setVisible(true);
    // The list is empty here, so the list and its icon start hidden.
    showFurtherFiles();
}

// Any state other than Kiril checked gives 0.
int TMailAdrForm::langSetIndex() const { return LangKiril->isChecked() ? 1 : 0; }

void TMailAdrForm::setLangSetIndex(int index)
{
    // The choice once set the message's font character set; Unicode text needs none, so only the choice
    // itself is kept (and stored).
    (index == 1 ? LangKiril : LangTurkce)->setChecked(true);
}

void TMailAdrForm::AtacTipiClick()
{
    const int index = AtacTipi->currentIndex();
    // Indexes 1 and 3 give ".PDF"; 0 and 2 give ".RTF".
    AtacTypeLbl->setText(index == 1 || index == 3 ? QStringLiteral(".PDF") : QStringLiteral(".RTF"));
    Gonder->setEnabled(true);
}

void TMailAdrForm::HtmlBodyChkClick()
{
    if (HtmlBodyChk->isChecked())
        AtacTypeLbl->setText(QStringLiteral(".HTM"));
    else
        AtacTipiClick();
    // While HTML is checked the type does not matter, so the combo is disabled; unchecking
    // recomputes the label from the combo.
    AtacTipi->setEnabled(!HtmlBodyChk->isChecked());
}

void TMailAdrForm::addressLookup(QLineEdit* edit)
{
    TPhoneForm phone(this);
    phone.selectMode = true;
    phone.selectKind = TPhoneForm::kSelectEMail;
    // setText does not fire textEdited, so the picked address is lower-cased here explicitly.
    if (platform::ui::execModal(phone) == QDialog::Accepted)
        edit->setText(mailAddressText(phone.selectedEMail));
}

void TMailAdrForm::MailToButtonClick() { addressLookup(MailTo); }
void TMailAdrForm::MailCcButtonClick() { addressLookup(MailCc); }
void TMailAdrForm::MailBCcButtonClick() { addressLookup(MailBCc); }

void TMailAdrForm::BtnAttachClick()
{
    const QString path = platform::ui::chooseFile({platform::ui::FileDialogOptions::Mode::Open, {}, {}, {}}, this);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        addFurtherFile(path);
}

void TMailAdrForm::addFurtherFile(const QString& path)
{
    // The item shows the bare file name and keeps the absolute path under Qt::UserRole for
    // furtherFiles; adding the same file twice gives two items.
    auto* item = new QListWidgetItem(QFileInfo(path).fileName(), LV01);
    item->setData(Qt::UserRole, QFileInfo(path).absoluteFilePath());
    item->setToolTip(item->data(Qt::UserRole).toString());
    item->setIcon(QFileIconProvider().icon(QFileInfo(path)));
    showFurtherFiles();
}

void TMailAdrForm::kar1Click()
{
    // With no current item this deletes a null pointer, which does nothing; deleting an item
    // removes it from the list.
    delete LV01->currentItem();
    showFurtherFiles();
}

void TMailAdrForm::showFurtherFiles()
{
    const bool any = LV01->count() > 0;
    LV01->setVisible(any);
    Image1->setVisible(any);
}

QStringList TMailAdrForm::furtherFiles() const
{
    QStringList out;
    for (int i = 0; i < LV01->count(); ++i)
        out << LV01->item(i)->data(Qt::UserRole).toString();
    return out;
}

QString TMailAdrForm::attachmentPath() const
{
    // Example: the name "RPT_a_UseFormat2_" with the label ".PDF" gives the folder plus
    // "RPT_a.PDF"; both folder sources end in '/'.
    const QString folder = mDM ? mDM->AppPath : QCoreApplication::applicationDirPath() + QLatin1Char('/');
    return QDir(folder).filePath(withoutFormat2Marker(AtacFileName->text()) + AtacTypeLbl->text());
}

void TMailAdrForm::GonderClick()
{
    // ShowCc and ShowBcc go along so that a hidden Cc or Bcc field is not checked.
    MailFormInput input{MailTo->text(), MailCc->text(), MailBCc->text(), AtacFileName->text(), ShowCc, ShowBcc};
    const MailCheck check = checkMailForm(input);
    if (check.field != MailField::None) {
        platform::ui::ShowMsg(check.message, platform::ui::MsgError);
        // Any field other than To, Cc and Bcc can only be the file name.
        QLineEdit* focus = check.field == MailField::To    ? MailTo
                           : check.field == MailField::Cc  ? MailCc
                           : check.field == MailField::Bcc ? MailBCc
                                                            : AtacFileName;
        focus->setFocus();
        return;
    }
    // SendReportMail reads these two members, so a hidden field contributes no recipients.
    CcAddress = ShowCc ? MailCc->text() : QString();
    BccAddress = ShowBcc ? MailBCc->text() : QString();

    platform::settings::IniFile& ini = settingsFile();
    // The index is stored before the fold below, so a stored 2 or 3 brings the Format 2 type back
    // next time.
    ini.writeInteger(kSection, QStringLiteral("FileType"), AtacTipi->currentIndex());
    ini.writeInteger(kSection, QStringLiteral("LangSet"), langSetIndex());
    if (AtacTipi->currentIndex() >= 2) {
        // Blocking the signal keeps AtacTipiClick from running; the label is already right, since
        // 2 to 0 stays RTF and 3 to 1 stays PDF. Example: index 3 with the name "RPT_a" becomes
        // index 1 and the name "RPT_a_UseFormat2_".
        const QSignalBlocker quiet(AtacTipi);
        AtacTipi->setCurrentIndex(AtacTipi->currentIndex() - 2);
        AtacFileName->setText(AtacFileName->text() + format2Marker());
    }
    accept();
}

bool TMailAdrForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only typed keys are screened here; the whole name is checked again by checkMailForm when
        // the user presses Gönder.
        if (watched == AtacFileName && !key->text().isEmpty() && isRefusedFileNameChar(key->text().front()))
            return true; // the character is dropped
        if (FormKeyDown(key))
            return true;
    }
    // Events the form does not consume go on to TSForm's handling.
    return TSForm::eventFilter(watched, event);
}

bool TMailAdrForm::FormKeyDown(QKeyEvent* key)
{
    QWidget* focus = focusWidget();
    // In the message Enter is a new line and the arrows move in the text.
    if (focus != MsgBody && platform::ui::moveFocusByKey(this, key->key()))
        return true;
    switch (key->key()) {
    case Qt::Key_Escape:
        // Escape closes the form as Çıkış does, with a rejected result.
        reject();
        return true;
    case Qt::Key_F2:
        // F2 opens the lookup only in the three address edits; elsewhere the key is passed on.
        if (focus == MailTo || focus == MailCc || focus == MailBCc) {
            auto* edit = static_cast<QLineEdit*>(focus);
            onUser([this, edit] { addressLookup(edit); });
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace core
