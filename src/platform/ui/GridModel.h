#pragma once
// A table model over a dataset, for a QTableView: one column per declared grid column (field name,
// caption, width, visible, read-only), the rows of the dataset (a row being inserted included), and after
// them the group rows of a grouped view (GridView places them; the model only holds their texts). The
// view's current row follows the dataset's and moving in the view moves the dataset; an edit in a cell
// puts the dataset in edit state and sets the field, and leaving the row posts it, as a data-aware grid
// does. (DataLineEdit binds one field of the active row to a line edit in the same way.) Cells show their
// field's display text; an editor starts from the field's edit text of a number (its edit format), a date's
// text in its display format and the stored value of anything else, and an edit that leaves that as it was
// changes nothing. A text an editor gives back is what the user typed (Field::setText).
#include "platform/db/dataset/DataSet.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QTableView>
#include <exception>
#include <functional>

namespace db {

// A column's own editor, which decides the text it shows for a value.
enum class ColumnEditor { Default, ImageCombo, CheckBox };
enum class FooterSummary { None, Sum, Count };

struct ImageComboItem {
    QVariant value;
    QString description;
};

struct GridColumn {
    QString fieldName;
    QString caption;
    int width = 100;
    bool visible = true;
    bool readOnly = false;
    int band = -1;                        // a banded view's band (platform::ui::GridView::setBands); -1 none
    ColumnEditor editor = ColumnEditor::Default;
    QVector<ImageComboItem> imageItems = {};   // ImageCombo: the description shown for each value
    QVariant checkedValue = true;         // CheckBox: the value shown as checked
    // CheckBox: with a value here the cell is a check box the user ticks and clears, writing the checked
    // value or this one; without, the column only shows whether its value is the checked one.
    QVariant uncheckedValue = {};
    FooterSummary summary = FooterSummary::None;   // shown by a GridView's footer
    QColor color = {};                    // the cells' background; invalid keeps the view's
};

// The text a column shows for a value whose own text is `text`: an image combo the description of the
// item with that value (the text itself when no item has it), a check box "Evet" when the value is the
// checked value and "Hayır" otherwise, any other column the text.
QString columnText(const GridColumn& column, const QVariant& value, const QString& text);

class GridModel : public QAbstractTableModel, private DataSetListener {
    Q_OBJECT
public:
    GridModel(DataSet& dataSet, QVector<GridColumn> columns, QObject* parent = nullptr);
    ~GridModel() override;

    DataSet* dataSet() const { return dataSet_; }
    const QVector<GridColumn>& columns() const { return columns_; }
    int columnOf(const QString& fieldName) const;   // -1 when the grid has no such column

    // The dataset's rows: model rows 0 .. recordRowCount() - 1 are dataset rows of the same number.
    int recordRowCount() const { return shownRows_; }
    // The value of a dataset row's cell (invalid for a column without a field) and the text the cell shows.
    QVariant value(int row, int column) const;
    QString shownText(int row, int column) const;
    // A value of the column's field in the field's display format (FieldValue.h: fieldDisplayText), before
    // the column's editor decides the cell's text; "" for a column without a field.
    QString valueText(int column, const QVariant& value) const;
    // Where the column's cells place their text: numbers on the right, anything else (a number shown by its
    // image-combo or check-box text included) on the left.
    Qt::Alignment alignment(int column) const;

    // The group rows, after the dataset's rows: each shows its text (GroupTextRole) across the row; they
    // cannot be edited, and the dataset stays where it is when one becomes the view's current row.
    static constexpr int GroupTextRole = Qt::UserRole + 1;
    // The input mask of a cell's field (Field::editMask), which its line editor types through.
    static constexpr int EditMaskRole = Qt::UserRole + 2;
    void setGroupRows(const QStringList& texts);
    bool isGroupRow(int row) const { return row >= shownRows_ && row < shownRows_ + groupRows_.size(); }

    // Dataset rows and group rows.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Shows the model in `view`: sets the model, the column widths and hidden columns, and binds the view's
    // current row to the dataset's.
    void attach(QTableView* view);

    // A row's background, over the columns' colours; an invalid colour keeps the column's.
    std::function<QColor(int row)> rowColor;

    // Receives what an edit or a move through the grid threw (a refused value, a failed post); nothing
    // crosses the event loop. Without a handler the error is written to the log output.
    std::function<void(std::exception_ptr)> errorHandler;

signals:
    void currentRowChanged(int row);

private:
    void dataSetChanged(DataSet& dataSet, DataChange change, const Field* field) override;
    Field* fieldOf(int column) const;
    void syncRows();
    // The dataset's current row changed its state or the field `changed` (null: any field).
    void showCurrentRowChange(const Field* changed);
    void followDataSet();
    void viewRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void handleError(std::exception_ptr error);

    DataSet* dataSet_;
    QVector<GridColumn> columns_;
    int shownRows_ = 0;
    QStringList groupRows_;
    QPointer<QTableView> view_;
    bool syncing_ = false;
};

} // namespace db
