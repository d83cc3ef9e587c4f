// The code column's lookup: the kind's lookup dialog, opened from the cell's button or F2.
#include "import/TfrmMatch.h"

#include "core/LookupForms.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/ModalDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>

namespace import {

namespace {

// The lookup dialog of each kind, in the order of the kinds.
std::unique_ptr<core::TLookupDialog> createKindLookup(int kindIndex)
{
    switch (kindIndex) {
    case 0: return std::make_unique<core::TBolgeRehForm>();
    case 1: return std::make_unique<core::TRehberRehForm>();
    case 2: return std::make_unique<core::TTurRehForm>();
    case 3: return std::make_unique<core::TTuropRehForm>();
    case 4: return std::make_unique<core::TMagazaRehForm>();
    default: return {};
    }
}

} // namespace

void TfrmMatch::OpenCodeLookup()
{
    std::unique_ptr<core::TLookupDialog> lookup = createKindLookup(kindIndex_);
    if (!lookup)
        return;
    const QModelIndex focused = grdMatch->currentIndex();
    lookup->setSearchText(focused.isValid() ? focused.data(Qt::EditRole).toString() : QString());
    if (platform::ui::execModal(*lookup) != QDialog::Accepted || !focused.isValid() || !gridModel_)
        return;
    const QString code = lookup->keyText();
    // The chosen code is the focused cell's value; an open cell editor shows it too.
    gridModel_->setData(focused, code);
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()); editor && isCellEditor(editor))
        editor->setText(code);
}

} // namespace import
