#pragma once
// The link repair: brings rows written by earlier versions of the import in line with the current links
// between the shop database and the back office's tour lines.
//  1. Batches registered in xFile under the old key (arrival date in the short date format, "_", guide
//     group) get the current key (the batch header's id and the MD5 digest of it).
//  2. Imported rows of xImport whose arrival date and guide match a tour line get that line's header and
//     record ids, and a tour type taken from a stored visit of the same tour when they have none.
//  3. Store visits without a header id get the ids of the imported row they came from.
// Every value is bound; the shop side is written in one transaction, so a failure changes nothing.
namespace core { class TmDM; }

namespace import {

// Runs the three steps on the main data module's connections. Throws the database error of a failing
// statement after undoing what the shop side had written.
void RepairLinks(core::TmDM& dm);

} // namespace import
