/*
 * Implements the manual commission split dialog, a banded grid over the data module's in-memory
 * MnlKomMem entries with a save and an exit button. Manuel_Kom_Hazirla first prepares the entries
 * through ManuelKomisyonHazirla and shows the dialog only when that returns non-zero. The
 * constructor builds the grid and then calls FormShow, which fills the pick list of sources from
 * the store's contract. Saving posts the pending entry and accepts. "&Çıkış" and Esc also set the
 * sale's ManuelKomisyon to "N", while the close box only rejects.
 */
#include "tour/forms/TTurRezMnlKomHesForm.h"

#include "platform/db/Query.h"
#include "core/LookupForms.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/GridCellEditors.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/UserActionGuard.h"
#include "tour/visit/MagazaKontrat.h"
#include "tour/sale/ManuelKomisyon.h"
#include "tour/dm/TurRezDM.h"
#include "tour/forms/KomDtyGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tour::forms {

namespace {

// A column under the band "Komisyon Alanlar" over all the columns.
db::GridColumn column(const char* field, const char* title, int width, bool readOnly = false)
{
    db::GridColumn c{QString::fromLatin1(field), QString::fromUtf8(title), width, true, readOnly};
    c.band = 0;
    return c;
}

} // namespace

TTurRezMnlKomHesForm::TTurRezMnlKomHesForm(TDMtr& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("TurRezMnlKomHesForm"));
    setWindowTitle(QStringLiteral("Manuel Komisyon Oranları Girişi"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(682, 328);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    KomAlGrid = new platform::ui::GridView(this);
    KomAlGrid->setObjectName(QStringLiteral("KomAlGrid"));
    QTableView* table = KomAlGrid->table();
    table->setObjectName(QStringLiteral("KomAlGridTable"));
    KomAlGrid->setIndicatorVisible(true);
    KomAlGrid->setBands({QStringLiteral("Komisyon Alanlar")});
    QPalette titles = table->horizontalHeader()->palette();
    titles.setColor(QPalette::ButtonText, QColor(0x80, 0x00, 0x00));   // maroon
    table->horizontalHeader()->setPalette(titles);
    db::GridColumn garanti = column("GarFarkAlir", "Garanti Hakediş\nFarkını Alır", 59);
    // The box stores "Y" when checked and "N" when not.
    garanti.editor = db::ColumnEditor::CheckBox;
    garanti.checkedValue = QStringLiteral("Y");
    garanti.uncheckedValue = QStringLiteral("N");
    // The split uses the sale's currency: the entries' currency is shown only.
    db::GridColumn tanim = column("KomAlanTanim", "Tanımı", 187, true);
    tanim.color = kSaltOkunurRenk;
    // The long titles take two lines, as a grid wraps a title wider than its column.
    model_ = std::make_unique<db::GridModel>(
        dm.MnlKomMem,
        QVector<db::GridColumn>{column("KomAlan", "Kodu", 63), tanim, column("Nerden", "Kaynak", 115),
                                column("Oran", "%", 44), column("HakKomTut", "Hak Edilen\nKomisyon Tutarı", 100),
                                column("TahKomTut", "Tahakkuk Eden\nKomisyon Tutarı", 100, true),
                                column("KomDov", "Döviz", 50, true), garanti});
    // Errors the model reports are shown in the standard error box.
    model_->errorHandler = [](std::exception_ptr e) { platform::ui::showStandardError(e); };
    KomAlGrid->setGridModel(model_.get());
    // The code, name, source, rate and check-box columns keep their widths; the two amounts and the currency
    // share what is left of the grid's width, none narrower than its title.
    platform::ui::keepColumnsFitted(*table, {63, 187, 115, 44, 100, 100, 50, 59}, {0, 1, 2, 3, 7});
    // The code column's button opens the receiver lookup, seeded with the cell's text.
    table->setItemDelegateForColumn(
        0, new platform::ui::EllipsisDelegate(
               [this](const QString& text) {
                   platform::ui::runUserAction([this, text] { KomAlGridEditButtonClick(text); });
               },
               table));
    // The list is read each time the pick list opens, so the sources FormShow adds later are the
    // ones offered.
    table->setItemDelegateForColumn(2, new platform::ui::PickListDelegate([this] { return kaynaklar_; }, table));
    layout->addWidget(KomAlGrid, 1);

    auto* panel = new QWidget(this);
    panel->setFixedHeight(40);
    auto* panelLayout = new QHBoxLayout(panel);
    ShopKaydet = new QPushButton(QStringLiteral("Kay&det"), panel);
    ShopKaydet->setObjectName(QStringLiteral("ShopKaydet"));
    Cikis = new QPushButton(QStringLiteral("&Çıkış"), panel);
    Cikis->setObjectName(QStringLiteral("Cikis"));
    for (QPushButton* b : {ShopKaydet, Cikis}) {
        b->setAutoDefault(false);
        // The buttons never take the keyboard focus, which stays in the grid, and Enter never
        // presses them.
        b->setFocusPolicy(Qt::NoFocus);
    }
    panelLayout->addStretch();
    panelLayout->addWidget(ShopKaydet);
    panelLayout->addWidget(Cikis);
    layout->addWidget(panel);
    connect(ShopKaydet, &QPushButton::clicked, this,
            [this] { platform::ui::runUserAction([this] { ShopKaydetClick(); }); });
    connect(Cikis, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { CikisClick(); }); });
    // Runs last, once the delegate that reads kaynaklar_ is in place.
    FormShow();
}

