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
// - restoreDefaults(): the columns' designed order, widths and visibility back.
#include "platform/ui/GridModel.h"

#include <QColor>
#include <QFont>
#include <QPointer>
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
    // Dataset rows in the order the view shows them (the rows the filter lets through).
    QVector<int> recordIndexes() const;

    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const;
    void setFilterRowInfoText(const QString& text);
    QString filterRowInfoText() const;
    void setFilterText(int column, const QString& text);
    QString filterText(int column) const;
    void clearFilter();
    // The filter in force as the filter box shows it; "" when none.
    QString filterDescription() const;
    void setFilterBoxVisible(bool visible);   // shown only while a filter is in force

    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    // The footer value of a column: its sum over the rows shown (Null when no row has a value), or their
    // count; Null for a column without a summary.
    QVariant footerValue(int column) const;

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

    void restoreDefaults();

signals:
    void headerMenuPopup(QMenu* menu, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveToNextCell();
    void applyFilter();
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
    bool filterBoxEnabled_ = false;
    bool enterMovesCell_ = false;
    GridStyle style_;
};

} // namespace platform::ui
