#pragma once
// The grid of batch mode: the tour type that the user chooses per imported row is written back to xImport
// as soon as the cell's editor closes with a choice, not only when the row is left, so that code control,
// which re-reads the rows, sees it.
class QAbstractItemDelegate;

namespace db { class DataSet; }

namespace import {

// Posts `rows` each time an editor of `delegate` closes while the current row is being edited. A failed
// post is shown by the standard handler.
void writeBackOnEditorClose(QAbstractItemDelegate& delegate, db::DataSet& rows);

} // namespace import
