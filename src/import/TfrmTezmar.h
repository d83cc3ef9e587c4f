#pragma once
// The program's main window: decides the mode from the command line, configures the connections through
// the main data module, creates or widens the import tables and shows the imported rows of the running part.
#include "import/CommandLine.h"
#include "import/ImportRun.h"

#include <QDateTime>
#include <QMainWindow>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace core { class TmDM; }
namespace db { class GridModel; class Query; class QueryDataSet; class TextDataSet; }
namespace platform::version { class FileVersionInfo; }

namespace import {

class TourTypeDelegate;

class TfrmTezmar : public QMainWindow, private ImportHost {
    Q_OBJECT
public:
    // `arguments` without the program name.
    TfrmTezmar(core::TmDM& dm, const QStringList& arguments, QWidget* parent = nullptr);
    ~TfrmTezmar() override;

    bool CommandLineMode = false;
    QString SectionId;
    // The part number of the running import: drawn by each import, read by code control and the save.
    int CurrentPartNumber = 0;
    // The xFile row registered last: set by each import, written in its rows.
    int CurrentFileId = 0;
    // A step of the import on this form's connections, datasets, running part and controls, the form its host
    // (TfrmTezmarImport.cpp).
    ImportRun importRun();

    // The tour types (`Kodu`, `Tanimi`) of `qryMusTipi`.
    db::Query& qryMusTipi() { return *qryMusTipi_; }
    db::Query& qryGen() { return *qryGen_; }
    // The imported rows shown in the grid, and the registry of imported files.
    db::QueryDataSet& qryImport() { return *qryImport_; }
    db::QueryDataSet& qryFile() { return *qryFile_; }
    db::GridModel& importGridModel() { return *gridModel_; }
    // The report file being imported, one record per line (`TextData`, lines of 512 bytes).
    db::TextDataSet& TextData() { return *textData_; }
    core::TmDM& dm() { return dm_; }

    // A click on the file edit or its button: the open-file dialog of report files; on OK its path goes
    // into the edit.
    void edtResFileClick();
    // "Dosya Yükle": the import of the current mode.
    void btnImportFileClick();
    // "Kod Kontrol": code control of the running part.
    void CodeControlClick();

    // "Shop Kaydet": the save of the running part (TfrmTezmarSave.cpp).
    void ShopKaydetBTNClick();
    // "Button1", which stays hidden: the link repair (RepairLinks), ending with "işlem tamamlandı.".
    void Button1Click();
    // Recalculates the saved tour group of the key through the tour-group data module, without a screen
    // (import::recalculateGroup); the save calls it after each store visit it inserts.
    void RecalcGroupCommissions(const QString& Tur, const QString& Bolge, const QDateTime& Tarih,
                                const QString& Operator, const QString& MusTipi);
    // Ends the program after a command-line save without errors; closes the form unless replaced.
    std::function<void()> endProgram;

    // The kind caption that a menu item of "Çaprazlamalar" hands to the cross-reference editor.
    static QString kindCaptionOfTag(int tag);

    // The grid fits its columns to its width: the visible columns' current widths act as proportions.
    void fitColumnsToGridWidth();

    // The form's widgets (tests press its buttons and read its labels).
    QLabel* lblResFile = nullptr;
    QLineEdit* edtResFile = nullptr;
    QPushButton* btnImportFile = nullptr;
    QLabel* cxLabTurTipi = nullptr;
    QComboBox* cbMusTip = nullptr;
    QTableView* ImpGRD = nullptr;
    QPushButton* btnCodeControl = nullptr;
    QPushButton* ShopKaydetBTN = nullptr;
    QPushButton* cxCikis = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* VersiyonLbl = nullptr;
    QLabel* BuildLbl = nullptr;

signals:
    // A menu item of "Çaprazlamalar" was chosen; carries the kind caption ("Bolge", "Rehber", "Tur Ad.",
    // "Tur Op.", "Magaza").
    void crossReferenceEditorRequested(const QString& kindCaption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildMenu();
    void buildGrid();
    void showVersion();
    void updateCount();
    void placeCountFooter();
    // The start's database steps, before the widgets are made: the connections the command line or the
    // settings name, the shop database tried once, the import tables. False when the shop database was not
    // reached.
    bool reachDatabases();
    // The rest of the start, once the widgets are made: the version labels, what the mode shows, the tour types
    // (only when the shop database was reached).
    void FormCreate(bool shopReached);
    void ReadCommandLine();
    void ApplyModeVisibility();
    void reachShopDatabase();
    void loadTourTypes();
    void MenuClick(int tag);

    core::TmDM& dm_;
    CommandLine commandLine_;
    std::exception_ptr shopConnectionFailure_;   // the batch start's failure to reach the shop database
    // A fault of the database file (a full disk) kept the import tables from being made at start: the next
    // import makes them first.
    bool importTablesMissing_ = false;
    std::unique_ptr<db::Query> qryMusTipi_;
    std::unique_ptr<db::Query> qryGen_;
    std::unique_ptr<db::QueryDataSet> qryImport_;
    std::unique_ptr<db::QueryDataSet> qryFile_;
    std::unique_ptr<db::TextDataSet> textData_;
    std::unique_ptr<db::GridModel> gridModel_;
    TourTypeDelegate* tourTypeDelegate_ = nullptr;
    QWidget* countFooter_ = nullptr;
    class CountFooterListener;
    std::unique_ptr<CountFooterListener> countListener_;
    platform::version::FileVersionInfo* versionInfo_ = nullptr;

    // The form as the host of the import's steps (TfrmTezmarImport.cpp).
    QString chooseReportFile() override;
    void setCodeControlEnabled(bool enabled) override;
    void setSaveEnabled(bool enabled) override;
    bool saveEnabled() const override;
    void fitGridColumns() override;
};

} // namespace import
