/*
 * Builds the calculation error list form on the shared error-list base. The constructor gives the
 * base the extra stored fields and the visible grid columns, then makes this form the global
 * HesapErrListForm. The destructor clears that global only while it still points here. append
 * turns one HesapHatasi into a row of named values, and setUpGrid adjusts the grid's column
 * widths.
 */
#include "tour/forms/HesapErrList.h"

#include "core/ProgramFormats.h"
#include "platform/ui/TextRoom.h"
#include "platform/ui/GridModel.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace tour {

// Bolge gets no grid column, so the region that append writes into a row is not shown in the grid.
THesapErrListForm::THesapErrListForm(QWidget* parent)
    : core::TErrorListFormBase(parent,
                               // After the printed fields: the store, goods group and guide concerned.
                               {
                                   {"Magaza", db::FieldType::String, 6},
                                   {"MalGrup", db::FieldType::String, 15},
                                   {"Rehber", db::FieldType::String, 6},
                               },
                               // The grid leaves out the region; widths in pixels, 64 where none was designed.
                               {
                                   {"Tur", "Tur ", 64},
                                   {"Tarih", "Tarih ", 64},
                                   {"Turop", "Turop ", 79},
                                   {"MusTipi", "Tur Tipi", 88},
                                   {"Magaza", "Mağaza", 77},
                                   {"MalGrup", "Mal Grubu", 64},
                                   {"Rehber", "Rehber ", 135},
                                   {"Aciklama", "Açıklama", 200},
                               },
                               ButtonPanel::TopLeft)
{
    setObjectName(QStringLiteral("HesapErrListForm"));
    setGeometry(284, 95, 1012, 583);
    // The global points at the newest form built; the destructor's check keeps an older form
    // closing later from clearing a newer form's registration.
    HesapErrListForm = this;
}

void THesapErrListForm::setUpGrid(QTableView& grid)
{
    // Interactive lets the user drag column edges; the widths set here are only starting sizes.
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The date has no designed width: its column takes the room of a whole date.
    const int tarih = static_cast<const db::GridModel*>(grid.model())->columnOf(QStringLiteral("Tarih"));
    const int dateWidth = platform::ui::cellWidthFor(grid, core::ProgramFormats::sampleShortDate());
    // std::max keeps the designed 64 pixels unless a formatted sample date needs more; e.g. a
    // sample needing 70 pixels widens the column to 70.
    grid.setColumnWidth(tarih, std::max(grid.columnWidth(tarih), dateWidth));
}

THesapErrListForm::~THesapErrListForm()
{
    if (HesapErrListForm == this)
        HesapErrListForm = nullptr;
}

void THesapErrListForm::append(const HesapHatasi& error)
{
    // Values are matched to fields by name, so this order need not follow the columns; an invalid
    // date becomes a null variant and its cell stays empty.
    appendRow({
        {"Tur", error.Tur},
        {"Tarih", error.Tarih.isValid() ? QVariant(error.Tarih) : QVariant()},
        {"Bolge", error.Bolge},
        {"Turop", error.Turop},
        {"MusTipi", error.MusTipi},
        {"Aciklama", error.Aciklama},
        {"Magaza", error.Magaza},
        {"MalGrup", error.MalGrup},
        {"Rehber", error.Rehber},
    });
}

} // namespace tour
