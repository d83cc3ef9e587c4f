#pragma once
// What a dataset tells the objects bound to it (detail datasets, grid models), in the spirit of a data
// source: they are told after the change, in the same call.
namespace db {

class DataSet;
class Field;

enum class DataChange {
    Opened,           // rows read
    Closed,
    Scrolled,         // another row became current (also after a failed move that set eof/bof)
    RowsChanged,      // rows added, removed, re-read or written; a row insertion began or was cancelled
    StateChanged,     // editing began
    FieldChanged,     // a field of the active row was set (the field is passed)
    CheckBrowseMode,  // the dataset is about to post or leave its row: bound datasets post their own
    Destroyed,
};

class DataSetListener {
public:
    virtual ~DataSetListener() = default;
    virtual void dataSetChanged(DataSet& dataSet, DataChange change, const Field* field) = 0;
};

} // namespace db
