/*
 * Builds the tour reservation window and links it to its data module, which reads the form's state
 * through TurRezHost. The constructor lays out the widgets and, unless told to wait, builds the
 * header and its handlers. It then watches every key application-wide and creates the data module
 * in FormCreate. The grids, summaries and status bar are built only at the first showEvent,
 * through buildScreen, which also builds a deferred header. The destructor unbinds before freeing
 * the module, and the global TurRezForm points at this form only while it lives.
 */
#include "tour/forms/TurRezForm.h"

#include "core/MainDM.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/GridView.h"
#include "platform/ui/TurkishKeys.h"
#include "platform/ui/UserActionGuard.h"
#include "tour/dm/TurRezDM.h"
#include "tour/summary/Ozet.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace tour {

// Null while no form exists; the form constructed last takes it, and a destructor clears it only
// while it still points at that form.
TTurRezForm* TurRezForm = nullptr;

TTurRezForm::TTurRezForm(QWidget* parent, HeaderControls header)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TurRezForm"));
    setWindowTitle(QStringLiteral("Tur Rezervasyonu"));
    buildLayout();
    if (header == HeaderControls::Now) {
        // With AtFirstShowing, Tur and every other header pointer stay null until buildScreen
        // calls buildHeaderControls.
        buildHeader(ShpBasPnl);
        connectHeaderHandlers();
    }
    connectHandlers();
    // The form sees every key before the focused control, and upper-cases what is typed.
    qApp->installEventFilter(this);
    new platform::ui::TurkishUpperCaseKeys(this);
    // Set before FormCreate, so the global already points at this form while the data module is
    // being created.
    TurRezForm = this;
    FormCreate();
}

TTurRezForm::~TTurRezForm()
{
    // The data module reads this form while it lives: it goes with the form when the closing did not free it.
    unbindDataModule();
    dm_.reset();
    // A form created later may have replaced the global; it is cleared only when it still names
    // this form.
    if (TurRezForm == this)
        TurRezForm = nullptr;
}

void TTurRezForm::FormCreate()
{
    topluHesap_ = false;
    dm_ = std::make_unique<TDMtr>(*this);
    bindDataModule();
    // A deferred header has no Tur yet; presentHeader then runs from buildHeaderControls at the
    // first showing.
    if (Tur)
        presentHeader();
    rehberModu_ = QStringLiteral("F2");
    // Case-insensitive: "y" becomes "Y" and turns net sales on, "N" turns it off, and an inactive
    // or empty parameter table gives "" and so off.
    const QString flag = dm_->ShopParam.isActive() && !dm_->ShopParam.isEmpty()
        ? dm_->ShopParam.field(QStringLiteral("NetSatHes")).asString().toUpper()
        : QString();
    netSatHes_ = flag == QLatin1String("T") || flag == QLatin1String("Y");
}

void TTurRezForm::presentHeader()
{
    showNameLabels(false);
    // The back office's entry buttons only when it is named; else the tour's name label takes their place.
    TurTavlon->setVisible(tavlonVar());
    btnTurTavlon->setVisible(tavlonVar());
    // The name label sits at x 179 when the back-office buttons take their place and at 153
    // otherwise.
    TurLbl->move(tavlonVar() ? 179 : 153, TurLbl->y());
    showTavlonButtons(false);
    // The data module may have set the lock image's state while the header was not built; the
    // stored state is applied here.
    KilitImage->setVisible(kilitImageShown_);
}

void TTurRezForm::buildHeaderControls()
{
    buildHeader(ShpBasPnl);
    connectHeaderHandlers();
    presentHeader();
    // The closing may already have freed the data module, so the header is bound only when one
    // exists.
    if (dm_)
        bindHeader();
}

void TTurRezForm::FormShow()
{
    // The user of this system holds every right; asked without a message on refusal.
    auto granted = [](int right) { return !core::mDM || core::mDM->UserRight(right, 0); };
    btnKilit->setEnabled(granted(125));
    TurSilBut->setEnabled(granted(4));
}

