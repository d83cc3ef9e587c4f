#pragma once
// The link of a detail query to its master dataset: the detail's ":Name" parameters take the master's
// values of the same names. The detail is re-read when the master reads, writes or cancels a row or starts a
// new one, and when the master's values of those names differ from the ones the detail was read with: after a
// move to another row, or a linked field given another value while the master row is edited or inserted.
// Before the master leaves or writes its row, the detail posts its own pending row.
#include "platform/db/dataset/DataSetListener.h"

#include <QString>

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

    QueryDataSet& detail_;
    DataSet* master_;
};

} // namespace db
