// What the save hands back: the transferred tour lines and the batch in the back-office database, and the
// sent mark of the part in the shop database.
#include "import/ShopSave.h"

#include "core/MainDM.h"
#include "import/BatchImport.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

namespace import {

void ShopSave::markTourLine(const QVariant& recId)
{
    db::Query TavTmp(&dm_.TavlonDB);
    TavTmp.setSql(saveSql::tourLineMark());
    TavTmp.setParam(QStringLiteral("RecId"), recId);
    TavTmp.execute();
}

void ShopSave::markTourLineOnce(const QVariant& recId)
{
    db::Query TavTmp(&dm_.TavlonDB);
    TavTmp.setSql(saveSql::pendingTourLineMark());
    TavTmp.setParam(QStringLiteral("RecId"), recId);
    TavTmp.execute();
}

void ShopSave::markPartSent()
{
    db::Query ShopTmp(&dm_.MSConnection);
    ShopTmp.setSql(saveSql::sentMark());
    ShopTmp.setParam(QStringLiteral("PartNumber"), part_);
    ShopTmp.execute();
}

void ShopSave::deleteBatch()
{
    // The batch identifier of the command line, as a value: the integer ShopEnt is keyed on, as the batch
    // import reads it. A text that is no integer names no batch: the deletion fails, so that the save does
    // not report a batch handed back that is still there, and the program stays open.
    const std::optional<int> sectionId = parseBatchIdentifier(sectionId_);
    if (!sectionId) {
        platform::ui::ShowMsg(QStringLiteral("Aktarım numarası geçersiz: \"%1\". Aktarım silinmedi.").arg(sectionId_),
                              platform::ui::MsgError);
        throw platform::ui::SilentStop();
    }
    db::Query TmpTurMon(&dm_.TavlonDB);
    TmpTurMon.setSql(saveSql::batchDelete());
    TmpTurMon.setParam(QStringLiteral("SectionId"), *sectionId);
    TmpTurMon.execute();
}

} // namespace import
