#pragma once
// The two scans of a report's lines that come before its passenger lines: the store list after the last
// "Observations:" line, and the header (region, excursion date, guide, tour name). A marker whose value is
// empty ends the import with its error box and a silent stop.
#include "import/ReportImportFormat.h"

#include <QDateTime>
#include <QVector>

namespace import {

// The stores of the line after the last line that contains "Observations:" (that line itself when it is
// the last one). No such line: an empty list. A store line without '+': "Yükleme dosyasında mağaza
// bulunamadı.".
QStringList findShopList(const QVector<QByteArray>& lines);

struct ReportHeader {
    QString region;
    QDateTime date;   // null when the report has no "Exc Date:" line
    QString guide;
    QString tourName;
};

// Reads the header from the first line on, as far as the tour name (two lines under the "Client"/"Room"
// heading) or the end; a value found again replaces the earlier one. A date text that is no date throws
// the conversion's error.
ReportHeader scanReportHeader(const QVector<QByteArray>& lines);

} // namespace import
