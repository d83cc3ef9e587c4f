#pragma once
// The phone book list "Telefon Defteri": the addressees in a read-only grid, a search edit that moves to
// the first entry whose searched column begins with the typed text (a click on a column title chooses the
// column and orders the list by it), and the buttons to add, change and delete entries through the record
// editor. In select mode the caller gets the chosen entry back: its name and fax number, or in select
// kind 2 its e-mail address. Every typed key is upper-cased.
//
// Caller protocol: create, set selectMode and selectKind, show through platform::ui::execModal, on
// Accepted read the selected values, free the form.
#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace db {
class GridModel;
}

namespace core {

class TDMphone;

class TPhoneForm : public QDialog {
    Q_OBJECT
public:
    explicit TPhoneForm(QWidget* parent = nullptr);
    ~TPhoneForm() override;

    static constexpr qint16 kSelectEMail = 2;

    int searchColumn = 0;
    bool selectMode = false;
    qint16 selectKind = 0;
    QString selectedName;
    QString selectedFax;
    QString selectedEMail;

    TDMphone& dm() const { return *DMphone; }
    QTableView* grid() const { return DBGrid1; }
    QLineEdit* searchEdit() const { return Bul; }
    QLabel* searchLabel() const { return Label1; }
    QPushButton* selectButton() const { return SecBtn; }

    // The buttons' and the grid's actions, as a click runs them (errors shown by the standard handler).
    void YeniClick();
    void DegistirClick();
    void SilClick();
    void SecClick();
    void TitleClick(int column);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BulChange();
    void GridChoose();
    void openEditor();
    void placeSearchUnder(int column);
    void userAction(void (TPhoneForm::*action)());

    std::unique_ptr<TDMphone> DMphone;
    db::GridModel* model_ = nullptr;
    QTableView* DBGrid1 = nullptr;
    QWidget* searchPanel_ = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Bul = nullptr;
    QPushButton* SecBtn = nullptr;
    QPushButton* YeniBtn = nullptr;
    QPushButton* DegistirBtn = nullptr;
    QPushButton* SilBtn = nullptr;
    QPushButton* CikisBtn = nullptr;
};

} // namespace core
