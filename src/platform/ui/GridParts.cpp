/*
 * Draws and drives the pieces around a grid's QTableView. The table paints group rows of its
 * GridModel over the ordinary cells and reports clicks on them. The footer paints one text per
 * visible column, lined up with the header's sections. The navigator moves the current index
 * through a row list it asks for on each press, and the indicator header marks the current row.
 * Each part reads the table's model, header and current index when it paints or handles a press,
 * so each follows column moves, resizes and scrolling without keeping state of its own.
 */
#include "platform/ui/GridParts.h"

#include "platform/ui/GridModel.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolButton>

namespace platform::ui {

GridTable::GridTable(QWidget* parent) : QTableView(parent) {}

bool GridTable::isGroupRow(int row) const
{
    const auto* grid = qobject_cast<const db::GridModel*>(model());
    return grid && grid->isGroupRow(row);
}

void GridTable::paintEvent(QPaintEvent* event)
{
    // The base paints every cell first; group rows are then painted over their cells, so the fill
    // below spans the whole viewport width.
    QTableView::paintEvent(event);
    const auto* grid = qobject_cast<const db::GridModel*>(model());
    // Nothing past the dataset's rows means the model holds no group rows, so there is nothing to
    // draw.
    if (!grid || grid->rowCount() == grid->recordRowCount())
        return;
    QPainter painter(viewport());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QHeaderView* rows = verticalHeader();
    // Only the rows inside the viewport are walked: visualIndexAt gives -1 above the first row
    // (clamped to 0) and below the last row (the walk then runs to the last section).
    const int first = std::max(0, rows->visualIndexAt(0));
    int last = rows->visualIndexAt(viewport()->height());
    if (last < 0)
        last = rows->count() - 1;
    for (int visual = first; visual <= last; ++visual) {
        // Visual positions are mapped to logical rows, because GridModel decides group rows by
        // logical row number.
        const int row = rows->logicalIndex(visual);
        if (rows->isSectionHidden(row) || !grid->isGroupRow(row))
            continue;
        const QRect rect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
        painter.fillRect(rect, palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.setPen(palette().color(QPalette::ButtonText));
        // Without a groupExpanded callback, every group is drawn open.
        const bool open = !groupExpanded || groupExpanded(row);
        // The open or closed sign, a space, then the group's text, read from column 0 through
        // GroupTextRole.
        const QString text = QString(open ? QChar(0x25BC) : QChar(0x25BA)) + QLatin1Char(' ')
                             + grid->index(row, 0).data(db::GridModel::GroupTextRole).toString();
        painter.drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

void GridTable::mousePressEvent(QMouseEvent* event)
{
    // The index is taken before the base handles the press, since that handling can move the
    // current index or open an editor.
    const QModelIndex at = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    // Only a left click reports a group row.
    if (at.isValid() && isGroupRow(at.row()) && event->button() == Qt::LeftButton)
        emit groupRowClicked(at.row());
}

void GridTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && isGroupRow(at.row())) {
        event->accept();   // its first press turned the group over; a group row stands for no record
        return;
    }
    // Record rows keep the base behaviour, including the doubleClicked signal.
    QTableView::mouseDoubleClickEvent(event);
}

GridFooter::GridFooter(QTableView* table, std::function<QString(int)> text, QWidget* parent)
    : QWidget(parent), table_(table), text_(std::move(text))
{
    // The widget fills its own background, so the footer colours set through its palette show.
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize GridFooter::sizeHint() const
{
    // One line of text plus 6 pixels; the width is only nominal, because the layout stretches the
    // footer.
    return {100, fontMetrics().height() + 6};
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QHeaderView* header = table_->horizontalHeader();
    // The viewport's left edge inside the table is the vertical header's width, so footer cells
    // start where the columns above them start; the clip keeps text out of that margin.
    const int left = table_->viewport()->geometry().left();
    const QRect visible(left, 0, table_->viewport()->width(), height());
    painter.setClipRect(visible);
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const QString text = text_(c);
        if (text.isEmpty())
            continue;
        // sectionViewportPosition already includes the horizontal scroll offset, so the footer
        // cells move with scrolling.
        const QRect cell(left + header->sectionViewportPosition(c), 0, header->sectionSize(c), height());
        painter.drawRect(cell.adjusted(0, 1, -1, -2));
        painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

GridNavigator::GridNavigator(QTableView* table, std::function<QVector<int>()> rows, QWidget* parent)
    : QWidget(parent), table_(table), rows_(std::move(rows))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // One glyph per Button value, in the enum's order, so glyphs[b] and buttons_[b] both belong to
    // Button b.
    const char* glyphs[] = {"|◀", "◀◀", "◀", "▶", "▶▶", "▶|"};
    for (int b = First; b <= Last; ++b) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(glyphs[b]));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, b] { press(Button(b)); });
        layout->addWidget(button);
        buttons_ << button;
    }
    layout->addStretch();
}

