#pragma once
// The export of what a grid view shows into a workbook: captions (band captions above them in a banded
// view), the rows in the order the view shows them, the footer sums, each value by its kind; then the save
// dialog, and the workbook is written where the user chose.
#include <QString>

namespace platform::ui {
class GridView;
}
namespace platform::xlsx {
class XlsFile;
}

namespace core {

// Does nothing for a view without rows. An empty sheet name gives "Tavlon". Throws XlsError when the
// workbook cannot be written (the standard handler shows it).
void GridToExcel(const QString& sheetName, platform::ui::GridView& grid);

// The save dialog of workbooks; the chosen path, or "" when the user cancelled.
QString ExcelSaveDialog();

// Writes the workbook to `fileName`. While another program holds that file the user is warned and the
// save dialog asks again for a name; a cancel there gives False and nothing is written. With `openAfter`,
// the written file is opened with the desktop's program (a failure to open it is ignored).
bool SaveWorkbook(const platform::xlsx::XlsFile& file, const QString& fileName, bool openAfter);

} // namespace core
