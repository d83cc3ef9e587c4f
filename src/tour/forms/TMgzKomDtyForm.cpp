/*
 * Builds the fixed-size store commission dialog, one read-only grid over the data module's
 * MgzSatKom above the exit panel. MgzKomDtyGoster sets MgzSatKom's parameters from the tour group
 * header (ShpBas) and the given store, opens it and shows the dialog modally. A local guard object
 * closes the dataset when the function is left.
 */
#include "tour/forms/TMgzKomDtyForm.h"

#include "platform/ui/ModalDialog.h"
#include "tour/dm/TurRezDM.h"
#include "platform/ui/GridView.h"
#include "tour/forms/KomDtyGrid.h"
#include "tour/summary/OzetSorgu.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace tour::forms {

TMgzKomDtyForm::TMgzKomDtyForm(TDMtr& dm, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MgzKomDtyForm"));
    setFixedSize(564, 309);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    KomDtyGrid = komisyonGridi(this, QStringLiteral("KomDtyGrid"), QStringLiteral("Komisyon Detayları"), dm.MgzSatKom,
                               model_);
    layout->addWidget(KomDtyGrid, 1);
    Cikis = cikisPaneli(this, layout);
    connect(Cikis, &QPushButton::clicked, this, &TMgzKomDtyForm::CikisClick);
}

TMgzKomDtyForm::~TMgzKomDtyForm() = default;

void TMgzKomDtyForm::CikisClick()
{
    reject();
}

void MgzKomDtyGoster(TDMtr& dm, const QString& magaza, const QString& magazaTanim)
{
    TMgzKomDtyForm form(dm);
    db::QueryDataSet& rows = dm.MgzSatKom;
    // Closed first, so the next open reads with the parameters set below rather than showing the
    // earlier store's rows.
    rows.close();
    for (const char* name : {"Tur", "Bolge", "MusTipi"})
        rows.setParam(QString::fromLatin1(name), dm.ShpBas.field(QLatin1String(name)).asString());
    // Only the day counts: the header's date is passed without its time part.
    rows.setParam(QStringLiteral("Tarih"), dateWithoutTime(dm.ShpBas.field(QStringLiteral("Tarih")).value()));
    rows.setParam(QStringLiteral("TurOp"), dm.ShpBas.field(QStringLiteral("Operator")).asString());
    rows.setParam(QStringLiteral("Magaza"), magaza);
    form.setWindowTitle(QStringLiteral("%1 Mağazası İçin Komisyon Detayları ").arg(magazaTanim));
    // The guard is made before the open, so the dataset is closed whether execModal returns
    // normally or the open or the dialog throws.
    struct CloseRows {
        db::DataSet& rows;
        ~CloseRows() { rows.close(); }
    } closeRows{rows};
    rows.open();
    platform::ui::execModal(form);
}

} // namespace tour::forms
