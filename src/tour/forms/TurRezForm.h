#pragma once
// The tour reservation form "Tur Rezervasyonu": the window that hosts the tour-group data module (DMtr) and
// holds the state the module reads while it posts (TurRezHost), with the tour header: finding or starting
// a tour group (Tur_Bul), the header edits and their lookups, the lock button, and the delete of a whole
// tour group.
//
// Its creation creates the data module; its closing checks that every store visit without sales has a
// guide and then frees the data module. The import's recalculation creates it without showing it; while
// one exists it is the global TurRezForm. What only the screen needs (grid models, the summaries, the status
// bar) waits for the first showing, so that a form never shown pays nothing for it; a form made for a run
// without screen leaves even its header's controls to the first showing.
#include "platform/ui/DataLabel.h"
#include "tour/backoffice/TavlonAktar.h"
#include "tour/dm/TurRezHost.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace db { class DataSet; class DataSetListener; class GridModel; class QueryDataSet; }
namespace core { enum class LookupKind; class TLookupDialog; }
namespace platform::ui { class DataEdit; class GridView; }

namespace tour {

class TDMtr;

class TTurRezForm : public QWidget, public TurRezHost {
    Q_OBJECT

public:
    // When the header's controls are built: at once, or at the first showing for a form that is driven
    // without a screen (the import's recalculation). Until then the header's members below are null; the data
    // module runs as with them, and what it shows there (the lock image) is shown when they are built.
    enum class HeaderControls { Now, AtFirstShowing };

    explicit TTurRezForm(QWidget* parent = nullptr, HeaderControls header = HeaderControls::Now);
    ~TTurRezForm() override;

    // What the data module reads of the form.
    bool TopluHesap() const override { return topluHesap_; }
    bool MnlKomOnay() const override { return mnlKomOnay_; }
    bool NetSatHes() const override { return netSatHes_; }
    bool CikisHasFocus() const override;
    void setKilitImageVisible(bool visible) override;
    void selectShpMagColumn(const QString& fieldName) override;
    void selectShopColumn(const QString& fieldName) override;
    void focusHeaderEdit(const QString& editName) override;
    // The grids, the summaries and the status bar exist from the form's first showing on.
    bool SummariesShown() const override { return screenBuilt_; }
    // The manual split dialog of the current sale; MnlKomOnay tells whether it was closed with OK.
    void Manuel_Kom_Hazirla() override;
    // Runs `post` with the sales grid kept at its scroll position.
    void keepShopGridPosition(const std::function<void()>& post) override;

    void setTopluHesap(bool on) { topluHesap_ = on; }
    void setMnlKomOnay(bool on) { mnlKomOnay_ = on; }
    // "F2" (lookups into the shop database) or "F3" (into the back-office database).
    const QString& RehberModu() const { return rehberModu_; }
    const QString& MusTipKod() const { return musTipKod_; }
    // The form's data module (DMtr); throws once the closing has freed it.
    TDMtr& dm() const;
    bool hasDataModule() const { return bool(dm_); }
    // The field of the store-visit grid's selected column ("" when none is selected).
    QString selectedShpMagField() const;
    int selectedShpMagColumn() const;

    // The closing check: every store visit without a guide must have sales. In batch mode each such visit
    // becomes a row of the calculation error list; otherwise the first one is shown as an error, its guide
    // column selected, and the closing stops silently (SilentStop) with the data module kept. When every
    // visit passes, the data module is freed and the form hidden. Database errors go on to the caller.
    void FormClose();

    // Finds the tour group of the key, or starts a new, unsaved one with that key, and opens its store
    // visits, sales and summaries; with `Locate` also moves to store visit `MgzSira` and its sale `ShpSira`.
    // Nothing happens when a key part is empty or `Tarih` is the blank date text.
    void Tur_Bul(const QString& Tur, const QString& Bolge, const QString& Tarih, const QString& Operator,
                 const QString& MusTipi, bool Locate, int MgzSira, int ShpSira);

    // Handlers of the header.
    void TurExit();
    void BolgeExit();
    void TarihExit();
    void TuropExit();
    void MusTipExit();
    void ShpBasPnlExit();
    void TurSpeedClick();
    void BolgeSpeedClick();
    void TuropSpeedClick();
    void TurKaydetClick();
    void TurYeniClick();
    void TurSilButClick();
    void btnKilitClick();
    void CikisClick();
    // "Arama (F5)": the general search (GenelArama), then the name labels shown, lookups into the shop
    // database and the focus in `Tarih`.
    void BtnAramaClick();
    // Chooses a tour group, store visit and sale in the grid search and loads them with that visit and
    // sale current; a cancelled search changes nothing.
    void GenelArama();

