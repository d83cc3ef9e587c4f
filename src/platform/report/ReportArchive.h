#pragma once
// Report archive files: the laid-out pages of a report, saved so that they can
// be shown and printed again later. Our own versioned binary format; archive
// files of the earlier Windows program cannot be read.
#include <QString>

#include "platform/report/LaidOutReport.h"

namespace report {

// Both throw ReportError when the file cannot be written or is no archive (also
// one holding sizes that no report has: a page without width, a font of no size).
void writeArchive(const LaidOutReport& report, const QString& path);
LaidOutReport readArchive(const QString& path);

} // namespace report
