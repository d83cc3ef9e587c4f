/*
 * Builds a workbook from what a grid view shows and saves it where the user picks. GridToExcel
 * fills the sheet in memory: header rows from writeHeader, one sheet row per shown row (through
 * writeRecord or a group text), and a footer row of sums. Only this reading runs under
 * UpdatesLock. It then asks for a file name and hands the workbook to SaveWorkbook, which asks
 * again while the chosen file is in use.
 */
#include "core/GridToExcel.h"

#include "core/LorLibFiles.h"
#include "platform/db/dataset/FieldValue.h"
#include "platform/ui/DesktopOpen.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/xlsx/XlsFile.h"

namespace core {

namespace {

using platform::xlsx::CellStyle;
using platform::xlsx::XlsFile;

CellStyle dataStyle()
{
    CellStyle s;
    s.fontName = QStringLiteral("Arial");
    s.fontSize = 8;
    return s;
}

CellStyle headerStyle()
{
    CellStyle s;
    s.fontName = QStringLiteral("Arial");
    s.fontSize = 9;
    s.bold = true;
    s.hAlign = 1;
    s.vAlign = 2;
    return s;
}

// Keeps the view from repainting while the export reads it.
class UpdatesLock {
public:
    // Remembers whether updates were on, so the destructor restores that state instead of
    // switching them on; widget must not be null.
    explicit UpdatesLock(QWidget* widget) : widget_(widget), was_(widget->updatesEnabled())
    {
        widget_->setUpdatesEnabled(false);
    }
    ~UpdatesLock() { widget_->setUpdatesEnabled(was_); }
    UpdatesLock(const UpdatesLock&) = delete;
    UpdatesLock& operator=(const UpdatesLock&) = delete;

private:
    QWidget* widget_;
    bool was_;
};

// Row 1 the captions; a banded view has the band captions in row 1 (one merged, centred area over the
// neighbouring columns of a band) and the column captions in row 2. Gives the number of header rows.
int writeHeader(XlsFile& file, const platform::ui::GridView& grid, const QVector<int>& columns)
{
    const auto& defs = grid.gridModel()->columns();
    const CellStyle style = headerStyle();
    if (!grid.isBanded()) {
        for (int n = 1; n <= columns.size(); ++n)
            file.WriteCell(1, n, QString(), defs[columns[n - 1]].caption, platform::xlsx::CellText, style);
        return 1;
    }
    for (int n = 1; n <= columns.size(); ++n) {
        const int column = columns[n - 1];
        // Neighbouring sheet columns of the same band are merged pair by pair in row 1: for three
        // visible columns of one band, cells 1–2 and then 2–3 are merged. Bands are compared in
        // visible order.
        if (n > 1 && defs[column].band == defs[columns[n - 2]].band)
            file.MergeCells(1, n - 1, 1, n, false, true);
        // The band caption goes into every column's cell, merged or not.
        file.WriteCell(1, n, QString(), grid.bandCaption(column), platform::xlsx::CellText, style);
        file.WriteCell(2, n, QString(), defs[column].caption, platform::xlsx::CellText, style);
    }
    return 2;
}

void writeRecord(XlsFile& file, int sheetRow, int record, const platform::ui::GridView& grid,
                 const QVector<int>& columns)
{
    const db::GridModel& model = *grid.gridModel();
    const db::DataSet& data = *model.dataSet();
    const CellStyle style = dataStyle();
    for (int n = 1; n <= columns.size(); ++n) {
        const db::GridColumn& column = model.columns()[columns[n - 1]];
        const db::Field* field = data.findField(column.fieldName);
        if (!field)
            continue;   // a column without a field of its own stays empty
        const QVariant value = data.valueAt(record, field->index());
        const QString text = db::columnText(column, value, db::fieldText(value, field->type()));
        switch (field->type()) {
        case db::FieldType::DateTime:
            file.WriteCell(sheetRow, n, QString(), value, platform::xlsx::CellDate, style);
            break;
        case db::FieldType::Float:
            file.WriteCell(sheetRow, n, QString(), value, platform::xlsx::CellFloat, style);
            break;
        case db::FieldType::Integer:
            // An Integer column with a non-default editor falls through to its displayed text, so
            // the sheet shows what the column shows instead of the stored number.
            if (column.editor == db::ColumnEditor::Default) {
                file.WriteCell(sheetRow, n, QString(), value, platform::xlsx::CellInteger, style);
                break;
            }
            [[fallthrough]];
        default:
            file.WriteCell(sheetRow, n, QString(), text, platform::xlsx::CellText, style);
        }
    }
}

} // namespace

void GridToExcel(const QString& sheetName, platform::ui::GridView& grid)
{
    const db::GridModel* model = grid.gridModel();
    // With no model, no data set or no records, nothing is built and no dialog opens.
    if (!model || !model->dataSet() || model->recordRowCount() == 0)
        return;
    platform::ui::HourglassCursor hourglass;
    XlsFile file;
    file.NewSheet(sheetName.isEmpty() ? QStringLiteral("Tavlon") : sheetName);
    file.SetDefaultFontSize(8);
    {
        // The lock ends with this block, so the view repaints again before the dialog opens.
        UpdatesLock lock(grid.table());
        const QVector<int> columns = grid.visibleColumns();
        // row holds the last written sheet row: a plain view's first shown row goes to row 2, a
        // banded view's to row 3.
        int row = writeHeader(file, grid, columns);
        CellStyle bold = dataStyle();
        bold.bold = true;
        // The rows as the view shows them: in a grouped view each group row (its text in the first
        // column), then the rows of an open group.
        for (const platform::ui::GridView::ShownRow& shown : grid.shownRows()) {
            ++row;
            if (shown.group >= 0)
                file.WriteCell(row, 1, QString(), grid.groupRowText(shown.group), platform::xlsx::CellText, bold);
            else
                writeRecord(file, row, shown.record, grid, columns);
        }
        // The footer row directly follows the last shown row: a plain view with 10 shown rows has
        // them in rows 2 to 11 and the sums in row 12. Columns without a Sum summary stay empty.
        ++row;
        const CellStyle& sum = bold;
        for (int n = 1; n <= columns.size(); ++n) {
            if (model->columns()[columns[n - 1]].summary == db::FooterSummary::Sum)
                file.WriteCell(row, n, QString(), grid.footerValue(columns[n - 1]), platform::xlsx::CellFloat, sum);
        }
    }
    file.SetColumnWidth(-1, -1);
    grid.window()->raise();
    grid.window()->activateWindow();
    const QString fileName = ExcelSaveDialog();
    // A cancel drops the workbook built above without writing anything.
    if (fileName.isEmpty())
        return;
    SaveWorkbook(file, fileName, false);
}

QString ExcelSaveDialog()
{
    platform::ui::FileDialogOptions options;
    options.mode = platform::ui::FileDialogOptions::Mode::Save;
    // The workbooks are .xlsx files.
    options.filter = QStringLiteral("XLSX Files (*.xlsx)|*.XLSX|All Files (*.*)|*.*");
    options.defaultExtension = QStringLiteral("xlsx");
    return platform::ui::chooseFile(options, nullptr);
}

bool SaveWorkbook(const platform::xlsx::XlsFile& file, const QString& fileName, bool openAfter)
{
    QString name = fileName;
    // Each newly chosen name is checked again, so the loop ends only with a name that is not in
    // use, or with a cancel.
    while (FileInUse(name)) {
        platform::ui::ShowMsg(QStringLiteral("Dosya kullanılıyot"), platform::ui::MsgWarning);
        name = ExcelSaveDialog();
        if (name.isEmpty())
            return false;
    }
    file.save(name);
    if (openAfter)
        platform::ui::openWithDesktop(name);
    return true;
}

} // namespace core
