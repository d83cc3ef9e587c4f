// The routines of the amount, share, collection-row and summary code that the posting events call.
#include "tour/collection/TahsilatHazirla.h"
#include "tour/dm/TurRezDM.h"
#include "tour/dm/TurRezHost.h"
#include "tour/events/TurRezEventsHandlers.h"
#include "tour/summary/Ozet.h"
#include "tour/visit/MagazaTutar.h"
#include "tour/visit/SatisYok.h"

namespace tour::events {

bool visitContract(TDMtr& m)
{
    // Returns MagKontOku's result; visitContractAmounts relies on the contract it left in MagKont.
    return MagKontOku(m);
}

void visitContractAmounts(TDMtr& m)
{
    AyakBasti_Hesapla(m);
    Garantili_Hesapla(m);
}

void visitCommissionTotal(TDMtr& m)
{
    MagTopKom_Hesapla(m);
}

void visitAfterPost(TDMtr& m)
{
    // The pre-payment row first, then the foot-in-fee and guarantee collection rows.
    OnOdeme_Ekle(m);
    AyakBastiTahsilatHazirla(m);
    GarantiTahsilatHazirla(m);
}

void summaries(TDMtr& m)
{
    // A host that hides its summaries skips both recomputations; the default SummariesShown
    // returns true.
    if (!m.host().SummariesShown())
        return;
    ShpIcm_Hesapla(m);
    MagIcm_Hesapla(m);
}

void visitAfterScroll(TDMtr& m)
{
    summaries(m);
}

void visitBeforeDelete(TDMtr& m)
{
    // The visit's no-sale shares are removed before its pre-payment row.
    SatisYokRprSil(m);
    OnOdeme_Sil(m);
}

void salesAfterOpen(TDMtr& m)
{
    Kredili_TakipEt(m);
}

} // namespace tour::events
