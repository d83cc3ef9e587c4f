#include "platform/ui/DataEdit.h"

#include "platform/db/dataset/DataSet.h"
#include "platform/ui/UserActionGuard.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace platform::ui {

DataEdit::DataEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { userEdited(); });
}

db::Field* DataEdit::field() const
{
    return dataSet_ ? dataSet_->findField(fieldName_) : nullptr;
}

void DataEdit::reset()
{
    dirty_ = false;
    const db::Field* f = field();
    showing_ = true;
    const QString mask = f ? f->editMask() : QString();
    if (inputMask() != mask)
        setInputMask(mask);
    setText(f && dataSet_->isActive() ? f->asString() : QString());
    showing_ = false;
}

void DataEdit::userEdited()
{
    if (!dataSet_ || showing_)
        return;
    dirty_ = true;
    try {
        startEdit();
    } catch (...) {
        reset();
        handle(std::current_exception());
    }
}

void DataEdit::startEdit()
{
    if (dataSet_->isEditing())
        return;
    // The row the dataset starts (a new one on an empty dataset) must not show the field again over what
    // was typed, and the dataset leaving its browse row has no edited row to take the text into.
    const QScopedValueRollback starting(startingEdit_, true);
    dataSet_->edit();
}

void DataEdit::updateRecord()
{
    db::Field* f = field();
    if (!dirty_ || !f || !dataSet_->isActive())
        return;
    startEdit();
    dirty_ = false;
    // Through a mask, the text as it is shown, blanks included ("  /  /    " when nothing was typed).
    f->setText(inputMask().isEmpty() ? text() : displayText());
}

void DataEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // An empty masked edit ("  /  /    ") takes its first key at its first place: the cursor a text or a click
    // left after the mask's last place would refuse every key.
    if (inputMask().isEmpty() || hasSelectedText())
        return;
    const QString typed = text();
    if (std::none_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        setCursorPosition(0);
}

void DataEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window taking the focus (a dialog opened over the form, a popup) does not leave the edit:
    // it stays the form's focus, and the edit is left when the focus moves on within the form.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    try {
        updateRecord();
    } catch (...) {
        handle(std::current_exception());
        return;
    }
    emit exited();
}

void DataEdit::dataSetChanged(db::DataSet&, db::DataChange change, const db::Field* changed)
{
    switch (change) {
    case db::DataChange::Destroyed:
        forgetDataSet();
        return;
    case db::DataChange::CheckBrowseMode:
        // The dataset is about to post or leave its edited row: what was typed goes in first. A dataset
        // in browse state has no row to write into; what was typed waits for the edit it is starting.
        if (startingEdit_ || !dataSet_->isEditing())
            return;
        try {
            updateRecord();
        } catch (...) {
            reset();
            throw;
        }
        return;
    case db::DataChange::FieldChanged:
        if (changed && changed->name().compare(fieldName_, Qt::CaseInsensitive) != 0)
            return;
        [[fallthrough]];
    default:
        // The row being started for what is typed keeps it, as does editing beginning; any other change
        // shows the field again.
        if (startingEdit_ || (change == db::DataChange::StateChanged && dirty_))
            return;
        reset();
        return;
    }
}

void DataEdit::handle(std::exception_ptr error)
{
    if (errorHandler)
        errorHandler(error);
    else
        showStandardError(error);
}

} // namespace platform::ui
