#include "tour/forms/HesapErrList.h"

#include "core/LorLibWidgets.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/UserActionGuard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace tour {

namespace {

struct HataField {
    const char* name;
    db::FieldType type;
    int size;
    const char* caption;
};

// The fields of MemHataList with their captions, in the table's order.
const HataField kFields[] = {
    {"Tur", db::FieldType::String, 6, "Tur "},
    {"Tarih", db::FieldType::DateTime, 0, "Tarih "},
    {"Bolge", db::FieldType::String, 3, "Bolge "},
    {"Turop", db::FieldType::String, 6, "Turop "},
    {"MusTipi", db::FieldType::String, 6, "Tur Tipi"},
    {"Aciklama", db::FieldType::String, 200, "Açıklama"},
    {"Magaza", db::FieldType::String, 6, "Mağaza"},
    {"MalGrup", db::FieldType::String, 15, "Mal Grubu"},
    {"Rehber", db::FieldType::String, 6, "Rehber "},
};

QString captionOf(const char* field)
{
    for (const HataField& f : kFields)
        if (qstrcmp(f.name, field) == 0)
            return QString::fromUtf8(f.caption);
    return QString::fromLatin1(field);
}

QVector<db::GridColumn> gridColumns()
{
    // The grid leaves out the region; widths in pixels, 64 where none was designed.
    const struct {
        const char* field;
        int width;
    } columns[] = {
        {"Tur", 64},     {"Tarih", 64},   {"Turop", 79},  {"MusTipi", 88},
        {"Magaza", 77},  {"MalGrup", 64}, {"Rehber", 135}, {"Aciklama", 200},
    };
    QVector<db::GridColumn> out;
    for (const auto& c : columns)
        out.append({QString::fromLatin1(c.field), captionOf(c.field), c.width, true, true});
    return out;
}

} // namespace

THesapErrListForm::THesapErrListForm(QWidget* parent)
    : core::TSForm(parent),
      memHataList_(std::make_unique<db::MemTable>())
{
    setObjectName(QStringLiteral("HesapErrListForm"));
    setWindowTitle(QStringLiteral("Hata Listesi"));
    // Only the system menu in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setGeometry(284, 95, 1012, 583);

    for (const HataField& f : kFields)
        memHataList_->addField(QString::fromLatin1(f.name), f.type, f.size);

    buildLayout();
    FormCreate();
    HesapErrListForm = this;
}

THesapErrListForm::~THesapErrListForm()
{
    if (HesapErrListForm == this)
        HesapErrListForm = nullptr;
    gridModel_.reset();   // detaches from the table before the table goes
}

void THesapErrListForm::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPanel"));
    auto* topLayout = new QHBoxLayout(top);
    Yazdir = new QPushButton(QStringLiteral("&Yazdır"), top);
    Yazdir->setObjectName(QStringLiteral("Yazdir"));
    Yazdir->setProperty(core::kHelpContextProperty, 2);
    Cikis = new QPushButton(QStringLiteral("&Çıkış"), top);
    Cikis->setObjectName(QStringLiteral("Cikis"));
    Cikis->setProperty(core::kHelpContextProperty, 6);
    for (QPushButton* b : {Yazdir, Cikis}) {
        b->setAutoDefault(false);
        topLayout->addWidget(b);
    }
    topLayout->addStretch();
    layout->addWidget(top);

    HataGrid = new QTableView(this);
    HataGrid->setObjectName(QStringLiteral("HataGrid"));
    HataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    HataGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    QPalette titles = HataGrid->horizontalHeader()->palette();
    titles.setColor(QPalette::ButtonText, QColor(0x80, 0x00, 0x00));   // maroon
    HataGrid->horizontalHeader()->setPalette(titles);
    gridModel_ = std::make_unique<db::GridModel>(*memHataList_, gridColumns());
    gridModel_->errorHandler = [](std::exception_ptr e) { platform::ui::showStandardError(e); };
    gridModel_->attach(HataGrid);
    layout->addWidget(HataGrid, 1);

    connect(Yazdir, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { YazdirClick(); }); });
    connect(Cikis, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { CikisClick(); }); });
}

void THesapErrListForm::FormCreate()
{
    // Open from the start, so that rows can be appended as soon as the form exists.
    memHataList_->open();
}

void THesapErrListForm::append(const HesapHatasi& error)
{
    db::MemTable& t = *memHataList_;
    t.append();
    t.field(QStringLiteral("Tur")).setAsString(error.Tur);
    t.field(QStringLiteral("Tarih")).setValue(error.Tarih.isValid() ? QVariant(error.Tarih) : QVariant());
    t.field(QStringLiteral("Bolge")).setAsString(error.Bolge);
    t.field(QStringLiteral("Turop")).setAsString(error.Turop);
    t.field(QStringLiteral("MusTipi")).setAsString(error.MusTipi);
    t.field(QStringLiteral("Aciklama")).setAsString(error.Aciklama);
    t.field(QStringLiteral("Magaza")).setAsString(error.Magaza);
    t.field(QStringLiteral("MalGrup")).setAsString(error.MalGrup);
    t.field(QStringLiteral("Rehber")).setAsString(error.Rehber);
    t.post();
}

void THesapErrListForm::CikisClick()
{
    close();
}

void THesapErrListForm::showEvent(QShowEvent* event)
{
    core::TSForm::showEvent(event);
    HataGrid->setFocus();
}

} // namespace tour
