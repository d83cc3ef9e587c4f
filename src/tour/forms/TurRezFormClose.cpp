// The closing of the form: the check of store visits without guide and without sales, then the data module
// is freed.
#include "tour/forms/TurRezForm.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"
#include "tour/dm/TurRezDM.h"
#include "tour/summary/OzetSorgu.h"

namespace tour {

namespace {

const char* const kRehberGirin = "Satış olmayan mağaza turları için rehber girmelisiniz!";

// Whether the current store visit has a sale.
bool visitHasSales(TDMtr& m)
{
    db::Query& q = m.TmpQry;
    ScratchQueryCloser closer{q};
    q.close();
    q.setSql(QStringLiteral("Select * from ShpSat Where Tur=:Tur and Tarih=:Tarih and Bolge=:Bolge and "
                            "Operator=:Operator and Mustipi=:MusTipi and MgzSira=:MgzSira"));
    bindGroupKey(q, m.ShpMag);
    q.setParam(QStringLiteral("MgzSira"), m.ShpMag.field(QStringLiteral("Sira")).asInteger());
    q.open();
    return !q.isEmpty();
}

} // namespace

void TTurRezForm::FormClose()
{
    if (dm_) {
        TDMtr& m = *dm_;
        db::QueryDataSet& visits = m.ShpMag;
        visits.open();
        for (visits.first(); !visits.eof(); visits.next()) {
            if (!visits.field(QStringLiteral("Rehber")).asString().isEmpty() || visitHasSales(m))
                continue;
            const QString text = QString::fromUtf8(kRehberGirin);
            if (m.HataListesiModu) {
                m.HataListesineEkle(text, false);
                continue;
            }
            platform::ui::ShowMsg(text, platform::ui::MsgError);
            selectShpMagColumn(QStringLiteral("Rehber"));
            throw platform::ui::SilentStop();
        }
        unbindDataModule();
        dm_.reset();
    }
    hide();
}

} // namespace tour
