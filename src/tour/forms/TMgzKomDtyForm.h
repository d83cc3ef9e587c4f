#pragma once
// The commissions of all sales of one store in the current tour group, summed per receiver and currency
// (the data module's MgzSatKom), read-only.
#include <QDialog>
#include <memory>

class QPushButton;

namespace db { class GridModel; }
namespace platform::ui { class GridView; }

namespace tour {
class TDMtr;
}

namespace tour::forms {

class TMgzKomDtyForm : public QDialog {
    Q_OBJECT

public:
    explicit TMgzKomDtyForm(TDMtr& dm, QWidget* parent = nullptr);
    ~TMgzKomDtyForm() override;

    // "&Çıkış" (also Esc): closes the dialog.
    void CikisClick();

    platform::ui::GridView* KomDtyGrid = nullptr;
    QPushButton* Cikis = nullptr;

private:
    std::unique_ptr<db::GridModel> model_;
};

// The per-store summary's commission details for the store `magaza` named `magazaTanim`: MgzSatKom opened on
// the current tour group and the store, the dialog shown modally, then MgzSatKom closed (also on failure).
void MgzKomDtyGoster(TDMtr& dm, const QString& magaza, const QString& magazaTanim);

} // namespace tour::forms
