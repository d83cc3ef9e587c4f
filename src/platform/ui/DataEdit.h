#pragma once
// A one-line edit bound to a field of a dataset, as a data-aware edit works: it shows the field's text in
// the dataset's active row, through the field's input mask, and follows it when the row, the dataset or the
// field changes; typing puts the dataset into edit mode first (a refusal there, such as a lock, undoes the
// keystroke and goes to the error handler); leaving the edit, or updateRecord(), hands its text to the field
// as typed text (Field::setText: the field's set-text handler, or its own reading). Then exited() is emitted,
// so that a form's exit handler sees the field already written. The focus going to another window is no
// leaving.
#include "platform/ui/FieldBinding.h"

#include <QLineEdit>
#include <exception>
#include <functional>

namespace db { class DataSet; class Field; }

namespace platform::ui {

class DataEdit : public QLineEdit, public FieldBinding {
    Q_OBJECT

public:
    explicit DataEdit(QWidget* parent = nullptr);

    db::Field* field() const;

    // Writes the text into the field when the user changed it since the edit last showed the field.
    void updateRecord();
    // Shows the field's current text again, dropping what was typed.
    void reset();

    // Receives what editing or writing threw; nothing crosses the event loop. Without one the standard
    // error handler shows it.
    std::function<void(std::exception_ptr)> errorHandler;

signals:
    void exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showBoundField() override { reset(); }
    void dataSetChanged(db::DataSet& dataSet, db::DataChange change, const db::Field* field) override;
    void userEdited();
    void startEdit();
    void handle(std::exception_ptr error);

    bool dirty_ = false;
    bool showing_ = false;
    bool startingEdit_ = false;
};

} // namespace platform::ui
