/*
 * Builds the box from its content: the text is measured with the dialog's font, the layout
 * computes every rectangle, and each button ends the dialog with its own result through done().
 * Keys are handled here rather than by QDialog, so Esc and Enter follow the buttons' cancel and
 * default roles.
 */
#include "platform/ui/MessageBoxDialog.h"

#include "platform/ui/MessageBoxLayout.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace platform::ui {

namespace {

// Dynamic property on each button that holds its cancel role; cancelButton() reads it back.
const char* const kCancelProperty = "cancelButton";

QRect screenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a fixed area is used for the wrap width and the centring.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

MessageBoxDialog::MessageBoxDialog(const MessageBoxContent& content, QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(content.caption);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    const QRect screen = screenGeometry();
    const QFontMetrics metrics(font());
    const QSize textSize = measureMessageText(metrics, content.text, screen.width() / 2);
    const int buttonCount = static_cast<int>(content.buttons.size());
    const MessageBoxGeometry g = layoutMessageBox(textSize, buttonCount, averageCharSize(metrics));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image"));
    icon->setPixmap(style()->standardIcon(content.icon).pixmap(kMessageIconSize, kMessageIconSize));
    icon->setGeometry(g.icon);

    auto* message = new QLabel(this);
    message->setObjectName(QStringLiteral("Message"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setText(content.text);
    message->setGeometry(g.text);

    for (int i = 0; i < buttonCount; ++i) {
        const MessageButton& spec = content.buttons[static_cast<size_t>(i)];
        auto* button = new QPushButton(style()->standardIcon(spec.glyph), spec.caption, this);
        button->setProperty(kCancelProperty, spec.isCancel);
        button->setDefault(spec.isDefault);
        button->setGeometry(g.buttons[static_cast<size_t>(i)]);
        const int result = spec.result;
        // The result is captured by value, so each button ends the dialog with its own modal
        // result.
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        buttons_ << button;
    }

    setFixedSize(g.client);
    // Centres the window by placing its top-left corner half the client size up and to the left of
    // the screen's centre.
    move(screen.center() - QPoint(g.client.width() / 2, g.client.height() / 2));
    if (!buttons_.isEmpty())
        buttons_.at(content.focusedButton)->setFocus();
}

void MessageBoxDialog::reject()
{
    done(MrCancel);
}

QPushButton* MessageBoxDialog::cancelButton() const
{
    for (QPushButton* b : buttons_)
        if (b->property(kCancelProperty).toBool())
            return b;
    return nullptr;
}

QPushButton* MessageBoxDialog::defaultButton() const
{
    for (QPushButton* b : buttons_)
        if (b->isDefault())
            return b;
    return nullptr;
}

void MessageBoxDialog::keyPressEvent(QKeyEvent* event)
{
    // Presses with Ctrl, Alt or Shift go to QDialog unchanged; only plain and keypad presses are
    // handled below.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        if (QPushButton* cancel = cancelButton())
            cancel->click();
        // Accepted even when there is no cancel button, so QDialog's own Esc handling never
        // rejects the box and Esc then does nothing.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The focused button answers Enter; otherwise the default button does.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = buttons_.contains(focused) ? focused : defaultButton();
        if (target)
            target->click();
        event->accept();
        return;
    }
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace platform::ui