TTurRezMnlKomHesForm::~TTurRezMnlKomHesForm() = default;

void TTurRezMnlKomHesForm::FormShow()
{
    // The data module's flag stays false while the sources are read and is set true only at the
    // end, so it stays false if a query fails.
    dm_.MnlKomKontrol = false;
    kaynaklar_.clear();
    db::Query contract(dm_.ShpSat.connection());
    // When no contract is found the season number is left empty.
    const QString sezNo = KontratAc(contract,
                                    {dm_.ShpMag.field(QStringLiteral("Magaza")).asString(),
                                     dm_.ShpMag.field(QStringLiteral("Tarih")).asDateTime(),
                                     dm_.ShpBas.field(QStringLiteral("Operator")).asString()},
                                    QStringLiteral("SezNo"))
                              ? contract.asString(QStringLiteral("SezNo"))
                              : QString();
    db::Query q(dm_.ShpSat.connection());
    // The commission receivers of the contract for the sale's goods group in the store and season,
    // in code order.
    q.setSql(QStringLiteral("Select KomAlan From MagKontKom K, MagKontMal M Where K.MalSira =M.Sira and "
                            "M.MalGrubu=:MalGrup and K.Magaza=M.Magaza and K.Magaza=:Magaza and K.SezNo=M.SezNo and "
                            "K.SezNo=:SezNo Order By KomAlan "));
    q.setParam(QStringLiteral("MalGrup"), dm_.ShpSat.field(QStringLiteral("MalGrup")).asString());
    q.setParam(QStringLiteral("Magaza"), dm_.ShpSat.field(QStringLiteral("Magaza")).asString());
    q.setParam(QStringLiteral("SezNo"), sezNo);
    q.open();
    // "Ciro" is offered first, and only when the contract has at least one receiver: receivers A
    // and B give "Ciro", "A", "B", while none gives an empty list.
    if (!q.isEmpty())
        kaynaklar_ << QStringLiteral("Ciro");
    for (q.first(); !q.eof(); q.next())
        kaynaklar_ << q.asString(QStringLiteral("KomAlan"));
    dm_.MnlKomKontrol = true;
}

void TTurRezMnlKomHesForm::KomAlGridEditButtonClick(const QString& cellText)
{
    const std::unique_ptr<core::TLookupDialog> rehber = core::createLookupDialog(core::LookupKind::KomAl, this);
    rehber->setSearchText(cellText);
    // A cancelled lookup or an empty code leaves the entry unchanged.
    if (platform::ui::execModal(*rehber) != QDialog::Accepted)
        return;
    const QString kod = rehber->keyText();
    if (kod.isEmpty())
        return;
    db::DataSet& entries = dm_.MnlKomMem;
    // An entry that is not yet being edited is put into edit before its code is set.
    if (!entries.isEditing())
        entries.edit();
    entries.field(QStringLiteral("KomAlan")).setAsString(kod);
}

void TTurRezMnlKomHesForm::ShopKaydetClick()
{
    dm_.MnlKomMem.checkBrowseMode();   // a refused entry stops here, the dialog stays
    accept();
}

void TTurRezMnlKomHesForm::CikisClick()
{
    // Set before reject, which reads it to give the manual split up.
    cikis_ = true;
    reject();
}

void TTurRezMnlKomHesForm::reject()
{
    // Only "&Çıkış" and Esc give the manual split up; the close box leaves the flag as it is.
    if (cikis_) {
        // The flag is written into the sale's edit buffer; it is not posted here.
        db::DataSet& sale = dm_.ShpSat;
        if (sale.state() == db::DataSetState::Browse)
            sale.edit();
        sale.field(QStringLiteral("ManuelKomisyon")).setAsString(QStringLiteral("N"));
    }
    QDialog::reject();
}

void TTurRezMnlKomHesForm::keyPressEvent(QKeyEvent* event)
{
    // Esc goes through CikisClick; left to the dialog, Esc would reject with cikis_ unset and keep
    // the manual flag.
    if (event->key() == Qt::Key_Escape) {
        platform::ui::runUserAction([this] { CikisClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Manuel_Kom_Hazirla(TDMtr& dm)
{
    // A result of 0 gives the warning naming the store and the goods group, and false without
    // showing the dialog.
    if (ManuelKomisyonHazirla(dm) == 0) {
        platform::ui::MsgDlg(QStringLiteral("%1 Kontratında %2 Mal / Grubu bulunamadı.")
                                 .arg(dm.ShpMag.field(QStringLiteral("Magaza")).asString(),
                                      dm.ShpSat.field(QStringLiteral("MalGrup")).asString()),
                             platform::ui::MsgWarning, 1);
        return false;
    }
    TTurRezMnlKomHesForm form(dm);
    // True only when "Kay&det" closed the dialog.
    return platform::ui::execModal(form) == QDialog::Accepted;
}

} // namespace tour::forms