    // The back office (offered when the back-office database is named). Tur_Bul_Tavlon finds or starts the
    // tour group as Tur_Bul does and takes its pax from the back office's participants; nothing happens when
    // a key part or the tour type is empty.
    void Tur_Bul_Tavlon(const QString& Tur, const QString& Bolge, const QString& Tarih, const QString& Operator);
    // Lookups of tour (also F3 in `Tur`), region, operator and date in the back office.
    void TurTavlonClick();
    void BolgeTavlonClick();
    void TurOpTavlonClick();
    void TarihTavlonClick();
    // A new tour group from the back office's tour list, its key edits then left in turn.
    void btnTurTavlonClick();
    // The saved tour headers (of `tur` when given): the chosen one is loaded.
    void TurlarRehberi(const QString& tur);
    void TgSpeedClick();

    // The buttons of the store visits and of the sales: new, save, delete (with everything stored for the
    // visit or the sale, in one transaction), and "Tekrar &Hesapla", the recalculation of every commission of
    // the current store visit. None acts while the exit button has the focus.
    void MagYeniClick();
    void ShpMagKaydetClick();
    void MagSilButClick();
    void MagReoButClick();
    void ShopYeniClick();
    void ShopKaydetClick();
    void ShopSilButClick();

    // Handlers of the lower part's grids. The edit-button handlers (also F2 on their grid) open the lookup of
    // the selected column; a chosen key is written into the field as typed text.
    void ShpMagGridEditButtonClick();
    void ShopGridEditButtonClick();
    // The store commission details of the store summary's current row (only from its KomTop column).
    void MgzIcmGridEditButtonClick();
    // Leaving the grids posts their row (the store-visit grid not when the focus goes to `next` being the
    // visit delete button or the exit button).
    void ShpMagGridExit(const QWidget* next);
    void ShopGridExit();
    // "E&xcel'e Aktar": every row of the sales grid, as an HTML table, into the file the save dialog names.
    void ExcelButClick();
    // The background of a row of the sales grid and of the store summary: red when fully returned (turnover
    // equal to the return and not 0), yellow when partly (differing, return not 0); invalid otherwise.
    QColor ShopGridDrawColumnCell(int row) const;
    QColor MgzIcmGridDrawColumnCell(int row) const;

    // The header panel.
    QWidget* ShpBasPnl = nullptr;
    platform::ui::DataEdit* Tur = nullptr;
    platform::ui::DataEdit* Bolge = nullptr;
    platform::ui::DataEdit* Tarih = nullptr;
    platform::ui::DataEdit* Turop = nullptr;
    QComboBox* MusTip = nullptr;
    platform::ui::DataEdit* Yet = nullptr;
    platform::ui::DataEdit* Coc = nullptr;
    platform::ui::DataEdit* Beb = nullptr;
    platform::ui::DataEdit* Mukerrer = nullptr;
    platform::ui::DataEdit* Top = nullptr;
    // The names of the group's tour, region and operator, looked up from its codes.
    platform::ui::DataLabel* TurLbl = nullptr;
    platform::ui::DataLabel* BolgeLbl = nullptr;
    platform::ui::DataLabel* TurOpLbl = nullptr;
    QToolButton* TurSpeed = nullptr;
    QToolButton* BolgeSpeed = nullptr;
    QToolButton* TuropSpeed = nullptr;
    QLabel* KilitImage = nullptr;
    QPushButton* TurKaydet = nullptr;
    QPushButton* TurYeni = nullptr;
    QPushButton* TurSilBut = nullptr;
    QPushButton* Cikis = nullptr;
    QPushButton* btnKilit = nullptr;
    QPushButton* BtnArama = nullptr;
    QToolButton* TgSpeed = nullptr;
    QToolButton* TurTavlon = nullptr;
    QToolButton* BolgeTavlon = nullptr;
    QToolButton* TarihTavlon = nullptr;
    QToolButton* TurOpTavlon = nullptr;
    QToolButton* btnTurTavlon = nullptr;

