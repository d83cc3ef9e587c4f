/*
 * Maps each lookup kind to its named dialog class, so a caller holding only a kind gets the same
 * full or simple dialog that the named class builds. Running that class's constructor is the whole
 * creation; a simple dialog's constructor opens its query before the pointer is returned.
 */
#include "core/LookupForms.h"

namespace core {

std::unique_ptr<TLookupDialog> createLookupDialog(LookupKind kind, QWidget* parent)
{
    switch (kind) {
    case LookupKind::Turop: return std::make_unique<TTuropRehForm>(parent);
    case LookupKind::Bolge: return std::make_unique<TBolgeRehForm>(parent);
    case LookupKind::Rehber: return std::make_unique<TRehberRehForm>(parent);
    case LookupKind::Magaza: return std::make_unique<TMagazaRehForm>(parent);
    case LookupKind::Tur: return std::make_unique<TTurRehForm>(parent);
    case LookupKind::TurTip: return std::make_unique<TTurTipRehForm>(parent);
    case LookupKind::Otel: return std::make_unique<TOtelRehForm>(parent);
    case LookupKind::Sofor: return std::make_unique<TSoforRehForm>(parent);
    case LookupKind::ShopMal: return std::make_unique<TShopMalRehForm>(parent);
    case LookupKind::TurOpGrp: return std::make_unique<TTurOpGrpRehForm>(parent);
    case LookupKind::BolgeGrp: return std::make_unique<TBolgeGrpRehForm>(parent);
    case LookupKind::KomAl: return std::make_unique<TKomAlRehForm>(parent);
    }
    // Reached for a kind the switch does not list, such as a number cast to the enum; the caller
    // then gets a null pointer rather than a dialog.
    return nullptr;
}

} // namespace core
