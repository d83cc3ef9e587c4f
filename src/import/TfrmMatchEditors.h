#pragma once
// The cell editors of the cross-reference editor's grid: a text editor that upper-cases its input, with a
// length limit and, for the code column, an ellipsis button that opens the kind's lookup dialog. Enter in
// an editor commits it and moves to the next cell, as Tab does.
#include <QLineEdit>
#include <QStyledItemDelegate>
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

} // namespace import
