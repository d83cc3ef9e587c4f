// What the save hands back: the transferred tour lines and the batch in the back-office database, and the
// sent mark of the part in the shop database.
#include "import/ShopSave.h"

#include "core/MainDM.h"
#include "import/BatchImport.h"
#include "import/TfrmTezmar.h"

namespace import {

void ShopSave::markTourLine(const QVariant& recId)
{
    db::Query TavTmp(&dm_.TavlonDB);
    TavTmp.setSql(saveSql::tourLineMark());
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
    // import reads it. A text that is no integer names no batch.
    const std::optional<int> sectionId = parseBatchIdentifier(form_.SectionId);
    if (!sectionId)
        return;
    db::Query TmpTurMon(&dm_.TavlonDB);
    TmpTurMon.setSql(saveSql::batchDelete());
    TmpTurMon.setParam(QStringLiteral("SectionId"), *sectionId);
    TmpTurMon.execute();
}

} // namespace import
