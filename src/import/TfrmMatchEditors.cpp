/*
 * Supplies the grid's cell editing for the cross-reference editor. MatchCellEditor is a frameless
 * QLineEdit that upper-cases its text and can carry a lookup button at its right edge.
 * MatchCellDelegate builds these editors from its Options and wires the button and text edits to
 * the option callbacks; with immediatePost it commits each edit to the model. Its event filter
 * turns Enter into commit-and-move-next. MatchGrid's moveCursor stops Tab at the last cell of the
 * last row.
 */
#include "import/TfrmMatchEditors.h"

#include "platform/ui/TurkishKeys.h"

#include <QKeyEvent>
#include <QToolButton>

namespace import {

MatchCellEditor::MatchCellEditor(int maxLength, bool withButton, QWidget* parent) : QLineEdit(parent)
{
    // A zero or negative maxLength leaves QLineEdit's default limit.
    if (maxLength > 0)
        setMaxLength(maxLength);
    setFrame(false);
    if (withButton) {
        button_ = new QToolButton(this);
        button_->setObjectName(QStringLiteral("codeLookupButton"));
        button_->setText(QStringLiteral("…"));
        // The button never takes focus, so clicking it keeps the editor open and focused.
        button_->setFocusPolicy(Qt::NoFocus);
        button_->setCursor(Qt::ArrowCursor);
        // The 20-pixel right margin keeps the text from running under the button that resizeEvent
        // places there.
        setTextMargins(0, 0, 20, 0);
    }
    // Pasted text too, not only typed keys, is upper case in these columns.
    connect(this, &QLineEdit::textEdited, this, &MatchCellEditor::upperCaseText);
}

void MatchCellEditor::upperCaseText()
{
    QString upper = text();
    for (QChar& ch : upper)
        ch = platform::ui::upperCaseTypedKey(ch);
    if (upper != text()) {
        // setText moves the cursor to the end, so its position is saved and restored.
        const int cursor = cursorPosition();
        setText(upper);
        setCursorPosition(cursor);
    }
}

void MatchCellEditor::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    if (button_)
        button_->setGeometry(width() - 20, 0, 20, height());
}

MatchCellDelegate::MatchCellDelegate(Options options, QObject* parent)
    : QStyledItemDelegate(parent), options_(std::move(options))
{
}

QWidget* MatchCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new MatchCellEditor(options_.maxLength, options_.withButton, parent);
    if (editor->button() && options_.buttonClicked)
        connect(editor->button(), &QToolButton::clicked, this, [this] { options_.buttonClicked(); });
    connect(editor, &QLineEdit::textEdited, this, [this, editor] {
        if (options_.immediatePost)
            emit const_cast<MatchCellDelegate*>(this)->commitData(editor);
        if (options_.textEdited)
            options_.textEdited();
    });
    return editor;
}

void MatchCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Text that is already equal is not set again, so the cursor and selection survive the model
    // refresh that an immediate commit causes.
    if (edit->text() != text)
        edit->setText(text);
}

bool MatchCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* editor = static_cast<QWidget*>(object);
            // The value is committed before the editor closes; EditNextItem moves to the next
            // cell, and returning true keeps Enter from both the editor and the grid.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QModelIndex MatchGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    // MoveNext is the Tab move. In a 3-row, 2-column grid at row 2, column 1, the empty index
    // leaves the current cell where it is.
    if (action == MoveNext && model() && current.isValid() && current.row() == model()->rowCount() - 1
        && current.column() == model()->columnCount() - 1)
        return {};
    return QTableView::moveCursor(action, modifiers);
}

} // namespace import
