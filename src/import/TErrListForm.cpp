/*
 * Builds the save error list form on the shared error-list base and keeps its grid's columns
 * fitted to the grid's width. The constructor gives the base the six printed columns. AddError
 * appends each row to MemHataList and raises hasErrors_, which HasErrors reports. The columns are
 * refitted when the form is first shown and again on every resize of the grid's viewport, which
 * setUpGrid hooks with an event filter.
 */
#include "import/TErrListForm.h"

#include "platform/db/dataset/MemTable.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/ModalDialog.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

namespace import {

// Each column entry gives the field, its title and its designed width, and the designed widths
// become the proportions that fitColumnsToGridWidth later applies.
TErrListForm::TErrListForm(QWidget* parent)
    : core::TErrorListFormBase(parent,
                               {},   // only the printed fields
                               // The widths are proportions: the grid fits them to its width.
                               {
                                   {"Tur", "Tur ", 60},
                                   {"Tarih", "Tarih ", 90},
                                   {"Bolge", "Bolge ", 66},
                                   {"Turop", "Turop ", 79},
                                   {"MusTipi", "MusTipi ", 88},
                                   {"Aciklama", "Açıklama", 200},
                               },
                               ButtonPanel::BottomRight)
{
    setObjectName(QStringLiteral("ErrListForm"));
    setScreenCentred(true);
    resize(640, 360);
}

void TErrListForm::setUpGrid(QTableView& grid)
{
    // The columns fit the width; when their titles (and values) need more, the grid scrolls sideways.
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With the last section stretching, the header would override the last column's fitted width.
    grid.horizontalHeader()->setStretchLastSection(false);
    // Sends the viewport's resize events to eventFilter, which refits the columns.
    grid.viewport()->installEventFilter(this);
}

void TErrListForm::AddError(const QString& tur, const QString& bolge, const QDateTime& tarih, const QString& turop,
                            const QString& musTipi, const QString& aciklama)
{
    appendRow({
        {"Tur", tur},
        {"Bolge", bolge},
        {"Tarih", tarih},
        {"Turop", turop},
        {"MusTipi", musTipi},
        {"Aciklama", aciklama},
    });
    // HasErrors reads this flag, not the row count that errorCount returns.
    hasErrors_ = true;
}

int TErrListForm::errorCount() const
{
    return MemHataList().recordCount();
}

void TErrListForm::showModal()
{
    platform::ui::execModal(*this);
}

void TErrListForm::showEvent(QShowEvent* event)
{
    core::TErrorListFormBase::showEvent(event);
    // The refit comes after the base's showEvent so that it uses the grid's width at first
    // showing.
    fitColumnsToGridWidth();
}

void TErrListForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // An unmodified Escape runs the same handler as a click on the exit button; Escape with
        // any modifier goes to the base.
        Cikis->click();
        return;
    }
    core::TErrorListFormBase::keyPressEvent(event);
}

bool TErrListForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only a resize of the grid's viewport refits, and every event still goes on to the base, so
    // none is swallowed here.
    if (HataGrid && watched == HataGrid->viewport() && event->type() == QEvent::Resize)
        fitColumnsToGridWidth();
    return core::TErrorListFormBase::eventFilter(watched, event);
}

void TErrListForm::fitColumnsToGridWidth()
{
    // The designed widths act as proportions of the grid's width.
    platform::ui::fitColumnsToWidth(*HataGrid, designedColumnWidths());
}

} // namespace import
