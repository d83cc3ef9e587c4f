// The form's controls: the header panel with its edits, name labels, lookup buttons and buttons, and the
// grids of the store visits and their sales, bound to the data module's datasets.
#include "tour/forms/TurRezForm.h"

#include "platform/db/dataset/DataSetListener.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/UserActionGuard.h"
#include "tour/dm/TurRezDM.h"
#include "tour/forms/KilitResmi.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tour {

namespace {

QLabel* label(QWidget* parent, const char* text, int x, int y)
{
    // Creates a caption label at a fixed position on the parent.
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->move(x, y);
    l->adjustSize();   // as large as its text, not over the edit under it
    return l;
}

platform::ui::DataEdit* dataEdit(QWidget* parent, const char* name, int x, int y, int width)
{
    auto* e = new platform::ui::DataEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // Every edit is 21 pixels high. Its object name is the header field it stands for.
    e->setGeometry(x, y, width, 21);
    return e;
}

// A label of a looked-up name, one line high.
platform::ui::DataLabel* dataLabel(QWidget* parent, const char* name, int x, int y, int width)
{
    auto* l = new platform::ui::DataLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, width, 15);
    return l;
}

QToolButton* speedButton(QWidget* parent, const char* name, int x, int y)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    b->setGeometry(x, y, 21, 21);
    // With no focus, clicking the button leaves the focus in the edit beside it, so the edit's
    // exit handler doesn't run before the lookup.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int x, int y)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, 90, 25);
    // Not auto-default, so a focused button doesn't become the default button that Enter would
    // press.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Keeps the tour-type combo on the tour group's MusTipi.
class TTurRezForm::MusTipLink : public db::DataSetListener {
public:
    explicit MusTipLink(TTurRezForm& form) : form_(form) {}
    // Sets the combo from the current row's MusTipi. Destroyed and CheckBrowseMode changes are
    // ignored, and so is a change of any other single field. An inactive dataset or an empty key
    // clears the selection (index -1). A code missing from the combo's items also gives -1 from
    // findData, so the combo shows blank.
    void dataSetChanged(db::DataSet& d, db::DataChange change, const db::Field* field) override
    {
        if (change == db::DataChange::Destroyed || change == db::DataChange::CheckBrowseMode)
            return;
        if (change == db::DataChange::FieldChanged && field && field->name() != QLatin1String("MusTipi"))
            return;
        const QString key = d.isActive() ? d.field(QStringLiteral("MusTipi")).asString() : QString();
        form_.MusTip->setCurrentIndex(key.isEmpty() ? -1 : form_.MusTip->findData(key));
    }

private:
    TTurRezForm& form_;
};

void TTurRezForm::buildLayout()
{
    // The form's starting size. The header panel's minimum size, set in buildHeader, can widen it.
    resize(1180, 860);
    auto* layout = new QVBoxLayout(this);
    ShpBasPnl = new QWidget(this);
    ShpBasPnl->setObjectName(QStringLiteral("ShpBasPnl"));
    layout->addWidget(ShpBasPnl);
    // The header's controls are added now or at the first showing (the constructor), the lower part at the
    // first showing (buildScreen).
}

