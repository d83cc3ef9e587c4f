#pragma once
// The import tables of the shop database (xFile, xGen, xMatch, xImport, the link columns of ShpMag and the
// departures counted in tour-group headers, ShpBasKalkis), created or widened at each start, and the counter
// that draws a new import part number.
#include <QString>
#include <QVector>

namespace db { class Query; }

namespace import {

// A schema statement and the test for the object it makes.
struct ImportTableStep {
    QString missingTest;   // a query of one value, null while the object is missing
    QString statement;
};

// The schema steps in the order they run.
const QVector<ImportTableStep>& importTableSteps();

// Runs, through `scratch`, each schema statement whose object is missing, ignoring a failure of one (another
// program made it meanwhile), except a fault of the database file (a full disk), which ends the run and
// reaches the caller. The counter table's first update runs only when its table was created.
void EnsureImportTables(db::Query& scratch);

// The text of the part-number counter: returns one row with the incremented `ID`.
QString partNumberCounterSql();

// Draws the next part number through `qryGen` (attached to the shop connection).
int drawPartNumber(db::Query& qryGen);

} // namespace import
