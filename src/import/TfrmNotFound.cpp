/*
 * Builds the "Not Found" list as an in-memory table with one string field per cross-reference
 * kind, shown through a grid model whose column titles are the kind captions. The constructor's
 * order matters: the fields and the model come first because the layout attaches the model to the
 * grid, the table is then filled from xImport, and only the filled rows are measured to size the
 * columns. The kind opened by a cell is read back from its column title, so titles and captions
 * must stay identical.
 */
#include "import/TfrmNotFound.h"

#include "core/MainDM.h"
#include "import/TfrmMatch.h"
#include "import/TfrmMatchKinds.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/UserActionGuard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace import {

namespace {

constexpr int kListFieldSize = 100;
// Column widths of the five lists, in the order of the kinds.
constexpr int kColumnWidths[] = {53, 84, 86, 98, 105};
// Beyond this width a value wraps at its blanks instead of widening its column further.
constexpr int kMaxColumnWidth = 250;

} // namespace

TfrmNotFound::TfrmNotFound(core::TmDM& dm, int partNumber, QWidget* parent)
    : QDialog(parent), dm_(dm), partNumber_(partNumber), memNotFound_(std::make_unique<db::MemTable>())
{
    setObjectName(QStringLiteral("frmNotFound"));
    setWindowTitle(QStringLiteral("Not Found"));
    // Only the system menu (and with it the close box) in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    const auto& kinds = crossReferenceKinds();
    for (const CrossReferenceKind& kind : kinds)
        memNotFound_->addField(kind.fileColumn, db::FieldType::String, kListFieldSize);
    // Each column's title is its kind's caption, which AddPOPClick later reads back as the kind to
    // hand to the editor.
    QVector<db::GridColumn> columns;
    for (int i = 0; i < kinds.size(); ++i)
        columns.push_back({kinds[i].fileColumn, kinds[i].caption, kColumnWidths[i], true, true});
    gridModel_ = std::make_unique<db::GridModel>(*memNotFound_, columns);
    gridModel_->errorHandler = [](std::exception_ptr e) { platform::ui::showStandardError(e); };
    buildLayout();
    FormCreate();
    // Runs after FormCreate so the measurement sees the filled rows.
    widenColumnsToValues();
}

TfrmNotFound::~TfrmNotFound()
{
    gridModel_.reset();   // detaches from the table before the table goes
}

void TfrmNotFound::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grdNotFound = new QTableView(this);
    grdNotFound->setObjectName(QStringLiteral("grdNotFound"));
    // Cells are never edited in place; a double click opens the cross-reference editor instead.
    grdNotFound->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdNotFound->setSelectionMode(QAbstractItemView::SingleSelection);
    grdNotFound->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdNotFound->verticalHeader()->hide();
    grdNotFound->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    gridModel_->attach(grdNotFound);

    Pop = new QMenu(grdNotFound);
    AddPOP = Pop->addAction(QStringLiteral("Ekle"));
    AddPOP->setObjectName(QStringLiteral("AddPOP"));
    grdNotFound->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdNotFound, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { Pop->popup(grdNotFound->viewport()->mapToGlobal(pos)); });
    connect(AddPOP, &QAction::triggered, this, [this] { platform::ui::runUserAction([this] { AddPOPClick(); }); });
    connect(grdNotFound, &QAbstractItemView::doubleClicked, this,
            [this] { platform::ui::runUserAction([this] { AddPOPClick(); }); });

    auto* bottom = new QWidget(this);
    auto* bottomLayout = new QHBoxLayout(bottom);
    cxCikis = new QPushButton(QStringLiteral("Çıkış"), bottom);
    cxCikis->setObjectName(QStringLiteral("cxCikis"));
    cxCikis->setAutoDefault(false);
    bottomLayout->addStretch();
    bottomLayout->addWidget(cxCikis);
    bottomLayout->addStretch();
    connect(cxCikis, &QPushButton::clicked, this, [this] { close(); });

    layout->addWidget(grdNotFound, 1);
    layout->addWidget(bottom);
}

void TfrmNotFound::widenColumnsToValues()
{
    int width = 0;
    for (int c = 0; c < gridModel_->columnCount(); ++c) {
        int needed = grdNotFound->horizontalHeader()->sectionSizeHint(c);
        for (int r = 0; r < gridModel_->rowCount(); ++r)
            needed = std::max(needed, grdNotFound->sizeHintForIndex(gridModel_->index(r, c)).width());
        // The hinted width is clamped between the kind's own width and the limit: a value needing
        // 300 gets 250 and wraps, while a region value needing 40 keeps 53.
        grdNotFound->setColumnWidth(c, std::max(kColumnWidths[c], std::min(needed, kMaxColumnWidth)));
        width += grdNotFound->columnWidth(c);
    }
    // The window takes the summed column widths plus both grid frames and 24 pixels of slack, at a
    // fixed height of 260.
    resize(width + 2 * grdNotFound->frameWidth() + 24, 260);
}

void TfrmNotFound::FormCreate()
{
    db::MemTable& mem = *memNotFound_;
    mem.open();
    // The data module's shared query is closed and given new SQL for each kind, so its previous
    // state does not matter.
    db::Query& scratch = dm_.qryTemp;
    for (const CrossReferenceKind& kind : crossReferenceKinds()) {
        const QString& k = kind.fileColumn;
        scratch.close();
        scratch.clearSql();
        // Only the kind's column names are spliced into the SQL, taken from the kinds table; the
        // part number goes in as a bound parameter.
        scratch.setSql(QStringLiteral("select distinct %1 from xImport with (nolock) where PartNumber = :PartNumber "
                                      "and %2 is null ")
                           .arg(k, kind.codeColumn()));
        scratch.setParam(QStringLiteral("PartNumber"), partNumber_);
        scratch.open();
        // A kind with no missing codes leaves its column blank in every row.
        if (scratch.isEmpty())
            continue;
        // The n-th value of this list goes into row n: an existing row is edited, a missing one appended.
        mem.first();
        // Example: if regions give 3 values, rows 1 to 3 are appended; if guides then give 5, rows
        // 1 to 3 are edited and rows 4 and 5 appended, leaving their region cells empty.
        for (int n = 1; !scratch.eof(); ++n) {
            if (mem.recordCount() < n)
                mem.append();
            else
                mem.edit();
            mem.field(k).setAsString(db::variantToString(scratch.value(0)));
            mem.post();
            scratch.next();
            mem.next();
        }
        // Each kind's pass leaves the cursor on the first row, so the grid opens at the top.
        mem.first();
    }
}

void TfrmNotFound::AddPOPClick()
{
    const QModelIndex focused = grdNotFound->currentIndex();
    // Without a focused cell, column 0 (the region kind) is used with an empty file value.
    const int column = focused.isValid() ? focused.column() : 0;
    const QString kindCaption = gridModel_->headerData(column, Qt::Horizontal).toString();
    const QString fileValue = focused.isValid() ? focused.data().toString() : QString();
    showMatchEditor(dm_, kindCaption, true, fileValue);
}

} // namespace import
