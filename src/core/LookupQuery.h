#pragma once
// The read-only query of a lookup dialog: its persistent fields declared from the dialog's definition, and
// an optional row filter applied to every reading while it is switched on.
#include "core/LookupDefinitions.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <functional>

namespace core {

class LookupQuery : public db::QueryDataSet {
public:
    using RowFilter = std::function<bool(const LookupQuery&, const Row&)>;

    LookupQuery(db::Connection* connection, const QVector<LookupFieldDef>& fields);

    // A filter keeps the rows it accepts; an empty one keeps every row. Takes effect at the next reading.
    void setRowFilter(RowFilter filter) { filter_ = std::move(filter); }
    bool isFiltered() const { return bool(filter_); }

    // The value of a named column in a row that the filter is looking at.
    QVariant rowValueOf(const Row& row, const QString& name) const { return rowValue(row, name); }

protected:
    void openStorage() override;

private:
    RowFilter filter_;
};

} // namespace core
