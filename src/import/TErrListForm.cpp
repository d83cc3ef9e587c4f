#include "import/TErrListForm.h"

#include "core/LorLibWidgets.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/UserActionGuard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace import {

namespace {

QVector<db::GridColumn> errorGridColumns()
{
    // Read-only columns; the widths are proportions, the grid fits them to its width.
    return {
        {QStringLiteral("Tur"), QStringLiteral("Tur "), 60, true, true},
        {QStringLiteral("Tarih"), QStringLiteral("Tarih "), 90, true, true},
        {QStringLiteral("Bolge"), QStringLiteral("Bolge "), 66, true, true},
        {QStringLiteral("Turop"), QStringLiteral("Turop "), 79, true, true},
        {QStringLiteral("MusTipi"), QStringLiteral("MusTipi "), 88, true, true},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 200, true, true},
    };
}

} // namespace

TErrListForm::TErrListForm(QWidget* parent)
    : core::TSForm(parent),
      memHataList_(std::make_unique<db::MemTable>())
{
    setObjectName(QStringLiteral("ErrListForm"));
    setWindowTitle(QStringLiteral("Hata Listesi"));
    // Only the system menu in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setScreenCentred(true);
    resize(640, 360);

    memHataList_->addField(QStringLiteral("Tur"), db::FieldType::String, 6);
    memHataList_->addField(QStringLiteral("Tarih"), db::FieldType::DateTime);
    memHataList_->addField(QStringLiteral("Bolge"), db::FieldType::String, 3);
    memHataList_->addField(QStringLiteral("Turop"), db::FieldType::String, 6);
    memHataList_->addField(QStringLiteral("MusTipi"), db::FieldType::String, 6);
    memHataList_->addField(QStringLiteral("Aciklama"), db::FieldType::String, 200);

    buildLayout();
    FormCreate();
}

TErrListForm::~TErrListForm()
{
    gridModel_.reset();   // detaches from the table before the table goes
}

void TErrListForm::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    HataGrid = new QTableView(this);
    HataGrid->setObjectName(QStringLiteral("HataGrid"));
    HataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    HataGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HataGrid->horizontalHeader()->setStretchLastSection(false);
    QPalette titles = HataGrid->horizontalHeader()->palette();
    titles.setColor(QPalette::ButtonText, QColor(0x80, 0x00, 0x00));   // maroon
    HataGrid->horizontalHeader()->setPalette(titles);
    HataGrid->viewport()->installEventFilter(this);
    gridModel_ = std::make_unique<db::GridModel>(*memHataList_, errorGridColumns());
    gridModel_->errorHandler = [](std::exception_ptr e) { platform::ui::showStandardError(e); };
    gridModel_->attach(HataGrid);
    layout->addWidget(HataGrid, 1);

    auto* bottom = new QWidget(this);
    auto* bottomLayout = new QHBoxLayout(bottom);
    Yazdir = new QPushButton(QStringLiteral("&Yazdır"), bottom);
    Yazdir->setObjectName(QStringLiteral("Yazdir"));
    Yazdir->setProperty(core::kHelpContextProperty, 2);
    Cikis = new QPushButton(QStringLiteral("&Çıkış"), bottom);
    Cikis->setObjectName(QStringLiteral("Cikis"));
    Cikis->setProperty(core::kHelpContextProperty, 6);
    for (QPushButton* b : {Yazdir, Cikis})
        b->setAutoDefault(false);
    bottomLayout->addStretch();
    bottomLayout->addWidget(Yazdir);
    bottomLayout->addWidget(Cikis);
    layout->addWidget(bottom);

    connect(Yazdir, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { YazdirClick(); }); });
    connect(Cikis, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { CikisClick(); }); });
}

void TErrListForm::FormCreate()
{
    hasErrors_ = false;
    memHataList_->open();
}

void TErrListForm::AddError(const QString& tur, const QString& bolge, const QDateTime& tarih, const QString& turop,
                            const QString& musTipi, const QString& aciklama)
{
    db::MemTable& t = *memHataList_;
    t.append();
    t.field(QStringLiteral("Tur")).setAsString(tur);
    t.field(QStringLiteral("Bolge")).setAsString(bolge);
    t.field(QStringLiteral("Tarih")).setAsDateTime(tarih);
    t.field(QStringLiteral("Turop")).setValue(turop);
    t.field(QStringLiteral("MusTipi")).setAsString(musTipi);
    t.field(QStringLiteral("Aciklama")).setAsString(aciklama);
    t.post();
    hasErrors_ = true;
}

int TErrListForm::errorCount() const
{
    return memHataList_->recordCount();
}

void TErrListForm::CikisClick()
{
    close();
}

void TErrListForm::showEvent(QShowEvent* event)
{
    core::TSForm::showEvent(event);
    fitColumnsToGridWidth();
    HataGrid->setFocus();
}

void TErrListForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cikis->click();
        return;
    }
    core::TSForm::keyPressEvent(event);
}

bool TErrListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HataGrid->viewport() && event->type() == QEvent::Resize)
        fitColumnsToGridWidth();
    return core::TSForm::eventFilter(watched, event);
}

void TErrListForm::fitColumnsToGridWidth()
{
    // The designed widths act as proportions of the grid's width.
    QVector<int> designed;
    for (const db::GridColumn& c : gridModel_->columns())
        designed << c.width;
    platform::ui::fitColumnsToWidth(*HataGrid, designed);
}

} // namespace import
