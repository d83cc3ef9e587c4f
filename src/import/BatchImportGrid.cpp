#include "import/BatchImportGrid.h"

#include "platform/db/dataset/DataSet.h"
#include "platform/ui/UserActionGuard.h"

#include <QAbstractItemDelegate>

namespace import {

void writeBackOnEditorClose(QAbstractItemDelegate& delegate, db::DataSet& rows)
{
    // The editor's value is committed (commitData) before closeEditor is emitted; an editor closed with
    // Esc leaves the row in browse state, so nothing is written.
    QObject::connect(&delegate, &QAbstractItemDelegate::closeEditor, &delegate, [&rows] {
        platform::ui::runUserAction([&rows] {
            if (rows.state() == db::DataSetState::Edit)
                rows.post();
        });
    });
}

} // namespace import
