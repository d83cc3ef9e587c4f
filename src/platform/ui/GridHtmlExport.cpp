/*
 * Builds an HTML table of a GridView's visible columns and every record row of its model, then
 * writes it in one piece through writeWholeFile. gridHtml emits header cells from the column
 * captions, then one row per record with each cell's text from cellText, right-aligned where the
 * model's alignment includes AlignRight. Without a model the table holds only a header row of
 * empty captions.
 */
#include "platform/ui/GridHtmlExport.h"

#include "platform/files/WholeFileWrite.h"
#include "platform/ui/GridView.h"

#include <stdexcept>

namespace platform::ui {

namespace {

QString escaped(const QString& text)
{
    // Escaping comes before the newline swap, so the inserted <br/> tags stay markup.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>"));
}

// The cell's text as the grid shows it; a check box by the words its column gives its state.
QString cellText(const db::GridModel& model, int row, int column)
{
    const QModelIndex index = model.index(row, column);
    const QVariant shown = index.data(Qt::DisplayRole);
    // User-checkable columns return no DisplayRole, so they fall back to columnText on the edit
    // value, which gives the words for the two states.
    if (shown.isValid())
        return shown.toString();
    return db::columnText(model.columns().at(column), index.data(Qt::EditRole), QString());
}

} // namespace

QString gridHtml(const GridView& grid)
{
    QString html = QStringLiteral("<html>\n<head>\n<meta charset=\"utf-8\"/>\n</head>\n<body>\n<table border=\"1\">\n");
    const db::GridModel* model = grid.gridModel();
    const QVector<int> columns = grid.visibleColumns();
    html += QLatin1String("<tr>");
    for (int c : columns)
        html += QStringLiteral("<th>%1</th>").arg(escaped(model ? model->columns().at(c).caption : QString()));
    html += QLatin1String("</tr>\n");
    const int rows = model ? model->recordRowCount() : 0;
    for (int r = 0; r < rows; ++r) {
        html += QLatin1String("<tr>");
        for (int c : columns) {
            const bool right = model->alignment(c) & Qt::AlignRight;
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(right ? QStringLiteral(" align=\"right\"") : QString(), escaped(cellText(*model, r, c)));
        }
        html += QLatin1String("</tr>\n");
    }
    html += QLatin1String("</table>\n</body>\n</html>\n");
    return html;
}

void exportGridToHtml(const GridView& grid, const QString& path)
{
    QString reason;
    // writeWholeFile fills `reason`, which goes into the exception message along with the path.
    if (!files::writeWholeFile(path, gridHtml(grid).toUtf8(), reason))
        throw std::runtime_error(QStringLiteral("%1 dosyası yazılamadı: %2").arg(path, reason).toStdString());
}

} // namespace platform::ui
