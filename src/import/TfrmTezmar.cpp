#include "import/TfrmTezmar.h"

#include "core/LogFile.h"
#include "core/MainDM.h"
#include "import/BatchImportGrid.h"
#include "import/ImportGrid.h"
#include "import/ImportTables.h"
#include "import/ReportImportFile.h"
#include "import/TfrmMatch.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/TextDataSet.h"
#include "platform/text/DisplayFormat.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/UserActionGuard.h"
#include "platform/version/FileVersionInfo.h"

#include <QApplication>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace import {

namespace {

// The grid's footer under `Tarih` shows the number of rows in the format "Count :###" (no digits for
// none), nothing at all while the grid query is closed.
QString countFooterText(bool gridOpen, int rows)
{
    return gridOpen ? text::formatNumber(QStringLiteral("Count :###"), rows) : QString();
}

// The file edit's button: an ellipsis, as a button that opens a picker shows.
QIcon ellipsisIcon(const QFont& font)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("..."));
    return QIcon(pixmap);
}

} // namespace

// Refreshes the count footer whenever the grid query opens, closes or changes its rows (an open on an
// empty part changes no row of the grid, yet the footer must show it).
class TfrmTezmar::CountFooterListener : public db::DataSetListener {
public:
    explicit CountFooterListener(TfrmTezmar& form) : form_(form) {}
    void dataSetChanged(db::DataSet&, db::DataChange change, const db::Field*) override
    {
        if (change == db::DataChange::Opened || change == db::DataChange::Closed
            || change == db::DataChange::RowsChanged)
            form_.updateCount();
    }

private:
    TfrmTezmar& form_;
};

namespace {

// Whether a new size of the grid's viewport can give other column widths: a new width, or a new height while the
// grid has rows (of many rows, the values measured are those around the rows in view). Without rows the widths
// fitted to a width stay as they are at another height: the form's show and its maximising resize the viewport
// several times before its first paint, and the columns are fitted once for each width it takes.
bool resizeRefitsColumns(const QResizeEvent& resize, const QTableView& grid)
{
    const QAbstractItemModel* model = grid.model();
    return resize.size().width() != resize.oldSize().width() || (model && model->rowCount() > 0);
}

QFont msSansSerif(const QFont& base, int pointSize)
{
    QFont f = base;
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setPointSize(pointSize);
    return f;
}

} // namespace

TfrmTezmar::TfrmTezmar(core::TmDM& dm, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent),
      dm_(dm),
      commandLine_(arguments),
      qryMusTipi_(std::make_unique<db::Query>(&dm.MSConnection)),
      qryGen_(std::make_unique<db::Query>(&dm.MSConnection)),
      qryImport_(std::make_unique<db::QueryDataSet>(&dm.MSConnection)),
      qryFile_(std::make_unique<db::QueryDataSet>(&dm.MSConnection)),
      textData_(std::make_unique<db::TextDataSet>(512))
{
    setObjectName(QStringLiteral("frmTezmar"));
    setWindowTitle(QStringLiteral("Tezmar"));
    setFont(msSansSerif(font(), 8));
    // The databases are reached before the widgets are made: the fonts and the icons the widgets need are
    // meanwhile read on the start-up's second thread (see main).
    const bool shopReached = reachDatabases();
    buildLayout();
    buildMenu();
    buildGrid();
    // The menu's cross-reference editors and code control.
    connect(this, &TfrmTezmar::crossReferenceEditorRequested, this, [this](const QString& kindCaption) {
        platform::ui::runUserAction([this, kindCaption] { showMatchEditor(dm_, kindCaption, false); });
    });
    connect(btnCodeControl, &QPushButton::clicked, this,
            [this] { platform::ui::runUserAction([this] { CodeControlClick(); }); });
    FormCreate(shopReached);
}

TfrmTezmar::~TfrmTezmar()
{
    // Nothing of the grid reaches this form while its children are being destroyed.
    ImpGRD->viewport()->removeEventFilter(this);
    countFooter_->removeEventFilter(this);
    edtResFile->removeEventFilter(this);
    ImpGRD->horizontalHeader()->disconnect(this);
    ImpGRD->horizontalScrollBar()->disconnect(this);
    qryImport_->removeListener(countListener_.get());
    gridModel_.reset();   // detaches from the dataset before the dataset goes
}

