#pragma once
// The save error list "Hata Listesi": the errors that the save of tour groups and store visits finds (a
// locked tour group, a store visit already stored), kept in the order added, shown at the end of the save
// and printed as "HATA LİSTESİ" in the program's previewer.
//
// Build it with core::TSForm::create<TErrListForm>() so that the base form's creation step runs.
#include "core/TSForm.h"

#include <QDateTime>
#include <memory>

class QPushButton;
class QTableView;

namespace db { class GridModel; class MemTable; }

namespace import {

class TErrListForm : public core::TSForm {
    Q_OBJECT

public:
    explicit TErrListForm(QWidget* parent = nullptr);
    ~TErrListForm() override;

    // Appends an error row (texts cut to their field's size) and marks the list as holding errors.
    void AddError(const QString& tur, const QString& bolge, const QDateTime& tarih, const QString& turop,
                  const QString& musTipi, const QString& aciklama);
    bool HasErrors() const { return hasErrors_; }
    // Rows of MemHataList: the save shows the list when there are any, and completes otherwise.
    int errorCount() const;

    // One row per error: Tur, Tarih, Bolge, Turop, MusTipi, Aciklama.
    db::MemTable& MemHataList() { return *memHataList_; }

    // "&Yazdır": the report "HATA LİSTESİ" of the rows, sent to the screen (the program's previewer).
    void YazdirClick();
    // "&Çıkış" (also Esc): closes the window.
    void CikisClick();

    QTableView* HataGrid = nullptr;
    QPushButton* Yazdir = nullptr;
    QPushButton* Cikis = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void buildLayout();
    void fitColumnsToGridWidth();

    std::unique_ptr<db::MemTable> memHataList_;
    std::unique_ptr<db::GridModel> gridModel_;
    bool hasErrors_ = false;
};

} // namespace import
