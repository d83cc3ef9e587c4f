#pragma once
// The link of a detail query to its master dataset: the detail's ":Name" parameters take the master's
// values of the same names. The detail is re-read when the master reads, writes or cancels a row or starts a
// new one, and when the master's values of those names differ from the ones the detail was read with: after a
// move to another row, or a linked field given another value while the master row is edited or inserted.
// Before the master leaves or writes its row, the detail posts its own pending row.
#include "platform/db/dataset/DataSetListener.h"

#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace db {

class QueryDataSet;

class MasterLink : public DataSetListener {
public:
    MasterLink(QueryDataSet& detail, DataSet& master);
    ~MasterLink() override;
    MasterLink(const MasterLink&) = delete;
    MasterLink& operator=(const MasterLink&) = delete;

    DataSet* master() const { return master_; }
    void applyParams();

    void dataSetChanged(DataSet& dataSet, DataChange change, const Field* field) override;

private:
    // Whether the master's value of `field` differs from the detail's parameter of its name.
    bool changesParams(const Field& field) const;
    // Whether any of the master's values differs from the detail's parameter of its name.
    bool paramsDiffer() const;
    void reread();
    // Per parameter of the detail (in the order of its names), the index of the master's field of that name,
    // or -1 where the master has none.
    const QVector<int>& paramFields() const;
    // The master's value for the detail's parameter at `position`, valid until the master's row changes (held
    // in `spare` for a column read without a field); null where the master has no field or column of its name.
    const QVariant* masterValue(qsizetype position, std::optional<QVariant>& spare) const;

    QueryDataSet& detail_;
    DataSet* master_;
    // What paramFields() was found for: the detail's parameter names and the master's fields of that version.
    mutable QStringList foundNames_;
    mutable int foundFieldsVersion_ = -1;
    mutable QVector<int> paramFields_;
};

} // namespace db
