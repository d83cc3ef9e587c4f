#pragma once
// The laid-out pages as one HTML document (UTF-8), for a report sent as a message's content: each page a
// block of the page's size in which every text, line and box keeps its place and font (a line or box
// drawn with a hairline pen gets a border of 0.2 mm).
#include <QString>

#include "platform/report/LaidOutReport.h"

namespace report {

QString htmlDocument(const LaidOutReport& report);

// Throws ReportError when the file cannot be written.
void writeHtml(const LaidOutReport& report, const QString& path);

} // namespace report
