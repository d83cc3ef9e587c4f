/*
 * Builds the dialog's query fields from the definition list. After each base reading, it narrows
 * the stored rows through the optional filter.
 */
#include "core/LookupQuery.h"

namespace core {

LookupQuery::LookupQuery(db::Connection* connection, const QVector<LookupFieldDef>& fields)
    : db::QueryDataSet(connection)
{
    for (const LookupFieldDef& def : fields) {
        // Calculated and stored fields both take the required and read-only flags from their
        // definition.
        db::Field& f = def.calculated ? addCalculatedField(def.name, def.type, def.size)
                                      : addField(def.name, def.type, def.size);
        f.setRequired(def.required);
        f.setReadOnly(def.readOnly);
    }
}

void LookupQuery::openStorage()
{
    db::QueryDataSet::openStorage();
    if (!filter_)
        return;
    QVector<Row> kept;
    for (const Row& row : storedRows()) {
        if (filter_(*this, row))
            kept.push_back(row);
    }
    // Accepted rows keep their read order; the filter sees each row through this query.
    replaceStoredRows(std::move(kept));
}

} // namespace core
