#pragma once
// The printed save error list "HATA LİSTESİ" (report MemHataPRT of the error
// list form): header band with title, print date, time and page number and the
// column headings; one detail line per error row.
#include <QDateTime>
#include <QStringList>

#include "platform/report/LaidOutReport.h"
#include "platform/report/ReportDataSource.h"
#include "platform/report/ReportDefinition.h"

namespace report {

class HataListesiReport {
public:
    // The fields the report reads from each error row (MemHataList).
    static QStringList fieldNames(); // Tur, Tarih, Bolge, Turop, MusTipi, Aciklama

    static ReportDefinition definition();
    static LaidOutReport build(ReportDataSource& rows, const QDateTime& printedAt);
};

} // namespace report
