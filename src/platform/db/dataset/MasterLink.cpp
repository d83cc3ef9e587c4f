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

const QVector<int>& MasterLink::paramFields() const
{
    // Found once for the detail's text and the master's fields, not by name at every reading: the names are
    // compared with those found for (the same list, mostly, shared), and any field declared, made from a
    // column or dropped on the master changes its fields' version, so that a field is never taken for a
    // parameter of another name.
    const QStringList& names = detail_.paramNames();
    if (foundFieldsVersion_ != master_->fieldsVersion_ || foundNames_ != names) {
        paramFields_.clear();
        for (const QString& name : names) {
            const Field* f = master_->findField(name);
            paramFields_ << (f ? f->index() : -1);
        }
        foundNames_ = names;
        foundFieldsVersion_ = master_->fieldsVersion_;
    }
    return paramFields_;
}

const QVariant* MasterLink::masterValue(qsizetype position, std::optional<QVariant>& spare) const
{
    const int field = paramFields_[position];
    if (field < 0) {   // a column read without a field, if any: its place changes with every reading
        spare = master_->valueIfAny(foundNames_[position]);
        return spare ? &*spare : nullptr;
    }
    // The value where the master's row holds it, not copied: a parameter takes it by reference.
    static const QVariant none;
    const DataSet::Row* row = master_->activeRow();
    return row && field < row->size() ? &row->at(field) : &none;
}

void MasterLink::applyParams()
{
    if (!master_)
        return;
    const qsizetype count = paramFields().size();
    std::optional<QVariant> spare;
    for (qsizetype k = 0; k < count; ++k) {
        if (const QVariant* value = masterValue(k, spare))
            detail_.query_.setParamAt(k, *value);
    }
}

bool MasterLink::paramsDiffer() const
{
    const qsizetype count = paramFields().size();
    std::optional<QVariant> spare;
    for (qsizetype k = 0; k < count; ++k) {
        const QVariant* value = masterValue(k, spare);
        if (value && detail_.query_.paramAt(k) != *value)
            return true;
    }
    return false;
}

bool MasterLink::changesParams(const Field& field) const
{
    const QVector<int>& fields = paramFields();
    std::optional<QVariant> spare;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (fields[k] < 0 || &master_->field(fields[k]) != &field)
            continue;
        const QVariant* value = masterValue(k, spare);
        if (value && detail_.query_.paramAt(k) != *value)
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
