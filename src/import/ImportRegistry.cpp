/*
 * Runs the statements on the xFile registry and the xImport grid query, each on a query the caller
 * owns. The registry check closes its query after use, while the grid query is left open for the
 * grid to show.
 */
#include "import/ImportRegistry.h"

#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"

namespace import {

bool isImportRegistered(db::Query& qryTemp, const QString& digest)
{
    qryTemp.close();
    // with(nolock) reads without waiting for locks, so a registration that another run has not yet
    // committed can already count.
    qryTemp.setSql(QStringLiteral("Select ID from xFile f with(nolock) where f.md5 = :md5"));
    qryTemp.setParam(QStringLiteral("md5"), digest);
    qryTemp.open();
    const bool found = !qryTemp.isEmpty();
    qryTemp.close();
    return found;
}

int registerImport(db::QueryDataSet& qryFile, const QString& userCode, const QString& fileName, const QString& digest)
{
    if (!qryFile.isActive())
        qryFile.open();
    qryFile.append();
    qryFile.field(QStringLiteral("username")).setAsString(userCode);
    qryFile.field(QStringLiteral("FileName")).setAsString(fileName);
    qryFile.field(QStringLiteral("md5")).setAsString(digest);
    qryFile.post();
    // The ID is read from the posted record; crt_date is not set here.
    return qryFile.field(QStringLiteral("ID")).asInteger();
}

void reopenGridOnPart(db::QueryDataSet& qryImport, int partNumber, PartRowOrder order)
{
    QString sql = QStringLiteral("select * from xImport where PartNumber = :PartNumber and SendShop = 'N' ");
    if (order == PartRowOrder::ByTourRegionAndDates)
        sql += QStringLiteral("ORDER by TurAdi,Bolge,Tarih,ServisTarihi");
    qryImport.close();
    qryImport.setSql(sql);
    qryImport.setParam(QStringLiteral("PartNumber"), partNumber);
    qryImport.open();
}

void showPartAsStored(db::QueryDataSet& qryImport, int partNumber, PartRowOrder order)
{
    try {
        // A part number of 0 or less means no part was shown, so the grid is only closed.
        if (partNumber > 0)
            reopenGridOnPart(qryImport, partNumber, order);
        else
            qryImport.close();
    } catch (...) {
        // The run's own failure is the one to tell.
    }
}

} // namespace import
