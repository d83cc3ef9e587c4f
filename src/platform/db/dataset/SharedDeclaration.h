#pragma once
// What the datasets declared from one shared declaration (DataSet::addFieldsOf on a dataset without fields)
// have in common while their data fields are exactly the declaration's, in the same slots: what is worked out
// from those fields is worked out once for all of them, not again in every data module made anew.
//
// Never a stale answer: the object belongs to one version of the definition's fields (any change of them
// gives the definition a new one), a dataset leaves it as soon as a data field is declared on it beyond the
// declaration, and every entry is found by all else it was made from: a column mapping by the columns read
// and the dataset's count of fields (its calculated and lookup fields come after the declaration's and only
// widen the row), a write statement by its kind, table, key and the key's slot, and for an update the
// written columns that changed. Datasets on several threads may share it: its tables are guarded by a lock
// and hand out copies.
#include "platform/db/dataset/ColumnMapping.h"
#include "platform/db/dataset/UpdateStatements.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace db {

class SharedDeclaration {
public:
    // The mapping kept for these columns on a dataset of `fieldCount` fields, if any.
    std::optional<ColumnMapping> mapping(const QStringList& columns, int fieldCount) const;
    void keepMapping(const ColumnMapping& mapping, int fieldCount);

    enum class Write { Insert, Update, Delete };
    // The generated statement for the table and key (the key's slot, -1 for none) and, for an update, the
    // written columns at `changed`: the one kept, or the one `make` makes, kept from then on.
    RowStatement statement(Write kind, const QString& table, const QString& key, int keySlot,
                           const QVector<int>& changed, const std::function<RowStatement()>& make);

private:
    // Readings of other columns and updates of other columns are few; past these counts the tables start over.
    static constexpr size_t maxMappings = 16;
    static constexpr size_t maxStatements = 128;

    mutable std::mutex mutex_;
    std::vector<std::pair<int, ColumnMapping>> mappings_;   // by the dataset's count of fields
    using StatementKey = std::tuple<int, QString, QString, int, QVector<int>>;
    std::map<StatementKey, RowStatement> statements_;
};

} // namespace db
