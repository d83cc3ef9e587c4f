/*
 * Keeps column mappings and generated write statements for the datasets of one declaration. Both
 * tables sit behind one mutex and return copies.
 */
#include "platform/db/dataset/SharedDeclaration.h"

namespace db {

std::optional<ColumnMapping> SharedDeclaration::mapping(const QStringList& columns, int fieldCount) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // A linear scan returns the first mapping with the same field count and columns.
    for (const auto& [count, m] : mappings_) {
        if (count == fieldCount && m.columns == columns)
            return m;
    }
    return std::nullopt;
}

void SharedDeclaration::keepMapping(const ColumnMapping& mapping, int fieldCount)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (mappings_.size() >= maxMappings)
        mappings_.clear();
    mappings_.emplace_back(fieldCount, mapping);
}

RowStatement SharedDeclaration::statement(Write kind, const QString& table, const QString& key, int keySlot,
                                          const QVector<int>& changed, const std::function<RowStatement()>& make)
{
    StatementKey id{int(kind), table, key, keySlot, changed};
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = statements_.find(id);
        if (found != statements_.end())
            return found->second;
    }
    // make() runs outside the lock, so two threads may both make the statement. emplace keeps the
    // first one stored, and each caller returns the statement it made.
    RowStatement made = make();
    const std::lock_guard<std::mutex> lock(mutex_);
    // Past 128 statements, all of them are dropped.
    if (statements_.size() >= maxStatements)
        statements_.clear();
    statements_.emplace(std::move(id), made);
    return made;
}

} // namespace db
