#include "platform/ui/GridView.h"

#include "platform/text/TurkishText.h"
#include "platform/ui/GridCellEditors.h"
#include "platform/ui/GridHeader.h"
#include "platform/ui/GridParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

namespace platform::ui {

namespace {

QString colourRule(const char* property, const QColor& colour)
{
    return colour.isValid() ? QStringLiteral("%1: %2;").arg(QLatin1String(property), colour.name()) : QString();
}

void applyColours(QWidget* widget, const QColor& text, const QColor& back, const QFont& font)
{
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

// Enter in an open cell editor takes the value and moves on to the next cell, as Tab does.
class NextCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool enterMovesCell = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (enterMovesCell && commitAndMoveOnEnter(*this, watched, event))
            return true;
        return QStyledItemDelegate::eventFilter(watched, event);
    }
};

} // namespace

GridView::GridView(QWidget* parent)
    : QWidget(parent), table_(new QTableView(this)), header_(new GridHeader(table_))
{
    table_->setHorizontalHeader(header_);
    table_->setItemDelegate(new NextCellDelegate(table_));
    table_->installEventFilter(this);
    auto* indicator = new GridIndicator(table_);
    table_->setVerticalHeader(indicator);
    indicator->hide();
    footer_ = new GridFooter(table_, [this](int column) {
        const QVariant v = footerValue(column);
        if (!v.isValid() || v.isNull())
            return QString();
        if (v.typeId() == QMetaType::Double)
            return QLocale().toString(v.toDouble(), 'f', 2);
        return QLocale().toString(v.toLongLong());
    }, this);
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
    connect(header_, &QHeaderView::sectionResized, footer_, qOverload<>(&QWidget::update));
    connect(header_, &QHeaderView::sectionMoved, footer_, qOverload<>(&QWidget::update));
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
    filters_ = QStringList(model->columnCount(), QString());
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::applyFilter);
    connect(model, &QAbstractItemModel::layoutChanged, this, &GridView::applyFilter);
    connect(model, &QAbstractItemModel::rowsInserted, this, &GridView::applyFilter);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GridView::applyFilter);
    connect(model, &QAbstractItemModel::dataChanged, this, &GridView::applyFilter);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { table_->verticalHeader()->viewport()->update(); });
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
    return model_ ? bands_.value(model_->columns().value(column).band) : QString();
}

QVector<int> GridView::visibleColumns() const
{
    QVector<int> out;
    const QHeaderView* header = table_->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            out << logical;
    }
    return out;
}

