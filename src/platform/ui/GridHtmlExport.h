#pragma once
// The export of a grid view as an HTML table: the captions of its shown columns in the order it shows them
// (a caption on two lines keeps its line break), then every row of its model, filtered or not, each cell as
// the grid shows it. Written in UTF-8, declared by a meta charset, with the text of every cell escaped;
// spreadsheet programs open such a file also under a workbook's extension.
#include <QString>

namespace platform::ui {

class GridView;

// The document of the export.
QString gridHtml(const GridView& grid);

// Writes the document to `path`, replacing the file; throws std::runtime_error when it cannot be written
// (nothing is left half-written).
void exportGridToHtml(const GridView& grid, const QString& path);

} // namespace platform::ui
