#pragma once
// Copying tour, region and tour-operator definitions from the back-office database into the shop database's
// master tables (the data module's Tur, Bolge and TurOp), for a tour group taken from the back office.
//
// Each copy reads its back-office query of the data module, appends to the shop table only the codes that
// the shop table's rows do not hold yet (exact, case-sensitive codes), and closes the back-office query
// however it ends. TavlonTanimlariAktar asks the user first and runs its copies in one transaction on the
// shop connection: when one of them fails, nothing of them stays and the three master tables are read again.
#include <QString>

namespace tour {

class TDMtr;

// The definition whose code the shop database lacks.
enum class TavlonTanim { Tur, Bolge, TurOp };

// The tour's definition, when the shop has no tour of that code and the back office has one. The account
// codes except FRFHesap, the age bands and the tour figures are copied.
void Tur_Aktar(TDMtr& dm, const QString& tur);
// Every region of the tour's participants that the shop lacks.
void Bolge_Aktar(TDMtr& dm, const QString& tur);
// Every tour operator of the tour's participants in the region that the shop lacks.
void TurOp_Aktar(TDMtr& dm, const QString& tur, const QString& bolge);

// Whether the shop's master table of `kind` holds `code` (exactly).
bool ShopTanimiVar(const TDMtr& dm, TavlonTanim kind, const QString& code);

// Asks "Tavlon ile Shop ... Kodu uyuşmuyor! Tavlon dan tanımlamalar aktarılsın mı?" for `kind`; on Yes copies,
// in one transaction: for a tour the tour, its regions and its operators in `bolge`; for a region the tour's
// regions; for an operator the operators of the tour in `bolge`. True when the user answered Yes and the
// copies were made; a failure reaches the caller after the rollback.
bool TavlonTanimlariAktar(TDMtr& dm, TavlonTanim kind, const QString& tur, const QString& bolge);

} // namespace tour