QVector<int> GridView::recordIndexes() const
{
    QVector<int> out;
    const int rows = model_ ? model_->rowCount() : 0;
    for (int r = 0; r < rows; ++r) {
        if (!table_->isRowHidden(r))
            out << r;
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

void GridView::setFilterText(int column, const QString& text)
{
    if (column < 0 || column >= filters_.size())
        return;
    filters_[column] = text;
    if (header_->isFilterRowVisible() && header_->filterEdit(column)->text() != text) {
        header_->filterEdit(column)->setText(text);
        if (!text.isEmpty())
            header_->startEditing(-1);
    }
    applyFilter();
}

QString GridView::filterText(int column) const
{
    return filters_.value(column);
}

void GridView::clearFilter()
{
    for (int c = 0; c < filters_.size(); ++c)
        setFilterText(c, QString());
}

QString GridView::filterDescription() const
{
    if (!model_)
        return {};
    QStringList parts;
    for (int c = 0; c < filters_.size(); ++c) {
        if (!filters_[c].isEmpty())
            parts << QStringLiteral("%1 like '%2%'").arg(model_->columns().value(c).caption, filters_[c]);
    }
    return parts.join(QStringLiteral(" and "));
}

void GridView::setFilterBoxVisible(bool visible)
{
    filterBoxEnabled_ = visible;
    updateParts();
}

void GridView::applyFilter()
{
    if (!model_)
        return;
    const int rows = model_->rowCount();
    for (int r = 0; r < rows; ++r) {
        bool shown = true;
        for (int c = 0; c < filters_.size() && shown; ++c) {
            if (filters_[c].isEmpty())
                continue;
            const QString text = model_->data(model_->index(r, c), Qt::DisplayRole).toString();
            shown = text::collateLike(text, filters_[c] + QLatin1Char('%'));
        }
        if (table_->isRowHidden(r) == shown)
            table_->setRowHidden(r, !shown);
    }
    updateParts();
}

void GridView::updateParts()
{
    const QString filter = filterDescription();
    filterBox_->setText(filter);
    filterBox_->setVisible(filterBoxEnabled_ && !filter.isEmpty());
    footer_->update();
}

void GridView::setFooterVisible(bool visible)
{
    footer_->setVisible(visible);
}

bool GridView::isFooterVisible() const
{
    return !footer_->isHidden();
}

QVariant GridView::footerValue(int column) const
{
    if (!model_ || column < 0 || column >= model_->columns().size())
        return {};
    const db::GridColumn& c = model_->columns()[column];
    if (c.summary == db::FooterSummary::None)
        return {};
    const db::DataSet* data = model_->dataSet();
    const db::Field* field = data ? data->findField(c.fieldName) : nullptr;
    qlonglong count = 0;
    double sum = 0;
    bool integral = field && field->type() == db::FieldType::Integer;
    for (int row : recordIndexes()) {
        const QVariant v = field ? data->valueAt(row, field->index()) : QVariant();
        if (!v.isValid() || v.isNull())
            continue;
        ++count;
        sum += v.toDouble();
    }
    if (c.summary == db::FooterSummary::Count)
        return count;
    if (count == 0)
        return {};
    return integral ? QVariant(qlonglong(sum)) : QVariant(sum);
}

void GridView::setAlwaysShowEditor(bool on)
{
    table_->setEditTriggers(on ? QAbstractItemView::AllEditTriggers
                               : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                     | QAbstractItemView::AnyKeyPressed);
}

void GridView::setCellNavigationKeys(bool on)
{
    table_->setTabKeyNavigation(on);
    enterMovesCell_ = on;
    static_cast<NextCellDelegate*>(table_->itemDelegate())->enterMovesCell = on;
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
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
    qsizetype col = columns.indexOf(current.column()) + 1;
    qsizetype row = rows.indexOf(current.row());
    if (col >= columns.size()) {
        col = 0;
        row = std::min(row + 1, rows.size() - 1);
    }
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
    if (style.searchBack.isValid())
        p.setColor(QPalette::Highlight, style.searchBack);
    if (style.searchText.isValid())
        p.setColor(QPalette::HighlightedText, style.searchText);
    table_->setPalette(p);
}

QMenu* GridView::prepareHeaderMenu(int column)
{
    if (!headerMenu_) {
        headerMenu_ = new QMenu(this);
        headerMenu_->setObjectName(QStringLiteral("headerMenu"));
    }
    // The standard part: one item per column, checked while it is shown; made again for each showing,
    // in front of what others added.
    const QList<QAction*> actions = headerMenu_->actions();
    for (QAction* a : actions) {
        if (a->property("columnItem").isValid())
            delete a;
    }
    QAction* before = headerMenu_->actions().value(0);
    const int count = model_ ? int(model_->columns().size()) : 0;
    for (int c = 0; c < count; ++c) {
        auto* item = new QAction(model_->columns()[c].caption, headerMenu_);
        item->setProperty("columnItem", c);
        item->setCheckable(true);
        item->setChecked(!table_->isColumnHidden(c));
        connect(item, &QAction::toggled, this, [this, c](bool on) {
            table_->setColumnHidden(c, !on);
            header_->layoutFilterEdits();
            footer_->update();
        });
        headerMenu_->insertAction(before, item);
    }
    emit headerMenuPopup(headerMenu_, column);
    return headerMenu_;
}

void GridView::showHeaderMenu(const QPoint& pos)
{
    const int column = header_->logicalIndexAt(pos);
    if (column < 0)
        return;
    prepareHeaderMenu(column)->popup(header_->mapToGlobal(pos));
}

void GridView::restoreDefaults()
{
    if (!model_)
        return;
    QHeaderView* header = table_->horizontalHeader();
    for (int c = 0; c < model_->columns().size(); ++c) {
        const int visual = header->visualIndex(c);
        if (visual != c)
            header->moveSection(visual, c);
        table_->setColumnWidth(c, model_->columns()[c].width);
        table_->setColumnHidden(c, !model_->columns()[c].visible);
    }
    header_->layoutFilterEdits();
    footer_->update();
}

} // namespace platform::ui
