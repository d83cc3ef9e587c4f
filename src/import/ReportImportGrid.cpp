/*
 * Sizes the import grid's columns to their contents: FitGridColumns walks the header's sections in
 * display order and measures each visible column's caption and every row's text in the view's
 * font. displayedText asks the column's styled delegate for the shown text, so a lookup column is
 * measured by the name it displays.
 */
#include "import/ReportImportGrid.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTableView>

namespace import {

namespace {

// The text a cell shows: through the column's delegate when it renders values itself (a lookup shows the
// name of a code).
QString displayedText(const QTableView& view, const QModelIndex& index)
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view.itemDelegateForColumn(index.column())))
        return delegate->displayText(value, view.locale());
    return value.toString();
}

} // namespace

int FitGridColumns(QTableView& view)
{
    const QAbstractItemModel* model = view.model();
    // Without a model no column is resized and the sum is 0.
    if (!model)
        return 0;
    const QFontMetrics metrics(view.font());
    const QHeaderView& header = *view.horizontalHeader();
    int total = 0;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        // Hidden columns keep their width and add nothing to the sum.
        if (view.isColumnHidden(column))
            continue;
        int width = metrics.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) + 2;
        for (int row = 0; row < model->rowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(displayedText(view, model->index(row, column))));
        width += 6;
        view.setColumnWidth(column, width);
        total += width;
    }
    return total;
}

} // namespace import
