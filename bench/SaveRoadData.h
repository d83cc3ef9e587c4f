#pragma once
// The data of the save benchmark: the demo's master data (stores with contracts, foot-in fee bands,
// guarantees, no-sale receivers, pre-payment terms, exchange rates) with its contracts copied to as many
// stores as a group visits, and a back-office batch of tour groups that visit those stores, with the
// cross-references that let code control find every code.
#include <QStringList>

namespace core { class TmDM; }

namespace savebench {

struct BatchSize {
    int groups = 10;
    int visits = 8;   // store visits per group, each in another store
};

// The eleven arguments of a batch run on the embedded demo databases, batch 1001.
QStringList batchArguments();

// Stores K001..K`count`, each with the contract rows of one demo store (M001..M007 in turn).
void addContractStores(core::TmDM& dm, int count);

// Replaces the demo batch by `size.groups` tour groups of `size.visits` tour lines each: the demo's tours in
// turn, one day per five groups, stores K001.. in order, 3 to 36 entering adults.
void writeBatch(core::TmDM& dm, const BatchSize& size);

// Sales of the store visits that the save of the batch will insert, written before it: every third group
// has one sale in each of its first three stores (turnover, a return, commission), so that the
// recalculation computes visits with sales as well.
void writeSalesAhead(core::TmDM& dm, const BatchSize& size);

// The cross-references of the batch's file values: each code stands for itself, a tour's operator is
// SUNW, NORD or BRIT by the tour.
void mapBatchValues(core::TmDM& dm, const BatchSize& size);

} // namespace savebench
