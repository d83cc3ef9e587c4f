// The routines of the amount, share, collection-row and summary code that the posting events call.
#include "tour/TahsilatHazirla.h"
#include "tour/TurRezDM.h"
#include "tour/TurRezEventsHandlers.h"

#include "platform/db/dataset/QueryDataSet.h"

namespace tour::events {

// Reopens MagKont for the visit's store, date and tour operator. Order By TurOp Desc puts a
// contract naming the operator ahead of one whose TurOp is empty or null, so Top 1 prefers it. The
// function returns true when a contract was found, and MagKont is left open on it.
bool visitContract(TDMtr& m)
{
    m.MagKont.close();
    m.MagKont.setSql(QStringLiteral("Select Top 1 * from MagKont Where Magaza=:Magaza and :Tarih between BasTarih "
                                    "and BitTarih and (TurOp=:TurOp or IsNull(TurOp,'')='') Order By TurOp Desc"));
    m.MagKont.setParam(QStringLiteral("Magaza"), m.ShpMag.field(QStringLiteral("Magaza")).asString());
    // The visit's date is passed without its time of day.
    m.MagKont.setParam(QStringLiteral("Tarih"),
                       dateOnly(m.ShpMag.field(QStringLiteral("Tarih")).asDateTime()));
    m.MagKont.setParam(QStringLiteral("TurOp"), m.ShpBas.field(QStringLiteral("Operator")).asString());
    m.MagKont.open();
    return !m.MagKont.isEmpty();
}

void visitContractAmounts(TDMtr&) {}
void visitCommissionTotal(TDMtr&) {}
void visitAfterPost(TDMtr& m)
{
    // An exception from the first preparation leaves the second unrun.
    AyakBastiTahsilatHazirla(m);
    GarantiTahsilatHazirla(m);
}
void visitAfterScroll(TDMtr&) {}
void visitBeforeDelete(TDMtr&) {}
void salesAfterOpen(TDMtr&) {}

} // namespace tour::events
