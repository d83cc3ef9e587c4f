/*
 * Runs the full lookup dialog from its FullLookupDef. The constructor adds the "İçinde Ara." box
 * and wires edit changes, box toggles and grid column changes to the search and to the search
 * column. Then FormCreate loads the component settings, restores the remembered search column and
 * runs the first search. ApplySearch rebuilds the query text from the base text, the fixed
 * condition, the optional like term and the region clause, reopens the query and, when not
 * searching inside, locates the typed text. The flags creating_, settingText_, searching_ and
 * shown_ stop signals raised by this code's own changes from redoing work or changing the search
 * column.
 */
#include "core/LookupForm.h"

#include "core/FormSettingsComponents.h"
#include "core/LookupRegionClause.h"
#include "core/LookupSearchEdit.h"
#include "core/LorLibText.h"
#include "core/MainDM.h"
#include "core/FormSettings.h"
#include "platform/ui/GridModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

namespace core {

namespace {

LookupDialogLayout layoutOf(const FullLookupDef& def)
{
    return {.kind = def.kind, .formName = def.formName, .caption = def.caption, .gridName = def.gridName,
            .searchEditName = QStringLiteral("Bul"), .keyField = def.keyField, .ownOkCaption = def.ownOkCaption,
            .closeBox = def.closeBox, .titleRow = def.titleRow, .upperCaseKeys = def.upperCaseKeys};
}

// Serves both as the parameter's name and in its ":Bul" placeholder in the condition.
const QString kSearchParam = QStringLiteral("Bul");

// Sets a flag for the lifetime of the guard.
class FlagGuard {
public:
    // The guard restores the earlier value rather than false, so nested guards on one flag keep it
    // set until the outermost guard ends.
    explicit FlagGuard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = was_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool was_;
};

} // namespace

// def_ holds a reference to the table entry that fullLookupDef returns, not a copy.
TLookupForm::TLookupForm(LookupKind kind, QWidget* parent)
    : TLookupDialog(layoutOf(fullLookupDef(kind)), fullLookupDef(kind).fields, fullLookupDef(kind).columns, parent)
    , def_(fullLookupDef(kind))
{
    if (def_.calcFields)
        query().onCalcFields = def_.calcFields;

    araChk_ = new QCheckBox(QStringLiteral("İçinde Ara."), this);
    araChk_->setObjectName(QStringLiteral("AraChk"));
    araChk_->setProperty(kTagProperty, 1);
    searchRow()->addWidget(araChk_);
    // This is the starting limit only; ColumnSelected replaces it with the search column's field
    // size.
    searchEdit()->setTypingLimit(def_.bulLength);
    searchEdit()->installEventFilter(this);

    connect(searchEdit(), &QLineEdit::textChanged, this, [this] {
        // This is skipped while setSearchText writes the edit, because that method runs BulChange
        // itself so that an error reaches its caller instead of the standard handler.
        if (!settingText_)
            userAction([this] { BulChange(); });
    });
    connect(araChk_, &QCheckBox::toggled, this, [this] {
        if (!creating_) {
            userAction([this] { BulChange(); });
            return;
        }
        // While the settings are loaded a failing search is passed over: the creation searches again.
        try {
            // LoadFormComponents may restore the box's state and so toggle it here. FormCreate
            // then runs ApplySearch in any case.
            BulChange();
        } catch (...) {
        }
    });
    connect(grid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Moves of the current cell made by a search or by showSelectedColumn (searching_
                // set) must not change the search column.
                if (!searching_ && current.isValid() && current.column() != selectedColumn_)
                    columnEntered(current.column());
            });
    connect(grid(), &QTableView::clicked, this, [this](const QModelIndex& index) { columnEntered(index.column()); });

    FormCreate();
}

void TLookupForm::FormCreate()
{
    {
        // The guard ends before the first search, so a failure there reaches the constructor's
        // caller.
        FlagGuard guard(creating_);
        LoadFormComponents(*this, def_.gridName, false, false, false);
    }
    QString column = mDM->ini().readString(def_.formName, def_.settingsKey, def_.defaultSearchField);
    // A remembered name that is not a field of the definition falls back to the default search
    // field.
    if (!def_.findField(column))
        column = def_.defaultSearchField;
    searchColumn_ = column;
    // If the field has no grid column, searchColumn_ keeps the field and selectedColumn_ is left
    // unchanged.
    selectColumnOfField(column);
    ApplySearch();
}

void TLookupForm::showEvent(QShowEvent* event)
{
    TLookupDialog::showEvent(event);
    // FormShow runs on the first show only. done clears shown_, so showing the dialog again after
    // closing runs it again.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TLookupForm::FormShow()
{
    // The filter is installed only once. FilterTrfBolge only decides whether it is installed; the
    // row test uses FilterBolge alone.
    if (def_.hotelFilter && (!FilterBolge.isEmpty() || !FilterTrfBolge.isEmpty()) && !query().isFiltered()) {
        query().setRowFilter([this](const LookupQuery& q, const QVector<QVariant>& row) {
            return FilterBolge.isEmpty() || q.rowValueOf(row, QStringLiteral("Bolge")).toString() == FilterBolge;
        });
        userAction([this] {
            // The refresh moves the current row, and the guard keeps that from reaching
            // columnEntered.
            FlagGuard guard(searching_);
            if (query().isActive())
                query().refresh();
            showSelectedColumn();
        });
    }
    ColumnSelected();
    searchEdit()->setFocus();
}

void TLookupForm::done(int result)
{
    if (shown_) {
        shown_ = false;
        // FormClose runs only for a dialog that was shown, so the search column is saved only
        // after a show.
        FormClose();
    }
    TLookupDialog::done(result);
}

void TLookupForm::FormClose()
{
    SaveFormComponents(*this, def_.gridName, false, false);
    // Reads the column from the grid's selection, so the saved value is the column the user last
    // had.
    searchColumn_ = selectedField();
    try {
        mDM->ini().writeString(def_.formName, def_.settingsKey, searchColumn_);
    } catch (...) {
        // The search column is only a convenience: a settings file that cannot be written is passed over.
    }
}

void TLookupForm::BulChange()
{
    // With this option, emptying the edit leaves the last list as it is.
    if (def_.searchOnlyWhenNotEmpty && searchEdit()->text().isEmpty())
        return;
    ApplySearch();
}

void TLookupForm::setSearchText(const QString& text)
{
    // When the text is unchanged, nothing is searched again.
    if (text == searchEdit()->text())
        return;
    {
        FlagGuard guard(settingText_);
        searchEdit()->setProgramText(text);
    }
    BulChange();
}

QString TLookupForm::conditionColumn() const
{
    // The comparison ignores case. A search column matching expressionColumn puts columnExpression
    // into the condition in place of the name.
    if (!def_.expressionColumn.isEmpty() && searchColumn_.compare(def_.expressionColumn, Qt::CaseInsensitive) == 0)
        return def_.columnExpression;
    return searchColumn_;
}

void TLookupForm::ApplySearch()
{
    FlagGuard guard(searching_);
    // The query is closed first, so a failing search leaves it closed and accept refuses.
    query().close();
    const QString text = searchEdit()->text();
    QString condition = def_.fixedCondition;
    if (araChk_->isChecked() && !text.isEmpty()) {
        // With the fixed condition "where 1=1 ", the term is joined with " and ". With no fixed
        // condition it starts the clause with " Where ".
        condition += def_.fixedCondition.isEmpty() ? QStringLiteral(" Where ") : QStringLiteral(" and ");
        condition += conditionColumn() + QStringLiteral(" like :") + kSearchParam + QStringLiteral(" escape '")
                     + kLikeEscape + QStringLiteral("' ");
        query().setParam(kSearchParam, LikeContainsPattern(text));
    }
    // The region restriction comes after the search term, and its values are bound as parameters
    // rather than written into the text.
    const RegionCondition regions = regionClause(def_.regionClause, mDM->RegionList);
    condition += regions.text;
    for (const auto& [name, value] : regions.params)
        query().setParam(name, value);

    // The result is two lines: the base text with the condition, then the order line.
    query().setSql(def_.baseText + condition + QLatin1Char('\n') + def_.orderLine + QLatin1Char('\n'));
    query().open();
    // The typed text itself is located, so that a quote or a percent sign finds its row.
    if (!araChk_->isChecked() && !searchColumn_.isEmpty())
        query().locate(searchColumn_, text, db::LocateOptions{false, true});
    showSelectedColumn();
}

QString TLookupForm::queryText() const
{
    return query().sql();
}

db::Field& TLookupForm::nameField() const
{
    return query().field(def_.nameField);
}

QString TLookupForm::selectedField() const
{
    const auto& columns = gridModel()->columns();
    // An out-of-range selected column gives an empty field name.
    return selectedColumn_ >= 0 && selectedColumn_ < columns.size() ? columns[selectedColumn_].fieldName : QString();
}

bool TLookupForm::selectColumnOfField(const QString& field)
{
    const int column = columnOfField(field);
    if (column < 0)
        return false;
    selectedColumn_ = column;
    showSelectedColumn();
    ColumnSelected();
    return true;
}

void TLookupForm::columnEntered(int column)
{
    // Columns outside the model are ignored.
    if (column < 0 || column >= gridModel()->columns().size())
        return;
    selectedColumn_ = column;
    ColumnSelected();
}

void TLookupForm::ColumnSelected()
{
    searchColumn_ = selectedField();
    // value() returns an empty caption for an out-of-range column, which clears the label and the
    // hint.
    const QString title = gridModel()->columns().value(selectedColumn_).caption;
    searchEdit()->setToolTip(title);
    searchLabel()->setText(title);
    const db::Field* f = query().findField(searchColumn_);
    // The limit is 0 when the field is missing or is not a string.
    searchEdit()->setTypingLimit(f && f->type() == db::FieldType::String ? f->size() : 0);
}

// Puts the grid's current cell, and the selection, on the selected column of the current row (reading the
// rows again leaves the view without a current cell).
void TLookupForm::showSelectedColumn()
{
    const int row = query().isActive() ? query().currentRow() : -1;
    // With the query inactive or without a current row, the current cell is left untouched.
    if (row < 0)
        return;
    // Setting the index raises currentChanged, which the guard keeps from treating as a user's
    // column change.
    FlagGuard guard(searching_);
    grid()->selectionModel()->setCurrentIndex(gridModel()->index(row, selectedColumn_),
                                              QItemSelectionModel::ClearAndSelect);
}

bool TLookupForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == searchEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up and Down move focus to the grid and are consumed, so the edit never sees them.
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            grid()->setFocus();
            return true;
        }
    }
    return TLookupDialog::eventFilter(watched, event);
}

} // namespace core
