// The form's controls: the header panel with its edits, name labels, lookup buttons and buttons, and the
// grids of the store visits and their sales, bound to the data module's datasets.
#include "tour/forms/TurRezForm.h"

#include "platform/db/dataset/DataSetListener.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/UserActionGuard.h"
#include "tour/TurRezDM.h"
#include "tour/TurRezEvents.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tour {

namespace {

struct ColumnDef {
    const char* field;
    const char* caption;   // "" takes the field's name
    bool readOnly;
};

// The store visits, as the store-visit panel lists them.
const ColumnDef kShpMagColumns[] = {
    {"Magaza", "Mağaza", false},          {"MagazaAdi", "Adı", true},
    {"Rehber", "", false},                {"AyBas", "", false},
    {"GirYet", "Giren|Yetişkin", false},  {"GirCoc", "Giren|Çocuk", false},
    {"GirBeb", "Giren|Bebek", false},     {"GirMuk", "Giren|Muker.", false},
    {"AyBasTut", "Ayak Bastı|Tutar", true}, {"AyBasDov", "Ayak Bastı|Döviz", true},
    {"GarHes", "Garanti (PP)|!", false},  {"GarHakKont", "Garanti (PP)|Kontrat", true},
    {"GarHakPP", "Garanti (PP)|Sonuç", true}, {"GarantiTut", "", true},
    {"GarHakDov", "Garanti Doviz", true}, {"KomTut", "Komisyon|Tutar", true},
    {"KomDov", "Komisyon|Döviz", true},   {"Aciklama", "Açıklama", false},
};

// The sales of the current store visit.
const ColumnDef kShpSatColumns[] = {
    {"MalGrup", "Mal / Grubu |Kodu", false}, {"MalGrpTanim", "Mal / Grubu |Tanımı", true},
    {"Rehber", "", false},                   {"Sofor", "Şoför", false},
    {"CiroTut", "Ciro |Tutar", false},       {"CiroiadeTut", "Ciro |İade", false},
    {"IadeTar", "Ciro |Tarih", false},       {"CiroDov", "Ciro |Döviz", false},
    {"KrdTut", "Ciro |Kredili", false},      {"KrdDov", "Ciro |Döviz", false},
    {"KrdTarih", "Ciro |Tarih", false},      {"ThsTarih", "Ciro |Tahsilat", false},
    {"ShpPax", "Shop|Pax", false},           {"ShpAdet", "Shop|Adet", false},
    {"ManuelKomisyon", "M", false},          {"KomTut", "Komisyon|Tutar", true},
    {"KomDov", "Komisyon|Döviz", true},      {"BilSatReh", "", false},
    {"DigerReh", "Diğer Kişi", false},       {"MusTurop", "Müşteri|Operatör", false},
    {"Voucher", "Müşteri|Voucher", false},   {"Otel", "Müşteri|Otel", false},
    {"MusAdi", "Müşteri|Adı", false},        {"Aciklama", "", false},
};

template <size_t N>
QVector<db::GridColumn> gridColumns(const ColumnDef (&defs)[N])
{
    QVector<db::GridColumn> out;
    for (const ColumnDef& d : defs) {
        const QString caption = *d.caption ? QString::fromUtf8(d.caption) : QString::fromLatin1(d.field);
        out.append({QString::fromLatin1(d.field), caption, 80, true, d.readOnly});
    }
    return out;
}

QLabel* label(QWidget* parent, const char* text, int x, int y)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->move(x, y);
    return l;
}

platform::ui::DataEdit* dataEdit(QWidget* parent, const char* name, int x, int y, int width)
{
    auto* e = new platform::ui::DataEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, width, 21);
    return e;
}

QToolButton* speedButton(QWidget* parent, const char* name, int x, int y)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    b->setGeometry(x, y, 21, 21);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int x, int y)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, 90, 25);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Keeps the tour-type combo on the tour group's MusTipi.
class TTurRezForm::MusTipLink : public db::DataSetListener {
public:
    explicit MusTipLink(TTurRezForm& form) : form_(form) {}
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
    resize(1000, 700);
    auto* layout = new QVBoxLayout(this);
    ShpBasPnl = new QWidget(this);
    ShpBasPnl->setObjectName(QStringLiteral("ShpBasPnl"));
    ShpBasPnl->setMinimumHeight(96);
    buildHeader(ShpBasPnl);
    layout->addWidget(ShpBasPnl);
    buildGrids();
    auto* visits = new QGroupBox(QStringLiteral("Mağaza Bilgileri"), this);
    (new QVBoxLayout(visits))->addWidget(ShpMagGrid);
    auto* sales = new QGroupBox(QStringLiteral("Shop Bilgileri"), this);
    (new QVBoxLayout(sales))->addWidget(ShopGrid);
    layout->addWidget(visits, 1);
    layout->addWidget(sales, 1);
}

