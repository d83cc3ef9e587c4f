// "Tekrar &Hesapla": the recalculation of every commission of the current store visit: the automatic splits
// of its sales with their collection rows, the visit's own amounts from its store's contract, its commission
// total, the summaries and the visit's collection rows.
#include "tour/forms/TurRezForm.h"

#include "platform/ui/GridView.h"
#include "platform/ui/MessageBox.h"
#include "tour/collection/SatisTahsilat.h"
#include "tour/collection/TahsilatHazirla.h"
#include "tour/dm/TurRezDM.h"
#include "tour/events/TurRezEvents.h"
#include "tour/forms/TurRezFormLowerPart.h"
#include "tour/sale/KomisyonHesapla.h"
#include "tour/summary/Ozet.h"
#include "tour/visit/MagazaTutar.h"

#include <QScrollBar>
#include <QTableView>

namespace tour {

using lower::postIfEditing;
using lower::putInEdit;

namespace {

// While it lives the sales grid is not painted; it gives back the grid's scroll position and painting, the
// form's TopluHesap and the contract query, on every way out.
class RecalculationScope {
public:
    RecalculationScope(TTurRezForm& form, QTableView& grid, db::DataSet& contract)
        : form_(form), grid_(grid), contract_(contract), scrolled_(grid.verticalScrollBar()->value())
    {
    }
    ~RecalculationScope()
    {
        contract_.close();
        grid_.verticalScrollBar()->setValue(scrolled_);
        grid_.setUpdatesEnabled(true);
        form_.setTopluHesap(false);
    }
    void begin()
    {
        form_.setTopluHesap(true);
        grid_.setUpdatesEnabled(false);
    }
    RecalculationScope(const RecalculationScope&) = delete;
    RecalculationScope& operator=(const RecalculationScope&) = delete;

private:
    TTurRezForm& form_;
    QTableView& grid_;
    db::DataSet& contract_;
    int scrolled_;
};

bool isManual(const db::DataSet& sale)
{
    return sale.field(QStringLiteral("ManuelKomisyon")).asString() == QLatin1String("Y");
}

} // namespace

void TTurRezForm::MagReoButClick()
{
    TDMtr& m = dm();
    KilitKontrol(m);
    if (CikisHasFocus())
        return;
    postIfEditing(m.ShpBas);
    if (m.ShpBas.isEmpty())
        return;
    postIfEditing(m.ShpMag);
    if (m.ShpMag.isEmpty())
        return;
    postIfEditing(m.ShpSat);

    RecalculationScope scope(*this, *ShopGrid->table(), m.MagKont);
    const QString magaza = m.ShpMag.field(QStringLiteral("Magaza")).asString();
    if (platform::ui::ShowMsg(QStringLiteral("Bu işlem %1 mağazası ile ilgili tüm komisyonları yeniden "
                                             "hesaplayacaktır. Onaylıyor musunuz ?")
                                  .arg(magaza),
                              platform::ui::MsgQuestion)
        != platform::ui::MrYes)
        return;

    scope.begin();
    // Moving to the next sale posts the one edited; sales split by hand stay as they are.
    for (m.ShpSat.first(); !m.ShpSat.eof(); m.ShpSat.next()) {
        if (isManual(m.ShpSat))
            continue;
        putInEdit(m.ShpSat);
        ShpKomisyon_Hesapla(m);
        MagazaTahsilatHazirla(m);
        RehberTahsilatHazirla(m);
    }

    if (!MagKontOku(m)) {
        selectShpMagColumn(QStringLiteral("Magaza"));
    } else {
        putInEdit(m.ShpMag);
        if (m.ShpSat.isEmpty()) {
            m.ShpMag.field(QStringLiteral("KomTut")).clear();
            m.ShpMag.field(QStringLiteral("KomDov")).clear();
        }
        AyakBasti_Hesapla(m);
        Garantili_Hesapla(m);
        m.ShpMag.post();
    }
    m.MagKont.close();

    if (!m.ShpSat.isEmpty()) {
        putInEdit(m.ShpMag);
        MagTopKom_Hesapla(m);
        m.ShpMag.post();
    }

    ShpIcm_Hesapla(m);
    MagIcm_Hesapla(m);
    GarantiTahsilatHazirla(m);
    AyakBastiTahsilatHazirla(m);
}

} // namespace tour
