#pragma once
// Cell editors of a data grid's columns, set on a view with setItemDelegateForColumn:
// - a pick list: a drop-down of values, stored as they are shown; any other text can still be typed;
// - an ellipsis button beside the cell's text: the button ends the cell's edit (keeping what was typed) and
//   hands the cell's text to the column's action (a lookup that then sets the value itself). A cell that
//   cannot be edited shows the button while it is the current cell, and a click on it runs the action.
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

namespace platform::ui {

class PickListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `items` gives the values each time an editor opens.
    explicit PickListDelegate(std::function<QStringList()> items, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<QStringList()> items_;
};

class EllipsisDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit EllipsisDelegate(std::function<void(const QString& cellText)> clicked, QObject* parent = nullptr);

    // Enter in the cell's editor keeps the text and moves on to the next cell (a grid whose Enter does so).
    bool enterMovesCell = false;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a cell that cannot be edited shows its button.
    static QRect buttonRect(const QRect& cell);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> clicked_;
};

// Enter in an open cell editor of `delegate`: the editor's value is taken and the view moves on to the next
// cell, as Tab does. True when the event was such a key and was used.
bool commitAndMoveOnEnter(QAbstractItemDelegate& delegate, QObject* editor, QEvent* event);

} // namespace platform::ui
