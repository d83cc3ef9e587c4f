#pragma once
// The cell editors of the cross-reference editor's grid: a text editor that upper-cases its input, with a
// length limit and, for the code column, an ellipsis button that opens the kind's lookup dialog. Enter in
// an editor commits it and moves to the next cell, as Tab does; the grid itself, whose Tab and Enter stop at
// its last cell.
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

class QToolButton;

namespace import {

class MatchCellEditor : public QLineEdit {
    Q_OBJECT
public:
    MatchCellEditor(int maxLength, bool withButton, QWidget* parent);
    QToolButton* button() const { return button_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void upperCaseText();
    QToolButton* button_ = nullptr;
};

class MatchCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Options {
        int maxLength = 0;
        bool withButton = false;
        // Every change of the text goes to the row at once.
        bool immediatePost = false;
        // Runs when the user changes the editor's text (after an immediate post).
        std::function<void()> textEdited;
        std::function<void()> buttonClicked;
    };
    MatchCellDelegate(Options options, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Options options_;
};

// The grid of the cross-reference editor. Tab, and Enter through the editors, move to the next cell and from
// a row's last cell to the next row's first; in the last cell of the last row they stay where they are,
// rather than wrap to the first row, where the next typed key would overwrite a stored row.
class MatchGrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace import