void TTurRezForm::buildHeader(QWidget* p)
{
    label(p, "Tur", 8, 4);
    Tur = dataEdit(p, "Tur", 8, 20, 70);
    TurSpeed = speedButton(p, "TurSpeed", 80, 20);
    TurLbl = new QLabel(p);
    TurLbl->setObjectName(QStringLiteral("TurLbl"));
    TurLbl->setGeometry(153, 4, 170, 15);
    label(p, "Bölge", 104, 44);
    Bolge = dataEdit(p, "Bolge", 104, 60, 50);
    BolgeSpeed = speedButton(p, "BolgeSpeed", 156, 60);
    BolgeLbl = new QLabel(p);
    BolgeLbl->setObjectName(QStringLiteral("BolgeLbl"));
    BolgeLbl->setGeometry(180, 64, 150, 15);
    label(p, "Tarih", 8, 44);
    Tarih = dataEdit(p, "Tarih", 8, 60, 90);
    label(p, "Operatör", 340, 4);
    Turop = dataEdit(p, "Turop", 340, 20, 70);
    TuropSpeed = speedButton(p, "TuropSpeed", 412, 20);
    TurOpLbl = new QLabel(p);
    TurOpLbl->setObjectName(QStringLiteral("TurOpLbl"));
    TurOpLbl->setGeometry(340, 46, 170, 15);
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
        label(p, c.caption, x, 4);
        *c.edit = dataEdit(p, c.name, x, 20, 55);
        x += 60;
    }
    Top->setReadOnly(true);
    Top->setFocusPolicy(Qt::NoFocus);
    KilitImage = new QLabel(QStringLiteral("🔒"), p);
    KilitImage->setObjectName(QStringLiteral("KilitImage"));
    KilitImage->setGeometry(880, 20, 24, 24);
    KilitImage->hide();

    TurKaydet = button(p, "TurKaydet", "Turu &Kaydet", 580, 60);
    TurYeni = button(p, "TurYeni", "&Yeni Tur", 672, 60);
    TurSilBut = button(p, "TurSilBut", "Turu &Sil", 764, 60);
    Cikis = button(p, "Cikis", "&Çıkış", 856, 60);
    for (QPushButton* b : {TurKaydet, TurYeni, TurSilBut, Cikis})
        b->setFocusPolicy(Qt::ClickFocus);   // not tab stops
    btnKilit = button(p, "btnKilit", "Kilit Aç/Kapa", 440, 60);
    btnKilit->setEnabled(false);
    BtnArama = button(p, "BtnArama", "Arama (F5)", 348, 60);
}

void TTurRezForm::buildGrids()
{
    for (QTableView** grid : {&ShpMagGrid, &ShopGrid}) {
        *grid = new QTableView(this);
        (*grid)->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    }
    ShpMagGrid->setObjectName(QStringLiteral("ShpMagGrid"));
    ShopGrid->setObjectName(QStringLiteral("ShopGrid"));
}

void TTurRezForm::bindDataModule()
{
    TDMtr& m = dm();
    const auto errors = [](std::exception_ptr e) { platform::ui::showStandardError(e); };
    shpMagModel_ = std::make_unique<db::GridModel>(m.ShpMag, gridColumns(kShpMagColumns));
    shpMagModel_->errorHandler = errors;
    shpMagModel_->attach(ShpMagGrid);
    shopModel_ = std::make_unique<db::GridModel>(m.ShpSat, gridColumns(kShpSatColumns));
    shopModel_->errorHandler = errors;
    shopModel_->attach(ShopGrid);

    const struct {
        platform::ui::DataEdit* edit;
        const char* field;
    } edits[] = {{Tur, "Tur"}, {Bolge, "Bolge"}, {Tarih, "Tarih"}, {Turop, "Operator"}, {Yet, "Yet"},
                 {Coc, "Coc"}, {Beb, "Beb"}, {Mukerrer, "Mukerrer"}, {Top, "TopPax"}};
    for (const auto& e : edits)
        e.edit->bind(&m.ShpBas, QString::fromLatin1(e.field));
    Tarih->setFieldText = [](db::Field& f, const QString& text) { TarihSetText(f, text); };
    TurLbl->setText(QString());

    MusTip->clear();
    if (m.ShpMusTip.isActive())
        for (m.ShpMusTip.first(); !m.ShpMusTip.eof(); m.ShpMusTip.next())
            MusTip->addItem(m.ShpMusTip.field(QStringLiteral("Tanimi")).asString(),
                            m.ShpMusTip.field(QStringLiteral("Kodu")).asString());
    musTipLink_ = std::make_unique<MusTipLink>(*this);
    m.ShpBas.addListener(musTipLink_.get());
    musTipLink_->dataSetChanged(m.ShpBas, db::DataChange::Opened, nullptr);
}

void TTurRezForm::unbindDataModule()
{
    shpMagModel_.reset();
    shopModel_.reset();
    for (platform::ui::DataEdit* e : {Tur, Bolge, Tarih, Turop, Yet, Coc, Beb, Mukerrer, Top})
        e->unbind();
    if (dm_ && musTipLink_)
        dm_->ShpBas.removeListener(musTipLink_.get());
    musTipLink_.reset();
}

} // namespace tour
