#pragma once
// The "RTFFile" device: writes the laid-out pages as an RTF document that word
// processors open. Each page becomes a run of table rows: text items that
// overlap vertically share a row, items side by side become its cells, and
// row heights are fixed so that every item keeps its place on the page.
#include <QByteArray>
#include <QString>

#include "platform/report/LaidOutReport.h"

namespace report {

QByteArray rtfDocument(const LaidOutReport& report);

// Throws ReportError when the file cannot be written to its end; an earlier
// file of that name then stays as it was.
void writeRtf(const LaidOutReport& report, const QString& path);

} // namespace report
