#include "platform/db/dataset/MasterLink.h"

#include "platform/db/dataset/QueryDataSet.h"

namespace db {

MasterLink::MasterLink(QueryDataSet& detail, DataSet& master)
    : detail_(detail), master_(&master)
{
    master.addListener(this);
}

MasterLink::~MasterLink()
{
    if (master_)
        master_->removeListener(this);
}

void MasterLink::applyParams()
{
    if (!master_)
        return;
    for (const QString& name : detail_.paramNames()) {
        if (const std::optional<QVariant> value = master_->valueIfAny(name))
            detail_.setParam(name, *value);
    }
}

bool MasterLink::paramsDiffer() const
{
    for (const QString& name : detail_.paramNames()) {
        const std::optional<QVariant> value = master_->valueIfAny(name);
        if (value && detail_.param(name) != *value)
            return true;
    }
    return false;
}

bool MasterLink::changesParams(const Field& field) const
{
    for (const QString& name : detail_.paramNames()) {
        // The master's field of the parameter's name (found without comparing the names letter by letter).
        if (master_->findField(name) != &field)
            continue;
        const std::optional<QVariant> value = master_->valueIfAny(name);
        if (value && detail_.param(name) != *value)
            return true;
    }
    return false;
}

void MasterLink::reread()
{
    if (!detail_.isActive())
        return;
    detail_.checkBrowseMode();
    detail_.close();
    detail_.open();
}

void MasterLink::dataSetChanged(DataSet& dataSet, DataChange change, const Field* field)
{
    switch (change) {
    case DataChange::Destroyed:
        master_ = nullptr;
        return;
    case DataChange::CheckBrowseMode:
        if (detail_.isActive())
            detail_.checkBrowseMode();
        return;
    case DataChange::Opened:
    case DataChange::RowsChanged:
        // Rows were read or written: a post's handlers may have written detail rows by statement.
        reread();
        return;
    case DataChange::Scrolled:
        // Moving to a row of the same key (the row already current, another row of that key) leaves the
        // detail as it was read.
        if (paramsDiffer())
            reread();
        return;
    case DataChange::FieldChanged: {
        const DataSetState s = dataSet.state();
        // Writing a linked field with the value the detail was read with changes nothing to re-read.
        if (field && (s == DataSetState::Edit || s == DataSetState::Insert) && changesParams(*field))
            reread();
        return;
    }
    case DataChange::Closed:
    case DataChange::StateChanged:
        return;
    }
}

} // namespace db
