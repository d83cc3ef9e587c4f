/*
 * Builds the part every lookup dialog shares. The constructor makes the query on the layout's
 * connection, or on lookupConnection() when the layout has none. It derives each grid column's
 * title and width from the column and field definitions, binds a read-only grid model to the
 * query, and lays out the grid, the search row and the buttons. Subclasses reach the query, grid,
 * search edit and search row through the accessors. keyField reads the layout's key field from the
 * query's current row, and accept refuses while the query is not active.
 */
#include "core/LookupDialog.h"

#include "core/LookupSearchEdit.h"
#include "core/MainDM.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/TurkishKeys.h"
#include "platform/ui/UserActionGuard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace core {

namespace {

// A column wide enough for its field's text or its title.
int columnWidth(const LookupFieldDef* field, const QString& title)
{
    // A string field counts its size, and any other field or a missing one counts 6, unless the
    // title is longer. A string of size 30 gives 30*8+14 = 254. A missing field with the title
    // "Kodu" gives 6*8+14 = 62. A size of 40 gives 334, which is clamped to 260.
    const int chars = std::max(field && field->type == db::FieldType::String ? field->size : 6, int(title.size()));
    return std::clamp(chars * 8 + 14, 40, 260);
}

} // namespace

db::Connection* lookupConnection()
{
    // This is reached only when the layout gives no connection, so a dialog built with its own
    // connection does not need the data module.
    if (!mDM)
        throw std::logic_error("the lookup dialogs need the main data module");
    return &mDM->MSConnection;
}

TLookupDialog::TLookupDialog(const LookupDialogLayout& layout, const QVector<LookupFieldDef>& fields,
                             const QVector<LookupColumnDef>& columns, QWidget* parent)
    : QDialog(parent), layout_(layout), query_(std::make_unique<LookupQuery>(layout.connection ? layout.connection : lookupConnection(), fields))
{
    setObjectName(layout.formName);
    setWindowTitle(layout.caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (!layout.closeBox)
        setWindowFlag(Qt::WindowCloseButtonHint, false);

    QVector<db::GridColumn> gridColumns;
    for (const LookupColumnDef& c : columns) {
        const LookupFieldDef* f = nullptr;
        // The loop does not stop at a match, so if two fields share a name (ignoring case), the
        // last one wins. With no match, f stays null and the title falls back to the column's
        // field name.
        for (const LookupFieldDef& candidate : fields) {
            if (candidate.name.compare(c.field, Qt::CaseInsensitive) == 0)
                f = &candidate;
        }
        const QString title = !c.title.isEmpty() ? c.title : f ? f->displayLabel() : c.field;
        gridColumns.push_back({c.field, title, columnWidth(f, title), true, true});
    }

    grid_ = new QTableView(this);
    grid_->setObjectName(layout.gridName);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(layout.rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Rows are sized from the grid's font so that the text fits.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->verticalHeader()->setFixedWidth(12);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->horizontalHeader()->setVisible(layout.titleRow);
    model_ = new db::GridModel(*query_, gridColumns, this);
    model_->attach(grid_);
    // A double click goes through accept, so it is refused in the same way while the query is
    // closed.
    connect(grid_, &QTableView::doubleClicked, this, [this] { accept(); });

    labCap_ = new QLabel(QStringLiteral("Bul"), this);
    labCap_->setObjectName(QStringLiteral("LabCap"));
    bul_ = new LookupSearchEdit(this);
    bul_->setObjectName(layout.searchEditName);
    labCap_->setBuddy(bul_);

    // The choose button is the default, so Enter chooses. The cancel button must not become
    // default when it has focus, so that Enter never cancels.
    ok_ = new QPushButton(layout.ownOkCaption ? QStringLiteral("&Seç") : QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("SecBtn"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Vazgeç"), this);
    cancel_->setObjectName(QStringLiteral("VazgecBtn"));
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    searchRow_ = new QHBoxLayout;
    searchRow_->addWidget(labCap_);
    searchRow_->addWidget(bul_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* main = new QVBoxLayout(this);
    main->addWidget(grid_, 1);
    main->addLayout(searchRow_);
    main->addLayout(buttons);

    // The width is 40 plus the sum of the column widths. Columns of 62 and 254 give 356, which
    // lies within 320..720 and is kept. Wider sums stop at 720.
    int width = 40;
    for (const db::GridColumn& c : gridColumns)
        width += c.width;
    resize(std::clamp(width, 320, 720), 380);

    // The key handler is parented to the dialog, so it lives and dies with it.
    if (layout.upperCaseKeys)
        new platform::ui::TurkishUpperCaseKeys(this);
}

TLookupDialog::~TLookupDialog()
{
    // Closes the query before the owning pointer frees it.
    query_->close();
}

db::Field& TLookupDialog::keyField() const
{
    // Looks the field up by the layout's key field name; its value is the one in the query's
    // current row.
    return query_->field(layout_.keyField);
}

QString TLookupDialog::keyText() const
{
    return keyField().asString();
}

void TLookupDialog::accept()
{
    // Returns without closing the dialog, so the user stays in it after a failed search.
    if (!query_->isActive())
        return;
    QDialog::accept();
}

int TLookupDialog::columnOfField(const QString& field) const
{
    return model_->columnOf(field);
}

void TLookupDialog::userAction(const std::function<void()>& action)
{
    platform::ui::runUserAction(action);
}

} // namespace core
