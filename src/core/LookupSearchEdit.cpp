#include "core/LookupSearchEdit.h"

#include "platform/ui/TurkishKeys.h"

#include <QValidator>

namespace core {

// Upper-cases the edit's text and refuses a typed text that grows beyond the limit, except while the program
// sets it.
class UpperCaseLimit : public QValidator {
public:
    explicit UpperCaseLimit(LookupSearchEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int&) const override
    {
        if (edit_->programText_)
            return Acceptable;
        // The program's key rules first (the Turkish "i" under the Turkish locale), then the upper-case edit's
        // own: any other small letter becomes its capital, whatever the locale.
        for (QChar& c : input) {
            c = platform::ui::upperCaseTypedKey(c);
            if (c.isLower() && c.toUpper().isUpper())
                c = c.toUpper();
        }
        // The limit stops typing: a text the program put in longer than the limit can still be shortened.
        const bool grows = input.size() > edit_->accepted_.size();
        return edit_->limit_ > 0 && input.size() > edit_->limit_ && grows ? Invalid : Acceptable;
    }

private:
    LookupSearchEdit* edit_;
};

LookupSearchEdit::LookupSearchEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new UpperCaseLimit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

void LookupSearchEdit::setTypingLimit(int length)
{
    limit_ = length;
}

} // namespace core

namespace core {

void LookupSearchEdit::setProgramText(const QString& text)
{
    programText_ = true;
    setText(text);
    programText_ = false;
}

} // namespace core
