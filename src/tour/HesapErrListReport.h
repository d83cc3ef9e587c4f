#pragma once
// The printed form of the calculation error list: the report "HATA LİSTESİ" over the rows of MemHataList
// (region printed; store, goods group and guide left out).
#include "platform/report/LaidOutReport.h"

#include <QDateTime>

namespace db { class DataSet; }

namespace tour {

// Lays the error rows out in the order appended, without moving the table's current row.
report::LaidOutReport hesapHataRaporu(const db::DataSet& errors, const QDateTime& printedAt);

} // namespace tour
