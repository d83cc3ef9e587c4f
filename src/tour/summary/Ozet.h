#pragma once
// Summaries of the open tour group for the reservation form, rebuilt into the data module's in-memory tables,
// and the notice of a credit sale falling due today. Each routine runs its statement on the scratch query
// `TmpQry`, closed again on every way out; a database error reaches the caller.
namespace tour {

class TDMtr;

// Per store, into `Magicm` (emptied first), for the tour group of the current `ShpBas` row. While the group
// has no sale: one row per visited store with its foot-in-fee total `AyBasTop`, and as `AyBasDov` the fee
// currency of the current store visit. Once it has sales: only stores with sales, one row per store and
// turnover currency with turnover, returns, commission (in the turnover currency) and the store's whole
// foot-in fee with its currency.
void MagIcm_Hesapla(TDMtr& dm);

// Per goods group and turnover currency, into `Shpicm` (emptied first), over every sale of the tour group
// whose key the current `ShpMag` row carries: net turnover (turnover less returns) and commission; the goods
// group's name from `ShopMal` (empty when it has none there).
void ShpIcm_Hesapla(TDMtr& dm);

// When a sale of the current tour group has today as its credit date, an information box names the store,
// the credit amount and currency and the goods group of the first such sale; shown in batch mode too. The
// sales are matched to the group by tour, date and region.
void Kredili_TakipEt(TDMtr& dm);

} // namespace tour
