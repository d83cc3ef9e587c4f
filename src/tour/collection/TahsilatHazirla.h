#pragma once
// The store visit's collection rows, rewritten after the visit is posted (and by the form's recalculation):
// each routine deletes the visit's rows of its kind and writes them again from the current `ShpBas` and
// `ShpMag` rows, after the visit's amounts were computed. The visit's `ID` must be known (a visit read from
// the database, or one whose identity was read back after its insert). A database error reaches the caller;
// the delete has then already run.
namespace tour {

class TDMtr;

// Foot-in fee: deletes the visit's store rows "M"/"B"/"A"; when the visit's `AyBas` is not "N", its
// `AyBasTut` is not 0 and its `AyBasDov` is not empty, writes one row: the store owes `AyBasTut` `AyBasDov`.
void AyakBastiTahsilatHazirla(TDMtr& dm);

// Guarantee: deletes the visit's guarantee rows (store and receivers, `IslemSekli` "G"). For a visit whose
// `GarHes` is not "N", with `GarantiTut` > 0, `GarHakPP` 0 or empty, `KomTut` > 0, no sale in `ShpSat` and a
// `GarHakDov`, writes the store's row of `GarantiTut` and one row per no-sale receiver of the store's
// contracts valid on the tour group's date for the visit's operator (or for every operator), each with its
// share (GarantiPaylariniHesapla), also when that share is 0.
void GarantiTahsilatHazirla(TDMtr& dm);

} // namespace tour
