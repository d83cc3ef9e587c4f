#pragma once
// The data of the save benchmark, which the import benchmark's roads save as well: the demo's master data
// (stores with contracts, foot-in fee bands, guarantees, no-sale receivers, pre-payment terms, exchange
// rates) with its contracts copied to as many stores as a group visits, and a back-office batch of tour
// groups that visit those stores, with the cross-references that let code control find every code.
#include <QString>
#include <QStringList>

namespace core { class TmDM; }

namespace savebench {

struct BatchSize {
    int groups = 10;
    int visits = 8;   // store visits per group, each in another store
};

// The eleven arguments of a batch run on the embedded demo databases, batch 1001.
QStringList batchArguments();

// The demo folder in `dir` (settings file, shop and back-office databases) with `contractStores` stores
// added by addContractStores.
void prepareDemoWithContractStores(const QString& dir, int contractStores);

// Stores K001..K`count`, each with the contract rows of one demo store (M001..M007 in turn).
void addContractStores(core::TmDM& dm, int count);
// The code of the contract store `store` (1-based): K001, K002, ...
QString contractStoreCode(int store);

// Replaces the demo batch by `size.groups` tour groups of `size.visits` tour lines each: the demo's tours in
// turn, one day per five groups, stores K001.. in order, 3 to 36 entering adults.
void writeBatch(core::TmDM& dm, const BatchSize& size);

// Sales of the store visits that the save of the batch will insert, written before it: every third group
// has one sale in each of its first three stores (turnover, a return, commission), so that the
// recalculation computes visits with sales as well. With `credit`, the second store's sale is sold on
// credit in part as well (an amount, its currency and date), so that the credit commissions are computed too.
void writeSalesAhead(core::TmDM& dm, const BatchSize& size, bool credit = false);

// The cross-reference of `fileValue` of the kind `type` (Bolge, Rehber, TurAdi, TurOp, Magaza) to `code`.
void addCrossReference(core::TmDM& dm, const QString& type, const QString& fileValue, const QString& code);

// The cross-references of the batch's file values: each code stands for itself, a tour's operator is
// SUNW, NORD or BRIT by the tour.
void mapBatchValues(core::TmDM& dm, const BatchSize& size);

} // namespace savebench
