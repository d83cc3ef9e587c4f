/*
 * Shows the phone book list over its own TDMphone on the main module's shop connection, so the
 * list data lives exactly as long as the form. A grid model shows Phone's seven columns. A header
 * click orders the list by that column and moves the search edit under it, and typing in the edit
 * locates the first matching entry. The buttons, double-click and Enter all run through
 * userAction. Adding, changing and deleting are gated by rights 73, 74 and 75, and adding and
 * changing open the modal record editor on the same data set. Closing closes the data set. In
 * select mode SecClick fills the selected values and accepts.
 */
#include "core/PhoneForm.h"

#include "core/MainDM.h"
#include "core/PhoneDM.h"
#include "core/PhoneEditForm.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/TurkishKeys.h"
#include "platform/ui/UserActionGuard.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <stdexcept>

namespace core {

namespace {

constexpr int kSearchLeft = 13; // the search label's and edit's left edge under the first column

// Without a main data module this throws, so the form cannot be constructed at all.
db::Connection& phoneConnection()
{
    if (!mDM)
        throw std::logic_error("the phone book needs the main data module");
    return mDM->MSConnection;
}

// With no main module every right counts as granted; otherwise UserRight decides, given message
// kind 1.
bool granted(int position) { return !mDM || mDM->UserRight(position, 1); }

} // namespace

// The module is created and its list opened in the initializer, before the grid model below binds
// to Phone.
TPhoneForm::TPhoneForm(QWidget* parent) : QDialog(parent), DMphone(std::make_unique<TDMphone>(phoneConnection()))
{
    setObjectName(QStringLiteral("PhoneForm"));
    setWindowTitle(QStringLiteral("Telefon Defteri"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One entry per grid column, holding field, caption, width and two flags; the widths (200,
    // 200, 120, 120, 120, 120, 260) also position the search edit.
    model_ = new db::GridModel(DMphone->Phone,
                               {{QStringLiteral("Adi"), QStringLiteral("Adı"), 200, true, true},
                                {QStringLiteral("Yetkili"), QStringLiteral("Yetkili"), 200, true, true},
                                {QStringLiteral("Tel"), QStringLiteral("Tel "), 120, true, true},
                                {QStringLiteral("Fax"), QStringLiteral("Fax"), 120, true, true},
                                {QStringLiteral("Sehir"), QStringLiteral("Şehir"), 120, true, true},
                                {QStringLiteral("Ulke"), QStringLiteral("Ülke"), 120, true, true},
                                {QStringLiteral("EMail"), QStringLiteral("E-Mail"), 260, true, true}},
                               this);
    model_->errorHandler = platform::ui::showStandardError;
    model_->attach(DBGrid1);
    QHeaderView* header = DBGrid1->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // This matches the "Order by Adi" the module opens with and searchColumn's initial 0.
    header->setSortIndicator(0, Qt::AscendingOrder);
    header->setStretchLastSection(true);
    // Any of the seven columns can be clicked, though only 0 to 4 are in the module's order list.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        platform::ui::runUserAction([this, column] { TitleClick(column); });
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { userAction(&TPhoneForm::GridChoose); });
    DBGrid1->installEventFilter(this);

    searchPanel_ = new QWidget(this);
    Label1 = new QLabel(QStringLiteral("Arama"), searchPanel_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Bul = new QLineEdit(searchPanel_);
    Bul->setObjectName(QStringLiteral("Bul"));
    Bul->setToolTip(QStringLiteral("Aramak istediğiniz bilgiyi buraya yazın."));
    Label1->setBuddy(Bul);
    // The panel has no layout; the label and edit are placed by hand in placeSearchUnder, and this
    // height fits both plus the 2-pixel gap.
    searchPanel_->setFixedHeight(Label1->sizeHint().height() + Bul->sizeHint().height() + 4);
    connect(Bul, &QLineEdit::textChanged, this, [this] { userAction(&TPhoneForm::BulChange); });

    auto button = [this](const char* name, const QString& caption, void (TPhoneForm::*action)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, action] { userAction(action); });
        return b;
    };
    SecBtn = button("SecBtn", QStringLiteral("&Seç"), &TPhoneForm::SecClick);
    YeniBtn = button("YeniBtn", QStringLiteral("&Yeni"), &TPhoneForm::YeniClick);
    DegistirBtn = button("DegistirBtn", QStringLiteral("&Değiştir"), &TPhoneForm::DegistirClick);
    SilBtn = button("SilBtn", QStringLiteral("&Sil"), &TPhoneForm::SilClick);
    CikisBtn = new QPushButton(QStringLiteral("&Çıkış"), this);
    CikisBtn->setObjectName(QStringLiteral("CikisBtn"));
    CikisBtn->setAutoDefault(false);
    // close triggers closeEvent, which closes the list.
    connect(CikisBtn, &QPushButton::clicked, this, &QDialog::close);
    // It stays hidden until showEvent applies selectMode.
    SecBtn->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {SecBtn, YeniBtn, DegistirBtn, SilBtn, CikisBtn})
        buttons->addWidget(b);
    auto* main = new QVBoxLayout(this);
    main->addWidget(DBGrid1, 1);
    main->addWidget(searchPanel_);
    main->addLayout(buttons);

    // This starts the search under the first column, matching searchColumn 0.
    placeSearchUnder(0);
    new platform::ui::TurkishUpperCaseKeys(this);
}

TPhoneForm::~TPhoneForm() = default;

void TPhoneForm::userAction(void (TPhoneForm::*action)())
{
    platform::ui::runUserAction([this, action] { (this->*action)(); });
}

void TPhoneForm::showEvent(QShowEvent* event)
{
    // selectMode is read here, so it must be set before the form is shown.
    SecBtn->setVisible(selectMode);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    QDialog::showEvent(event);
    DBGrid1->setFocus();
}

void TPhoneForm::closeEvent(QCloseEvent* event)
{
    DMphone->Phone.close(); // a change still pending in the list is dropped with the list
    QDialog::closeEvent(event);
}

bool TPhoneForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the grid chooses the entry, like a double-click, and is consumed so the
        // dialog's default handling never sees it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            userAction(&TPhoneForm::GridChoose);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPhoneForm::BulChange()
{
    QString text = Bul->text();
    // Leading spaces are dropped: "  AB" searches "AB", while all spaces search nothing.
    while (!text.isEmpty() && text.front() == QLatin1Char(' '))
        text.remove(0, 1);
    // After a click on column 5 or 6, searchColumn is out of the five-entry list, so typing
    // locates nothing.
    if (text.isEmpty() || searchColumn < 0 || searchColumn >= TDMphone::orderFields().size())
        return;
    db::LocateOptions options;
    options.partialKey = true;
    DMphone->Phone.locate(TDMphone::orderFields().at(searchColumn), text, options);
}

void TPhoneForm::TitleClick(int column)
{
    searchColumn = column;
    DBGrid1->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    DMphone->orderBy(column);
    placeSearchUnder(column);
    // Clearing fires textChanged, but BulChange returns at once on the empty text.
    Bul->clear();
}

// The left edge is 13 plus the widths of the earlier columns: for column 2 with widths 200 and 200
// it is 413. The width is at least 40.
void TPhoneForm::placeSearchUnder(int column)
{
    int left = kSearchLeft;
    for (int c = 0; c < column; ++c)
        left += DBGrid1->columnWidth(c);
    const int width = std::max(DBGrid1->columnWidth(column), 40);
    Label1->setGeometry(left, 0, width, Label1->sizeHint().height());
    Bul->setGeometry(left, Label1->sizeHint().height() + 2, width, Bul->sizeHint().height());
}

void TPhoneForm::openEditor()
{
    // The editor lives on the stack; its destructor clears the module's focusNameEdit when this
    // method returns.
    TPhoneEditForm editor(*DMphone, this);
    platform::ui::execModal(editor);
    DBGrid1->setFocus();
}

void TPhoneForm::YeniClick()
{
    // Without the right this returns and nothing changes.
    if (!granted(73))
        return;
    // append opens a new record (name and contact emptied by the module) that the editor then
    // fills; DegistirClick edits the current record instead.
    DMphone->Phone.append();
    openEditor();
}

void TPhoneForm::DegistirClick()
{
    if (!granted(74))
        return;
    openEditor();
}

void TPhoneForm::SilClick()
{
    if (!granted(75))
        return;
    db::QueryDataSet& phone = DMphone->Phone;
    // A new record still being inserted is cancelled without a question. Otherwise a non-empty
    // list asks before removing the current entry, and an empty one does nothing.
    if (phone.state() == db::DataSetState::Insert) {
        phone.cancel();
    } else if (!phone.isEmpty()) {
        if (platform::ui::MsgDlg(QStringLiteral("Bu kaydın silinmesini onaylıyor musunuz ?"),
                                 platform::ui::MsgQuestion, 2) == platform::ui::MrYes)
            phone.remove();
    }
    DBGrid1->setFocus();
}

void TPhoneForm::GridChoose()
{
    // Double-click and Enter return the entry in select mode and open the editor otherwise.
    if (selectMode)
        SecClick();
    else
        DegistirClick();
}

void TPhoneForm::SecClick()
{
    db::QueryDataSet& phone = DMphone->Phone;
    const QString name = phone.field(QStringLiteral("Adi")).asString();
    // Select kind 2 returns the name and e-mail even if the e-mail is empty.
    if (selectKind == kSelectEMail) {
        selectedName = name;
        selectedEMail = phone.field(QStringLiteral("EMail")).asString();
        accept();
        return;
    }
    const QString fax = phone.field(QStringLiteral("Fax")).asString();
    // Any other kind needs a fax: without one a warning is shown and the dialog stays open.
    if (fax.isEmpty()) {
        platform::ui::ShowMsg(QStringLiteral("%1 'ın Fax numarası belirtilmemiş.").arg(name), platform::ui::MsgWarning);
        return;
    }
    selectedName = name;
    selectedFax = fax;
    accept();
}

} // namespace core
