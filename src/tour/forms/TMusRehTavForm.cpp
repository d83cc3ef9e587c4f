/*
 * Implements the reservation customer lookup. The constructor declares the string fields of
 * musteri_, builds the grid and the search edits and installs the upper-casing of typed keys. On
 * the first show FormActivate sets the caption and opens the first list, then runs AraSpeedClick.
 * Every search goes through openList, which builds the whole statement again from the list kind,
 * the search conditions, the user's rights and the further condition before it opens musteri_. The
 * grid reads musteri_, so its current row is what MusteriSec copies into the sale after OK.
 */
#include "tour/forms/TMusRehTavForm.h"

#include "core/LorLibText.h"
#include "core/MainDM.h"
#include "platform/db/LocalDateTime.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/TurkishKeys.h"
#include "platform/ui/UserActionGuard.h"
#include "tour/dm/TurRezDM.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tour::forms {

namespace {

// The caption, the table list and the start of the where clause of one list kind. The join keeps
// the reservation rows whose sequence appears among the customer's own rows in the matching
// operation table.
struct Liste {
    const char* caption;
    const char* tables;
    const char* join;
};

// ListeTuru 1 picks the product tables, any other value the hotel reservation tables; IptalListe
// picks their cancelled counterparts. For example ListeTuru 0 with IptalListe true gives "İptal
// Rezervasyon Müşteri Listesi" over Musteri2 and RezOtel2.
Liste listeOf(qint16 turu, bool iptal)
{
    if (turu == 1 && iptal)
        return {"İptal Ürün Rezervasyon Müşteri Listesi", "MusteriUrun2 M with (NOLOCK), RezOtelUrun2 R with (NOLOCK) ",
                "Where M.Turop=R.Turop and M.Voucher = R.Voucher and R.Sira in (Select RezSira From MusteriUrunOpr2 "
                "Where MusNo = M.MusNo) "};
    if (turu == 1)
        return {"Ürün Rezervasyon Müşteri Listesi", "MusteriUrun M with (NOLOCK),  RezOtelUrun R with (NOLOCK) ",
                "Where M.Turop=R.Turop and M.Voucher = R.Voucher and R.Sira in (Select RezSira From MusteriUrunOpr "
                "Where MusNo = M.MusNo) "};
    if (iptal)
        return {"İptal Rezervasyon Müşteri Listesi", "Musteri2 M with (NOLOCK), RezOtel2 R with (NOLOCK)",
                "Where M.Turop=R.Turop and M.Voucher = R.Voucher and R.Sira in (Select RezSira From MusteriOpr2 "
                "Where MusNo = M.MusNo) "};
    return {"Rezervasyon Müşteri Listesi", "Musteri M with (NOLOCK), RezOtel R with (NOLOCK) ",
            "Where M.Turop=R.Turop and M.Voucher = R.Voucher and R.Sira in (Select RezSira From MusteriOpr Where "
            "MusNo = M.MusNo) "};
}

// A customer without a title is listed by the name alone.
const char* const kSelect =
    "Select distinct M.Turop, M.Voucher, M.MusTakipNo, IsNull(Unvan+'.','')+M.Adi as MusAdi, M.Adi, R.Otel, R.OdaNo,R.ConfNo, "
    "M.Grup1, M.Grup2, M.Grup3, M.Grup4, M.Grup5,Unvan As UnvanX,Adi As AdiX, M.SubVoucher From ";

// Empty when the main data module does not exist; addRights then looks the rights up for that
// empty code.
QString userCode()
{
    return core::mDM ? core::mDM->UserCode : QString();
}

} // namespace

