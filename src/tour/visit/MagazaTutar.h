#pragma once
// The amounts that a store's contract gives a store visit, computed into the current ShpMag row while it is
// being posted (edit or insert state) and written with it; the rows built after the post (pre-payment,
// collection rows) read them.
//
// The store visit's before-post handler runs, unless the form's TopluHesap is set:
//
//     if (MagKontOku(dm)) {             // the contract of the visit, into dm.MagKont
//         AyakBasti_Hesapla(dm);
//         Garantili_Hesapla(dm);
//     }                                 // (no contract: the handler's own message)
//     dm.MagKont.close();               // also when one of them throws
//     MagTopKom_Hesapla(dm);
//
// The form's recalculation of a visit calls them the same way. Database errors of every statement reach the
// caller and end the post. Amounts are doubles kept unrounded; flags are compared exactly with "Y" and "N".
namespace tour {

class TDMtr;

// Reads the contract of the current store visit into `dm.MagKont` and tells whether it has a row: the
// contract of the visit's store valid on the visit's day for the tour group's operator (KontratAc).
bool MagKontOku(TDMtr& dm);

// Foot-in fee of the visit (AyBasTut, AyBasDov, AyBasPax) from the current MagKont row: contract and visit
// AyBas both "Y" charge every entering adult the rate of the fee band that holds their number (of several,
// the one with the highest end), else of the highest band below it, else the contract's own rate; contract
// "N", or contract "Y" with visit "N", clear the fee; other flag values leave it.
void AyakBasti_Hesapla(TDMtr& dm);

// Guarantee of the visit from the current MagKont row: GarHes, GarHakKont (and so the calculated
// GarantiTut), GarHakPP and GarHakDov. A visit without sales also gets, from the store's valid contracts,
// the commission that the guarantee earns its "Ciro" no-sale receivers (KomTut, KomDov), and its no-sale
// shares are rebuilt. A visit with sales gets its turnover per entering adult (net of returns, or gross when
// the contract's iadeGarPP reads true) in the guarantee currency; with no entering adults GarHakPP stays
// empty. A turnover currency that cannot be converted is reported in an error box and its row is skipped
// from there on.
void Garantili_Hesapla(TDMtr& dm);

// Commission total of a visit with sales: KomTut and KomDov from the sales' commissions of the first
// turnover-currency group (no conversion between currencies). A visit without sales keeps both.
void MagTopKom_Hesapla(TDMtr& dm);

} // namespace tour
