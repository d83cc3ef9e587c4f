// The lower part of the tour reservation form: the store-visit and sales grids with their buttons, the store
// and goods-group summaries, and the status bar showing the current visit.
#include "tour/forms/TurRezForm.h"

#include "platform/db/dataset/DataSetListener.h"
#include "platform/ui/GridCellEditors.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UserActionGuard.h"
#include "tour/dm/TurRezDM.h"
#include "tour/forms/KomDtyGrid.h"
#include "tour/forms/TurRezFormLowerPart.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QStatusBar>
#include <QVBoxLayout>
#include <span>

namespace tour {

namespace {

// Bits: Editable sets none, so a column is editable unless ReadOnly is set; CheckBox is tested on
// its own bit.
enum ColumnFlag { Editable = 0, ReadOnly = 1, CheckBox = 2 };

struct ColumnDef {
    const char* field;
    const char* caption;   // "" takes the field's display label; "upper|lower" is shown on two lines
    int width;
    int flags;
};

// The row order here is the grid's column order; columnIndex relies on it to place the ellipsis
// editors.
const ColumnDef kShpMagColumns[] = {
    {"Magaza", "Mağaza", 60, Editable},
    {"MagazaAdi", "Adı", 150, ReadOnly},
    {"Rehber", "", 60, Editable},
    {"AyBas", "", 45, CheckBox},
    {"GirYet", "Giren|Yetişkin", 55, Editable},
    {"GirCoc", "Giren|Çocuk", 50, Editable},
    {"GirBeb", "Giren|Bebek", 50, Editable},
    {"GirMuk", "Giren|Muker.", 50, Editable},
    {"AyBasTut", "Ayak Bastı|Tutar", 70, ReadOnly},
    {"AyBasDov", "Ayak Bastı|Döviz", 45, ReadOnly},
    {"GarHes", "Garanti (PP)|!", 30, CheckBox},
    {"GarHakKont", "Garanti (PP)|Kontrat", 70, ReadOnly},
    {"GarHakPP", "Garanti (PP)|Sonuç", 70, ReadOnly},
    {"GarantiTut", "", 75, ReadOnly},
    {"GarHakDov", "Garanti Doviz", 80, ReadOnly},
    {"KomTut", "Komisyon|Tutar", 75, ReadOnly},
    {"KomDov", "Komisyon|Döviz", 55, ReadOnly},
    {"Aciklama", "Açıklama", 160, Editable},
};

// The sales grid's columns; the edit-button columns named in connectGridHandlers must appear in
// this table.
const ColumnDef kShpSatColumns[] = {
    {"MalGrup", "Mal / Grubu |Kodu", 60, Editable},
    {"MalGrpTanim", "Mal / Grubu |Tanımı", 110, ReadOnly},
    {"Rehber", "", 60, Editable},
    {"Sofor", "Şoför", 60, Editable},
    {"CiroTut", "Ciro |Tutar", 70, Editable},
    {"CiroiadeTut", "Ciro |İade", 65, Editable},
    {"IadeTar", "Ciro |Tarih", 75, Editable},
    {"CiroDov", "Ciro |Döviz", 45, Editable},
    {"KrdTut", "Ciro |Kredili", 65, Editable},
    {"KrdDov", "Ciro |Döviz", 45, Editable},
    {"KrdTarih", "Ciro |Tarih", 75, Editable},
    {"ThsTarih", "Ciro |Tahsilat", 75, Editable},
    {"ShpPax", "Shop|Pax", 40, Editable},
    {"ShpAdet", "Shop|Adet", 40, Editable},
    {"ManuelKomisyon", "M", 25, CheckBox},
    {"KomTut", "Komisyon|Tutar", 70, ReadOnly},
    {"KomDov", "Komisyon|Döviz", 55, ReadOnly},
    {"BilSatReh", "", 65, Editable},
    {"DigerReh", "Diğer Kişi", 65, Editable},
    {"MusTurop", "Müşteri|Operatör", 65, Editable},
    {"Voucher", "Müşteri|Voucher", 65, Editable},
    {"Otel", "Müşteri|Otel", 60, Editable},
    {"MusAdi", "Müşteri|Adı", 120, Editable},
    {"Aciklama", "", 140, Editable},
};

const ColumnDef kMagIcmColumns[] = {
    {"Magaza", "Mağaza", 55, ReadOnly},
    {"MagazaTanim", "Adı", 130, ReadOnly},
    {"CiroTop", "Ciro|Toplam", 75, ReadOnly},
    {"CiroiadeTut", "Ciro|İade", 65, ReadOnly},
    {"CiroDov", "Ciro|Döviz", 45, ReadOnly},
    {"KomTop", "Komisyon|Toplam", 75, ReadOnly},
    {"KomDov", "Komisyon|Döviz", 55, ReadOnly},
    {"AyBasTop", "Ayak Bastı|Toplam", 70, ReadOnly},
    {"AyBasDov", "Ayak Bastı|Döviz", 60, ReadOnly},
};

const ColumnDef kShpIcmColumns[] = {
    {"MalGrup", "Mal / Grubu|Kodu", 60, ReadOnly},
    {"MalTanim", "Mal / Grubu|Tanımı", 120, ReadOnly},
    {"CiroTop", "Ciro|Tutar", 75, ReadOnly},
    {"CiroDov", "Ciro|Döviz", 45, ReadOnly},
    {"KomTop", "Komisyon|Tutar", 75, ReadOnly},
    {"KomDov", "Komisyon|Döviz", 55, ReadOnly},
};

// Linear search comparing C strings; returns -1 when the field is not in the table.
int columnIndex(std::span<const ColumnDef> defs, const char* field)
{
    for (size_t i = 0; i < defs.size(); ++i) {
        if (qstrcmp(defs[i].field, field) == 0)
            return int(i);
    }
    return -1;
}

QVector<db::GridColumn> gridColumns(std::span<const ColumnDef> defs, const db::DataSet& rows)
{
    QVector<db::GridColumn> out;
    for (const ColumnDef& d : defs) {
        db::GridColumn c;
        c.fieldName = QString::fromLatin1(d.field);
        // An empty caption takes the data set field's display label; "Giren|Yetişkin" becomes a
        // header on two lines, "Giren" above "Yetişkin".
        const QString caption = *d.caption ? QString::fromUtf8(d.caption) : rows.field(c.fieldName).displayLabel();
        c.caption = QString(caption).replace(QLatin1Char('|'), QLatin1Char('\n'));
        c.width = d.width;
        // Read-only columns also get the shared read-only colour.
        c.readOnly = d.flags & ReadOnly;
        if (c.readOnly)
            c.color = forms::kSaltOkunurRenk;
        if (d.flags & CheckBox) {
            // Checkbox columns store "Y" when checked and "N" when cleared.
            c.editor = db::ColumnEditor::CheckBox;
            c.checkedValue = QStringLiteral("Y");
            c.uncheckedValue = QStringLiteral("N");
        }
        out.append(c);
    }
    return out;
}

platform::ui::GridView* gridView(QWidget* parent, const char* name, bool editable)
{
    auto* grid = new platform::ui::GridView(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->table()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Table"));
    grid->table()->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->table()->verticalHeader()->setDefaultSectionSize(20);
    grid->setIndicatorVisible(true);
    // Editable grids get cell navigation keys, and the summary grids lose every edit trigger, so
    // their cells cannot be edited.
    if (editable)
        grid->setCellNavigationKeys(true);
    else
        grid->table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

QPushButton* panelButton(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    return b;
}

// A titled panel with a grid and, when given, a column of buttons on its right.
QGroupBox* gridPanel(QWidget* parent, const char* title, platform::ui::GridView* grid,
                     std::initializer_list<QPushButton*> buttons)
{
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    // The grid is moved into the group box so the box's layout can hold it.
    grid->setParent(box);
    layout->addWidget(grid, 1);
    if (buttons.size() > 0) {
        auto* column = new QVBoxLayout;
        for (QPushButton* b : buttons) {
            b->setParent(box);
            column->addWidget(b);
        }
        // The stretch keeps the buttons at the top of their column.
        column->addStretch();
        layout->addLayout(column);
    }
    return box;
}

// The row colour of a sale or store summary with turnover `ciro` and return `iade`. The amounts are stored
// as computed, so they are compared exactly.
QColor iadeRengi(double ciro, double iade)
{
    // Example: turnover 100 with return 100 is red; turnover 100 with return 40 is yellow; return
    // 0 gives an invalid colour, and so does 0 with 0; turnover 0 with return 50 is yellow.
    if (ciro == iade && ciro != 0)
        return QColor(Qt::red);
    if (ciro != iade && iade != 0)
        return QColor(Qt::yellow);
    return {};
}

double rowAmount(const db::DataSet& rows, int row, const char* field)
{
    const db::Field* f = rows.findField(QString::fromLatin1(field));
    // A missing field or a closed data set reads as 0, which leaves the row without a colour.
    return f && rows.isActive() ? rows.valueAt(row, f->index()).toDouble() : 0;
}

// Adds a caption label and then a value label to the bar; only the value label is named and
// returned, for updateStatusBar to fill.
QLabel* statusText(QStatusBar* bar, const char* caption, const char* valueName, int valueWidth)
{
    bar->addWidget(new QLabel(QString::fromUtf8(caption), bar));
    auto* value = new QLabel(bar);
    value->setObjectName(QString::fromLatin1(valueName));
    value->setMinimumWidth(valueWidth);
    bar->addWidget(value);
    return value;
}

// Keeps the status bar on the current store visit.
class StatusBarLink : public db::DataSetListener {
public:
    explicit StatusBarLink(std::function<void()> update) : update_(std::move(update)) {}
    // Every change except Destroyed and CheckBrowseMode refreshes the status bar, so scrolling and
    // edits of the visit show at once.
    void dataSetChanged(db::DataSet&, db::DataChange change, const db::Field*) override
    {
        if (change != db::DataChange::Destroyed && change != db::DataChange::CheckBrowseMode)
            update_();
    }

private:
    std::function<void()> update_;
};

} // namespace

QWidget* TTurRezForm::buildLowerPart()
{
    auto* part = new QWidget(this);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);

    // Only the store-visit and sales grids are editable; the two summary grids are read-only.
    ShpMagGrid = gridView(part, "ShpMagGrid", true);
    ShopGrid = gridView(part, "ShopGrid", true);
    MgzIcmGrid = gridView(part, "MgzIcmGrid", false);
    ShpIcmgrid = gridView(part, "ShpIcmgrid", false);

    ShpMagKaydet = panelButton(part, "ShpMagKaydet", "K&aydet");
    MagYeni = panelButton(part, "MagYeni", "Y&eni");
    MagSilBut = panelButton(part, "MagSilBut", "Si&l");
    MagReoBut = panelButton(part, "MagReoBut", "Tekrar &Hesapla");
    ShopKaydet = panelButton(part, "ShopKaydet", "Kay&det");
    ShopYeni = panelButton(part, "ShopYeni", "Ye&ni");
    ShopSilBut = panelButton(part, "ShopSilBut", "S&il");
    ExcelBut = panelButton(part, "ExcelBut", "E&xcel'e Aktar");

    // The visit and sales panels take 3 parts of the height each and the summaries 2, and the
    // summaries share their row 3 to 2.
    layout->addWidget(gridPanel(part, "Mağaza Bilgileri", ShpMagGrid, {ShpMagKaydet, MagYeni, MagSilBut, MagReoBut}), 3);
    layout->addWidget(gridPanel(part, "Shop Bilgileri", ShopGrid, {ShopKaydet, ShopYeni, ShopSilBut, ExcelBut}), 3);
    auto* summaries = new QHBoxLayout;
    summaries->addWidget(gridPanel(part, "Mağaza İcmali", MgzIcmGrid, {}), 3);
    summaries->addWidget(gridPanel(part, "Shop İcmali", ShpIcmgrid, {}), 2);
    layout->addLayout(summaries, 2);

    StatusBar = new QStatusBar(part);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    MagazaAdi = statusText(StatusBar, "Mağaza Adı :", "MagazaAdi", 220);
    GirYet = statusText(StatusBar, "     Yetişkin :", "GirYet", 40);
    GirCoc = statusText(StatusBar, " Çocuk :", "GirCoc", 40);
    GirBeb = statusText(StatusBar, " Bebek :", "GirBeb", 40);
    layout->addWidget(StatusBar);
    return part;
}

void TTurRezForm::bindGrids()
{
    TDMtr& m = dm();
    const auto errors = [](std::exception_ptr e) { platform::ui::showStandardError(e); };
    // Each model replaces the one it held; errors raised in a model are shown through the standard
    // error display.
    const auto bind = [&errors](std::unique_ptr<db::GridModel>& model, db::DataSet& rows,
                                QVector<db::GridColumn> columns, platform::ui::GridView* grid) {
        model = std::make_unique<db::GridModel>(rows, std::move(columns));
        model->errorHandler = errors;
        grid->setGridModel(model.get());
        // A column is at least as wide as its title.
        const QHeaderView* header = grid->table()->horizontalHeader();
        // The width is the larger of the set width and the header's size hint, so a two-line title
        // is never cut.
        for (int c = 0; c < model->columnCount(); ++c)
            grid->table()->setColumnWidth(c, std::max(header->sectionSize(c), header->sectionSizeHint(c)));
    };
    bind(shpMagModel_, m.ShpMag, gridColumns(kShpMagColumns, m.ShpMag), ShpMagGrid);
    bind(shopModel_, m.ShpSat, gridColumns(kShpSatColumns, m.ShpSat), ShopGrid);
    bind(mgzIcmModel_, m.Magicm, gridColumns(kMagIcmColumns, m.Magicm), MgzIcmGrid);
    bind(shpIcmModel_, m.Shpicm, gridColumns(kShpIcmColumns, m.Shpicm), ShpIcmgrid);
    // The colour callbacks capture this form; the models that hold them are owned and freed by the
    // form.
    shopModel_->rowColor = [this](int row) { return ShopGridDrawColumnCell(row); };
    mgzIcmModel_->rowColor = [this](int row) { return MgzIcmGridDrawColumnCell(row); };

    // The listener is added to the store visits here and removed in unbindGrids.
    statusLink_ = std::make_unique<StatusBarLink>([this] { updateStatusBar(); });
    m.ShpMag.addListener(statusLink_.get());
    updateStatusBar();
}

void TTurRezForm::unbindGrids()
{
    // The models go first, so no grid keeps reading data sets while they are being unbound.
    shpMagModel_.reset();
    shopModel_.reset();
    mgzIcmModel_.reset();
    shpIcmModel_.reset();
    // Removal is skipped when the data module is already gone; the listener itself is freed either
    // way.
    if (dm_ && statusLink_)
        dm_->ShpMag.removeListener(statusLink_.get());
    statusLink_.reset();
}

QColor TTurRezForm::ShopGridDrawColumnCell(int row) const
{
    const db::DataSet& sales = dm().ShpSat;
    return iadeRengi(rowAmount(sales, row, "CiroTut"), rowAmount(sales, row, "CiroiadeTut"));
}

QColor TTurRezForm::MgzIcmGridDrawColumnCell(int row) const
{
    const db::DataSet& stores = dm().Magicm;
    return iadeRengi(rowAmount(stores, row, "CiroTop"), rowAmount(stores, row, "CiroiadeTut"));
}

void TTurRezForm::ShpMagGridExit(const QWidget* next)
{
    // Focus going to the visit delete button or the exit button does not post the row first.
    if (next != MagSilBut && next != Cikis)
        lower::postIfEditing(dm().ShpMag);
}

void TTurRezForm::ShopGridExit()
{
    lower::postIfEditing(dm().ShpSat);
    // Leaving the sales grid also clears the return and credit warning flag, so the warning can be
    // given again.
    dm().IadeKrediUyarildi = false;
}

bool TTurRezForm::gridF2(const QWidget* focused)
{
    const auto within = [focused](const platform::ui::GridView* grid) {
        // Counts the grid itself or any descendant, such as an open cell editor, as inside it.
        return focused && grid && (focused == grid || grid->isAncestorOf(focused));
    };
    // Only the three grids with edit buttons are checked; focus in the goods-group summary returns
    // false.
    if (within(ShpMagGrid))
        ShpMagGridEditButtonClick();
    else if (within(ShopGrid))
        ShopGridEditButtonClick();
    else if (within(MgzIcmGrid))
        MgzIcmGridEditButtonClick();
    else
        return false;
    return true;
}

void TTurRezForm::connectGridHandlers()
{
    const auto ellipses = [this](platform::ui::GridView* grid, std::span<const ColumnDef> columns,
                                 std::initializer_list<const char*> fields, void (TTurRezForm::*handler)()) {
        for (const char* field : fields) {
            // The ellipsis click runs the grid's edit-button handler inside runUserAction, the
            // same way F2 does; the clicked text is ignored.
            auto* delegate = new platform::ui::EllipsisDelegate(
                [this, handler](const QString&) { platform::ui::runUserAction([this, handler] { (this->*handler)(); }); },
                grid->table());
            // Enter in these columns moves to the next cell.
            delegate->enterMovesCell = true;
            grid->table()->setItemDelegateForColumn(columnIndex(columns, field), delegate);
        }
    };
    ellipses(ShpMagGrid, kShpMagColumns, {"Magaza", "Rehber"}, &TTurRezForm::ShpMagGridEditButtonClick);
    ellipses(ShopGrid, kShpSatColumns,
             {"MalGrup", "Rehber", "Sofor", "KomTut", "BilSatReh", "DigerReh", "MusTurop", "Otel", "MusAdi"},
             &TTurRezForm::ShopGridEditButtonClick);
    // The store summary has an edit button only in KomTop.
    ellipses(MgzIcmGrid, kMagIcmColumns, {"KomTop"}, &TTurRezForm::MgzIcmGridEditButtonClick);

    const auto action = [this](void (TTurRezForm::*handler)()) {
        return [this, handler] { platform::ui::runUserAction([this, handler] { (this->*handler)(); }); };
    };
    connect(ShpMagKaydet, &QPushButton::clicked, this, action(&TTurRezForm::ShpMagKaydetClick));
    connect(MagYeni, &QPushButton::clicked, this, action(&TTurRezForm::MagYeniClick));
    connect(MagSilBut, &QPushButton::clicked, this, action(&TTurRezForm::MagSilButClick));
    connect(MagReoBut, &QPushButton::clicked, this, action(&TTurRezForm::MagReoButClick));
    connect(ShopKaydet, &QPushButton::clicked, this, action(&TTurRezForm::ShopKaydetClick));
    connect(ShopYeni, &QPushButton::clicked, this, action(&TTurRezForm::ShopYeniClick));
    connect(ShopSilBut, &QPushButton::clicked, this, action(&TTurRezForm::ShopSilButClick));
    connect(ExcelBut, &QPushButton::clicked, this, action(&TTurRezForm::ExcelButClick));
    // A grid is left when the old focus was inside it and the new one is in this form but outside
    // it; moving from a visit cell to MagSilBut calls ShpMagGridExit(MagSilBut), which then skips
    // the post.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Another control of this form takes the focus: a dialog or another window taking it is no exit.
        const auto leaves = [this, old, now](const platform::ui::GridView* grid) {
            return old && now && grid->isAncestorOf(old) && isAncestorOf(now) && !grid->isAncestorOf(now);
        };
        // While a refused exit puts the focus back, or after the data module is freed, leaving a
        // grid posts nothing.
        if (!hasDataModule() || refusingExit_)
            return;
        if (leaves(ShpMagGrid))
            platform::ui::runUserAction([this, now] { ShpMagGridExit(now); });
        if (leaves(ShopGrid))
            platform::ui::runUserAction([this] { ShopGridExit(); });
    });
}

void TTurRezForm::updateStatusBar()
{
    const db::DataSet& visit = dm().ShpMag;
    // With no open visit or an empty one, every status text becomes "".
    const bool shown = visit.isActive() && !visit.isEmpty();
    const auto text = [&](const char* field) {
        return shown ? visit.field(QLatin1String(field)).asString() : QString();
    };
    MagazaAdi->setText(text("MagazaAdi"));
    GirYet->setText(text("GirYet"));
    GirCoc->setText(text("GirCoc"));
    GirBeb->setText(text("GirBeb"));
}

} // namespace tour
