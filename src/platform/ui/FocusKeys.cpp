#include "platform/ui/FocusKeys.h"

#include <QFocusEvent>
#include <QWidget>

namespace platform::ui {

namespace {

// QWidget::focusNextPrevChild is protected. Named through a class derived from QWidget, it can be taken as a
// member pointer and called on any form: the form's own tab-order step, as its focusNextChild() would take it.
struct TabOrderStep : QWidget {
    static bool run(QWidget* form, bool forward) { return (form->*(&TabOrderStep::focusNextPrevChild))(forward); }
};

} // namespace

bool moveFocusByKey(QWidget* form, int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        TabOrderStep::run(form, true);
        return true;
    case Qt::Key_Up:
        TabOrderStep::run(form, false);
        return true;
    default:
        return false;
    }
}

bool isExitWithinWindow(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace platform::ui
