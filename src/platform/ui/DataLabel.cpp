/*
 * Shows the bound field's text of the active row, reading it again on every dataset notice but
 * CheckBrowseMode; Destroyed drops the dataset, which leaves the label empty.
 */
#include "platform/ui/DataLabel.h"

#include "platform/db/dataset/DataSet.h"

namespace platform::ui {

DataLabel::DataLabel(QWidget* parent) : QLabel(parent) {}

void DataLabel::showBoundField()
{
    // An inactive dataset, or a name findField does not find, shows an empty text.
    const db::Field* f = dataSet_ && dataSet_->isActive() ? dataSet_->findField(fieldName_) : nullptr;
    setText(f ? f->asString() : QString());
}

void DataLabel::dataSetChanged(db::DataSet&, db::DataChange change, const db::Field*)
{
    switch (change) {
    case db::DataChange::Destroyed:
        forgetDataSet();
        return;
    case db::DataChange::CheckBrowseMode:
        return;   // a notice before a post or a move, nothing changed yet
    default:
        showBoundField();
        return;
    }
}

} // namespace platform::ui
