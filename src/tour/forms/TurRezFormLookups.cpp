// The lookups of the lower part's grids: the ellipsis buttons (and F2) of the store-visit grid, the sales
// grid and the store summary.
#include "tour/forms/TurRezForm.h"

#include "core/LookupForms.h"
#include "core/MainDM.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"
#include "tour/dm/TurRezDM.h"
#include "tour/forms/TKomDtyForm.h"
#include "tour/forms/TMgzKomDtyForm.h"
#include "tour/forms/TMusRehTavForm.h"
#include "tour/forms/TurRezFormLowerPart.h"
#include "tour/visit/MagazaKontrat.h"

namespace tour {

namespace {

QString selectedField(const platform::ui::GridView* grid)
{
    // Returns the field name behind the grid's current column. It is empty when there is no model
    // or no current column (column -1), so no lookup matches.
    const db::GridModel* model = grid->gridModel();
    const int column = grid->table()->currentIndex().column();
    return model && column >= 0 && column < model->columns().size() ? model->columns().at(column).fieldName
                                                                     : QString();
}

// The goods groups of the store's contracts valid on the visit's day for the visit's tour type.
const QString kSozlesmeMallari = QStringLiteral(
    " select * from ShopMal  where kodu in (select distinct b.MalGrubu from magKont a, magKontMal b "
    " where a.magaza = b.magaza and a.SezNo = b.SezNo  and a.magaza =:Magaza  and b.MusTipi=:MusTipi "
    " and :Tarih between a.BasTarih and a.BitTarih )");

} // namespace

// Works like the header lookup but writes the chosen key into the current row of the given
// dataset. prepare runs after the search text is set and before the dialog is shown, so it can
// change the dialog's query. A cancel, or an empty key when skipEmptyKey is set, leaves the row
// untouched. Otherwise the row is put into edit first.
void TTurRezForm::gridLookup(core::LookupKind kind, db::DataSet& rows, const QString& field, bool skipEmptyKey,
                             const std::function<void(core::TLookupDialog&)>& prepare)
{
    const std::unique_ptr<core::TLookupDialog> dialog = core::createLookupDialog(kind, this);
    dialog->setSearchText(rows.field(field).asString());
    if (prepare)
        prepare(*dialog);
    if (platform::ui::execModal(*dialog) != QDialog::Accepted)
        return;
    const QString key = dialog->keyText();
    if (skipEmptyKey && key.isEmpty())
        return;
    lower::putInEdit(rows);
    rows.field(field).setAsString(key);
}

void TTurRezForm::ShpMagGridEditButtonClick()
{
    const QString field = selectedField(ShpMagGrid);
    // Only the Magaza and Rehber columns have a lookup. The button does nothing in any other
    // column.
    if (field == QLatin1String("Magaza"))
        gridLookup(core::LookupKind::Magaza, dm().ShpMag, field);
    else if (field == QLatin1String("Rehber"))
        gridLookup(core::LookupKind::Rehber, dm().ShpMag, field);
}

void TTurRezForm::ShopGridEditButtonClick()
{
    TDMtr& m = dm();
    const QString field = selectedField(ShopGrid);
    // The three guide columns all use the same guide lookup and write to the column they came
    // from.
    if (field == QLatin1String("Rehber") || field == QLatin1String("BilSatReh") || field == QLatin1String("DigerReh")) {
        gridLookup(core::LookupKind::Rehber, m.ShpSat, field);
    } else if (field == QLatin1String("Sofor")) {
        gridLookup(core::LookupKind::Sofor, m.ShpSat, field);
    } else if (field == QLatin1String("MalGrup")) {
        // The goods-group list is limited to the contract query. The store, tour type and date
        // come from the current store visit, with the date passed through kontratGunu. An empty
        // key is skipped.
        gridLookup(core::LookupKind::ShopMal, m.ShpSat, field, true, [&m](core::TLookupDialog& dialog) {
            core::LookupQuery& q = dialog.query();
            q.close();
            q.setSql(kSozlesmeMallari);
            q.setParam(QStringLiteral("Magaza"), m.ShpMag.field(QStringLiteral("Magaza")).asString());
            q.setParam(QStringLiteral("MusTipi"), m.ShpMag.field(QStringLiteral("MusTipi")).asString());
            q.setParam(QStringLiteral("Tarih"), kontratGunu(m.ShpMag.field(QStringLiteral("Tarih")).asDateTime()));
            q.open();
        });
    } else if (field == QLatin1String("KomTut")) {
        // The sale's commission detail dataset is opened before its detail form is shown.
        m.ShpSatKrdKom.open();
        forms::KomDtyGoster(m);
    } else if (field == QLatin1String("Otel")) {
        // With the company's region rule, only the hotels of the tour group's region are offered.
        const bool bolgeninOtelleri = m.ShopParam.isActive() && !m.ShopParam.isEmpty()
            && kontratBayragi(m.ShopParam.field(QStringLiteral("TurBolOtel")).asString());
        gridLookup(core::LookupKind::Otel, m.ShpSat, field, false, [&m, bolgeninOtelleri](core::TLookupDialog& d) {
            if (bolgeninOtelleri)
                static_cast<core::TLookupForm&>(d).FilterBolge = m.ShpBas.field(QStringLiteral("Bolge")).asString();
        });
    } else if (field == QLatin1String("MusTurop")) {
        gridLookup(core::LookupKind::Turop, m.ShpSat, field);
    } else if (field == QLatin1String("MusAdi")) {
        // Tavlon customers can be chosen only when the main data module exists and names a Tavlon
        // database. Otherwise a warning is shown.
        if (!core::mDM || core::mDM->TavlonDBName.isEmpty())
            platform::ui::ShowMsg(QStringLiteral("Tavlon Entegrasyonu olmadığı için Tavlon Müşterilerini göremezsiniz."),
                                  platform::ui::MsgWarning);
        else
            forms::MusteriSec(m, core::mDM->TavlonDB);
    }
}

void TTurRezForm::MgzIcmGridEditButtonClick()
{
    // Only the KomTop column of the store summary has a button action. It shows the commission
    // detail of the summary row's store.
    if (selectedField(MgzIcmGrid) != QLatin1String("KomTop"))
        return;
    TDMtr& m = dm();
    forms::MgzKomDtyGoster(m, m.Magicm.field(QStringLiteral("Magaza")).asString(),
                           m.Magicm.field(QStringLiteral("MagazaTanim")).asString());
}

} // namespace tour
