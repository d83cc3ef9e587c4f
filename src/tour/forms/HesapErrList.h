#pragma once
// The calculation error list "Hata Listesi": while the tour-group data module runs in batch mode, the errors
// its checks find in store visits and sales are appended here as rows instead of being shown one by one.
// The rows stay in the order appended, as long as the form lives; "&Yazdır" prints them as "HATA LİSTESİ".
//
// Build it with core::TSForm::create<THesapErrListForm>() so that the base form's creation step runs. While
// one exists it is the global HesapErrListForm, which the data module writes to when it has no list of its
// own.
#include "core/ErrorListFormBase.h"
#include "tour/errors/HesapHataListesi.h"

namespace tour {

// MemHataList holds the printed fields (Tur, Tarih, Bolge, Turop, MusTipi, Aciklama) and Magaza, MalGrup, Rehber.
class THesapErrListForm : public core::TErrorListFormBase, public HesapHataListesi {
    Q_OBJECT

public:
    explicit THesapErrListForm(QWidget* parent = nullptr);
    ~THesapErrListForm() override;

    // Appends one row (texts cut to their field's size) and posts it.
    void append(const HesapHatasi& error) override;

protected:
    void setUpGrid(QTableView& grid) override;
};

} // namespace tour
