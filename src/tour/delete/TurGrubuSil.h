#pragma once
// The delete of a whole tour group: the collection rows of its store visits, its store visits, sales,
// commission rows, no-sale shares and pre-payment rows, and the tour group's own row, all in one
// transaction, so that a failure on the way deletes nothing.
namespace tour {

class TDMtr;

// Deletes the tour group of the current ShpBas row. The group's row goes through ShpBas, whose lock check
// refuses a locked group (a warning and a silent stop) and rolls back the rows deleted before it. A failure
// rolls everything back and goes on to the caller.
void TurGrubuSil(TDMtr& m);

} // namespace tour
