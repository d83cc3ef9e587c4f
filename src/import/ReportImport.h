#pragma once
// The file-mode import of a day's excursion report: registers the file, draws a new import part, reads the
// store list, the header and the passenger lines, sums the passengers per tour operator in a temporary
// table on the shop connection and writes one `xImport` row per tour operator and store, then shows the
// part in the main grid.
#include <QByteArray>
#include <QVector>

namespace db { class TextDataSet; }

namespace import {

struct ImportRun;

// The import of the run's report file (the file dialog first when none is chosen). Bad input
// ends with an error box and a silent stop; failures of the file, the date, a count or the server reach
// the caller (the standard handler shows them).
void ImportReportFile(ImportRun& run);

// The lines of the open text data set, in file order, each at most the data set's line width.
QVector<QByteArray> reportLines(db::TextDataSet& textData);

} // namespace import
