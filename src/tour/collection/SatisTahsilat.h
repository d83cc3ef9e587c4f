#pragma once
// A sale's collection rows (`tahsilat`, IslemSekli "S"), rewritten from the commission rows its split
// stored. Both routines work on the data module's current tour group, store visit and sale (stored, its ID
// known), do nothing when the sales dataset has no row, and run in one transaction each: the sale's rows of
// their kind are deleted and written again, so running them again gives the same rows, and a failure
// leaves the rows as they were.
namespace tour {

class TDMtr;

// What the store owes for the sale: the accrued commission of the first-level receivers of the store's
// contract (the one the split reads, MagazaKontrat.h), each receiver counted once. One row due at the
// sale's date, also with the amount 0; when part of it lies on a collected credit, that part is a row of
// its own due at the credit date (KrediMi "E") and the first row is lowered by it.
void MagazaTahsilatHazirla(TDMtr& dm);

// What each receiver of the sale is owed: its earned commission, one row due at the sale's date and, for
// the collected credit part, one row due at the credit date by which the first is lowered (credit and
// commission rows paired by receiver). The row's Kod is the sale's ticket-selling guide for "OTEL", its
// guide for "TUR", its other guide for "SEF" and empty for any other receiver.
void RehberTahsilatHazirla(TDMtr& dm);

} // namespace tour
