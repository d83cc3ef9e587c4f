#include "platform/ui/GridCellEditors.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace platform::ui {

PickListDelegate::PickListDelegate(std::function<QStringList()> items, QObject* parent)
    : QStyledItemDelegate(parent),
      items_(std::move(items))
{
}

QWidget* PickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items_());
    return combo;
}

void PickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
}

void PickListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = static_cast<QComboBox*>(editor)->currentText();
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
    editor->findChild<QLineEdit*>()->setText(index.data(Qt::EditRole).toString());
}

void EllipsisDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = editor->findChild<QLineEdit*>()->text();
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text);
}

} // namespace platform::ui
