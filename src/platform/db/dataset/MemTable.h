#pragma once
// An in-memory table with declared fields. Its rows stay while it is closed unless `emptyOnClose` is set;
// rows keep the order in which they were inserted or appended, and the record count counts posted rows
// only.
#include "platform/db/dataset/DataSet.h"

namespace db {

class MemTable : public DataSet {
public:
    MemTable() = default;

    void setEmptyOnClose(bool on) { emptyOnClose_ = on; }
    bool emptyOnClose() const { return emptyOnClose_; }
    // Removes every row (a pending new row too); the table stays open or closed.
    void emptyTable();

protected:
    void openStorage() override;
    void closeStorage() override;
    void insertStored(Row&) override {}
    void updateStored(const Row&, Row&) override {}
    void deleteStored(const Row&) override {}

private:
    bool emptyOnClose_ = false;
    QVector<Row> kept_;
};

} // namespace db
