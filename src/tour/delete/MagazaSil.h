#pragma once
// The delete of a store visit and of a sale of the tour reservation form, each in one transaction on the shop
// connection together with the data module's own delete and post handling, so that a failure on the way
// deletes nothing. The caller has asked for the right and the confirmation and checked the lock; the
// datasets may show rows that are gone after a failure, so the caller re-reads them.
namespace tour {

class TDMtr;

// Deletes the current store visit: its collection rows (its sales' included), its sales and their rows in
// the three commission tables; lowers the tour group's adults, children and infants by the visit's entering
// ones, each only where the group has more than the visit; deletes the visit through ShpMag (whose delete
// handling removes its no-sale shares and pre-payment row) and posts the group.
void MagazaSil(TDMtr& m);

// Deletes the current sale: its rows in the three commission tables and its collection rows, then the sale
// through ShpSat (whose delete handling rebuilds the no-sale shares and summaries and re-posts the visit).
// When that was the visit's last sale, the visit's commission total and currency are cleared and it is
// posted. Returns whether the visit has no sale left.
bool SatisSil(TDMtr& m);

} // namespace tour
