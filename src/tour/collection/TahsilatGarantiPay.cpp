/*
 * Splits a guarantee among its receivers in one pass over the list, taking each share from the
 * guarantee or an earlier receiver, then settles each remainder.
 */
#include "tour/collection/TahsilatGarantiPay.h"

namespace tour {

void GarantiPaylariniHesapla(std::vector<TKom>& receivers, double garantiTut)
{
    for (size_t i = 0; i < receivers.size(); ++i) {
        TKom& entry = receivers[i];
        entry.Tutar = 0;
        entry.Kalan = 0;
        if (entry.Nerden == QLatin1String("Ciro")) {
            entry.Tutar = garantiTut * entry.Oran / 100;
            continue;
        }
        for (size_t j = 0; j < i; ++j) {
            TKom& source = receivers[j];
            if (source.KomAlan != entry.Nerden)
                continue;
            // This is a percent of the source's whole share, not of its remainder. With A's share
            // at 100, B at 50% takes 50 and C at 20% takes 20, so A's remainder goes 100, 50, 30.
            entry.Tutar = entry.Oran * source.Tutar / 100;
            source.Kalan = (source.Kalan != 0 ? source.Kalan : source.Tutar) - entry.Tutar;
            break;
        }
    }
    for (TKom& entry : receivers)
        if (entry.Kalan == 0)
            entry.Kalan = entry.Tutar;
}

} // namespace tour
