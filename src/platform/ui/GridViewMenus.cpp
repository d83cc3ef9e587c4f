// GridView: the column-header menu (grouping by the column, the columns to show, what others add) and
// the menu of a column's filter list.
#include "platform/ui/GridView.h"

#include "platform/ui/GridHeader.h"
#include "platform/ui/GridParts.h"

#include <QAction>
#include <QMenu>

namespace platform::ui {

// The menu is made once and kept. Each call deletes and rebuilds only the actions this method
// tagged with "columnItem" or "groupItem"; actions that headerMenuPopup handlers added without
// those properties stay in the menu between showings.
QMenu* GridView::prepareHeaderMenu(int column)
{
    if (!headerMenu_) {
        headerMenu_ = new QMenu(this);
        headerMenu_->setObjectName(QStringLiteral("headerMenu"));
    }
    // The standard part: grouping by the column, then one item per column, checked while it is shown;
    // made again for each showing, in front of what others added.
    const QList<QAction*> actions = headerMenu_->actions();
    for (QAction* a : actions) {
        // The grouping separator carries the "groupItem" tag as well, so it is removed along with
        // the grouping item.
        if (a->property("columnItem").isValid() || a->property("groupItem").isValid())
            delete a;
    }
    // After the deletions, the first remaining action is one added by others, or null when there
    // is none. Inserting before it keeps the standard items at the top, and a null `before` makes
    // QMenu append them.
    QAction* before = headerMenu_->actions().value(0);
    const int count = model_ ? int(model_->columns().size()) : 0;
    // The grouping item is offered only when grouping is switched on and the column exists. On the
    // grouped column it ungroups (groupBy(-1)); on any other column it groups by that column
    // instead.
    if (columnGrouping_ && column >= 0 && column < count) {
        const bool grouped = column == groupColumn_;
        const QString caption = grouped ? QStringLiteral("Gruplamayı Kaldır") : QStringLiteral("Bu Alana Göre Grupla");
        auto* group = new QAction(caption, headerMenu_);
        group->setObjectName(grouped ? QStringLiteral("stdUngroup") : QStringLiteral("stdGroupByColumn"));
        group->setProperty("groupItem", true);
        connect(group, &QAction::triggered, this, [this, column, grouped] { groupBy(grouped ? -1 : column); });
        headerMenu_->insertAction(before, group);
        headerMenu_->insertSeparator(before)->setProperty("groupItem", true);
    }
    for (int c = 0; c < count; ++c) {
        auto* item = new QAction(model_->columns()[c].caption, headerMenu_);
        item->setProperty("columnItem", c);
        item->setCheckable(true);
        // The check mark is read from the table's hidden state each time the menu is prepared, so
        // a column hidden in any other way shows unchecked.
        item->setChecked(!table_->isColumnHidden(c));
        // After each change, the filter row's edits are laid out again over the columns still
        // shown and the footer is repainted.
        connect(item, &QAction::toggled, this, [this, c](bool on) {
            table_->setColumnHidden(c, !on);
            header_->layoutFilterEdits();
            footer_->update();
        });
        headerMenu_->insertAction(before, item);
    }
    // Handlers run before the caller pops the menu up, so their items are in the menu that
    // appears. Every call returns the same QMenu object.
    emit headerMenuPopup(headerMenu_, column);
    return headerMenu_;
}

void GridView::showHeaderMenu(const QPoint& pos)
{
    // A point outside every section gives -1, and then no menu opens.
    const int column = header_->logicalIndexAt(pos);
    if (column < 0)
        return;
    prepareHeaderMenu(column)->popup(header_->mapToGlobal(pos));
}

QMenu* GridView::prepareFilterMenu(int column)
{
    if (!filterMenu_) {
        filterMenu_ = new QMenu(this);
        filterMenu_->setObjectName(QStringLiteral("filterMenu"));
    }
    // Unlike the header menu, this menu keeps nothing between showings. A missing model or an
    // out-of-range column leaves it empty.
    filterMenu_->clear();
    if (!model_ || column < 0 || column >= model_->columnCount())
        return filterMenu_;
    QAction* all = filterMenu_->addAction(QStringLiteral("(Tümü)"));
    connect(all, &QAction::triggered, this, [this, column] { clearFilterEntry(column); });
    const FilterEntry inForce = filterEntries_.value(column);
    for (const FilterEntry& entry : filterEntries(column)) {
        QAction* item = filterMenu_->addAction(entry.text);
        item->setCheckable(true);
        // An entry is checked when it equals the entry in force; the default entry (no entry in
        // force) is what "(Tümü)" sets back.
        item->setChecked(entry == inForce);
        connect(item, &QAction::triggered, this, [this, column, entry] { setFilterEntry(column, entry); });
    }
    return filterMenu_;
}

void GridView::showFilterMenu(int column)
{
    // The rectangle is in the header viewport's coordinates, so the menu opens under the button's
    // bottom-left corner.
    const QRect button = header_->filterButtonRect(column);
    prepareFilterMenu(column)->popup(header_->viewport()->mapToGlobal(button.bottomLeft()));
}

} // namespace platform::ui