void TfrmTezmar::buildGrid()
{
    qryImport_->setSql(QStringLiteral("select * from xImport"));
    declareImportFields(*qryImport_);
    qryFile_->setSql(QStringLiteral("Select * from xFile"));
    declareFileFields(*qryFile_);

    gridModel_ = std::make_unique<db::GridModel>(*qryImport_, importGridColumns());
    gridModel_->errorHandler = [](std::exception_ptr e) { platform::ui::showStandardError(e); };
    gridModel_->attach(ImpGRD);
    tourTypeDelegate_ = new TourTypeDelegate(ImpGRD);
    ImpGRD->setItemDelegateForColumn(gridModel_->columnOf(QStringLiteral("ShpMusTipKodu")), tourTypeDelegate_);
    writeBackOnEditorClose(*tourTypeDelegate_, *qryImport_);   // a chosen tour type goes to xImport at once
    countListener_ = std::make_unique<CountFooterListener>(*this);
    qryImport_->addListener(countListener_.get());   // after the grid model, so that its rows are synced
    updateCount();
    // The count stays under the `Tarih` column wherever the column is sized, moved or scrolled to.
    QHeaderView* header = ImpGRD->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, [this] { placeCountFooter(); });
    connect(header, &QHeaderView::sectionMoved, this, [this] { placeCountFooter(); });
    connect(header, &QHeaderView::geometriesChanged, this, [this] { placeCountFooter(); });
    connect(ImpGRD->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeCountFooter(); });
    placeCountFooter();
}

void TfrmTezmar::placeCountFooter()
{
    if (!gridModel_)
        return;   // the layout is resized while the form is still being built
    const int tarih = gridModel_->columnOf(QStringLiteral("Tarih"));
    const QHeaderView* header = ImpGRD->horizontalHeader();
    const QPoint left = ImpGRD->viewport()->mapTo(this, QPoint(header->sectionViewportPosition(tarih), 0));
    lblCount->setGeometry(countFooter_->mapFrom(this, left).x(), 0, header->sectionSize(tarih),
                          countFooter_->height());
}

void TfrmTezmar::fitColumnsToGridWidth()
{
    // The tour type chosen in a batch's rows is read from its cell: no value is cut either.
    platform::ui::fitColumnsToWidth(*ImpGRD, {}, platform::ui::ColumnMinimum::TitleAndValues);
}

