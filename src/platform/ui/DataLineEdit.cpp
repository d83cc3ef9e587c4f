/*
 * Keeps a line edit and one field in step both ways: dataset notices redraw the text through
 * showBoundField, and each keystroke goes to the field through typed. The showing_ flag keeps
 * either path from starting the other while it runs.
 */
#include "platform/ui/DataLineEdit.h"

#include "platform/db/dataset/DataSet.h"
#include "platform/ui/TurkishKeys.h"
#include "platform/ui/UserActionGuard.h"

namespace platform::ui {

DataLineEdit::DataLineEdit(db::DataSet& dataSet, const QString& fieldName, QWidget* parent)
    : QLineEdit(parent)
{
    errorHandler = showStandardError;
    bind(&dataSet, fieldName);
    // A field size of zero or less leaves the edit's default length limit as it is.
    if (field().size() > 0)
        setMaxLength(field().size());
    connect(this, &QLineEdit::textEdited, this, &DataLineEdit::typed);
}

db::Field& DataLineEdit::field() const { return dataSet_->field(fieldName_); }

void DataLineEdit::setUpperCase(bool on)
{
    upperCase_ = on;
    showBoundField();
}

void DataLineEdit::dataSetChanged(db::DataSet&, db::DataChange change, const db::Field* changed)
{
    if (change == db::DataChange::Destroyed) {
        forgetDataSet();
        return;
    }
    // A change to another field is ignored; a FieldChanged with no field, like every notice but
    // CheckBrowseMode, shows the field again.
    if (change == db::DataChange::FieldChanged && changed && changed != &field())
        return;
    if (change != db::DataChange::CheckBrowseMode)
        showBoundField();
}

void DataLineEdit::showBoundField()
{
    if (showing_ || !dataSet_)
        return;
    showing_ = true;
    const QString value = dataSet_->isActive() ? field().asString() : QString();
    QString shown = value;
    if (upperCase_) {
        for (QChar& c : shown)
            c = upperCaseTypedKey(c);
    }
    // The text is set only when it differs, so an unchanged value keeps the cursor. Otherwise the
    // old cursor is put back, cut to the new length: 7 on a 4-character text becomes 4.
    if (shown != text()) {
        const int cursor = cursorPosition();
        setText(shown);
        setCursorPosition(std::min(cursor, int(shown.size())));
    }
    showing_ = false;
}

void DataLineEdit::typed(const QString& text)
{
    if (!dataSet_)
        return;
    try {
        showing_ = true; // the edit already shows what was typed: starting the edit must not put it back
        if (dataSet_->state() == db::DataSetState::Browse)
            dataSet_->edit();
        field().setAsString(text);
        showing_ = false;
    } catch (...) {
        showing_ = false;
        showBoundField();
        if (errorHandler)
            errorHandler(std::current_exception());
    }
}

} // namespace platform::ui
