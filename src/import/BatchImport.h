#pragma once
// The import of batch mode: the batch that the back office prepared in its tables ShopEnt (the batch's
// headers) and UrunTurEntg (their tour lines) under the command line's batch identifier becomes imported
// rows of xImport under a newly drawn part number, one row per tour line that names a store. Each header is
// registered in xFile under the MD5 digest of its identifier; a header registered before is imported again
// only when the user says so.
#include <QString>
#include <optional>

namespace import {

struct ImportRun;

// The batch identifier as the integer ShopEnt is keyed on: decimal digits with an optional sign, blanks
// around them allowed; nothing for any other text (an empty one included).
std::optional<int> parseBatchIdentifier(const QString& sectionId);

// The message shown when the command line's batch identifier is no integer.
QString invalidBatchIdentifierMessage(const QString& sectionId);

// "Dosya Yükle" in batch mode: imports the batch `run.sectionId` into the grid's rows, disables "Shop
// Kaydet" and enables "Kod Kontrol" when the grid has rows of the new part. The questions for headers
// registered before are asked first; then the part number, the registrations and the rows are written as one
// unit, all or nothing. Stops silently when the batch has no header; a batch identifier that is no integer is
// reported and nothing is imported.
void ImportBackOfficeBatch(ImportRun& run);

} // namespace import
