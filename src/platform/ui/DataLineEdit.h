#pragma once
// A line edit bound to one field of a dataset, as a data-aware edit: it shows the field's value of the
// active row (again after every scroll, re-read or change of the field), limits typing to the field's
// size, and typing puts the dataset into edit state (insert on an empty dataset) and sets the field.
// What the dataset refuses goes to errorHandler (the standard error handler unless replaced).
#include "platform/ui/FieldBinding.h"

#include <QLineEdit>
#include <exception>
#include <functional>

namespace db {
class Field;
}

namespace platform::ui {

class DataLineEdit : public QLineEdit, private FieldBinding {
    Q_OBJECT
public:
    DataLineEdit(db::DataSet& dataSet, const QString& fieldName, QWidget* parent = nullptr);

    db::Field& field() const;
    // Shows the field's value in upper case, as an edit with upper-case character case does.
    void setUpperCase(bool on);

    std::function<void(std::exception_ptr)> errorHandler;

private:
    void dataSetChanged(db::DataSet& dataSet, db::DataChange change, const db::Field* field) override;
    void showBoundField() override;
    void typed(const QString& text);

    bool upperCase_ = false;
    bool showing_ = false;
};

} // namespace platform::ui
