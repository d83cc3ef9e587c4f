#include "platform/ui/DataLabel.h"

#include "platform/db/dataset/DataSet.h"

namespace platform::ui {

DataLabel::DataLabel(QWidget* parent) : QLabel(parent) {}

DataLabel::~DataLabel()
{
    if (dataSet_)
        dataSet_->removeListener(this);
}

void DataLabel::bind(db::DataSet* dataSet, const QString& fieldName)
{
    if (dataSet_)
        dataSet_->removeListener(this);
    dataSet_ = dataSet;
    fieldName_ = fieldName;
    if (dataSet_)
        dataSet_->addListener(this);
    showField();
}

void DataLabel::showField()
{
    const db::Field* f = dataSet_ && dataSet_->isActive() ? dataSet_->findField(fieldName_) : nullptr;
    setText(f ? f->asString() : QString());
}

void DataLabel::dataSetChanged(db::DataSet&, db::DataChange change, const db::Field*)
{
    switch (change) {
    case db::DataChange::Destroyed:
        dataSet_ = nullptr;
        showField();
        return;
    case db::DataChange::CheckBrowseMode:
        return;   // a notice before a post or a move, nothing changed yet
    default:
        showField();
        return;
    }
}

} // namespace platform::ui
