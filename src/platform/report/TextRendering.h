#pragma once
// Headless rendering of laid-out pages as plain text, one line per draw item
// (kind, position and size in mm, font, alignment, text), so that tests can
// compare layouts with committed expected files.
#include <QString>

#include "platform/report/LaidOutReport.h"

namespace report {

QString renderAsText(const LaidOutReport& report);

} // namespace report
