/*
 * PickListDelegate opens an editable combo, refilled from items_ on each edit, and writes its text
 * back only when it differs. EllipsisDelegate puts a line edit and a "..." button in one editor;
 * the button commits, closes and then calls clicked_. On a focused cell that cannot be edited it
 * paints the button itself and answers a release over it.
 */
#include "platform/ui/GridCellEditors.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolButton>

namespace platform::ui {

bool commitAndMoveOnEnter(QAbstractItemDelegate& delegate, QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(watched);
    // Only key presses on a widget editor are handled; anything else goes back to the caller's own
    // handling.
    if (!editor || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // The commit comes before the close, so the model has the text before the view drops the
    // editor; EditNextItem tells the view to go on to the next cell.
    emit delegate.commitData(editor);
    emit delegate.closeEditor(editor, QAbstractItemDelegate::EditNextItem);
    return true;
}

PickListDelegate::PickListDelegate(std::function<QStringList()> items, QObject* parent)
    : QStyledItemDelegate(parent),
      items_(std::move(items))
{
}

QWidget* PickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    // NoInsert keeps typed text out of the list, but the text still becomes currentText and is
    // stored.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items_());
    return combo;
}

void PickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    combo->setCurrentText(index.data(Qt::EditRole).toString());
    // Selected, as a line editor opens: the first key typed replaces the value.
    combo->lineEdit()->selectAll();
}

void PickListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = static_cast<QComboBox*>(editor)->currentText();
    // An unchanged text makes no setData call, so opening and leaving a cell writes nothing to the
    // model.
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text);
}

EllipsisDelegate::EllipsisDelegate(std::function<void(const QString&)> clicked, QObject* parent)
    : QStyledItemDelegate(parent),
      clicked_(std::move(clicked))
{
}

QWidget* EllipsisDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QWidget(parent);
    editor->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* text = new QLineEdit(editor);
    auto* button = new QToolButton(editor);
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(text, 1);
    layout->addWidget(button);
    editor->setFocusProxy(text);
    connect(button, &QToolButton::clicked, this, [this, editor, text] {
        // The text is read before the commit and close end the cell's edit. clicked_ runs last, so
        // the lookup it starts finds the edit over and can set the value itself.
        const QString typed = text->text();
        auto* self = const_cast<EllipsisDelegate*>(this);
        emit self->commitData(editor);
        emit self->closeEditor(editor, QAbstractItemDelegate::NoHint);
        clicked_(typed);
    });
    return editor;
}

void EllipsisDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The text part is the editor's only QLineEdit, so findChild finds it by type.
    editor->findChild<QLineEdit*>()->setText(index.data(Qt::EditRole).toString());
}

void EllipsisDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = editor->findChild<QLineEdit*>()->text();
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text);
}

QRect EllipsisDelegate::buttonRect(const QRect& cell)
{
    // The button is at most 18 pixels wide and sits flush with the cell's right edge: a 100-wide
    // cell at x 0 gives x 82 to 99, and a 10-wide cell is all button.
    const int width = std::min(cell.width(), 18);
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

void EllipsisDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // Editable cells get their button from the open editor, so only a non-editable cell that has
    // the focus draws one here.
    if ((index.flags() & Qt::ItemIsEditable) || !(option.state & QStyle::State_HasFocus))
        return;
    QStyleOptionButton button;
    button.rect = buttonRect(option.rect);
    button.text = QStringLiteral("...");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

bool EllipsisDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    // A release over the button of a non-editable cell runs the action with the cell's stored text
    // and uses up the event; other events go to the default edit triggers.
    if (event->type() == QEvent::MouseButtonRelease && !(index.flags() & Qt::ItemIsEditable)
        && buttonRect(option.rect).contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        clicked_(index.data(Qt::EditRole).toString());
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool EllipsisDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is taken over only when enterMovesCell is set; otherwise the base filter handles every
    // key.
    if (enterMovesCell && commitAndMoveOnEnter(*this, watched, event))
        return true;
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace platform::ui
