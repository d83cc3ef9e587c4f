#pragma once
// The statements both imports (report file and back-office batch) share: the registry of imported files and
// batch headers in `xFile`, keyed by an MD5 digest, and the grid query reopened on the rows of a part.
#include <QString>

namespace db {
class Query;
class QueryDataSet;
} // namespace db

namespace import {

// True when an import with this digest is registered in `xFile` already. Runs on `qryTemp` and leaves it
// closed.
bool isImportRegistered(db::Query& qryTemp, const QString& digest);

// Appends the `xFile` row of an import through `qryFile` (opened when it is closed) and gives its new ID.
int registerImport(db::QueryDataSet& qryFile, const QString& userCode, const QString& fileName, const QString& digest);

// How the rows of a part are shown: as the database gives them (report import), or by tour, region and
// dates (batch import).
enum class PartRowOrder { AsStored, ByTourRegionAndDates };

// Reopens the grid query on the rows of the part that are not yet sent to the shop.
void reopenGridOnPart(db::QueryDataSet& qryImport, int partNumber, PartRowOrder order);

// After a failed import run: the grid shows again what the database holds of the part shown before (part 0:
// nothing). A failure of its own is not told, since the run's failure is the one to tell.
void showPartAsStored(db::QueryDataSet& qryImport, int partNumber, PartRowOrder order);

} // namespace import
