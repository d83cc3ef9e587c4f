#pragma once
// Code control ("Kod Kontrol"): translates the five imported values of every row of the running part into
// back-office codes through the cross-reference table xMatch, lists the values that have no cross-reference
// yet, and enables the save only when every row has all its codes (and, in batch mode, a tour type).
class QString;

namespace db { class DataSet; class Query; }

namespace import {

struct ImportRun;

// The batch that overwrites the five code columns of the part ":PartNumber" with the codes of the
// cross-references whose file value equals the row's (NULL where there is none), compared by the
// database's collation.
QString codeControlBatch();

// Runs codeControlBatch for the part on `query`.
void fillCodes(db::Query& query, int partNumber);

// True when a row of the part lacks one of its five codes.
bool partHasMissingCode(db::Query& query, int partNumber);

// Walks `rows` from the first row: false at the first row without a tour type (ShpMusTipKodu), which stays
// current; true when every row has one.
bool AllRowsHaveTourType(db::DataSet& rows);

// "Kod Kontrol" on the running part: the codes filled and the rows read again; the list of values without a
// cross-reference when a row lacks a code, else (in batch mode, once every row has a tour type) the save enabled
// and told.
void btnCodeControlClick(ImportRun& run);

} // namespace import
