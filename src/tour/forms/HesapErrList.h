#pragma once
// The calculation error list "Hata Listesi": while the tour-group data module runs in batch mode, the errors
// its checks find in store visits and sales are appended here as rows instead of being shown one by one.
// The rows stay in the order appended, as long as the form lives; "&Yazdır" prints them as "HATA LİSTESİ".
//
// Build it with core::TSForm::create<THesapErrListForm>() so that the base form's creation step runs. While
// one exists it is the global HesapErrListForm, which the data module writes to when it has no list of its
// own.
#include "core/TSForm.h"
#include "tour/errors/HesapHataListesi.h"

#include <memory>

class QPushButton;
class QTableView;

namespace db { class GridModel; class MemTable; }

namespace tour {

class THesapErrListForm : public core::TSForm, public HesapHataListesi {
    Q_OBJECT

public:
    explicit THesapErrListForm(QWidget* parent = nullptr);
    ~THesapErrListForm() override;

    // Appends one row (texts cut to their field's size) and posts it.
    void append(const HesapHatasi& error) override;

    // Tur, Tarih, Bolge, Turop, MusTipi, Aciklama, Magaza, MalGrup, Rehber.
    db::MemTable& MemHataList() { return *memHataList_; }

    // "&Yazdır": the report "HATA LİSTESİ" of the rows, sent to the screen (the program's previewer).
    void YazdirClick();
    // "&Çıkış": closes the window.
    void CikisClick();

    QTableView* HataGrid = nullptr;
    QPushButton* Yazdir = nullptr;
    QPushButton* Cikis = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void buildLayout();

    std::unique_ptr<db::MemTable> memHataList_;
    std::unique_ptr<db::GridModel> gridModel_;
};

} // namespace tour
