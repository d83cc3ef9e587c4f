#pragma once
// Small helpers of the dataset implementation files.
#include "platform/db/DbError.h"
#include "platform/db/dataset/DataSet.h"

namespace db {

// Runs an event handler from a copy, so that a handler may replace itself while it runs.
inline void fire(const DataSet::Event& event, DataSet& dataSet)
{
    if (event) {
        const DataSet::Event copy = event;
        copy(dataSet);
    }
}

inline DbError usageError(const QString& message)
{
    return DbError(ErrorCategory::Usage, 0, {}, message);
}

inline void requireActive(const DataSet& dataSet)
{
    if (!dataSet.isActive())
        throw usageError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

} // namespace db
