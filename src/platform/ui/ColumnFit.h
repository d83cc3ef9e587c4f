#pragma once
// Grids whose columns fit the grid's width: the widths act as proportions.
#include <QVector>

class QTableView;

namespace platform::ui {

// Spreads the view's visible width over its visible columns in proportion to `weights` (one per column,
// hidden columns skipped), or to the columns' current widths when `weights` is empty. The last visible
// column takes what the rounding leaves; no column gets narrower than 8 pixels.
void fitColumnsToWidth(QTableView& view, const QVector<int>& weights = {});

} // namespace platform::ui
