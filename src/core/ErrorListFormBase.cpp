/*
 * Builds the shared error-list window. The constructor creates the in-memory table with the
 * printed fields followed by the list's own, builds the button panel and opens the table. The grid
 * and its model wait until grid() is first called, which setVisible(true) does before the window
 * shows. gridPlace_, set by buildLayout, tells grid() where to insert itself relative to the
 * panel. Rows enter through appendRow; Yazdır lays out the table's rows as a report and Çıkış
 * closes the window.
 */
#include "core/ErrorListFormBase.h"

#include "core/ErrorListReport.h"
#include "core/LorLibWidgets.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/UserActionGuard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace core {

TErrorListFormBase::TErrorListFormBase(QWidget* parent, std::initializer_list<Field> moreFields,
                                       std::initializer_list<Column> columns, ButtonPanel buttons)
    : TSForm(parent),
      memHataList_(std::make_unique<db::MemTable>())
{
    setWindowTitle(QStringLiteral("Hata Listesi"));
    // Only the system menu in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    const Field printedFields[] = {
        {"Tur", db::FieldType::String, 6},
        {"Tarih", db::FieldType::DateTime, 0},
        {"Bolge", db::FieldType::String, 3},
        {"Turop", db::FieldType::String, 6},
        {"MusTipi", db::FieldType::String, 6},
        {"Aciklama", db::FieldType::String, 200},
    };
    const auto addField = [this](const Field& f) {
        memHataList_->addField(QString::fromLatin1(f.name), f.type, f.size);
    };
    // The printed fields come first, so a list's extra fields always follow them in the table.
    for (const Field& f : printedFields)
        addField(f);
    for (const Field& f : moreFields)
        addField(f);
    // Kept for grid() and designedColumnWidths, which read them later.
    columns_ = columns;
    buildLayout(buttons);
    // Open from the start, so that rows can be appended as soon as the form exists.
    memHataList_->open();
}

TErrorListFormBase::~TErrorListFormBase()
{
    gridModel_.reset();   // detaches from the table before the table goes
}

void TErrorListFormBase::buildLayout(ButtonPanel buttons)
{
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);

    auto* panel = new QWidget(this);
    auto* panelLayout = new QHBoxLayout(panel);
    Yazdir = new QPushButton(QStringLiteral("&Yazdır"), panel);
    Yazdir->setObjectName(QStringLiteral("Yazdir"));
    Yazdir->setProperty(kHelpContextProperty, 2);
    Cikis = new QPushButton(QStringLiteral("&Çıkış"), panel);
    Cikis->setObjectName(QStringLiteral("Cikis"));
    Cikis->setProperty(kHelpContextProperty, 6);
    // With auto-default off, neither button becomes the default button when focused, so Enter in
    // the grid does not press one.
    for (QPushButton* b : {Yazdir, Cikis})
        b->setAutoDefault(false);

    if (buttons == ButtonPanel::TopLeft) {
        panel->setObjectName(QStringLiteral("TopPanel"));
        panelLayout->addWidget(Yazdir);
        panelLayout->addWidget(Cikis);
        panelLayout->addStretch();
        layout_->addWidget(panel);
        // The panel already sits at place 0, so inserting the grid at 1 puts it below the panel.
        gridPlace_ = 1;
    } else {
        panelLayout->addStretch();
        panelLayout->addWidget(Yazdir);
        panelLayout->addWidget(Cikis);
        layout_->addWidget(panel);
        // Inserting the grid at place 0 pushes the panel below it.
        gridPlace_ = 0;
    }

    // Each click runs its handler inside platform::ui::runUserAction.
    connect(Yazdir, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { YazdirClick(); }); });
    connect(Cikis, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { CikisClick(); }); });
}

QTableView* TErrorListFormBase::grid()
{
    // Later calls return the same view, so the model is made and attached only once.
    if (HataGrid)
        return HataGrid;
    HataGrid = new QTableView(this);
    HataGrid->setObjectName(QStringLiteral("HataGrid"));
    HataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    QPalette titles = HataGrid->horizontalHeader()->palette();
    // The header's text colour comes from its ButtonText palette role.
    titles.setColor(QPalette::ButtonText, QColor(0x80, 0x00, 0x00));   // maroon
    HataGrid->horizontalHeader()->setPalette(titles);
    QVector<db::GridColumn> gridColumns;
    for (const Column& c : columns_)
        gridColumns.append({QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width, true, true});
    gridModel_ = std::make_unique<db::GridModel>(*memHataList_, gridColumns);
    // Exceptions that reach the model's handler are passed to showStandardError.
    gridModel_->errorHandler = [](std::exception_ptr e) { platform::ui::showStandardError(e); };
    gridModel_->attach(HataGrid);
    // With stretch 1 the grid takes the window's spare height, and the panel keeps its own height.
    layout_->insertWidget(gridPlace_, HataGrid, 1);
    // Called last, so a list's own settings see a grid that already has its model and its place.
    setUpGrid(*HataGrid);
    return HataGrid;
}

void TErrorListFormBase::appendRow(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    db::MemTable& t = *memHataList_;
    // A new record is started, each named field is set, and post stores it. Fields that are not
    // named keep what append gave them.
    t.append();
    for (const auto& [field, value] : values)
        t.field(QLatin1String(field)).setValue(value);
    t.post();
}

QVector<int> TErrorListFormBase::designedColumnWidths() const
{
    QVector<int> widths;
    // One width per column, in the order the columns were given.
    for (const Column& c : columns_)
        widths << c.width;
    return widths;
}

void TErrorListFormBase::YazdirClick()
{
    previewErrorList(*memHataList_);
}

void TErrorListFormBase::CikisClick()
{
    close();
}

void TErrorListFormBase::setVisible(bool visible)
{
    // The grid is there before the window shows, so that it shows with the window's other controls.
    if (visible)
        grid();
    TSForm::setVisible(visible);
}

void TErrorListFormBase::showEvent(QShowEvent* event)
{
    TSForm::showEvent(event);
    // HataGrid is not null here, because setVisible(true) built it before the show.
    HataGrid->setFocus();
}

} // namespace core
