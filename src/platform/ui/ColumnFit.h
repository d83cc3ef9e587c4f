#pragma once
// Grids whose columns fit the grid's width: the widths act as proportions.
#include <QVector>

class QTableView;

namespace platform::ui {

// Spreads the view's visible width over its visible columns in proportion to `weights` (one per column,
// hidden columns skipped), or to the columns' current widths when `weights` is empty. No column gets
// narrower than its title (the grid then scrolls when the titles alone are wider than it); the last column
// sharing the width takes what the rounding leaves.
// With TitleAndValues no column gets narrower than its widest shown value either; with TitleAndValuesWhereRoom
// neither, as far as the visible width allows: where the titles and values together are wider, the columns of
// the largest weights count their titles alone, one after the other, until the rest fit; the rest then keep
// just the width of their titles and values, and those columns share what is left.
// The columns in `fixedColumns` keep the widths they have; the others share what those leave.
enum class ColumnMinimum { Title, TitleAndValues, TitleAndValuesWhereRoom };
void fitColumnsToWidth(QTableView& view, const QVector<int>& weights = {}, ColumnMinimum minimum = ColumnMinimum::Title,
                       const QVector<int>& fixedColumns = {});
// Fits the columns (TitleAndValuesWhereRoom) now and again whenever the view's visible width or its rows change.
void keepColumnsFitted(QTableView& view, const QVector<int>& weights, const QVector<int>& fixedColumns = {});

} // namespace platform::ui
