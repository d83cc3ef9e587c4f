#pragma once
// The manual commission split dialog "Manuel Komisyon Oranları Girişi": the current sale's manual entries
// (the data module's MnlKomMem) in a grid, saved with "Kay&det" or given up with "&Çıkış", which sends the
// sale back to the automatic split.
#include <QDialog>
#include <QStringList>
#include <memory>

class QPushButton;

namespace db { class GridModel; }
namespace platform::ui { class GridView; }

namespace tour {
class TDMtr;
}

namespace tour::forms {

class TTurRezMnlKomHesForm : public QDialog {
    Q_OBJECT

public:
    explicit TTurRezMnlKomHesForm(TDMtr& dm, QWidget* parent = nullptr);
    ~TTurRezMnlKomHesForm() override;

    // The sources offered for an entry: "Ciro" and the contract's receivers of the sale's goods group
    // (repeated codes included), nothing at all when the goods group has none.
    const QStringList& Kaynaklar() const { return kaynaklar_; }

    // The ellipsis of the column "Kodu": the commission-receiver lookup, started with the cell's text; the
    // code chosen with OK becomes the entry's receiver.
    void KomAlGridEditButtonClick(const QString& cellText);
    // "Kay&det": a pending entry is posted (with its checks), then the dialog closes with OK.
    void ShopKaydetClick();
    // "&Çıkış" (also Esc): the sale's ManuelKomisyon becomes "N" and the dialog closes with Cancel.
    void CikisClick();

    platform::ui::GridView* KomAlGrid = nullptr;   // its columns under the band "Komisyon Alanlar"
    QPushButton* ShopKaydet = nullptr;
    QPushButton* Cikis = nullptr;

protected:
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();

    TDMtr& dm_;
    std::unique_ptr<db::GridModel> model_;
    QStringList kaynaklar_;
    bool cikis_ = false;
};

// Prepares the current sale's manual entries and shows the dialog; true when it was closed with OK. With no
// entry to prepare, a warning names the store and the goods group and the dialog is not shown.
bool Manuel_Kom_Hazirla(TDMtr& dm);

} // namespace tour::forms
