#include "import/CodeControl.h"

#include "core/MainDM.h"
#include "import/TfrmMatchKinds.h"
#include "import/TfrmNotFound.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"

#include <QPushButton>

namespace import {

QString codeControlBatch()
{
    // One batch: the part number is assigned once and every update reads it.
    QString sql = QStringLiteral("declare @prm int set @prm = :PartNumber ");
    for (const CrossReferenceKind& kind : crossReferenceKinds()) {
        sql += QStringLiteral("update xImport set %1 = (select xm.SHPValue from xMatch xm where xm.[Type] = '%2' "
                              "and xm.FileValue = %3) where PartNumber = @prm  ")
                   .arg(kind.codeColumn(), kind.matchType, kind.fileColumn);
    }
    return sql;
}

void fillCodes(db::Query& query, int partNumber)
{
    query.close();
    query.setSql(codeControlBatch());
    query.setParam(QStringLiteral("PartNumber"), partNumber);
    query.execute();
}

bool partHasMissingCode(db::Query& query, int partNumber)
{
    query.close();
    query.setSql(QStringLiteral("select top 1 * from xImport xi where xi.PartNumber = :PartNumber and "
                                "(xi.BolgeSHP is null or xi.RehberSHP is null or xi.TurAdiSHP is null or "
                                "xi.TurOpSHP is null or xi.MagazaSHP is null) "));
    query.setParam(QStringLiteral("PartNumber"), partNumber);
    query.open();
    return !query.isEmpty();
}

bool AllRowsHaveTourType(db::DataSet& rows)
{
    for (rows.first(); !rows.eof(); rows.next()) {
        if (rows.value(QStringLiteral("ShpMusTipKodu")).toString().isEmpty())
            return false;
    }
    return true;
}

void btnCodeControlClick(TfrmTezmar& form)
{
    {
        platform::ui::HourglassCursor hourglass;
        form.ShopKaydetBTN->setEnabled(false);
        db::Query& scratch = form.dm().qryTemp;
        fillCodes(scratch, form.CurrentPartNumber);
        form.qryImport().close();
        form.qryImport().open();
        if (partHasMissingCode(scratch, form.CurrentPartNumber)) {
            TfrmNotFound list(form.dm(), form.CurrentPartNumber);
            platform::ui::execModal(list);
        } else if (!form.CommandLineMode || AllRowsHaveTourType(form.qryImport())) {
            form.ShopKaydetBTN->setEnabled(true);
        } else {
            platform::ui::ShowMsg(QStringLiteral("Lütfen Tur Tipi seçiniz."), platform::ui::MsgInformation);
        }
    }
    // A failed step leaves the save button disabled, so an error never ends with this message.
    if (form.ShopKaydetBTN->isEnabled())
        platform::ui::ShowMsg(QStringLiteral("Kod kontrolü tamamlandı."), platform::ui::MsgInformation);
}

} // namespace import
