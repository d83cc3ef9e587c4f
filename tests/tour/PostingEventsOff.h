#pragma once
// Takes the posting rules off a tour-group data module, for tests that check one routine on its own: a post
// of a visit then writes the row as it stands, without the checks, the amounts from the contract or the rows
// rebuilt after it. The module's own calculated fields stay.
#include "tour/dm/TurRezDM.h"

namespace tourtest {

inline void takePostingEventsOff(tour::TDMtr& m)
{
    for (db::DataSet* d : {static_cast<db::DataSet*>(&m.ShpBas), static_cast<db::DataSet*>(&m.ShpMag),
                           static_cast<db::DataSet*>(&m.ShpSat)}) {
        for (db::DataSet::Event* event :
             {&d->beforeOpen, &d->afterOpen, &d->beforeClose, &d->afterClose, &d->beforeScroll, &d->afterScroll,
              &d->beforeEdit, &d->afterEdit, &d->beforeInsert, &d->afterInsert, &d->onNewRecord, &d->beforePost,
              &d->afterPost, &d->beforeCancel, &d->afterCancel, &d->beforeDelete, &d->afterDelete})
            *event = nullptr;
        d->onPostError = nullptr;
        d->onDeleteError = nullptr;
    }
    m.ShpBas.field(QStringLiteral("Kilit")).onChange = nullptr;
}

} // namespace tourtest
