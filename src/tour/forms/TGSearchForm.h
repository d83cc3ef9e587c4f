#pragma once
// "Turlar": the grid search over saved tour groups, their store visits and sales. Up to twenty search
// values in three groups and a lock choice build the statement (tour::gridSearchStatement); the rows show
// in a banded, read-only grid, one per sale. Choosing a row ("&Seç", a double click, Enter in the grid)
// closes the form with OK; the opener then reads the row's group key and the visit's and sale's numbers
// from TurList(). The search values and the grid's layout are kept per user in the settings file.
//
// Keys: F5 searches; in an edit Enter and Down move to the next control, Up to the previous one; F2 opens
// the lookup of the focused edit and writes the chosen code into it. Typed characters are upper-cased.
#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace db { class GridModel; class QueryDataSet; }
namespace platform::ui { class GridView; }

namespace tour {

class TGSearchForm : public QDialog {
    Q_OBJECT
public:
    explicit TGSearchForm(QWidget* parent = nullptr);
    ~TGSearchForm() override;

    db::QueryDataSet& TurList() const { return *turList_; }
    platform::ui::GridView* TurGrid = nullptr;
    QComboBox* ComboKilit = nullptr;
    QPushButton* AraSpeed = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SecBut = nullptr;
    QPushButton* VazgecBut = nullptr;

    // The search edit of that name ("edtTurTur", "MgzRehber", ...).
    QLineEdit* edit(const QString& name) const;

    // "Ara (F5)": re-reads the list for the values given. A date that is no valid date stops with the date
    // error, its edit focused, before anything is read.
    void AraSpeedClick();
    // "Temizle": every edit emptied, the dates blank, the lock choice "Hepsi"; the list is not re-read.
    void SpeedButton1Click();
    // The settings section of the search values and the grid: "GSearchGrid" and the user code.
    QString settingsSection() const;

    // A text the opener may hand over; the form does not read it.
    QString HandedText;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSearchControls(QVBoxLayout* layout);
    void buildGrid();
    void watchKeys();
    bool isDateEdit(const QLineEdit* e) const;
    void checkDateEdit(QLineEdit* e);
    void openLookup(QLineEdit* e);

    std::unique_ptr<db::QueryDataSet> turList_;
    db::GridModel* gridModel_ = nullptr;
    bool shownOnce_ = false;
};

} // namespace tour
