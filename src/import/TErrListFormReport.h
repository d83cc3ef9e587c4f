#pragma once
// The printed form of the save error list: the report "HATA LİSTESİ" over the rows of MemHataList.
#include "platform/report/LaidOutReport.h"

#include <QDateTime>

namespace db { class DataSet; }

namespace import {

// Lays the error rows out, in their order, without moving the table's current row.
report::LaidOutReport errorListReport(const db::DataSet& errors, const QDateTime& printedAt);

} // namespace import
