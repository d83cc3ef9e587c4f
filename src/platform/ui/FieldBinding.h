#pragma once
// What a widget bound to one field of a dataset keeps: the dataset, the field's name and its place among the
// dataset's listeners, which it leaves when the widget goes. The widget shows the field again on each binding
// and answers the dataset's changes itself (dataSetChanged); on Destroyed it calls forgetDataSet().
#include "platform/db/dataset/DataSetListener.h"

#include <QString>

namespace platform::ui {

class FieldBinding : protected db::DataSetListener {
public:
    // Binds to `fieldName` of `dataSet`; nullptr unbinds (the widget then shows nothing).
    void bind(db::DataSet* dataSet, const QString& fieldName);
    void unbind() { bind(nullptr, QString()); }

protected:
    ~FieldBinding() override;
    // Shows the bound field's text of the active row, or nothing.
    virtual void showBoundField() = 0;
    // The dataset is going: it is not left later, and nothing is shown.
    void forgetDataSet();

    db::DataSet* dataSet_ = nullptr;
    QString fieldName_;
};

} // namespace platform::ui
