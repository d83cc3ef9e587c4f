/*
 * Builds a grid widget from a GridTable with a GridHeader, an indicator header, a footer, a
 * filter-description label and a navigator, stacked in one vertical layout, and routes their
 * signals to its own sorting, filtering, grouping and band-sizing methods. Most behaviour that
 * depends on the model waits for setGridModel, which attaches the model, sizes the per-column
 * filter lists to its column count and connects every reset, layout change, row insertion or
 * removal and data change to applyFilter. Keys for group rows and Enter-to-next-cell go through an
 * event filter on the table. Styles reach the parts through palettes and header style sheets.
 */
#include "platform/ui/GridView.h"

#include "platform/ui/GridCellEditors.h"
#include "platform/ui/GridHeader.h"
#include "platform/ui/GridParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace platform::ui {

namespace {

QString colourRule(const char* property, const QColor& colour)
{
    // An invalid colour gives an empty rule, so the header style sheet keeps the default for that
    // property.
    return colour.isValid() ? QStringLiteral("%1: %2;").arg(QLatin1String(property), colour.name()) : QString();
}

void applyColours(QWidget* widget, const QColor& text, const QColor& back, const QFont& font)
{
    // A text colour is set for both WindowText and Text, and a background for both Window and
    // Base, so labels and painted content pick them up alike.
    QPalette p = widget->palette();
    if (text.isValid()) {
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
    }
    if (back.isValid()) {
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::Base, back);
    }
    widget->setPalette(p);
    widget->setFont(font);
}

// Enter in an open cell editor takes the value and moves on to the next cell, as Tab does. A cell whose field
// has an input mask (a date's "99/99/99") is typed through it, and gives back the text as the edit shows it,
// blanks included; such an editor left as it was opened writes nothing.
class NextCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Set by setCellNavigationKeys, together with GridView's own enterMovesCell_.
    bool enterMovesCell = false;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setInputMask(index.data(db::GridModel::EditMaskRole).toString());
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        // Unmasked editors go through the default path, which writes the editor's value.
        if (!line || line->inputMask().isEmpty()) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        // A masked edit's displayText keeps the mask's blank characters. isModified stays false
        // until the user edits, because setText clears it, so an editor left as it was opened
        // writes nothing.
        if (line->isModified())
            model->setData(index, line->displayText());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Enter inside an open editor goes to commitAndMoveOnEnter only while the option is on;
        // otherwise the base filter handles it.
        if (enterMovesCell && commitAndMoveOnEnter(*this, watched, event))
            return true;
        return QStyledItemDelegate::eventFilter(watched, event);
    }
};

} // namespace

GridView::GridView(QWidget* parent)
    : QWidget(parent), table_(new GridTable(this)), header_(new GridHeader(table_))
{
    table_->setHorizontalHeader(header_);
    table_->setItemDelegate(new NextCellDelegate(table_));
    // Watches keys that reach the table itself, meaning no editor has the focus.
    table_->installEventFilter(this);
    auto* indicator = new GridIndicator(table_);
    table_->setVerticalHeader(indicator);
    // The indicator stays hidden until setIndicatorVisible; the footer, filter box and navigator
    // below also start hidden.
    indicator->hide();
    // The footer and the navigator get callbacks rather than data, so they read footerText and
    // recordIndexes when they paint or handle a press.
    footer_ = new GridFooter(table_, [this](int column) { return footerText(column); }, this);
    footer_->hide();
    filterBox_ = new QLabel(this);
    filterBox_->setObjectName(QStringLiteral("filterBox"));
    filterBox_->setAutoFillBackground(true);
    filterBox_->hide();
    navigator_ = new GridNavigator(table_, [this] { return recordIndexes(); }, this);
    navigator_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(table_);
    layout->addWidget(footer_);
    layout->addWidget(filterBox_);
    layout->addWidget(navigator_);

    header_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header_, &QWidget::customContextMenuRequested, this, &GridView::showHeaderMenu);
    connect(header_, &GridHeader::filterEdited, this, &GridView::setFilterText);
    connect(header_, &GridHeader::bandResizeRequested, this, &GridView::resizeBand);
    connect(header_, &GridHeader::filterButtonClicked, this, &GridView::showFilterMenu);
    // A caption click sorts ascending; a second click on the column already sorted ascending sorts
    // it descending, and a click after that goes back to ascending.
    connect(header_, &GridHeader::captionClicked, this, [this](int column) {
        if (sortingEnabled_)
            sortBy(column, column == sortColumn_ && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                     : Qt::AscendingOrder);
    });
    auto* grid = static_cast<GridTable*>(table_);
    grid->groupExpanded = [this](int row) {
        const int group = groupOfRow(row);
        // A row outside any group counts as open. A group is closed while its text is in
        // collapsed_, so its closed state is keyed by its text.
        return group < 0 || !collapsed_.contains(groups_[group].text);
    };
    // -1 asks toggleGroupRow to turn the group over, as Enter does below.
    connect(grid, &GridTable::groupRowClicked, this, [this](int row) { toggleGroupRow(row, -1); });
    connect(header_, &QHeaderView::sectionResized, footer_, qOverload<>(&QWidget::update));
    connect(header_, &QHeaderView::sectionMoved, footer_, qOverload<>(&QWidget::update));
    // Horizontal scrolling moves the filter edits and the footer cells along with the columns.
    connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        header_->layoutFilterEdits();
        footer_->update();
    });
}

