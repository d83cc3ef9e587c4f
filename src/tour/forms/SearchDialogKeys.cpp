/*
 * Filters events of a search dialog's fields and result list and turns them into the actions the
 * dialog supplies. The filter is parented to the dialog, so it is deleted with it. Most events
 * pass on unchanged. Only F5, Enter on a list row that stands for a record, and field keys used by
 * a focus move or by fieldKey are consumed.
 */
#include "tour/forms/SearchDialogKeys.h"

#include "platform/ui/FocusKeys.h"
#include "platform/ui/UserActionGuard.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace tour {

SearchDialogKeys::SearchDialogKeys(QDialog& dialog, QObject* list, Actions actions)
    : QObject(&dialog), dialog_(dialog), list_(list), actions_(std::move(actions))
{
    list_->installEventFilter(this);
}

void SearchDialogKeys::watch(QObject* control)
{
    control->installEventFilter(this);
}

bool SearchDialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    // The date check comes before any key handling and always returns false, so the focus change
    // still goes through.
    if (field && platform::ui::isExitWithinWindow(event) && actions_.isDateField(field)) {
        platform::ui::runUserAction([this, field] { actions_.checkDate(field); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_F5) {
        platform::ui::runUserAction([this] { actions_.search(); });
        return true;
    }
    // On the list only Enter is handled, and only for a row that stands for a record; other keys
    // reach the list itself.
    if (watched == list_) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && actions_.listHasRecord()) {
            dialog_.accept();
            return true;
        }
        return false;
    }
    if (!field)
        return false;
    // The focus move is tried first; fieldKey sees only keys it did not use.
    return platform::ui::moveFocusByKey(&dialog_, key) || actions_.fieldKey(field, key);
}

} // namespace tour
