#pragma once
// The search edit of the lookup dialogs: an upper-case edit. Letters typed (or pasted, or set with
// setText) become upper case, by the program's key rules first (under the Turkish locale "i" becomes "İ")
// and then as any upper-case edit turns small letters into capitals ("ş" into "Ş" under every locale), and
// typing stops at the maximum length; a text put in with setProgramText is taken as it is, neither
// upper-cased nor cut.
#include <QLineEdit>

namespace core {

class LookupSearchEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LookupSearchEdit(QWidget* parent = nullptr);

    // 0: no limit.
    void setTypingLimit(int length);
    int typingLimit() const { return limit_; }

    // Sets the text as the program gives it: not upper-cased, not cut.
    void setProgramText(const QString& text);

private:
    friend class UpperCaseLimit;
    int limit_ = 0;
    // The text before the change the validator weighs (the edit already holds the changed text then).
    QString accepted_;
    bool programText_ = false;
};

} // namespace core
