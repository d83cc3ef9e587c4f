#pragma once
// The reservation customer lookup: a modal search over the hotel reservation customers of the back-office
// database (or, by its settings, the product reservations and the cancelled ones), from which a sale takes a
// customer's name, voucher, hotel and tour operator.
//
// Every typed text goes into the search as a bound parameter, matched as typed (its "%", "_" and "[" are no
// wildcards); so do the settings' filters and the further condition's values.
#include "platform/db/Connection.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db { class GridModel; }

namespace tour {
class TDMtr;
}

namespace tour::forms {

class TMusRehTavForm : public QDialog {
    Q_OBJECT

public:
    explicit TMusRehTavForm(db::Connection& backOffice, QWidget* parent = nullptr);
    ~TMusRehTavForm() override;

    // Settings, set before the dialog is shown.
    qint16 ListeTuru = 0;   // 0 reservation customers, 1 product reservation customers
    bool IptalListe = false;   // the cancelled reservations instead
    QString TuropFiltre, OtelFiltre;   // restrict the first list
    QString IlkAdi, IlkOtel, IlkTurop, IlkVoucher;   // first texts of the search edits (empty: unchanged)
    bool TuropYetkiKontrol = false;   // apply the user's tour-operator rights
    // A further condition on every list, with the values of its parameters.
    QString EkKosul;
    db::ParamList EkParametreler;

    // Builds the first list and runs the search once (done when the dialog is first shown).
    void FormActivate();
    // "Ara (F5)": the list of the filled search edits; a box says when nothing is found.
    void AraSpeedClick();

    db::QueryDataSet& Musteri() { return musteri_; }

    QTableView* MusGrid = nullptr;
    QLineEdit *Adi = nullptr, *Turop = nullptr, *Voucher = nullptr, *Otel = nullptr, *OdaNo = nullptr,
              *ConfNo = nullptr, *Grup1 = nullptr, *Grup2 = nullptr, *Grup3 = nullptr, *Grup4 = nullptr,
              *Grup5 = nullptr, *EdtSubVoucher = nullptr, *MustakipNo = nullptr;
    QCheckBox* wildchk = nullptr;
    QPushButton* AraSpeed = nullptr;
    QPushButton* SecButton = nullptr;
    QPushButton* Vazgec = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    // Sets the list's text from its parts and `conditions` and opens it with the rights and the further
    // condition.
    void openList(const QString& conditions, const db::ParamList& params);
    void addRights(const char* column, const char* table, const char* condition);

    db::Connection& backOffice_;
    db::QueryDataSet musteri_;
    std::unique_ptr<db::GridModel> model_;
    bool activated_ = false;
};

// The sale grid's customer lookup: the dialog on the back-office database, first listing the customers of
// the store visit's operator staying on the visit's date, with the sale's hotel and voucher as first texts;
// on OK the chosen customer's name, voucher, hotel and operator go into the sale. True when chosen.
bool MusteriSec(TDMtr& dm, db::Connection& backOffice);

} // namespace tour::forms
