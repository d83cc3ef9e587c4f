// The general search of the tour reservation form: a tour group, store visit and sale chosen in the grid
// search are loaded with that visit and sale current.
#include "tour/forms/TurRezForm.h"

#include "core/ProgramFormats.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/ModalDialog.h"
#include "tour/dm/TurRezDM.h"
#include "tour/forms/TGSearchForm.h"


namespace tour {

void TTurRezForm::GenelArama()
{
    platform::ui::HourglassCursor hourglass;
    TGSearchForm search(this);
    if (platform::ui::execModal(search) != QDialog::Accepted)
        return;
    search.repaint();
    turBulFromList(search.TurList(), true);
}

void TTurRezForm::turBulFromList(const db::QueryDataSet& row, bool locate)
{
    if (dm().ShpBas.isEditing())
        dm().ShpBas.cancel();
    const auto text = [&row](const char* field) { return row.value(QString::fromLatin1(field)).toString(); };
    Tur_Bul(text("Tur"), text("Bolge"),
            core::ProgramFormats::shortDate(row.value(QStringLiteral("Tarih")).toDateTime().date()),
            text("Operator"), text("MusTipi"), locate,
            locate ? row.value(QStringLiteral("MagazaSira")).toInt() : 0,
            locate ? row.value(QStringLiteral("ShpSira")).toInt() : 0);
}

void TTurRezForm::BtnAramaClick()
{
    GenelArama();
    showNameLabels(true);
    rehberModu_ = QStringLiteral("F2");
    Tarih->setFocus();
}

} // namespace tour
