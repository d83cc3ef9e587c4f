// Keys of the cross-reference editor. The form previews keys: it sees each key before the focused control.
#include "import/TfrmMatch.h"

#include "core/LorLibWidgets.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/FocusKeys.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/UserActionGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

namespace import {

bool TfrmMatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return core::TSForm::eventFilter(watched, event);
    auto* target = static_cast<QWidget*>(watched);
    // A key goes first to the focused control and then up its parents: act on its first delivery only.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (target != first || (target != this && !isAncestorOf(target)))
        return core::TSForm::eventFilter(watched, event);
    bool handled = false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    platform::ui::runUserAction([&] { handled = FormKeyDown(target, key); });
    return handled;
}

bool TfrmMatch::isCellEditor(const QWidget* widget) const
{
    return widget && widget != grdMatch && widget != grdMatch->viewport()
        && grdMatch->viewport()->isAncestorOf(widget);
}

bool TfrmMatch::FormKeyDown(QWidget* target, int key)
{
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (key == Qt::Key_F2 && isCellEditor(target)) {
        OpenCodeLookup();
        return true;
    }
    if (core::IsControlInGrid(target))
        return target == grdMatch ? gridKeyDown(key) : false;
    return platform::ui::moveFocusByKey(this, key);
}

bool TfrmMatch::gridKeyDown(int key)
{
    if (!gridModel_)
        return false;
    const QModelIndex current = grdMatch->currentIndex();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter moves to the next cell, as Tab does.
        if (!current.isValid())
            return false;
        const bool lastColumn = current.column() + 1 >= gridModel_->columnCount();
        if (!lastColumn)
            grdMatch->setCurrentIndex(current.sibling(current.row(), current.column() + 1));
        else if (current.row() + 1 < gridModel_->rowCount())
            grdMatch->setCurrentIndex(gridModel_->index(current.row() + 1, 0));
        return true;
    }
    case Qt::Key_Down:
        // Down on the last row appends a row, which the grid allows.
        if (qryMatch_->state() != db::DataSetState::Insert && current.isValid()
            && current.row() + 1 >= gridModel_->rowCount()) {
            btnNewClick();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace import
