#pragma once
// The commission rows of the current sale, read-only: its turnover commission (ShpSatKom), the commission on
// its collected credit part (ShpSatKrdKom) and on its returns (ShpIadKom), as stored in the database when the
// dialog is made.
#include <QDialog>
#include <memory>

class QPushButton;

namespace db { class GridModel; }
namespace platform::ui { class GridView; }

namespace tour {
class TDMtr;
}

namespace tour::forms {

class TKomDtyForm : public QDialog {
    Q_OBJECT

public:
    // Sets the caption from the store visit's store and the sale's goods group and re-reads the three
    // datasets (each opened when closed).
    explicit TKomDtyForm(TDMtr& dm, QWidget* parent = nullptr);
    ~TKomDtyForm() override;

    // "&Çıkış" (also Esc): closes the dialog.
    void CikisClick();

    platform::ui::GridView* KomDtyGrid = nullptr;
    platform::ui::GridView* KrdKomDtyGrid = nullptr;
    platform::ui::GridView* DBGridEh1 = nullptr;
    QPushButton* Cikis = nullptr;

private:
    void FormCreate(TDMtr& dm);

    std::unique_ptr<db::GridModel> komisyon_, kredi_, iade_;
};

// The sale grid's commission details: the dialog shown modally for the current sale, freed afterwards.
void KomDtyGoster(TDMtr& dm);

} // namespace tour::forms