bool TfrmTezmar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ImpGRD->viewport() && event->type() == QEvent::Resize
        && resizeRefitsColumns(*static_cast<QResizeEvent*>(event), *ImpGRD))
        fitColumnsToGridWidth();
    if ((watched == ImpGRD->viewport() || watched == countFooter_)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeCountFooter();
    // A click on the file edit opens the file picker, as its button does.
    if (watched == edtResFile && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        platform::ui::runUserAction([this] { edtResFileClick(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmTezmar::updateCount()
{
    lblCount->setText(countFooterText(qryImport_->isActive(), gridModel_->rowCount()));
}

void TfrmTezmar::showVersion()
{
    versionInfo_ = new platform::version::FileVersionInfo(this);
    versionInfo_->setExecutableFile(QApplication::applicationFilePath());
    VersiyonLbl->setText(QStringLiteral("Versiyon:") + QLatin1Char(' ') + versionInfo_->FileVersion());
    BuildLbl->setText(QStringLiteral("Build:") + QLatin1Char(' ') + versionInfo_->Build2());
}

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
    QAction* edtResFileButton = edtResFile->addAction(ellipsisIcon(font()), QLineEdit::TrailingPosition);
    edtResFileButton->setText(QStringLiteral("..."));
    edtResFileButton->setObjectName(QStringLiteral("edtResFileButton"));
    connect(edtResFileButton, &QAction::triggered, this,
            [this] { platform::ui::runUserAction([this] { edtResFileClick(); }); });
    edtResFile->installEventFilter(this);
    btnImportFile = new QPushButton(QStringLiteral("Dosya Yükle"), top);
    btnImportFile->setObjectName(QStringLiteral("btnImportFile"));
    connect(btnImportFile, &QPushButton::clicked, this,
            [this] { platform::ui::runUserAction([this] { btnImportFileClick(); }); });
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
    ImpGRD->horizontalHeader()->setStretchLastSection(false);
    // The columns fit the width; when their titles (and values) need more, the grid scrolls sideways.
    ImpGRD->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ImpGRD->viewport()->installEventFilter(this);
    ImpGRD->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    auto* bottom = new QWidget(central);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(4, 4, 4, 4);
    btnCodeControl = new QPushButton(QStringLiteral("Kod Kontrol"), bottom);
    btnCodeControl->setObjectName(QStringLiteral("btnCodeControl"));
    ShopKaydetBTN = new QPushButton(QStringLiteral("Shop Kaydet"), bottom);
    ShopKaydetBTN->setObjectName(QStringLiteral("ShopKaydetBTN"));
    connect(ShopKaydetBTN, &QPushButton::clicked, this,
            [this] { platform::ui::runUserAction([this] { ShopKaydetBTNClick(); }); });
    cxCikis = new QPushButton(QStringLiteral("Çıkış"), bottom);
    cxCikis->setObjectName(QStringLiteral("cxCikis"));
    // The link repair's button: hidden, and nothing in the program shows it.
    Button1 = new QPushButton(QStringLiteral("Button1"), bottom);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setVisible(false);
    connect(Button1, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { Button1Click(); }); });
    btnCodeControl->setEnabled(false);
    ShopKaydetBTN->setEnabled(false);
    VersiyonLbl = new QLabel(bottom);
    BuildLbl = new QLabel(bottom);
    for (QLabel* l : {VersiyonLbl, BuildLbl}) {
        QFont lf = msSansSerif(l->font(), 10);
        lf.setBold(true);
        l->setFont(lf);
        l->setStyleSheet(QStringLiteral("color: red"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bottomLayout->addWidget(btnCodeControl);
    bottomLayout->addWidget(ShopKaydetBTN);
    bottomLayout->addWidget(cxCikis);
    bottomLayout->addWidget(Button1);
    bottomLayout->addStretch();
    bottomLayout->addWidget(VersiyonLbl);
    bottomLayout->addSpacing(12);
    bottomLayout->addWidget(BuildLbl);

    layout->addWidget(top);
    layout->addWidget(ImpGRD, 1);
    // The grid's footer: the row count under the `Tarih` column, as high as its text.
    countFooter_ = new QWidget(central);
    lblCount = new QLabel(countFooter_);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    countFooter_->setFixedHeight(fontMetrics().height() + 6);
    countFooter_->installEventFilter(this);
    layout->addWidget(countFooter_);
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

void TfrmTezmar::edtResFileClick()
{
    const QString path = platform::ui::chooseFile(reportFileDialogOptions(), this);
    if (!path.isEmpty())
        edtResFile->setText(path);
}

bool TfrmTezmar::reachDatabases()
{
    ReadCommandLine();
    // The shop database is tried once: when it cannot be reached, its failure is shown by the standard handler
    // and neither the schema statements nor the tour types try again one by one (each would wait for the
    // server anew). The form is still shown.
    if (!platform::ui::runUserAction([this] { reachShopDatabase(); }))
        return false;
    // A fault of the database file (a full disk) is shown by the standard handler; the form is still shown.
    importTablesMissing_ = !platform::ui::runUserAction([this] { EnsureImportTables(dm_.qryTemp); });
    return true;
}

void TfrmTezmar::FormCreate(bool shopReached)
{
    showVersion();
    ApplyModeVisibility();
    // The tour type is chosen per row only in batch mode.
    ImpGRD->setColumnHidden(gridModel_->columnOf(QStringLiteral("ShpMusTipKodu")), !CommandLineMode);
    // A failure to read the tour types is shown by the standard handler; the form is still shown.
    if (shopReached)
        platform::ui::runUserAction([this] { loadTourTypes(); });
}

void TfrmTezmar::reachShopDatabase()
{
    if (shopConnectionFailure_)
        std::rethrow_exception(std::exchange(shopConnectionFailure_, nullptr));
    try {
        dm_.MSConnection.open();
    } catch (...) {
        // A failure after the connection opened (the company parameters) is the first schema statement's,
        // which ignores it.
        if (!dm_.MSConnection.isOpen())
            throw;
    }
}

void TfrmTezmar::ReadCommandLine()
{
    CommandLineMode = false;
    if (!commandLine_.hasPositionalArguments()) {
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
        // Any failure of the argument route leaves the program in file mode, without a message; the log
        // keeps the reason, since the back office started the program for a batch.
        core::WriteLog(QStringLiteral("Komut satırındaki bağlantı kurulamadı, dosya modunda devam ediliyor: ")
                       + platform::ui::exceptionText(std::current_exception()));
        CommandLineMode = false;
        SectionId.clear();
        // A shop database that could not be reached is not tried a second time at start.
        try {
            throw;
        } catch (const db::DbError&) {
            if (!dm_.MSConnection.isOpen())
                shopConnectionFailure_ = std::current_exception();
        } catch (...) {
        }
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
    QVector<QPair<QString, QString>> types;
    for (qryMusTipi_->first(); !qryMusTipi_->eof(); qryMusTipi_->next()) {
        const QString code = qryMusTipi_->asString(QStringLiteral("Kodu"));
        const QString name = qryMusTipi_->asString(QStringLiteral("Tanimi"));
        cbMusTip->addItem(name, code);
        types.push_back({code, name});
    }
    cbMusTip->setCurrentIndex(-1);   // no tour type is chosen until the user picks one
    tourTypeDelegate_->setTourTypes(types);
    qryMusTipi_->first();
}

} // namespace import
