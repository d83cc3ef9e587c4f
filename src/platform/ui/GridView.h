#pragma once
// The program's grid view: a table over a GridModel with the parts a data grid offers around it, each
// switched on by the form (or the common set-up) that uses it:
// - bands: captions over groups of columns (a column's `band`); a view with bands is a banded view;
// - the filter row under the column headers: what is typed into a column's cell filters the rows at once
//   (the rows whose text in that column is LIKE the typed text, with "%" added at its end: "begins with",
//   ignoring case by Turkish rules; "%" and "_" are wildcards);
// - the filter box under the grid, showing the filter in force, only while there is one;
// - the footer under the rows, with the sum or count of the columns that ask for one (the rows shown);
// - the indicator column marking the current row, and a navigator of six buttons (first, previous page,
//   previous, next, next page, last);
// - the column-header menu: one item per column to show or hide it; before it is shown, headerMenuPopup
//   lets others add their items to it (the menu is kept between showings);
// - restoreDefaults(): the columns' designed order, widths and visibility back;
// - sorting: a click on a column's caption sorts the rows by it, a second click the other way round;
// - column filtering: a button on each caption opens the column's filter list (GridFilterList.h), whose
//   entry in force keeps the rows it names;
// - column grouping: the header menu groups the rows by its column (and ungroups them); each group has a
//   group row showing the column's value and the number of its rows, which opens and closes the group (a
//   click, or Left, Right and Enter on it; a double click on it does no more than one click, since a group
//   row stands for no record); the rows inside a group keep the sort and the filters;
// - band sizing: dragging the right edge of a band's caption resizes the band, its columns in proportion.
#include "platform/ui/GridFilterList.h"
#include "platform/ui/GridModel.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QWidget>

class QLabel;
class QMenu;

namespace platform::ui {

class GridHeader;
class GridFooter;
class GridNavigator;

// Colours and fonts of the parts of a grid view; an invalid colour keeps the platform's.
struct GridStyle {
    QColor headerText, headerBack;   // column and band headers, indicator
    QFont headerFont;
    QColor footerText, footerBack;
    QFont footerFont;
    QColor filterText, filterBack;   // filter box and filter row
    QFont filterFont;
    QColor searchText, searchBack;   // the row found by typing in the grid
};

class GridView : public QWidget {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    QTableView* table() const { return table_; }
    // Binds the model to the table (GridModel::attach) and shows its columns' bands and summaries.
    void setGridModel(db::GridModel* model);
    db::GridModel* gridModel() const { return model_.data(); }

    void setBands(const QStringList& captions);
    const QStringList& bands() const { return bands_; }
    bool isBanded() const { return !bands_.isEmpty(); }
    QString bandCaption(int column) const;   // "" for a column without a band

    // Logical columns shown, in the order the view shows them.
    QVector<int> visibleColumns() const;
    // Dataset rows in the order the view shows them (the rows the filter lets through; in a grouped view,
    // those of the open groups).
    QVector<int> recordIndexes() const;

    // A row as the view shows it: a group row (group >= 0) or a dataset row (record >= 0).
    struct ShownRow {
        int group = -1;
        int record = -1;
        bool operator==(const ShownRow&) const = default;
    };
    QVector<ShownRow> shownRows() const;
    // The dataset row of the view's current row; -1 on a group row (which stands for no record) or none.
    int currentRecord() const;

    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const;
    void setFilterRowInfoText(const QString& text);
    QString filterRowInfoText() const;
    void setFilterText(int column, const QString& text);
    QString filterText(int column) const;
    void clearFilter();   // the filter row's texts and the filter lists' entries
    // The filter in force as the filter box shows it; "" when none.
    QString filterDescription() const;
    void setFilterBoxVisible(bool visible);   // shown only while a filter is in force

    // Column filtering: a filter button on each caption. A date column's list offers the relative entries
    // of the date-time filter set (DateTimeFilter bits) and, with ignoreTime, its days.
    void setColumnFiltering(bool on);
    bool isColumnFiltering() const;
    void setDateTimeFilters(unsigned filters, bool ignoreTime);
    // The column's filter list as it is offered now; the entry in force (none: an empty text).
    QVector<FilterEntry> filterEntries(int column) const;
    void setFilterEntry(int column, const FilterEntry& entry);
    void clearFilterEntry(int column);
    FilterEntry filterEntry(int column) const;
    // The menu of the column's filter list, as its button opens it: "(Tümü)" and the entries.
    QMenu* prepareFilterMenu(int column);

