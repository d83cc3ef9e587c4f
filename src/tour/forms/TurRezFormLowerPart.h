#pragma once
// What the handlers of the form's store-visit and sales buttons share.
#include "platform/db/dataset/DataSet.h"

namespace tour::lower {

// "Post if needed": posts a row being edited or inserted.
inline void postIfEditing(db::DataSet& d)
{
    if (d.isEditing())
        d.post();
}

// "Put into edit mode": edits the row unless it is being edited or inserted already.
inline void putInEdit(db::DataSet& d)
{
    if (!d.isEditing())
        d.edit();
}

// Starts a new row: an edited row is posted first, a new one never posted is dropped.
inline void appendAfterCurrent(db::DataSet& d)
{
    if (d.state() == db::DataSetState::Edit)
        d.post();
    else
        d.cancel();
    d.append();
}

// The rows above a new or saved row, posted first: the tour group's header for a store visit ...
inline bool groupPosted(db::DataSet& group)
{
    postIfEditing(group);
    return !group.isEmpty();
}

// ... and the header and the store visit for a sale. False when one of them has no row to stand on.
inline bool visitPosted(db::DataSet& group, db::DataSet& visit)
{
    postIfEditing(group);
    postIfEditing(visit);
    return !group.isEmpty() && !visit.isEmpty();
}

} // namespace tour::lower
