#pragma once
// Cell editors of a data grid's columns, set on a view with setItemDelegateForColumn:
// - a pick list: a drop-down of values, stored as they are shown; any other text can still be typed;
// - an ellipsis button beside the cell's text: the button ends the cell's edit (keeping what was typed) and
//   hands the cell's text to the column's action (a lookup that then sets the value itself).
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

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<void(const QString&)> clicked_;
};

} // namespace platform::ui