GridView::~GridView() = default;

void GridView::setGridModel(db::GridModel* model)
{
    model_ = model;
    model->attach(table_);
    // Resets the per-column filters to the model's column count, dropping any earlier filter
    // texts.
    filters_ = QStringList(model->columnCount(), QString());
    filterEntries_ = QVector<FilterEntry>(model->columnCount());
    // A sort or group column that the new model does not have is cleared to -1.
    if (sortColumn_ >= model->columnCount())
        sortColumn_ = -1;
    if (groupColumn_ >= model->columnCount())
        groupColumn_ = -1;
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::applyFilter);
    connect(model, &QAbstractItemModel::layoutChanged, this, &GridView::applyFilter);
    connect(model, &QAbstractItemModel::rowsInserted, this, &GridView::applyFilter);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GridView::applyFilter);
    connect(model, &QAbstractItemModel::dataChanged, this, &GridView::applyFilter);
    // Repaints the indicator header when the current row changes, so the marker follows it.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { table_->verticalHeader()->viewport()->update(); });
    // QVector::value gives a default GridColumn, with band -1, for a column outside the model.
    header_->setBands(bands_, [this](int column) { return model_ ? model_->columns().value(column).band : -1; });
    applyFilter();
}

void GridView::setBands(const QStringList& captions)
{
    bands_ = captions;
    header_->setBands(bands_, [this](int column) { return model_ ? model_->columns().value(column).band : -1; });
}

QString GridView::bandCaption(int column) const
{
    // A column with no band (-1) or an unknown band gets an empty caption from QStringList::value.
    return model_ ? bands_.value(model_->columns().value(column).band) : QString();
}

QVector<int> GridView::visibleColumns() const
{
    QVector<int> out;
    const QHeaderView* header = table_->horizontalHeader();
    // Walks the columns in visual order and returns the logical indexes of those not hidden.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            out << logical;
    }
    return out;
}

void GridView::setFilterRowVisible(bool visible)
{
    header_->setFilterRowVisible(visible);
}

bool GridView::isFilterRowVisible() const
{
    return header_->isFilterRowVisible();
}

void GridView::setFilterRowInfoText(const QString& text)
{
    header_->setInfoText(text);
}

QString GridView::filterRowInfoText() const
{
    return header_->infoText();
}

void GridView::setFilterBoxVisible(bool visible)
{
    filterBoxEnabled_ = visible;
    updateParts();
}

void GridView::updateParts()
{
    const QString filter = filterDescription();
    filterBox_->setText(filter);
    // The box shows only when it is enabled and there is a filter description to show.
    filterBox_->setVisible(filterBoxEnabled_ && !filter.isEmpty());
    footer_->update();
    header_->viewport()->update();   // the filter buttons of the lists in force
}

void GridView::setFooterVisible(bool visible)
{
    footer_->setVisible(visible);
}

bool GridView::isFooterVisible() const
{
    // isHidden rather than isVisible, so the answer holds while the grid itself is not on screen.
    return !footer_->isHidden();
}

void GridView::setAlwaysShowEditor(bool on)
{
    // AllEditTriggers includes CurrentChanged, so an editor opens on every cell the user moves to;
    // otherwise a double click, the edit key or typing opens one.
    table_->setEditTriggers(on ? QAbstractItemView::AllEditTriggers
                               : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                     | QAbstractItemView::AnyKeyPressed);
}

