#pragma once
// Upper-casing of typed characters. Under the Turkish locale (1055) "i" becomes
// "İ", "ı" becomes "I" and any other character the first character of its Turkish
// upper-case form; under any other locale only a to z change, to A to Z. The
// locale is the one the program started with; tests set it with ScopedKeyLocale.
#include <QChar>
#include <QObject>

class QWidget;

namespace platform::ui {

inline constexpr int kTurkishLocale = 1055;

// The locale typed keys are upper-cased by: 1055 when the system's locale at
// start-up is Turkish, 0 for any other.
int keyLocale();
QChar upperCaseTypedKey(QChar typed);
QChar upperCaseTypedKey(QChar typed, int locale);

class ScopedKeyLocale {
public:
    explicit ScopedKeyLocale(int locale);
    ~ScopedKeyLocale();
    ScopedKeyLocale(const ScopedKeyLocale&) = delete;
    ScopedKeyLocale& operator=(const ScopedKeyLocale&) = delete;

private:
    int previous_;
};

// Upper-cases every character typed into the form or any widget inside it (its
// edits, a grid's cell editors, also ones created later), as a form that previews
// its keys does, except in widgets marked by keepTypedCase. Owned by the form; acts
// until it is destroyed.
// Marks a widget whose typed characters stay as typed under the form's upper-casing
// (an e-mail address, which Turkish upper-casing would change for good: "i" -> "İ").
void keepTypedCase(QWidget* widget);

class TurkishUpperCaseKeys : public QObject {
    Q_OBJECT
public:
    explicit TurkishUpperCaseKeys(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* form_;
};

} // namespace platform::ui
