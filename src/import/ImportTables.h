#pragma once
// The import tables of the shop database (xFile, xGen, xMatch, xImport and the link columns of ShpMag),
// created or widened at each start, and the counter that draws a new import part number.
#include <QStringList>

namespace db { class Query; }

namespace import {

// The schema statements in the order they run; each may fail on its own (usually: it exists already).
const QStringList& importTableStatements();

// Runs every schema statement through `scratch`, ignoring each failure (a table or column there already),
// except a fault of the database file (a full disk), which ends the run and reaches the caller. The counter
// table's first update runs only when its table was created.
void EnsureImportTables(db::Query& scratch);

// The text of the part-number counter: returns one row with the incremented `ID`.
QString partNumberCounterSql();

// Draws the next part number through `qryGen` (attached to the shop connection).
int drawPartNumber(db::Query& qryGen);

} // namespace import
