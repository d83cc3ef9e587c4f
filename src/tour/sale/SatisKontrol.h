#pragma once
// The checks of a sale before it is written, and how a sale's error is reported.
#include <QString>

namespace tour {

class TDMtr;

// Runs the sale's checks in order while it is still valid; the first that fails is reported and makes the
// sale invalid. The return-and-credit warning reports without making it invalid, once between two new
// sales (TDMtr::IadeKrediUyarildi). With no store visit the sale's changes are cancelled before the report.
bool SatisKontrol(TDMtr& m);

// Reports a sale's error: in batch mode a row of the calculation error list taken from the sale; otherwise
// the column of `fieldName` is selected (in the store-visit grid for "ShpMag.Magaza", else in the sales
// grid) and an error box shows the text.
void SatHataBildir(TDMtr& m, const QString& text, const QString& fieldName);

} // namespace tour