    // The lower part: the store visits and the sales of the current visit with their buttons, the store and
    // goods-group summaries, and the status bar with the current visit's store and entering pax. Built at the
    // first showing: null until then.
    platform::ui::GridView* ShpMagGrid = nullptr;
    platform::ui::GridView* ShopGrid = nullptr;
    platform::ui::GridView* MgzIcmGrid = nullptr;
    platform::ui::GridView* ShpIcmgrid = nullptr;
    QPushButton* ShpMagKaydet = nullptr;
    QPushButton* MagYeni = nullptr;
    QPushButton* MagSilBut = nullptr;
    QPushButton* MagReoBut = nullptr;
    QPushButton* ShopKaydet = nullptr;
    QPushButton* ShopYeni = nullptr;
    QPushButton* ShopSilBut = nullptr;
    QPushButton* ExcelBut = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* MagazaAdi = nullptr;
    QLabel* GirYet = nullptr;
    QLabel* GirCoc = nullptr;
    QLabel* GirBeb = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class MusTipLink;

    void FormCreate();
    void FormShow();
    void buildLayout();
    // The header's controls, their handlers and their state at creation; bound to the data module when it
    // exists.
    void buildHeaderControls();
    void buildHeader(QWidget* panel);
    void presentHeader();
    void bindHeader();
    QWidget* buildLowerPart();
    void bindGrids();
    void unbindGrids();
    // At the first showing: the lower part built and bound to the data module, the summaries of the open
    // group built.
    void buildScreen();
    void updateStatusBar();
    void connectGridHandlers();
    // F2 on a grid of the lower part: its edit-button handler. True when `focused` is in one of them.
    bool gridF2(const QWidget* focused);
    // A lookup from a grid cell: `search` as the dialog's text, `prepare` run before it is shown; on OK (and a
    // non-empty key when `skipEmptyKey`) `rows` is put into edit mode and the key is written into `field`.
    void gridLookup(core::LookupKind kind, db::DataSet& rows, const QString& field, bool skipEmptyKey = false,
                    const std::function<void(core::TLookupDialog&)>& prepare = {});
    void bindDataModule();
    void unbindDataModule();
    void connectHandlers();
    void connectHeaderHandlers();
    bool FormKeyDown(int key);

    // The combo's key value as text, or empty; kept in MusTipKod.
    void takeMusTipKod();
    // Tur_Bul with the header edits' texts.
    void turBulFromHeader();
    // Whether the control that takes the focus is one of the five key controls.
    bool focusStaysInKey() const;
    // Puts the focus back into `edit` and stops silently.
    [[noreturn]] void refuseExit(QWidget* edit);
    void showNameLabels(bool visible);
    bool headerLookup(core::LookupKind kind, platform::ui::DataEdit* edit, const QString& field, QLabel* nameLabel,
                      bool skipEmptyKey);
    void putGroupInEdit();
    // Loads the tour group of a header list's chosen row (Tur, Bolge, Tarih, Operator, MusTipi); with
    // `locate` also its store visit (MagazaSira) and sale (ShpSira).
    void turBulFromList(const db::QueryDataSet& row, bool locate);
    // Back office: whether it is named; its lookup buttons shown in place of the shop's (or the reverse);
    // a code missing from the shop's list met on leaving a header edit (the error box in mode "F2", the
    // transfer question in mode "F3").
    static bool tavlonVar();
    void showTavlonButtons(bool tavlon);
    void missingCode(TavlonTanim kind, const char* shopMessage);
    // A back-office lookup's choice: written into the group's field (put into edit), its name shown.
    void takeTavlonChoice(const QString& field, const QVariant& value, QLabel* nameLabel, const QString& name);

    bool topluHesap_ = false;
    bool mnlKomOnay_ = false;
    QString musTipKod_;
    QString rehberModu_ = QStringLiteral("F2");
    bool netSatHes_ = false;
    bool refusingExit_ = false;   // while a refused exit puts the focus back
    bool screenBuilt_ = false;    // shown at least once: the grids are bound and the summaries kept
    bool kilitImageShown_ = false;   // the lock image's state, also while the header is not built

    std::unique_ptr<TDMtr> dm_;
    std::unique_ptr<db::GridModel> shpMagModel_;
    std::unique_ptr<db::GridModel> shopModel_;
    std::unique_ptr<db::GridModel> mgzIcmModel_;
    std::unique_ptr<db::GridModel> shpIcmModel_;
    std::unique_ptr<db::DataSetListener> statusLink_;
    std::unique_ptr<db::DataSetListener> musTipLink_;
};

// The open tour reservation form; set while a TTurRezForm exists (the latest one created).
extern TTurRezForm* TurRezForm;

} // namespace tour
