/*
 * Keeps one listener registration per binding: bind leaves the old dataset before joining the new
 * one, the destructor leaves the current one, and each rebind or forgetting redraws the widget.
 */
#include "platform/ui/FieldBinding.h"

#include "platform/db/dataset/DataSet.h"

namespace platform::ui {

FieldBinding::~FieldBinding()
{
    if (dataSet_)
        dataSet_->removeListener(this);
}

void FieldBinding::bind(db::DataSet* dataSet, const QString& fieldName)
{
    if (dataSet_)
        dataSet_->removeListener(this);
    dataSet_ = dataSet;
    fieldName_ = fieldName;
    if (dataSet_)
        dataSet_->addListener(this);
    showBoundField();
}

void FieldBinding::forgetDataSet()
{
    dataSet_ = nullptr;
    showBoundField();
}

} // namespace platform::ui
