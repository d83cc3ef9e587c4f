#pragma once
// A label bound to a field of a dataset, as a data-aware label works: it shows the field's text in the
// dataset's active row and follows it when the row, the dataset or any field changes (a looked-up or
// calculated field changes with the fields it is computed from). Text set on it stays until the dataset
// next changes.
#include "platform/ui/FieldBinding.h"

#include <QLabel>

namespace db { class DataSet; }

namespace platform::ui {

class DataLabel : public QLabel, public FieldBinding {
    Q_OBJECT

public:
    explicit DataLabel(QWidget* parent = nullptr);

private:
    void dataSetChanged(db::DataSet& dataSet, db::DataChange change, const db::Field* field) override;
    void showBoundField() override;
};

} // namespace platform::ui
