/*
 * Keeps a closed table's rows in kept_ unless emptyOnClose is set, and hands them back as the
 * stored rows when it opens; writes need no storage step.
 */
#include "platform/db/dataset/MemTable.h"

#include "platform/db/dataset/DataSetEvents.h"

namespace db {

void MemTable::openStorage()
{
    if (fieldCount() == 0)
        throw usageError(QStringLiteral("An in-memory table needs declared fields"));
    if (isActive())
        return;   // re-read: the rows in memory are the table
    replaceStoredRows(kept_);
    kept_.clear();
}

void MemTable::closeStorage()
{
    if (!emptyOnClose_)
        kept_ = storedRows();
}

void MemTable::emptyTable()
{
    kept_.clear();
    if (isActive())
        replaceStoredRows({});
}

} // namespace db
