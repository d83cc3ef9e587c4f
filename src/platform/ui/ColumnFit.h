#pragma once
// Grids whose columns fit the grid's width: the widths act as proportions.
#include <QVector>

class QTableView;

namespace platform::ui {

// Spreads the view's visible width over its visible columns in proportion to `weights` (one per column,
// hidden columns skipped), or to the columns' current widths when `weights` is empty. No column gets
// narrower than its title (the grid then scrolls when the titles alone are wider than it); the last column
// sharing the width takes what the rounding leaves.
void fitColumnsToWidth(QTableView& view, const QVector<int>& weights = {});

} // namespace platform::ui
