/*
 * Fills and checks the back-office codes of one import part. codeControlBatch builds the update
 * batch and fillCodes runs it; partHasMissingCode then looks for a row still lacking a code, and
 * the click handler chains them on the data module's scratch query. Each helper closes that query
 * before giving it new text, because the previous statement may have left it open.
 */
#include "import/CodeControl.h"

#include "core/MainDM.h"
#include "import/ImportRun.h"
#include "import/TfrmMatchKinds.h"
#include "import/TfrmNotFound.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"

namespace import {

QString codeControlBatch()
{
    // One batch: the part number is assigned once and every update reads it.
    QString sql = QStringLiteral("declare @prm int set @prm = :PartNumber ");
    // Each cross-reference kind adds one update statement. arg with three values fills %1 to %3 in
    // one pass, so a column name that contains a percent sign is not substituted a second time.
    for (const CrossReferenceKind& kind : crossReferenceKinds()) {
        // The scalar subquery needs at most one xMatch row per type and file value. A file value
        // with no cross-reference yields NULL, which partHasMissingCode then finds.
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
    // Only existence is tested: top 1 reads at most one row, and the query is left open.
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

void btnCodeControlClick(ImportRun& run)
{
    {
        platform::ui::HourglassCursor hourglass;
        run.host.setSaveEnabled(false);
        db::Query& scratch = run.dm.qryTemp;
        // The codes are written before the rows are reopened, so the grid shows the codes just
        // filled.
        fillCodes(scratch, run.partNumber);
        run.importRows.close();
        run.importRows.open();
        if (partHasMissingCode(scratch, run.partNumber)) {
            TfrmNotFound list(run.dm, run.partNumber);
            platform::ui::execModal(list);
        } else if (!run.commandLine || AllRowsHaveTourType(run.importRows)) {
            run.host.setSaveEnabled(true);
        } else {
            platform::ui::ShowMsg(QStringLiteral("Lütfen Tur Tipi seçiniz."), platform::ui::MsgInformation);
        }
    }
    // A failed step leaves the save button disabled, so an error never ends with this message.
    if (run.host.saveEnabled())
        platform::ui::ShowMsg(QStringLiteral("Kod kontrolü tamamlandı."), platform::ui::MsgInformation);
}

} // namespace import
