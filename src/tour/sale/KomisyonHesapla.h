#pragma once
// The automatic commission split of the current sale, stored: the database side of KomisyonBol.
//
// ShpKomisyon_Hesapla works on the data module's current tour group, store visit and sale (posted, or in
// edit mode while the form's recalculation runs) and, in one transaction:
//   - deletes the sale's rows of ShpSatKom, ShpIadKom and ShpSatKrdKom and re-reads the first two;
//   - reads the store's contract (MagazaKontrat.h), the sale's goods group in it and its receivers;
//   - stores one ShpSatKom row per receiver, a ShpIadKom row per receiver with a positive earned return
//     commission and, for a collected credit under the net-sales rule, one ShpSatKrdKom row per receiver;
//   - sets the sale's KomTut (the earned amounts' sum) and KomDov (its turnover currency) and posts it,
//     which runs the sale's posting events again.
// A database error or a refused post rolls everything back: the old rows stay, the sale is re-read. No
// contract, no goods group or no receiver: the sale keeps no rows, KomTut 0 and an empty KomDov, and the
// message goes to the calculation error list in batch mode, else to a warning box; the sales grid then
// selects the guide's column.
#include "tour/sale/KomisyonBol.h"

#include <QString>

#include <functional>

namespace db {
class DataSet;
class Query;
}

namespace tour {

class TDMtr;

void ShpKomisyon_Hesapla(TDMtr& dm);

// Deletes the current sale's rows of the three commission tables (the tour group's key and the sale's Sira).
void SatisKomisyonSil(TDMtr& dm);
// The same for the sale numbered `shpSira` in the current tour group.
void SatisKomisyonSil(TDMtr& dm, int shpSira);

// What a split reads of the current sale, its store visit, the form and the open contract `kontrat`; the
// credit conversions are made when asked, over the data module's rate query.
KomSatis KomSatisOku(TDMtr& dm, const db::Query& kontrat);

// Appends and posts one commission row of the current sale to `rows` (ShpSatKom or ShpIadKom, whose
// before-post handler adds the key).
void KomisyonSatiriYaz(db::DataSet& rows, const QString& komAlan, double tahKomTut, double hakKomTut,
                       const QString& komDov);

// Runs `write` in one transaction; when it fails, it is rolled back and the sale (outside a recalculation)
// or its commission rows (during one) are re-read before the error goes on.
void KomisyonYazimi(TDMtr& dm, const std::function<void()>& write);

} // namespace tour
