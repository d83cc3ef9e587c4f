#pragma once
// The text a written cell shows in a spreadsheet program, by the cell's number format in the program's
// separators (near enough to size its column).
#include "platform/xlsx/XlsFile.h"

namespace platform::xlsx {

QString shownText(const Cell& cell);

} // namespace platform::xlsx
