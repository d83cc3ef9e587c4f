#pragma once
// Column widths of the imported rows' grid after an import.
class QTableView;

namespace import {

// For each visible column, in the order the view shows them: the larger of the caption's text width + 2
// and the widest displayed value of the column over all rows (text widths in the view's font), plus 6.
// Sets each such column to that width and gives the sum of the widths set.
int FitGridColumns(QTableView& view);

} // namespace import
