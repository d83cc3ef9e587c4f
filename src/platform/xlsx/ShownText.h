#pragma once
// The text a written cell shows in a spreadsheet program (near enough to size its column).
#include "platform/xlsx/XlsFile.h"

namespace platform::xlsx {

QString shownText(const Cell& cell);

} // namespace platform::xlsx
