#pragma once
// The "PDFFile" device: writes the laid-out pages into a PDF file.
#include <QString>

#include "platform/report/LaidOutReport.h"

namespace report {

// Throws ReportError when the file cannot be written to its end; an earlier
// file of that name then stays as it was.
void writePdf(const LaidOutReport& report, const QString& path);

} // namespace report
