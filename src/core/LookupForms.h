#pragma once
// The twelve lookup dialogs by name. Each is the generic full or simple dialog with its definition.
#include "core/LookupForm.h"
#include "core/LookupSimpleForm.h"

#include <memory>

namespace core {

#define TEZMAR_LOOKUP_FORM(Name, Base, Kind)                                                                    \
    class Name : public Base {                                                                                  \
    public:                                                                                                     \
        explicit Name(QWidget* parent = nullptr) : Base(LookupKind::Kind, parent) {}                            \
    };

TEZMAR_LOOKUP_FORM(TTuropRehForm, TLookupForm, Turop)
TEZMAR_LOOKUP_FORM(TBolgeRehForm, TLookupForm, Bolge)
TEZMAR_LOOKUP_FORM(TRehberRehForm, TLookupForm, Rehber)
TEZMAR_LOOKUP_FORM(TMagazaRehForm, TLookupForm, Magaza)
TEZMAR_LOOKUP_FORM(TTurRehForm, TLookupForm, Tur)
TEZMAR_LOOKUP_FORM(TTurTipRehForm, TLookupForm, TurTip)
TEZMAR_LOOKUP_FORM(TOtelRehForm, TLookupForm, Otel)
TEZMAR_LOOKUP_FORM(TSoforRehForm, TLookupForm, Sofor)
TEZMAR_LOOKUP_FORM(TShopMalRehForm, TLookupForm, ShopMal)
TEZMAR_LOOKUP_FORM(TTurOpGrpRehForm, TSimpleLookupForm, TurOpGrp)
TEZMAR_LOOKUP_FORM(TBolgeGrpRehForm, TSimpleLookupForm, BolgeGrp)
TEZMAR_LOOKUP_FORM(TKomAlRehForm, TSimpleLookupForm, KomAl)

#undef TEZMAR_LOOKUP_FORM

// A new dialog of the kind, created as its caller creates it (its query opened), not shown.
std::unique_ptr<TLookupDialog> createLookupDialog(LookupKind kind, QWidget* parent = nullptr);

} // namespace core
