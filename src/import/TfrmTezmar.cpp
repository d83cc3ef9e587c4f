#include "import/TfrmTezmar.h"

#include "core/MainDM.h"
#include "import/ImportTables.h"
#include "platform/db/Query.h"
#include "platform/ui/UserActionGuard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace import {

int CurrentPartNumber = 0;
int CurrentFileId = 0;
const QStringList MonthNames = {QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
                                QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
                                QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"),
                                QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};

TfrmTezmar::TfrmTezmar(core::TmDM& dm, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent),
      dm_(dm),
      commandLine_(arguments),
      qryMusTipi_(std::make_unique<db::Query>(&dm.MSConnection)),
      qryGen_(std::make_unique<db::Query>(&dm.MSConnection))
{
    setObjectName(QStringLiteral("frmTezmar"));
    setWindowTitle(QStringLiteral("Tezmar"));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    buildLayout();
    buildMenu();
    FormCreate();
}

TfrmTezmar::~TfrmTezmar() = default;

void TfrmTezmar::buildLayout()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QWidget(central);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(4, 4, 4, 4);
    lblResFile = new QLabel(QStringLiteral("Dosya : "), top);
    edtResFile = new QLineEdit(top);
    edtResFile->setObjectName(QStringLiteral("edtResFile"));
    edtResFile->setReadOnly(true);
    edtResFile->setMinimumWidth(360);
    edtResFile->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition)
        ->setObjectName(QStringLiteral("edtResFileButton"));
    btnImportFile = new QPushButton(QStringLiteral("Dosya Yükle"), top);
    btnImportFile->setObjectName(QStringLiteral("btnImportFile"));
    cxLabTurTipi = new QLabel(QStringLiteral("Tur Tipi :"), top);
    cbMusTip = new QComboBox(top);
    cbMusTip->setObjectName(QStringLiteral("cbMusTip"));
    cbMusTip->setMinimumWidth(180);
    topLayout->addWidget(lblResFile);
    topLayout->addWidget(edtResFile, 1);
    topLayout->addWidget(btnImportFile);
    topLayout->addSpacing(16);
    topLayout->addWidget(cxLabTurTipi);
    topLayout->addWidget(cbMusTip);
    topLayout->addStretch();

    ImpGRD = new QTableView(central);
    ImpGRD->setObjectName(QStringLiteral("ImpGRD"));
    ImpGRD->horizontalHeader()->setStretchLastSection(true);
    ImpGRD->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    auto* bottom = new QWidget(central);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(4, 4, 4, 4);
    btnCodeControl = new QPushButton(QStringLiteral("Kod Kontrol"), bottom);
    btnCodeControl->setObjectName(QStringLiteral("btnCodeControl"));
    ShopKaydetBTN = new QPushButton(QStringLiteral("Shop Kaydet"), bottom);
    ShopKaydetBTN->setObjectName(QStringLiteral("ShopKaydetBTN"));
    cxCikis = new QPushButton(QStringLiteral("Çıkış"), bottom);
    cxCikis->setObjectName(QStringLiteral("cxCikis"));
    btnCodeControl->setEnabled(false);
    ShopKaydetBTN->setEnabled(false);
    VersiyonLbl = new QLabel(bottom);
    BuildLbl = new QLabel(bottom);
    for (QLabel* l : {VersiyonLbl, BuildLbl}) {
        QFont lf = l->font();
        lf.setPointSize(10);
        lf.setBold(true);
        l->setFont(lf);
        l->setStyleSheet(QStringLiteral("color: red"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bottomLayout->addWidget(btnCodeControl);
    bottomLayout->addWidget(ShopKaydetBTN);
    bottomLayout->addWidget(cxCikis);
    bottomLayout->addStretch();
    bottomLayout->addWidget(VersiyonLbl);
    bottomLayout->addSpacing(12);
    bottomLayout->addWidget(BuildLbl);

    layout->addWidget(top);
    layout->addWidget(ImpGRD, 1);
    layout->addWidget(bottom);
    setCentralWidget(central);

    connect(cxCikis, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { close(); }); });
}

void TfrmTezmar::buildMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Çaprazlamalar"));
    const QStringList items = {QStringLiteral("Bölge"), QStringLiteral("Rehber"), QStringLiteral("Tur Adı"),
                               QStringLiteral("Tur Op."), QStringLiteral("Mağaza")};
    for (int tag = 0; tag < items.size(); ++tag) {
        QAction* a = menu->addAction(items[tag]);
        connect(a, &QAction::triggered, this, [this, tag] { platform::ui::runUserAction([this, tag] { MenuClick(tag); }); });
    }
}

QString TfrmTezmar::kindCaptionOfTag(int tag)
{
    static const QStringList captions = {QStringLiteral("Bolge"), QStringLiteral("Rehber"), QStringLiteral("Tur Ad."),
                                         QStringLiteral("Tur Op."), QStringLiteral("Magaza")};
    return captions.value(tag);
}

void TfrmTezmar::MenuClick(int tag)
{
    emit crossReferenceEditorRequested(kindCaptionOfTag(tag));
}

void TfrmTezmar::FormCreate()
{
    ReadCommandLine();
    ApplyModeVisibility();
    EnsureImportTables(dm_.qryTemp);
    // A failure to read the tour types is shown by the standard handler; the form is still shown.
    platform::ui::runUserAction([this] { loadTourTypes(); });
}

void TfrmTezmar::ReadCommandLine()
{
    CommandLineMode = false;
    if (!commandLine_.hasArguments()) {
        dm_.TestBaglanti(false);
        return;
    }
    if (!commandLine_.asksForBatchMode())
        return;
    try {
        dm_.ConnectWithParams(commandLine_.serverType(), commandLine_.backOfficeServer(),
                              commandLine_.backOfficeDatabase(), commandLine_.securityType(),
                              commandLine_.shopServer(), commandLine_.shopDatabase());
        CommandLineMode = true;
        SectionId = commandLine_.sectionId();
    } catch (...) {
        // Any failure of the argument route leaves the program in file mode, without a message.
        CommandLineMode = false;
        SectionId.clear();
    }
}

void TfrmTezmar::ApplyModeVisibility()
{
    const bool fileMode = !CommandLineMode;
    edtResFile->setVisible(fileMode);
    lblResFile->setVisible(fileMode);
    cbMusTip->setVisible(fileMode);
    cxLabTurTipi->setVisible(fileMode);
}

void TfrmTezmar::loadTourTypes()
{
    qryMusTipi_->setSql(QStringLiteral("Select * from ShopMusTip with (nolock)"));
    qryMusTipi_->open();
    cbMusTip->clear();
    for (qryMusTipi_->first(); !qryMusTipi_->eof(); qryMusTipi_->next())
        cbMusTip->addItem(qryMusTipi_->asString(QStringLiteral("Tanimi")), qryMusTipi_->asString(QStringLiteral("Kodu")));
    qryMusTipi_->first();
}

} // namespace import