void GridView::setCellNavigationKeys(bool on)
{
    table_->setTabKeyNavigation(on);
    enterMovesCell_ = on;
    // Depends on the delegate set in the constructor still being the table's delegate.
    static_cast<NextCellDelegate*>(table_->itemDelegate())->enterMovesCell = on;
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    // Group-row keys are checked first, so Enter on a group row turns the group over instead of
    // moving to the next cell.
    if (watched == table_ && event->type() == QEvent::KeyPress && model_
        && model_->isGroupRow(table_->currentIndex().row())) {
        // On a group row: Left closes the group, Right opens it, Enter turns it over.
        const int row = table_->currentIndex().row();
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Minus:
            // 0 closes the group, 1 opens it and -1 turns it over.
            toggleGroupRow(row, 0);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Plus:
            toggleGroupRow(row, 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            toggleGroupRow(row, -1);
            return true;
        default:
            break;
        }
    }
    // Enter on the table with no editor open moves to the next cell, as Enter inside an editor
    // does through the delegate.
    if (watched == table_ && enterMovesCell_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            moveToNextCell();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GridView::moveToNextCell()
{
    const QVector<int> columns = visibleColumns();
    const QVector<int> rows = recordIndexes();
    const QModelIndex current = table_->currentIndex();
    if (!model_ || columns.isEmpty() || rows.isEmpty() || !current.isValid())
        return;
    // Moves to the next visible column in visual order; after the last one it wraps to the first
    // column of the next shown row, staying on the last row at the end. For example, with visible
    // columns 2, 0, 1 and the current column 1, col becomes 3, so the move goes to column 2 of the
    // next row. A current column not in the list gives -1 + 1 = 0.
    qsizetype col = columns.indexOf(current.column()) + 1;
    qsizetype row = rows.indexOf(current.row());
    if (col >= columns.size()) {
        col = 0;
        row = std::min(row + 1, rows.size() - 1);
    }
    // A current row missing from the shown rows (indexOf gives -1) moves to the first shown row.
    table_->setCurrentIndex(model_->index(rows[std::max<qsizetype>(row, 0)], columns[col]));
}

void GridView::setIndicatorVisible(bool visible)
{
    table_->verticalHeader()->setVisible(visible);
}

void GridView::setNavigatorVisible(bool visible)
{
    navigator_->setVisible(visible);
}

bool GridView::isNavigatorVisible() const
{
    return !navigator_->isHidden();
}

QWidget* GridView::navigator() const
{
    return navigator_;
}

void GridView::setGridStyle(const GridStyle& style)
{
    style_ = style;
    // One section rule holds both colours; each is left out when invalid, and the rule goes to
    // both headers.
    const QString header = QStringLiteral("QHeaderView::section { %1 %2 }")
                               .arg(colourRule("color", style.headerText), colourRule("background-color", style.headerBack));
    table_->horizontalHeader()->setStyleSheet(header);
    table_->verticalHeader()->setStyleSheet(header);
    table_->horizontalHeader()->setFont(style.headerFont);
    table_->verticalHeader()->setFont(style.headerFont);
    applyColours(footer_, style.footerText, style.footerBack, style.footerFont);
    applyColours(filterBox_, style.filterText, style.filterBack, style.filterFont);
    header_->setEditFont(style.filterFont);
    QPalette p = table_->palette();
    // The search colours become the table's highlight colours, so selected cells show them.
    if (style.searchBack.isValid())
        p.setColor(QPalette::Highlight, style.searchBack);
    if (style.searchText.isValid())
        p.setColor(QPalette::HighlightedText, style.searchText);
    table_->setPalette(p);
}

void GridView::setBandSizing(bool on)
{
    header_->setBandSizing(on);
}

bool GridView::isBandSizing() const
{
    return header_->isBandSizing();
}

int GridView::bandWidth(int band) const
{
    return header_->bandWidth(band);
}

void GridView::resizeBand(int band, int width)
{
    QVector<int> columns;
    for (int c : visibleColumns()) {
        // Only visible columns of the given band count, and band -1 never matches.
        if (model_ && model_->columns().value(c).band == band && band >= 0)
            columns << c;
    }
    if (columns.isEmpty())
        return;
    // Each column keeps its share of the band, none narrower than the header allows.
    const int minimum = header_->minimumSectionSize();
    // The new width is raised so that each column can keep at least the header's minimum section
    // size.
    width = std::max(width, minimum * int(columns.size()));
    const int before = bandWidth(band);
    long long sumBefore = 0;
    int placed = 0;
    for (int i = 0; i < columns.size(); ++i) {
        // Shares come from each column's current width, or are equal when the band has no width
        // now.
        sumBefore += before > 0 ? table_->columnWidth(columns[i]) : 1;
        const long long total = before > 0 ? before : columns.size();
        // Each column's right edge is its running share of the new width, rounded; the last edge
        // is the full width, so rounding leaves no gap. For example, widths 60 and 40 resized to
        // 150 give a first edge of (60*150 + 50) / 100 = 90, so the sizes are 90 and 60.
        const int edge = i + 1 == columns.size() ? width : int((sumBefore * width + total / 2) / total);
        const int rest = int(columns.size()) - i - 1;
        // Each size is at least the minimum and leaves the minimum for every column still to be
        // placed.
        const int size = std::clamp(edge - placed, minimum, width - placed - rest * minimum);
        table_->setColumnWidth(columns[i], size);
        placed += size;
    }
    header_->viewport()->update();
    footer_->update();
}

void GridView::restoreDefaults()
{
    if (!model_)
        return;
    QHeaderView* header = table_->horizontalHeader();
    for (int c = 0; c < model_->columns().size(); ++c) {
        // Puts logical column c back at visual position c. Working upward means each move only
        // shifts sections at positions c or above, so columns already placed stay where they are.
        const int visual = header->visualIndex(c);
        if (visual != c)
            header->moveSection(visual, c);
        // Restores the declared width and visibility of each column.
        table_->setColumnWidth(c, model_->columns()[c].width);
        table_->setColumnHidden(c, !model_->columns()[c].visible);
    }
    header_->layoutFilterEdits();
    footer_->update();
}

} // namespace platform::ui
