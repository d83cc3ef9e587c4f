#pragma once
// What the program's two error lists "Hata Listesi" (the save's and the calculation's) share: a read-only
// grid over MemHataList, an in-memory table of error rows kept in the order added; "&Yazdır" prints the rows
// as "HATA LİSTESİ" in the program's previewer and "&Çıkış" closes the window. A list adds its own fields
// to the printed ones, names its grid's columns and where its buttons stand, and appends its rows through
// appendRow.
//
// The grid and its model are built when the list is first shown (or its grid is first asked for): a list that
// only collects rows, as in a batch recalculation, never pays for a screen nobody sees.
//
// Build a list with core::TSForm::create<List>() so that the base form's creation step runs.
#include "core/TSForm.h"
#include "platform/db/dataset/Field.h"

#include <QVariant>
#include <QVector>
#include <initializer_list>
#include <memory>
#include <utility>

class QPushButton;
class QTableView;
class QVBoxLayout;

namespace db { class GridModel; class MemTable; }

namespace core {

class TErrorListFormBase : public TSForm {
    Q_OBJECT

public:
    ~TErrorListFormBase() override;

    // The error rows, in the order added. Every list has the fields its printed report shows: Tur (6), Tarih,
    // Bolge (3), Turop (6), MusTipi (6) and Aciklama (200).
    db::MemTable& MemHataList() { return *memHataList_; }
    const db::MemTable& MemHataList() const { return *memHataList_; }

    // "&Yazdır": the report "HATA LİSTESİ" of the rows, sent to the screen (the program's previewer).
    void YazdirClick();
    // "&Çıkış": closes the window.
    void CikisClick();

    // The grid over the rows, built on first use.
    QTableView* grid();
    // Builds the grid before the window first shows.
    void setVisible(bool visible) override;
    // Null until the list is first shown or its grid is asked for.
    QTableView* HataGrid = nullptr;
    QPushButton* Yazdir = nullptr;
    QPushButton* Cikis = nullptr;

protected:
    // A field of MemHataList; size 0 for a field without one.
    struct Field {
        const char* name;
        db::FieldType type;
        int size;
    };
    // A read-only column of the grid; the caption is UTF-8.
    struct Column {
        const char* field;
        const char* caption;
        int width;
    };
    enum class ButtonPanel {
        BottomRight,   // under the grid, at its right end
        TopLeft,       // above the grid, at its left end (the panel "TopPanel")
    };

    // Creates MemHataList, open and empty, with the printed fields and then `moreFields`, and the two buttons;
    // the grid, with `columns`, waits for its first use.
    TErrorListFormBase(QWidget* parent, std::initializer_list<Field> moreFields,
                       std::initializer_list<Column> columns, ButtonPanel buttons);

    // Appends one row and posts it: each named field takes its value, texts cut to the field's size.
    void appendRow(std::initializer_list<std::pair<const char*, QVariant>> values);

    // The grid columns' widths as given, one per column.
    QVector<int> designedColumnWidths() const;

    // A list's own settings of its grid, made once the grid is built.
    virtual void setUpGrid(QTableView& /*grid*/) {}
    // Shows the form with the focus in the grid.
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout(ButtonPanel buttons);

    QVector<Column> columns_;
    QVBoxLayout* layout_ = nullptr;
    int gridPlace_ = 0;   // the grid's place in layout_

    std::unique_ptr<db::MemTable> memHataList_;
    std::unique_ptr<db::GridModel> gridModel_;
};

} // namespace core
