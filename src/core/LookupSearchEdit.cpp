#include "core/LookupSearchEdit.h"

#include "platform/ui/TurkishKeys.h"

#include <QValidator>

namespace core {

namespace {

// Checks what the user types only (QLineEdit does not validate setText): upper-cases it and refuses a
// text longer than the limit.
class UpperCaseLimit : public QValidator {
public:
    UpperCaseLimit(const int& limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& input, int&) const override
    {
        for (QChar& c : input)
            c = platform::ui::upperCaseTypedKey(c);
        return limit_ > 0 && input.size() > limit_ ? Invalid : Acceptable;
    }

private:
    const int& limit_;
};

} // namespace

LookupSearchEdit::LookupSearchEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new UpperCaseLimit(limit_, this));
}

void LookupSearchEdit::setTypingLimit(int length)
{
    limit_ = length;
}

} // namespace core