QToolButton* GridNavigator::button(Button which) const
{
    // QVector::value gives null for an index outside the list.
    return buttons_.value(which);
}

void GridNavigator::press(Button which)
{
    // The row list is fetched again on each press, so any change to the shown rows since the last
    // press is followed.
    const QVector<int> rows = rows_();
    if (rows.isEmpty() || !table_->model())
        return;
    const QModelIndex current = table_->currentIndex();
    // The current row's position in that list; a current row missing from the list (indexOf gives
    // -1) counts as position 0.
    const int at = current.isValid() ? std::max<qsizetype>(0, rows.indexOf(current.row())) : 0;
    const int rowHeight = std::max(1, table_->verticalHeader()->defaultSectionSize());
    // A page is the number of rows that fit in the viewport, less one, and at least 1: for
    // example, a 200-pixel viewport with 20-pixel rows gives 200 / 20 - 1 = 9.
    const int page = std::max(1, table_->viewport()->height() / rowHeight - 1);
    int to = at;
    switch (which) {
    case First: to = 0; break;
    case PriorPage: to = at - page; break;
    case Prior: to = at - 1; break;
    case Next: to = at + 1; break;
    case NextPage: to = at + page; break;
    case Last: to = int(rows.size()) - 1; break;
    }
    // Keeps the target inside the list: for example, PriorPage from position 3 with a page of 9
    // gives -6, which is clamped to 0.
    to = std::clamp(to, 0, int(rows.size()) - 1);
    // The current column is kept; with no current index the move lands in column 0.
    const int column = current.isValid() ? current.column() : 0;
    table_->setCurrentIndex(table_->model()->index(rows[to], column));
}

GridIndicator::GridIndicator(QTableView* table) : QHeaderView(Qt::Vertical, table), table_(table)
{
    // The sections take no clicks and never highlight, so this header only shows the marker.
    setSectionsClickable(false);
    setHighlightSections(false);
}

QSize GridIndicator::sizeHint() const
{
    // A fixed width of 14 pixels, just enough for the marker.
    return {14, QHeaderView::sizeHint().height()};
}

void GridIndicator::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // The ordinary section background is drawn first, and the marker goes on top of it.
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    if (table_->currentIndex().isValid() && table_->currentIndex().row() == logicalIndex) {
        const QPoint c = rect.center();
        // A small triangle pointing right, 4 pixels wide and 8 high, centred on the current row's
        // section.
        const QPolygon marker({QPoint(c.x() - 2, c.y() - 4), QPoint(c.x() + 2, c.y()), QPoint(c.x() - 2, c.y() + 4)});
        painter->save();
        painter->setBrush(palette().color(QPalette::ButtonText));
        painter->setPen(Qt::NoPen);
        painter->drawPolygon(marker);
        painter->restore();
    }
}

} // namespace platform::ui
