#pragma once
// Grids whose columns fit the grid's width: the widths act as proportions.
#include <QVector>

class QTableView;

namespace platform::ui {

// Spreads the view's visible width over its visible columns in proportion to `weights` (one per column,
// hidden columns skipped), or to the columns' current widths when `weights` is empty. No column gets
// narrower than its title (the grid then scrolls when the titles alone are wider than it); the last column
// sharing the width takes what the rounding leaves.
// With TitleAndValues no column gets narrower than its widest shown value either.
enum class ColumnMinimum { Title, TitleAndValues };
void fitColumnsToWidth(QTableView& view, const QVector<int>& weights = {}, ColumnMinimum minimum = ColumnMinimum::Title);
// Fits the columns (titles as the least widths) again whenever the view's visible width changes.
void keepColumnsFitted(QTableView& view, const QVector<int>& weights);

} // namespace platform::ui
