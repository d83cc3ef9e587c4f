#include "platform/ui/TurkishKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QWidget>

namespace platform::ui {

namespace {

int systemKeyLocale()
{
    return QLocale::system().language() == QLocale::Turkish ? kTurkishLocale : 0;
}

int& currentKeyLocale()
{
    static int locale = systemKeyLocale();
    return locale;
}

const char* const kKeepTypedCase = "keepTypedCase";

QString upperCaseTyped(const QString& text)
{
    QString result = text;
    for (QChar& ch : result)
        ch = upperCaseTypedKey(ch);
    return result;
}

} // namespace

int keyLocale()
{
    return currentKeyLocale();
}

QChar upperCaseTypedKey(QChar typed)
{
    return upperCaseTypedKey(typed, keyLocale());
}

QChar upperCaseTypedKey(QChar typed, int locale)
{
    if (locale != kTurkishLocale)
        return (typed >= u'a' && typed <= u'z') ? QChar(typed.unicode() - u'a' + u'A') : typed;
    if (typed == u'i')
        return QChar(0x0130); // İ
    if (typed == QChar(0x0131)) // ı
        return u'I';
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QString upper = turkish.toUpper(QString(typed));
    return upper.isEmpty() ? typed : upper.front();
}

ScopedKeyLocale::ScopedKeyLocale(int locale)
    : previous_(std::exchange(currentKeyLocale(), locale))
{
}

ScopedKeyLocale::~ScopedKeyLocale()
{
    currentKeyLocale() = previous_;
}

void keepTypedCase(QWidget* widget)
{
    widget->setProperty(kKeepTypedCase, true);
}

TurkishUpperCaseKeys::TurkishUpperCaseKeys(QWidget* form)
    : QObject(form)
    , form_(form)
{
    // Key presses go to the focused widget, not to the form, so the form's keys
    // are seen where the application delivers them.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TurkishUpperCaseKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if ((widget != form_ && !form_->isAncestorOf(widget)) || widget->property(kKeepTypedCase).toBool())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString upper = upperCaseTyped(key->text());
    if (upper == key->text())
        return false;
    // The upper-cased press goes to the same widget in place of this one (and
    // passes this filter unchanged, as its text is upper case already).
    QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                       key->nativeVirtualKey(), key->nativeModifiers(), upper, key->isAutoRepeat(),
                       key->count(), key->device());
    QCoreApplication::sendEvent(widget, &replaced);
    key->accept(); // the replacement has already gone up the parent chain
    return true;
}

} // namespace platform::ui