    void setSortingEnabled(bool on);
    bool isSortingEnabled() const { return sortingEnabled_; }
    // -1 keeps the dataset's order.
    void sortBy(int column, Qt::SortOrder order = Qt::AscendingOrder);
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    // Whether the header menu offers grouping by its column.
    void setColumnGrouping(bool on);
    bool isColumnGrouping() const { return columnGrouping_; }
    // -1 ungroups. Every group starts open.
    void groupBy(int column);
    int groupColumn() const { return groupColumn_; }
    struct Group {
        QString text;   // the grouping column's text in the group's first row of the dataset
        int count = 0;  // the rows of the group the filters let through
        bool expanded = true;
    };
    QVector<Group> groups() const;
    // The text a group row shows: "caption : value (count)".
    QString groupRowText(int group) const;
    void setGroupExpanded(int group, bool expanded);

    // Band sizing by dragging a band's edge; resizeBand gives the band's visible columns the width, each
    // keeping its share of the band's width.
    void setBandSizing(bool on);
    bool isBandSizing() const;
    int bandWidth(int band) const;
    void resizeBand(int band, int width);

    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    // The footer value of a column: its sum over the rows the filters let through (Null when no row has a
    // value), or their count; Null for a column without a summary. Closing a group does not change it.
    QVariant footerValue(int column) const;
    // The footer's text of a column: a sum in its field's display format, as the column's cells show a
    // value; a count as a whole number; "" for none.
    QString footerText(int column) const;

    // Each cell opens its editor when it becomes current.
    void setAlwaysShowEditor(bool on);
    // Tab and Enter move to the next cell.
    void setCellNavigationKeys(bool on);

    void setIndicatorVisible(bool visible);
    void setNavigatorVisible(bool visible);
    bool isNavigatorVisible() const;
    QWidget* navigator() const;

    void setGridStyle(const GridStyle& style);
    const GridStyle& gridStyle() const { return style_; }

    // The header menu for a column, prepared as it is before it opens (headerMenuPopup has run).
    QMenu* prepareHeaderMenu(int column);

    // Whether the view takes the program's common set-up when its form loads its settings (a table or
    // banded view in the full sense). Off by default: a plain data grid keeps the parts its form gives it.
    void setSetupOnLoad(bool on) { setupOnLoad_ = on; }
    bool isSetupOnLoad() const { return setupOnLoad_; }

    void restoreDefaults();

signals:
    void headerMenuPopup(QMenu* menu, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveToNextCell();
    // Hides the rows the filters keep out, orders the rest by the sort and the groups, and shows the
    // group rows of a grouped view.
    void applyFilter();
    bool passesFilters(int record) const;
    void placeRows(const QVector<int>& order);
    int groupOfRow(int modelRow) const;
    void toggleGroupRow(int modelRow, int expand);
    void showFilterMenu(int column);
    void showHeaderMenu(const QPoint& pos);
    void updateParts();

    QTableView* table_;
    GridHeader* header_;
    GridFooter* footer_;
    QLabel* filterBox_;
    GridNavigator* navigator_;
    QMenu* headerMenu_ = nullptr;
    QPointer<db::GridModel> model_;   // a model destroyed before the view leaves it without one
    QStringList bands_;
    QStringList filters_;   // by logical column
    QVector<FilterEntry> filterEntries_;   // by logical column; an empty text: none
    unsigned dateTimeFilters_ = 0;
    bool ignoreTimeForFiltering_ = false;
    QMenu* filterMenu_ = nullptr;
    bool sortingEnabled_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool columnGrouping_ = false;
    int groupColumn_ = -1;
    struct GroupState {
        QString text;
        int first = 0;   // into filtered_
        int count = 0;
    };
    QVector<GroupState> groups_;
    QSet<QString> collapsed_;   // by group text
    QVector<int> filtered_;     // the rows the filters let through, in the view's order
    bool arranging_ = false;
    bool filterBoxEnabled_ = false;
    bool enterMovesCell_ = false;
    bool setupOnLoad_ = false;
    GridStyle style_;
};

} // namespace platform::ui
