#pragma once
// The printed form of an error list (the save's and the calculation's): the report "HATA LİSTESİ" over the
// rows of the list's in-memory table.
#include "platform/report/LaidOutReport.h"

#include <QDateTime>

namespace db { class DataSet; }

namespace core {

// Lays the error rows out in their order, without moving the table's current row.
report::LaidOutReport errorListReport(const db::DataSet& errors, const QDateTime& printedAt);

// Shows the error rows' report in the program's previewer.
void previewErrorList(const db::DataSet& errors);

} // namespace core
