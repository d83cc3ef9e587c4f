/*
 * Builds the read-only commission details dialog of the current sale: three grids stacked in a
 * vertical splitter, each bound to one of the data module's commission datasets, with the exit
 * panel below. The constructor lays the grids out, wires the exit button and then calls
 * FormCreate, which sets the caption and brings each dataset up to date. KomDtyGoster creates the
 * dialog on the stack and shows it modally, so it is freed when the function returns.
 */
#include "tour/forms/TKomDtyForm.h"

#include "platform/ui/ModalDialog.h"
#include "tour/dm/TurRezDM.h"
#include "platform/ui/GridView.h"
#include "tour/forms/KomDtyGrid.h"

#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace tour::forms {

TKomDtyForm::TKomDtyForm(TDMtr& dm, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KomDtyForm"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(610, 659);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    KomDtyGrid = komisyonGridi(splitter, QStringLiteral("KomDtyGrid"), QStringLiteral("Toplam Komisyon Detayları"),
                               dm.ShpSatKom, komisyon_);
    KrdKomDtyGrid = komisyonGridi(splitter, QStringLiteral("KrdKomDtyGrid"),
                                  QStringLiteral("Kredi Komisyon Detayları"), dm.ShpSatKrdKom, kredi_);
    DBGridEh1 = komisyonGridi(splitter, QStringLiteral("DBGridEh1"), QStringLiteral("İade Komisyon Detayları"),
                              dm.ShpIadKom, iade_);
    // With these numbers the total grid starts at 659 - 37 - 127 - 145 = 350 pixels, the credit
    // grid at 127 and the return grid at 145; the splitter shares its real height among them in
    // these proportions.
    splitter->setSizes({659 - 37 - 127 - 145, 127, 145});
    layout->addWidget(splitter, 1);

    Cikis = cikisPaneli(this, layout);
    connect(Cikis, &QPushButton::clicked, this, &TKomDtyForm::CikisClick);

    // Runs after the three grids are bound, so the rows they show are the ones read here.
    FormCreate(dm);
}

TKomDtyForm::~TKomDtyForm() = default;

void TKomDtyForm::FormCreate(TDMtr& dm)
{
    setWindowTitle(QStringLiteral("%1 Mağazası (%2) Mal/Grubu İçin Komisyon Detayları ")
                       .arg(dm.ShpMag.field(QStringLiteral("Magaza")).asString(),
                            dm.ShpSat.field(QStringLiteral("MalGrup")).asString()));
    // As stored now; a dataset that is closed is opened.
    for (db::QueryDataSet* rows : {&dm.ShpSatKom, &dm.ShpSatKrdKom, &dm.ShpIadKom}) {
        // An open dataset is only re-read, keeping its binding to the grid; opening is left for a
        // closed one.
        if (rows->isActive())
            rows->refresh();
        else
            rows->open();
    }
}

void TKomDtyForm::CikisClick()
{
    reject();
}

void KomDtyGoster(TDMtr& dm)
{
    TKomDtyForm form(dm);
    platform::ui::execModal(form);
}

} // namespace tour::forms