void TTurRezForm::buildHeader(QWidget* p)
{
    label(p, "Tur", 8, 4);
    Tur = dataEdit(p, "Tur", 8, 20, 70);
    TurSpeed = speedButton(p, "TurSpeed", 80, 20);
    TurLbl = dataLabel(p, "TurLbl", 153, 4, 170);
    label(p, "Bölge", 116, 44);
    Bolge = dataEdit(p, "Bolge", 116, 60, 50);
    BolgeSpeed = speedButton(p, "BolgeSpeed", 168, 60);
    BolgeLbl = dataLabel(p, "BolgeLbl", 192, 64, 140);
    label(p, "Tarih", 8, 44);
    Tarih = dataEdit(p, "Tarih", 8, 60, 82);
    TgSpeed = speedButton(p, "TgSpeed", 92, 60);
    label(p, "Operatör", 340, 4);
    Turop = dataEdit(p, "Turop", 340, 20, 70);
    TuropSpeed = speedButton(p, "TuropSpeed", 412, 20);
    TurOpLbl = dataLabel(p, "TurOpLbl", 340, 44, 170);
    label(p, "Tur Tipi", 440, 4);
    MusTip = new QComboBox(p);
    MusTip->setObjectName(QStringLiteral("MusTip"));
    MusTip->setGeometry(440, 20, 130, 21);
    const struct {
        platform::ui::DataEdit** edit;
        const char* name;
        const char* caption;
    } counts[] = {{&Yet, "Yet", "Yetişkin"}, {&Coc, "Coc", "Çocuk"}, {&Beb, "Beb", "Bebek"},
                  {&Mukerrer, "Mukerrer", "Mükerrer"}, {&Top, "Top", "Toplam"}};
    int x = 580;
    for (const auto& c : counts) {
        // The five count edits sit in one row from x = 580, 60 pixels apart and 55 wide: Yet at
        // 580, Coc 640, Beb 700, Mukerrer 760 and Top 820.
        label(p, c.caption, x, 4);
        *c.edit = dataEdit(p, c.name, x, 20, 55);
        x += 60;
    }
    // Top is a total shown to the user, never edited or reached by Tab.
    Top->setReadOnly(true);
    Top->setFocusPolicy(Qt::NoFocus);
    KilitImage = new QLabel(p);
    KilitImage->setObjectName(QStringLiteral("KilitImage"));
    KilitImage->setPixmap(forms::kilitResmi(24));
    KilitImage->setGeometry(880, 20, 24, 24);
    // The lock picture is hidden until a lock is shown.
    KilitImage->hide();

    TurKaydet = button(p, "TurKaydet", "Turu &Kaydet", 580, 60);
    TurYeni = button(p, "TurYeni", "&Yeni Tur", 672, 60);
    TurSilBut = button(p, "TurSilBut", "Turu &Sil", 764, 60);
    Cikis = button(p, "Cikis", "&Çıkış", 856, 60);
    for (QPushButton* b : {TurKaydet, TurYeni, TurSilBut, Cikis})
        b->setFocusPolicy(Qt::ClickFocus);   // not tab stops
    btnKilit = button(p, "btnKilit", "Kilit Aç/Kapa", 440, 60);
    // The lock button starts disabled.
    btnKilit->setEnabled(false);
    BtnArama = button(p, "BtnArama", "Arama (F5)", 348, 60);

    // The back office's lookups; each of the three lower ones takes the place of the shop's button.
    TurTavlon = speedButton(p, "TurTavlon", 104, 20);
    btnTurTavlon = speedButton(p, "btnTurTavlon", 128, 20);
    BolgeTavlon = speedButton(p, "BolgeTavlon", 168, 60);
    TarihTavlon = speedButton(p, "TarihTavlon", 92, 60);
    TurOpTavlon = speedButton(p, "TurOpTavlon", 412, 20);
    for (QToolButton* b : {TurTavlon, BolgeTavlon, TarihTavlon, TurOpTavlon})
        b->setText(QStringLiteral("T"));
    btnTurTavlon->setText(QStringLiteral("+"));

    // The controls stand where they are placed: the panel, and so the form, is never narrower than they need,
    // the lock picture and the controls shown only at times included.
    QRect used;
    for (const QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        used |= w->geometry();
    // The right margin repeats the left one, and the height is at least 96. For example, with the
    // Cikis button ending at 856 + 90 = 946 and the leftmost control at x = 8, the width is 946 +
    // 8 = 954, if no child reaches further right.
    p->setMinimumSize(used.right() + 1 + used.left(), std::max(96, used.bottom() + 1 + used.top()));
}

void TTurRezForm::bindDataModule()
{
    // Grids are bound only after buildScreen has made them, and the header only once its edits
    // exist. So this can be called before the first showing.
    if (screenBuilt_)
        bindGrids();
    if (Tur)
        bindHeader();
}

void TTurRezForm::bindHeader()
{
    TDMtr& m = dm();
    const struct {
        platform::ui::DataEdit* edit;
        const char* field;
    } edits[] = {{Tur, "Tur"}, {Bolge, "Bolge"}, {Tarih, "Tarih"}, {Turop, "Operator"}, {Yet, "Yet"},
                 {Coc, "Coc"}, {Beb, "Beb"}, {Mukerrer, "Mukerrer"}, {Top, "TopPax"}};
    for (const auto& e : edits)
        e.edit->bind(&m.ShpBas, QString::fromLatin1(e.field));
    const struct {
        platform::ui::DataLabel* label;
        const char* field;
    } names[] = {{TurLbl, "TurAdi"}, {BolgeLbl, "BolgeAdi"}, {TurOpLbl, "TurOpAdi"}};
    for (const auto& n : names)
        n.label->bind(&m.ShpBas, QString::fromLatin1(n.field));

    MusTip->clear();
    if (m.ShpMusTip.isActive())
        for (m.ShpMusTip.first(); !m.ShpMusTip.eof(); m.ShpMusTip.next())
            MusTip->addItem(m.ShpMusTip.field(QStringLiteral("Tanimi")).asString(),
                            m.ShpMusTip.field(QStringLiteral("Kodu")).asString());
    musTipLink_ = std::make_unique<MusTipLink>(*this);
    m.ShpBas.addListener(musTipLink_.get());
    // Called once by hand so that the combo shows the current row's tour type at once, without
    // waiting for a change.
    musTipLink_->dataSetChanged(m.ShpBas, db::DataChange::Opened, nullptr);
}

void TTurRezForm::unbindDataModule()
{
    unbindGrids();
    if (Tur) {
        for (platform::ui::DataEdit* e : {Tur, Bolge, Tarih, Turop, Yet, Coc, Beb, Mukerrer, Top})
            e->unbind();
        for (platform::ui::DataLabel* l : {TurLbl, BolgeLbl, TurOpLbl})
            l->unbind();
    }
    // The listener is removed from ShpBas before it is destroyed, but only while a data module is
    // still held.
    if (dm_ && musTipLink_)
        dm_->ShpBas.removeListener(musTipLink_.get());
    musTipLink_.reset();
}

} // namespace tour
