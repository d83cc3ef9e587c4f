#pragma once
// The manual commission split of a sale: its entries (the in-memory table MnlKomMem), their checks, their
// preparation from the sale's current commission rows, and the split that stores them.
namespace tour {

class TDMtr;

// Refills MnlKomMem from the current sale: one entry per receiver of the contract's goods group that has
// commission rows for this sale, with the contract's source, rate and guarantee-difference flag and the sums
// of this sale's stored accrued and earned amounts, by receiver. The entries are not checked while they are
// made. Opens ShopKomAl for the entries' descriptions. Returns the number of entries.
int ManuelKomisyonHazirla(TDMtr& dm);

// Checks an entry before it is posted (while TDMtr::MnlKomKontrol is set): a receiver equal to its source, or
// taking its share from a receiver that takes from it, is refused with an error box, the entry's edit is
// cancelled and the post stops silently. Then a changed rate clears the earned amount, and a changed earned
// amount clears the rate.
void MnlKomMemBeforePost(TDMtr& dm);

// Stores the sale's commission rows from the entries, in one transaction: the sale's rows of the three
// commission tables are deleted, ShpSatKom is re-read and gets one row per receiver (no return or credit
// rows), and the sale's KomTut (the earned amounts' sum; 0 without a contract) and KomDov (its CiroDov) are
// posted. No message in any case.
void ShpManuel_Komisyon_Hesapla(TDMtr& dm);

} // namespace tour