TMusRehTavForm::TMusRehTavForm(db::Connection& backOffice, QWidget* parent)
    : QDialog(parent), backOffice_(backOffice), musteri_(&backOffice)
{
    setObjectName(QStringLiteral("MusRehTavForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(712, 577);   // a dialog border: not resizable
    using db::FieldType;
    // The result fields are declared before buildLayout, whose grid columns name these fields.
    for (const auto& [name, size] : std::initializer_list<std::pair<const char*, int>>{
             {"MusAdi", 29}, {"Adi", 25}, {"Turop", 6}, {"Voucher", 8}, {"Otel", 6}, {"Grup1", 6}, {"Grup2", 4},
             {"Grup3", 3}, {"Grup4", 2}, {"Grup5", 2}, {"UnvanX", 3}, {"AdiX", 25}, {"SubVoucher", 8},
             {"MusTakipNo", 8}, {"OdaNo", 4}, {"ConfNo", 8}})
        musteri_.addField(QString::fromLatin1(name), FieldType::String, size);
    buildLayout();
    // Parented to the dialog, so it is freed with it.
    new platform::ui::TurkishUpperCaseKeys(this);
}

TMusRehTavForm::~TMusRehTavForm()
{
    // The grid model reads musteri_, so it is dropped before the dataset is closed.
    model_.reset();
    musteri_.close();
}

void TMusRehTavForm::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);   // the grid across the whole width
    layout->setSpacing(4);
    MusGrid = new QTableView(this);
    MusGrid->setObjectName(QStringLiteral("MusGrid"));
    MusGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MusGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    MusGrid->setFixedHeight(448);
    // A blank ending a title line shows nothing: it takes no room of the narrow group columns. The titles of two
    // words stand on the header's two lines, so that the names get the room the titles leave.
    const auto col = [](const char* field, const char* caption, int width) {
        // Each title line is trimmed: "Grup \n1" becomes the two lines "Grup" and "1", and
        // "Voucher " becomes "Voucher".
        QStringList lines = QString::fromUtf8(caption).split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = line.trimmed();
        db::GridColumn c{QString::fromLatin1(field), lines.join(QLatin1Char('\n')), width};
        c.readOnly = true;
        return c;
    };
    model_ = std::make_unique<db::GridModel>(
        musteri_, QVector<db::GridColumn>{col("MusAdi", "Adı, Soyadı", 184), col("Turop", "Operatör", 58),
                                          col("Voucher", "Voucher ", 63), col("Otel", "Otel ", 61),
                                          col("OdaNo", "Oda\nNo", 50), col("ConfNo", "Conf.\nNo", 64),
                                          col("Grup1", "Grup \n1", 40), col("Grup2", "Grup \n2", 30),
                                          col("Grup3", "Grup \n3", 25), col("Grup4", "Grup \n4", 20),
                                          col("Grup5", "Grup \n5", 17), col("SubVoucher", "Sub\nVoucher", 64),
                                          col("MusTakipNo", "Takip\nNo", 64)});
    model_->attach(MusGrid);
    // The designed widths act as proportions of the grid's width; the titles are not drawn in bold for the
    // selected row (a bold title is wider than its column).
    MusGrid->horizontalHeader()->setHighlightSections(false);
    // The designed widths add up to 740, so the name column keeps 184 of 740 parts, about a
    // quarter of the grid's width.
    QVector<int> weights;
    for (const db::GridColumn& c : model_->columns())
        weights << c.width;
    platform::ui::keepColumnsFitted(*MusGrid, weights);
    // A double click chooses the current row just as "Seç" does.
    connect(MusGrid, &QTableView::doubleClicked, this, [this] { accept(); });
    layout->addWidget(MusGrid);

    // The search edits in the tab order of their list, each after its label, on three lines; an edit of a code
    // is as wide as its longest value, the name takes the rest of its line. The five group numbers stand side
    // by side after their one label.
    const auto line = [layout] {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(4, 0, 4, 0);
        row->setSpacing(4);
        layout->addLayout(row);
        return row;
    };
    // With a count the edit gets the width of that many "N"s plus 8, e.g. 6 × 8 + 8 = 56 pixels
    // for an 8-pixel "N", and no stretch; a count of 0 gives stretch factor 1, so the name edit
    // takes the rest of its line. An empty label adds no label, which puts Grup2 to Grup5 right
    // after Grup1, and the buddy lets a label's "&" key, such as Alt+A for "&Adı", focus its edit.
    const auto edit = [this](QHBoxLayout* row, QLineEdit*& target, const char* name, const char* label, int characters) {
        target = new QLineEdit(this);
        target->setObjectName(QString::fromLatin1(name));
        if (characters > 0)
            target->setFixedWidth(target->fontMetrics().horizontalAdvance(QLatin1Char('N')) * characters + 8);
        if (*label) {
            auto* l = new QLabel(QString::fromUtf8(label), this);
            l->setBuddy(target);
            row->addWidget(l);
        }
        row->addWidget(target, characters > 0 ? 0 : 1);
    };
    QHBoxLayout* first = line();
    edit(first, Adi, "Adi", "&Adı", 0);
    edit(first, Turop, "Turop", "Operatör", 6);
    edit(first, Voucher, "Voucher", "Voucher", 8);
    edit(first, Otel, "Otel", "Otel", 6);
    QHBoxLayout* second = line();
    edit(second, OdaNo, "OdaNo", "Oda No", 4);
    edit(second, ConfNo, "ConfNo", "Conf. No", 8);
    edit(second, Grup1, "Grup1", "Grup No", 6);
    edit(second, Grup2, "Grup2", "", 4);
    edit(second, Grup3, "Grup3", "", 3);
    edit(second, Grup4, "Grup4", "", 2);
    edit(second, Grup5, "Grup5", "", 2);
    edit(second, EdtSubVoucher, "EdtSubVoucher", "Sub Vouc.", 8);
    // No edit on this line stretches, so the stretch keeps the fixed-width edits at the left.
    second->addStretch();
    QHBoxLayout* third = line();
    edit(third, MustakipNo, "MustakipNo", "&Müşteri Takip No", 8);
    wildchk = new QCheckBox(QStringLiteral("İçinde bu kelime geçenleri ara."), this);
    wildchk->setObjectName(QStringLiteral("wildchk"));
    third->addSpacing(12);
    third->addWidget(wildchk);
    third->addStretch();

    auto* buttons = new QHBoxLayout;
    AraSpeed = new QPushButton(QStringLiteral("Ara (F5)"), this);
    AraSpeed->setObjectName(QStringLiteral("AraSpeed"));
    AraSpeed->setAutoDefault(false);
    SecButton = new QPushButton(QStringLiteral("Seç"), this);
    SecButton->setObjectName(QStringLiteral("SecButton"));
    // The other two buttons are not auto-default, so Enter in the dialog presses "Seç" and accepts
    // the current row.
    SecButton->setDefault(true);
    Vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    Vazgec->setObjectName(QStringLiteral("Vazgec"));
    Vazgec->setAutoDefault(false);
    buttons->setContentsMargins(4, 0, 4, 0);
    buttons->addStretch();
    buttons->addWidget(AraSpeed);
    buttons->addWidget(SecButton);
    buttons->addWidget(Vazgec);
    // The spare height goes above the buttons, which stay at the bottom edge.
    layout->addStretch();
    layout->addLayout(buttons);
    connect(AraSpeed, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { AraSpeedClick(); }); });
    connect(SecButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Vazgec, &QPushButton::clicked, this, &QDialog::reject);
}

void TMusRehTavForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormActivate sets activated_ as its first step, so it runs only on the first show, and a
    // failure inside it is not repeated when the dialog is shown again.
    if (!activated_)
        platform::ui::runUserAction([this] { FormActivate(); });
}

void TMusRehTavForm::keyPressEvent(QKeyEvent* event)
{
    // F5 searches, as in the tour lists.
    if (event->key() == Qt::Key_F5) {
        platform::ui::runUserAction([this] { AraSpeedClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// The restriction is added only when the user has at least one row in the rights table and is not
// "ADMIN"; a user without rows is not restricted by this column. A right marked YetkiGrubu 'Y'
// names a group whose members are taken from the matching ...Grp table.
void TMusRehTavForm::addRights(const char* column, const char* table, const char* condition)
{
    const QString user = userCode();
    db::Query rights(&backOffice_);
    rights.setSql(QStringLiteral("Select %1 From %2 where KulKod = :KulKod")
                      .arg(QString::fromLatin1(column), QString::fromLatin1(table)));
    rights.setParam(QStringLiteral("KulKod"), user);
    rights.open();
    if (!rights.isEmpty() && user != QLatin1String("ADMIN")) {
        musteri_.addWhere(QString::fromLatin1(condition));
        musteri_.setParam(QStringLiteral("YetkiKulKod"), user);
    }
}

// The dataset is closed before its statement is set again, and every call builds the statement
// from its parts, so the earlier search's conditions do not carry over.
void TMusRehTavForm::openList(const QString& conditions, const db::ParamList& params)
{
    const Liste liste = listeOf(ListeTuru, IptalListe);
    musteri_.close();
    // The join text begins with "Where", so each piece of `conditions` must begin with "and".
    musteri_.setSql(QString::fromLatin1(kSelect) + QString::fromUtf8(liste.tables) + QString::fromUtf8(liste.join)
                    + conditions + QStringLiteral(" Order By M.Adi"));
    for (const auto& [name, value] : params)
        musteri_.setParam(name, value);
    // The region rights are checked on every list; the operator rights only when TuropYetkiKontrol
    // is set.
    if (TuropYetkiKontrol)
        addRights("Turop", "UserYetkiTurop",
                  "M.Turop in (Select Turop from UserYetkiTurop where KulKod = :YetkiKulKod and YetkiGrubu = 'N' "
                  "union Select Distinct Turop from UserYetkiTuropGrp where Adi in( Select Turop from UserYetkiTurop "
                  "where KulKod = :YetkiKulKod and YetkiGrubu = 'Y')) ");
    addRights("Bolge", "UserYetkiBolge",
              "R.Bolge in (Select Bolge from UserYetkiBolge where KulKod = :YetkiKulKod and YetkiGrubu = 'N' union "
              "Select Distinct Bolge from UserYetkiBolgeGrp where Adi in( Select Bolge from UserYetkiBolge where "
              "KulKod = :YetkiKulKod and YetkiGrubu = 'Y')) ");
    // The further condition is added only when set, and its parameters are bound right after it.
    if (!EkKosul.isEmpty()) {
        musteri_.addWhere(EkKosul);
        for (const auto& [name, value] : EkParametreler)
            musteri_.setParam(name, value);
    }
    musteri_.open();
}

void TMusRehTavForm::FormActivate()
{
    activated_ = true;
    const Liste liste = listeOf(ListeTuru, IptalListe);
    setWindowTitle(QString::fromUtf8(liste.caption));
    QString conditions;
    db::ParamList params;
    // The settings' filters go in as bound parameters, each only when non-empty.
    if (!TuropFiltre.isEmpty()) {
        conditions += QStringLiteral("and M.Turop=:TuropFiltre ");
        params.push_back({QStringLiteral("TuropFiltre"), TuropFiltre});
    }
    if (!OtelFiltre.isEmpty()) {
        conditions += QStringLiteral("and R.Otel=:OtelFiltre ");
        params.push_back({QStringLiteral("OtelFiltre"), OtelFiltre});
    }
    openList(conditions, params);
    const std::pair<QLineEdit*, const QString*> firsts[] = {
        {Adi, &IlkAdi}, {Otel, &IlkOtel}, {Turop, &IlkTurop}, {Voucher, &IlkVoucher}};
    // Only non-empty first texts are written, so an empty one leaves its edit as it is.
    for (const auto& [edit, text] : firsts)
        if (!text->isEmpty())
            edit->setText(*text);
    AraSpeedClick();
}

void TMusRehTavForm::AraSpeedClick()
{
    const bool anywhere = wildchk->isChecked();
    QString conditions;
    db::ParamList params;
    const auto like = [&](QLineEdit* edit, const char* column) {
        if (edit->text().isEmpty())
            return;
        // Names follow the count of parameters already added, P0, P1, ..., so each filled edit
        // gets its own name; an empty edit adds no condition.
        const QString name = QStringLiteral("P%1").arg(params.size());
        conditions += QStringLiteral(" and %1 like :%2 escape '%3'")
                          .arg(QString::fromLatin1(column), name, QString(core::kLikeEscape));
        const QString typed = core::escapeLikeText(edit->text());
        // Typed text matches as a prefix, and with the check box also anywhere: "ALI" becomes
        // "ALI%", or "%ALI%" when checked. With every edit empty the list holds all rows the
        // rights and the further condition allow.
        params.push_back({name, (anywhere ? QStringLiteral("%") : QString()) + typed + QStringLiteral("%")});
    };
    like(Adi, "Adi");
    like(Turop, "M.Turop");
    like(Voucher, "M.Voucher");
    like(EdtSubVoucher, "M.SubVoucher");
    like(Otel, "R.Otel");
    like(Grup1, "M.Grup1");
    like(Grup2, "M.Grup2");
    like(Grup3, "M.Grup3");
    like(Grup4, "M.Grup4");
    like(Grup5, "M.Grup5");
    like(MustakipNo, "M.MusTakipNo");
    like(OdaNo, "R.OdaNo");
    like(ConfNo, "R.ConfNo");
    openList(conditions, params);
    // The box is only a notice: the empty list stays open and the dialog stays open.
    if (musteri_.isEmpty())
        platform::ui::ShowMsg(QStringLiteral("Aradığınız kriterlere göre müşteri bulunamadı."), platform::ui::MsgInformation);
}

bool MusteriSec(TDMtr& dm, db::Connection& backOffice)
{
    TMusRehTavForm form(backOffice);
    form.IlkTurop = dm.ShpMag.field(QStringLiteral("Operator")).asString();
    // The name edit starts empty; hotel, voucher and operator come from the sale and the visit.
    form.IlkAdi.clear();
    form.IlkOtel = dm.ShpSat.field(QStringLiteral("Otel")).asString();
    form.IlkVoucher = dm.ShpSat.field(QStringLiteral("Voucher")).asString();
    // Customers staying on the visit's date with the visit's operator.
    form.EkKosul = QStringLiteral(" :EkTarih Between GirisTarihi and CikisTarihi and m.Turop = :EkTurop ");
    const QDateTime day = dm.ShpMag.field(QStringLiteral("Tarih")).asDateTime();
    // The visit's date at local midnight, so its time of day plays no part in the comparison.
    form.EkParametreler = {{QStringLiteral("EkTarih"), db::localMidnight(day.date())},
                           {QStringLiteral("EkTurop"), dm.ShpMag.field(QStringLiteral("Operator")).asString()}};
    // On cancel the sale is left untouched.
    if (platform::ui::execModal(form) != QDialog::Accepted)
        return false;
    db::DataSet& sale = dm.ShpSat;
    // Only a browsing sale is put into edit; a sale that is already being edited or inserted takes
    // the values as it is.
    if (sale.state() == db::DataSetState::Browse)
        sale.edit();
    db::DataSet& row = form.Musteri();
    // The name comes from Adi, the name without the title, not from the MusAdi shown in the grid.
    sale.field(QStringLiteral("MusAdi")).setValue(row.field(QStringLiteral("Adi")).value());
    sale.field(QStringLiteral("Voucher")).setValue(row.field(QStringLiteral("Voucher")).value());
    sale.field(QStringLiteral("Otel")).setValue(row.field(QStringLiteral("Otel")).value());
    sale.field(QStringLiteral("MusTurop")).setValue(row.field(QStringLiteral("Turop")).value());
    return true;
}

} // namespace tour::forms
