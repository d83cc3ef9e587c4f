#pragma once
// The posting rules of a tour group, its store visits and sales, connected to the tour-group data module's
// dataset events: the lock of a tour group, defaults, the checks before a tour group, a store visit or a sale
// is written, the audit columns, the numbering within a tour group, the store's contract, the rows that are
// rebuilt after a store visit is written, and a sale's commission split and collection rows.
#include <QString>

namespace db { class Field; }

namespace tour {

class TDMtr;

// Sets the handlers on the module's datasets. The events it sets:
//   ShpBas:  onNewRecord, afterOpen, afterScroll, afterCancel, afterInsert, beforeEdit, beforeDelete,
//            beforePost, afterPost, onPostError; the field Kilit's onChange
//   ShpMag:  onNewRecord, beforeInsert, beforeEdit, beforeDelete, beforePost, afterPost, afterScroll
//   ShpSat:  afterOpen, beforeInsert, beforeEdit, beforeDelete, onNewRecord, beforePost, afterPost,
//            afterDelete; the field KrdTut's onChange
//   ShpSatKom, ShpIadKom, SatKrdKom, MnlKomMem: beforePost
void connectPostingEvents(TDMtr& m);

// The next number of a tour group's rows in `table`: the largest `fieldName` among the rows of the current
// ShpBas row's tour group, plus one (1 for the first). `table` and `fieldName` are the program's own names.
int GetNewSira(TDMtr& m, const QString& table, const QString& fieldName);

// Reports an error of a store visit: in batch mode a row of the calculation error list; otherwise an
// error box, then a silent stop when `AbortAfter` is set.
void MagHataBildir(TDMtr& m, const QString& text, bool AbortAfter);

// The lock of the current tour group: when ShpBas.Kilit is exactly "Y", a warning box and a silent stop
// (in batch mode too).
void KilitKontrol(TDMtr& m);

// Typing a date into ShpBas.Tarih, ShpMag.Tarih or the sale's KrdTarih, ThsTarih and IadeTar: an empty text
// or the text of an untouched date edit (blanks and separators only) clears the field; a text that is no date
// gives the warning "%s Hatalı tarih", clears the field and stops silently.
void TarihSetText(db::Field& field, const QString& text);

} // namespace tour
