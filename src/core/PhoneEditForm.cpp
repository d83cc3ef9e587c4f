/*
 * Builds the record editor over the module's Phone data set. Each edit is bound to one field,
 * named after it so that edit() can find it, and watched by the form's key filter. "Kaydet" posts
 * only a changed entry. The constructor gives the module a focusNameEdit callback that puts the
 * focus on the name edit, and the destructor removes it, because the module outlives the editor.
 */
#include "core/PhoneEditForm.h"

#include "core/PhoneDM.h"
#include "platform/ui/DataLineEdit.h"
#include "platform/ui/FocusKeys.h"
#include "platform/ui/TurkishKeys.h"
#include "platform/ui/UserActionGuard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

TPhoneEditForm::TPhoneEditForm(TDMphone& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("PhoneEditForm"));
    setWindowTitle(QStringLiteral("Telefon Defteri Bilgi Girişi"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Turns on upper case by default and registers the edit in edits_, the list edit() searches.
    auto bound = [this](const char* field) {
        auto* e = new platform::ui::DataLineEdit(dm_.Phone, QLatin1String(field), this);
        e->setObjectName(QLatin1String(field));
        e->setUpperCase(true);
        e->installEventFilter(this);
        edits_ << e;
        return e;
    };
    auto* grid = new QGridLayout;
    // With no second widget the first one spans columns 1 and 2; row 4 instead puts Sehir in
    // column 1 and Ulke in column 2.
    auto row = [&](int r, const QString& caption, QWidget* a, QWidget* b = nullptr) {
        grid->addWidget(new QLabel(caption, this), r, 0);
        grid->addWidget(a, r, 1, 1, b ? 1 : 2);
        if (b)
            grid->addWidget(b, r, 2);
    };
    row(0, QStringLiteral("Adı / Ünvanı"), bound("Adi"));
    row(1, QStringLiteral("Yetkili"), bound("Yetkili"));
    row(2, QStringLiteral("Telefon"), bound("Tel"));
    row(3, QStringLiteral("Fax"), bound("Fax"));
    auto* sehir = bound("Sehir");
    row(4, QStringLiteral("Şehir / Ülke"), sehir, bound("Ulke"));
    // An e-mail address is kept as typed: upper-casing it by Turkish rules would change it ("i" -> "İ").
    auto* eMail = bound("EMail");
    // This overrides the upper case that bound() just set, so it has to come after it.
    eMail->setUpperCase(false);
    platform::ui::keepTypedCase(eMail);
    row(5, QStringLiteral("E-Mail"), eMail);

    KaydetBtn = new QPushButton(QStringLiteral("&Kaydet"), this);
    KaydetBtn->setObjectName(QStringLiteral("KaydetBtn"));
    KaydetBtn->setAutoDefault(false);
    // The save runs through runUserAction, so an exception from post, such as the module's silent
    // stop, is thrown inside it rather than out of the slot.
    connect(KaydetBtn, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { KaydetClick(); }); });
    CikisBtn = new QPushButton(QStringLiteral("&Çıkış"), this);
    CikisBtn->setObjectName(QStringLiteral("CikisBtn"));
    CikisBtn->setAutoDefault(false);
    // reject only closes the dialog; the data set is neither posted nor cancelled.
    connect(CikisBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(KaydetBtn);
    buttons->addWidget(CikisBtn);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);
    resize(460, sizeHint().height());

    // PhoneBeforePost calls this when the name is empty.
    dm_.focusNameEdit = [this] { edit(QStringLiteral("Adi"))->setFocus(); };
    new platform::ui::TurkishUpperCaseKeys(this);
}

// Clearing the callback keeps the module, which lives on after this dialog, from calling into a
// destroyed form.
TPhoneEditForm::~TPhoneEditForm() { dm_.focusNameEdit = nullptr; }

platform::ui::DataLineEdit* TPhoneEditForm::edit(const QString& fieldName) const
{
    for (platform::ui::DataLineEdit* e : edits_) {
        // The search ignores case against the field names given to bound(); an unknown name gives
        // nullptr, while "Adi" always exists.
        if (e->objectName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return e;
    }
    return nullptr;
}

void TPhoneEditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edit(QStringLiteral("Adi"))->setFocus();
}

void TPhoneEditForm::KaydetClick()
{
    // An unchanged entry is not posted. If post throws, the focus line below is skipped, but the
    // before-post handler has already focused the name for a missing name.
    if (dm_.Phone.isModified())
        dm_.Phone.post();
    edit(QStringLiteral("Adi"))->setFocus();
}

bool TPhoneEditForm::eventFilter(QObject* watched, QEvent* event)
{
    // A key press is consumed only when moveFocusByKey moved the focus; other keys go on to the
    // base filter.
    if (event->type() == QEvent::KeyPress && platform::ui::moveFocusByKey(this, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace core
