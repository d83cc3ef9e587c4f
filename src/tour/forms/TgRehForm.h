#pragma once
// The two tour header lists from which the tour reservation form takes a tour group:
// - TTgRehForm "Turlar": the tour groups saved in the shop database (ShpBas);
// - TTgRehFormTav "Turlar ( Tavlon )": the tours of the back-office database (TurBas).
// Both show first the list of the caller's tour code (TurKod), newest first, within the user's regions; the
// search panel under the list replaces it by a search over the typed values (F5 or "Ara (F5)", and in the
// back-office list every click on "Ürün Paket"). Enter or a double click on the list, or the select button,
// closes with OK; the caller then reads the current row of TurList (Tur, Bolge, Tarih, and in the shop list
// Operator and MusTipi). An empty list gives empty values.
#include "platform/db/dataset/QueryDataSet.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db { class GridModel; }

namespace tour {

struct TurListeArama;

class TTgRehDialog : public QDialog {
    Q_OBJECT
public:
    ~TTgRehDialog() override;

    // The caller's tour code; the back-office list also has a region code that no caller sets.
    QString TurKod;
    QString BolgeKod;

    db::QueryDataSet TurList;

    QTableView* TurGrid() const { return grid_; }
    QLineEdit* edit(const QString& name) const;   // srcTur, srcBolge, srcTarih, ...
    QCheckBox* ChkTurPaket() const { return chkTurPaket_; }
    QPushButton* AraSpeed() const { return araSpeed_; }
    QPushButton* SecBut() const { return secBut_; }

    // The first list (run when the dialog is shown) and the search. A database error reaches the caller
    // with the list closed.
    void FirstList();
    void AraSpeedClick();
    // The date check when the date edit is left: false, after the message "Hatalı Tarih. Kontrol ediniz.",
    // for a text that is no date.
    bool srcTarihExit();

protected:
    TTgRehDialog(bool tavlon, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void run(const QString& text, const db::ParamList& params);
    TurListeArama arama() const;

    bool tavlon_;
    QTableView* grid_ = nullptr;
    db::GridModel* model_ = nullptr;
    QList<QLineEdit*> edits_;
    QLineEdit* srcTarih_ = nullptr;
    QCheckBox* chkTurPaket_ = nullptr;
    QPushButton* araSpeed_ = nullptr;
    QPushButton* secBut_ = nullptr;
};

class TTgRehForm : public TTgRehDialog {
    Q_OBJECT
public:
    explicit TTgRehForm(QWidget* parent = nullptr) : TTgRehDialog(false, parent) {}
};

class TTgRehFormTav : public TTgRehDialog {
    Q_OBJECT
public:
    explicit TTgRehFormTav(QWidget* parent = nullptr) : TTgRehDialog(true, parent) {}
};

} // namespace tour
