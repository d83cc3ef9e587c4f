#pragma once
// Keys as the keyboard sends them to the widget that has the focus: a press and a release for each.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace testsupport {

// Sends a press and a release of `key` to `target` (the focus widget when null).
inline void pressKey(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* to = target ? target : QApplication::focusWidget();
    if (!to)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &release);
}

// Types `text` character by character into `target` (the focus widget when null).
inline void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        // An ASCII letter or digit has the key of its own code; anything else comes as text alone.
        const bool ascii = c.unicode() < 128 && c.isLetterOrNumber();
        pressKey(target, ascii ? c.toUpper().unicode() : int(Qt::Key_unknown), QString(c));
    }
}

} // namespace testsupport
