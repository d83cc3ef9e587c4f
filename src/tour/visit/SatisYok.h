#pragma once
// The rows that a store visit owns besides its sales: the no-sale commission shares (SatisYokKom), the
// guarantee of a visit without sales divided among the receivers of the store's no-sale list (SatisYok),
// and the pre-payment row (OnOdeme) written from the store's pre-payment terms (OnOdeKesTar).
//
// All four work on the current store visit (dm.ShpMag, its edit buffer while it is being posted) and tour
// group (dm.ShpBas), and rebuild by deleting the visit's rows of their kind with a statement and inserting
// them again. A visit's rows are found by the tour-group key (Tur, Tarih, Bolge, Operator, MusTipi) with
// its store (Magaza) and guide (Rehber), with the date as the visit holds it (the key the rows were
// written with); a store's contracts and terms are valid on the visit's day.
// Database errors reach the caller and end the post or delete that called them; rows already deleted or
// written by then stay (no transaction).
//
// Callers:
//   - the guarantee of a visit without sales (Garantili_Hesapla) calls SatisYokRprEkle after it has set
//     GarHakKont, so that the calculated GarantiTut holds the guarantee to divide;
//   - the sale's after-delete handler calls SatisYokRprEkle, its before-post handler SatisYokRprSil;
//   - the store visit's after-post handler calls OnOdeme_Ekle (the visit's final foot-in fee and commission
//     total are written by then), its before-delete handler SatisYokRprSil and OnOdeme_Sil.
namespace tour {

class TDMtr;

// Deletes the no-sale shares of the current visit (its key, store and guide) when it has any.
void SatisYokRprSil(TDMtr& dm);

// Rebuilds the no-sale shares of the current visit. The receivers of every contract of the visit's store
// valid on the group's date (whatever its tour operator) are read into dm.SatisYok (its text replaced; closed
// at the end); a "Ciro" receiver gets
// its rate of the visit's GarantiTut, a receiver whose source is another receiver its rate of that
// receiver's share, and the receiver keeps its whole share. Every receiver with a share other than 0 gets
// one row carrying the visit's counts, fee, guarantee and commission total; SezNo is that of the last
// receiver read. Without receivers the visit keeps no shares. Uses the work table dm.SatisYokMem, empty
// before and after.
void SatisYokRprEkle(TDMtr& dm);

// Deletes the pre-payment row of the current visit when it has one.
void OnOdeme_Sil(TDMtr& dm);

// Rewrites the pre-payment row of the current visit from the store's terms valid on the visit's date
// that deduct the foot-in fee or the commission: the terms' amount and currency, with the visit's foot-in
// fee (AyBasDus "Y") and commission total (KomsynDus "Y") to deduct, else 0 and an empty currency. Without
// such terms nothing changes: a row the visit already has stays.
void OnOdeme_Ekle(TDMtr& dm);

} // namespace tour