void TTurRezForm::showEvent(QShowEvent* event)
{
    // buildScreen sets screenBuilt_ at its start, so a failure part-way does not make a later
    // showing add a second lower part.
    if (!screenBuilt_)
        platform::ui::runUserAction([this] { buildScreen(); });
    QWidget::showEvent(event);
    platform::ui::runUserAction([this] { FormShow(); });
    Tur->setFocus();
}

void TTurRezForm::buildScreen()
{
    screenBuilt_ = true;
    if (!Tur)
        buildHeaderControls();
    // The stretch factor 1 gives the lower part all the height the header leaves.
    static_cast<QBoxLayout*>(layout())->addWidget(buildLowerPart(), 1);
    connectGridHandlers();
    // After the closing has freed the data module the lower part is built but left unbound.
    if (!dm_)
        return;
    bindGrids();
    // The summaries of a group opened before the first showing were not kept meanwhile.
    TDMtr& m = dm();
    // The summaries are computed only when both the group header and its store visits are open.
    if (m.ShpBas.isActive() && m.ShpMag.isActive()) {
        ShpIcm_Hesapla(m);
        MagIcm_Hesapla(m);
    }
}

void TTurRezForm::closeEvent(QCloseEvent* event)
{
    // When FormClose does not finish (for example on its SilentStop), runUserAction reports false
    // and the close event is ignored, so the window stays open.
    if (!platform::ui::runUserAction([this] { FormClose(); }))
        event->ignore();
}

TDMtr& TTurRezForm::dm() const
{
    if (!dm_)
        throw std::logic_error("The tour reservation form's data module was freed");
    return *dm_;
}

bool TTurRezForm::CikisHasFocus() const
{
    return Cikis && Cikis->hasFocus();
}

void TTurRezForm::setKilitImageVisible(bool visible)
{
    kilitImageShown_ = visible;
    // Before the header is built only the state is kept; presentHeader applies it later.
    if (KilitImage)
        KilitImage->setVisible(visible);
}

namespace {

// Moves only the column and keeps the data set's current row; a current row below 0 becomes row 0,
// and a missing model or unknown field leaves the selection as it is.
void selectColumn(QTableView* grid, db::GridModel* model, const QString& fieldName)
{
    if (!model)
        return;
    const int column = model->columnOf(fieldName);
    if (column < 0)
        return;
    const int row = model->dataSet() ? std::max(0, model->dataSet()->currentRow()) : 0;
    grid->setCurrentIndex(model->index(row, column));
}

} // namespace

void TTurRezForm::selectShpMagColumn(const QString& fieldName)
{
    if (ShpMagGrid)
        selectColumn(ShpMagGrid->table(), shpMagModel_.get(), fieldName);
}

void TTurRezForm::selectShopColumn(const QString& fieldName)
{
    if (ShopGrid)
        selectColumn(ShopGrid->table(), shopModel_.get(), fieldName);
}

void TTurRezForm::focusHeaderEdit(const QString& editName)
{
    // Searched by object name among all descendants of the header panel; an unknown name does
    // nothing.
    if (auto* w = ShpBasPnl->findChild<QWidget*>(editName))
        w->setFocus();
}

int TTurRezForm::selectedShpMagColumn() const
{
    // -1 when the grid is not built yet or no cell is current, since an invalid index reports
    // column -1.
    return ShpMagGrid ? ShpMagGrid->table()->currentIndex().column() : -1;
}

QString TTurRezForm::selectedShpMagField() const
{
    const int column = selectedShpMagColumn();
    // A column index beyond the model's columns gives "" instead of reading past the list.
    return shpMagModel_ && column >= 0 && column < shpMagModel_->columns().size()
        ? shpMagModel_->columns().at(column).fieldName
        : QString();
}

} // namespace tour
