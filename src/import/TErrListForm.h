#pragma once
// The save error list "Hata Listesi": the errors that the save of tour groups and store visits finds (a
// locked tour group, a store visit already stored), kept in the order added, shown at the end of the save
// and printed as "HATA LİSTESİ" in the program's previewer. Its grid's columns fit the grid's width.
//
// Build it with core::TSForm::create<TErrListForm>() so that the base form's creation step runs.
#include "core/ErrorListFormBase.h"
#include "import/SaveErrorList.h"

#include <QDateTime>

namespace import {

// MemHataList holds one row per error, with the printed fields only: Tur, Tarih, Bolge, Turop, MusTipi, Aciklama.
class TErrListForm : public core::TErrorListFormBase, public SaveErrorList {
    Q_OBJECT

public:
    explicit TErrListForm(QWidget* parent = nullptr);

    // Appends an error row (texts cut to their field's size) and marks the list as holding errors.
    void AddError(const QString& tur, const QString& bolge, const QDateTime& tarih, const QString& turop,
                  const QString& musTipi, const QString& aciklama) override;
    bool HasErrors() const override { return hasErrors_; }
    // Rows of MemHataList: the save shows the list when there are any, and completes otherwise.
    int errorCount() const;
    // Shows the list modally.
    void showModal() override;

protected:
    void setUpGrid(QTableView& grid) override;
    void showEvent(QShowEvent* event) override;
    // Esc presses "&Çıkış".
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumnsToGridWidth();

    bool hasErrors_ = false;
};

} // namespace import
