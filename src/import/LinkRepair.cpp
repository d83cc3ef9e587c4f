/*
 * Repairs the links between back-office tour lines, the xFile registry, imported rows and stored
 * visits in three steps. The steps run inside one transaction on the shop connection, while the
 * tour lines are read on the back-office connection. Step 2 writes into xImport the header and
 * line ids that step 3 then copies into ShpMag, so the steps must keep this order. Dates are
 * compared without their time, and NULL texts and dates are sent as the empty text and the zero
 * day.
 */
#include "import/LinkRepair.h"

#include "core/MainDM.h"
#include "core/ProgramFormats.h"
#include "import/BatchImportLines.h"
#include "import/Md5.h"
#include "platform/db/DateValue.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/text/Cp1254.h"

namespace import {

namespace {

// A text column as the rows compared it: NULL as the empty text.
QString textOf(const QVariant& v) { return db::variantToString(v); }

// A date column as a date without its time: NULL as the zero date.
QDateTime dateOnly(const QVariant& v)
{
    const QDate d = v.isNull() ? db::fromDayNumber(0).date() : db::variantToDateTime(v).date();
    return d.startOfDay();
}

// Step 1: a batch registered under "<arrival date>_<guide group>" takes the key the batch import registers
// today, the header id with its digest.
void rekeyRegisteredBatches(core::TmDM& dm)
{
    // Only tour lines with Shop=1 are read. DISTINCT gives one update for each header, guide group
    // and arrival date.
    db::Query TavEntCtrl(&dm.TavlonDB);
    TavEntCtrl.setSql(QStringLiteral("SELECT distinct EntBaslikId,Grup5,GelisTarihi from UrunTurEntg where Shop=1"));
    TavEntCtrl.open();
    for (TavEntCtrl.first(); !TavEntCtrl.eof(); TavEntCtrl.next()) {
        const QString newKey = QString::number(TavEntCtrl.asInt(QStringLiteral("EntBaslikId")));
        // The old key's digest is taken over its Cp1254 bytes and the new key's over Latin-1. The
        // new key is a plain number, so its bytes are the same in either encoding.
        const QString oldKey = core::ProgramFormats::shortDate(dateOnly(TavEntCtrl.value(QStringLiteral("GelisTarihi"))).date())
                               + QLatin1Char('_') + TavEntCtrl.asString(QStringLiteral("Grup5"));
        // Matching both the old digest and the old name leaves every other row alone. A row that
        // has been rekeyed no longer matches, so running this step again changes nothing.
        dm.MSConnection.execute(
            QStringLiteral("UPDATE xfile set FileName=:NewName, md5=:NewMd5 where md5=:OldMd5 AND FileName=:OldName"),
            {{QStringLiteral("NewName"), newKey},
             {QStringLiteral("NewMd5"), MD5Hex(newKey.toLatin1())},
             {QStringLiteral("OldMd5"), MD5Hex(text::encodeCp1254(oldKey))},
             {QStringLiteral("OldName"), oldKey}});
    }
}

// The tour type of a stored visit of the imported row's tour; empty when there is none.
QString tourTypeOfStoredVisit(core::TmDM& dm, const db::DataSet& row)
{
    // The TurRezSira filter is added only when the imported row has one, so a row without one
    // matches a visit whatever its TurRezSira.
    QString sql = QStringLiteral(
        "select top 1 * from ShpMag where TavTur IS not null  and TavTur=:TurAdi and TavTarih=:Tarih"
        " and TavServisTarihi=:ServisTarihi and TavBolge=:Bolge and TavTur=:TurOp and TavGrup5=:Rehber");
    const QVariant sira = row.value(QStringLiteral("TurRezSira"));
    if (!sira.isNull())
        sql += QStringLiteral(" and TurRezSira=:TurRezSira");
    db::Query Upd2(&dm.MSConnection);
    Upd2.setSql(sql);
    Upd2.setParam(QStringLiteral("TurAdi"), textOf(row.value(QStringLiteral("TurAdi"))));
    Upd2.setParam(QStringLiteral("Tarih"), dateOnly(row.value(QStringLiteral("Tarih"))));
    Upd2.setParam(QStringLiteral("ServisTarihi"), dateOnly(row.value(QStringLiteral("ServisTarihi"))));
    Upd2.setParam(QStringLiteral("Bolge"), textOf(row.value(QStringLiteral("Bolge"))));
    Upd2.setParam(QStringLiteral("TurOp"), textOf(row.value(QStringLiteral("TurOp"))));
    Upd2.setParam(QStringLiteral("Rehber"), textOf(row.value(QStringLiteral("Rehber"))));
    if (!sira.isNull())
        Upd2.setParam(QStringLiteral("TurRezSira"), sira);
    Upd2.open();
    // top 1 with no ORDER BY takes the MusTipi of any one matching visit.
    return Upd2.isEmpty() ? QString() : Upd2.asString(QStringLiteral("MusTipi"));
}

// Step 2: imported rows whose arrival date and guide match tour lines take the first line's ids.
void linkImportedRows(core::TmDM& dm)
{
    db::Query TavEntCtrl(&dm.TavlonDB);
    db::QueryDataSet ShpFileUpd(&dm.MSConnection);
    // Every xImport row is visited, of every part, whether sent or not.
    ShpFileUpd.setSql(QStringLiteral("select * from xImport"));
    ShpFileUpd.open();
    for (ShpFileUpd.first(); !ShpFileUpd.eof(); ShpFileUpd.next()) {
        // A zero result skips the row; otherwise the ids are read from the current record of
        // TavEntCtrl after the call.
        if (FindBatchLinesByArrival(TavEntCtrl, ShpFileUpd) == 0)
            continue;
        QString tourType = textOf(ShpFileUpd.value(QStringLiteral("ShpMusTipKodu")));
        // A tour type already on the row wins over one taken from a visit.
        if (tourType.isEmpty())
            tourType = tourTypeOfStoredVisit(dm, ShpFileUpd);
        const QVariant storedType = ShpFileUpd.value(QStringLiteral("ShpMusTipKodu"));
        dm.MSConnection.execute(
            QStringLiteral("UPDATE xImport set UrunTurEntBaslik_Id=:BaslikId, UrunTurEntRec_Id=:RecId,"
                           " ShpMusTipKodu=:MusTip where ID=:ID"),
            {{QStringLiteral("BaslikId"), TavEntCtrl.value(QStringLiteral("EntBaslikId"))},
             {QStringLiteral("RecId"), TavEntCtrl.value(QStringLiteral("RecId"))},
             // A row without a tour type and no visit to take one from keeps what it had (NULL or empty).
             {QStringLiteral("MusTip"), tourType.isEmpty() ? storedType : QVariant(tourType)},
             {QStringLiteral("ID"), ShpFileUpd.value(QStringLiteral("ID"))}});
    }
}

// Step 3: store visits without a header id take the ids of the imported row they were saved from.
void linkStoredVisits(core::TmDM& dm)
{
    db::Query Upd2(&dm.MSConnection);
    // Only visits that have a tour and still lack a header id are selected, so a visit linked
    // earlier is not touched again.
    Upd2.setSql(QStringLiteral("select * from ShpMag where TavTur IS not null and UrunTurEntBaslik_Id is null "));
    Upd2.open();
    db::Query ShpFileUpd(&dm.MSConnection);
    // The one lookup query is reused for each visit and closed before its text changes.
    for (Upd2.first(); !Upd2.eof(); Upd2.next()) {
        QString sql = QStringLiteral(
            "Select top 1 * from xImport where 1=1  and TurAdi=:TavTur and Tarih=:TavTarih"
            " and ServisTarihi=:TavServisTarihi and Bolge=:TavBolge and TurOp=:TavTur and ShpMusTipKodu=:MusTipi"
            " and MagazaSHP=:Magaza and Rehber=:TavGrup5");
        const QVariant sira = Upd2.value(QStringLiteral("TurRezSira"));
        if (!sira.isNull())
            sql += QStringLiteral(" and TurRezSira=:TurRezSira");
        ShpFileUpd.close();
        ShpFileUpd.setSql(sql);
        ShpFileUpd.setParam(QStringLiteral("TavTur"), Upd2.asString(QStringLiteral("TavTur")));
        ShpFileUpd.setParam(QStringLiteral("TavTarih"), dateOnly(Upd2.value(QStringLiteral("TavTarih"))));
        ShpFileUpd.setParam(QStringLiteral("TavServisTarihi"),
                            dateOnly(Upd2.value(QStringLiteral("TavServisTarihi"))));
        ShpFileUpd.setParam(QStringLiteral("TavBolge"), Upd2.asString(QStringLiteral("TavBolge")));
        ShpFileUpd.setParam(QStringLiteral("MusTipi"), Upd2.asString(QStringLiteral("MusTipi")));
        ShpFileUpd.setParam(QStringLiteral("Magaza"), Upd2.asString(QStringLiteral("Magaza")));
        ShpFileUpd.setParam(QStringLiteral("TavGrup5"), Upd2.asString(QStringLiteral("TavGrup5")));
        if (!sira.isNull())
            ShpFileUpd.setParam(QStringLiteral("TurRezSira"), sira);
        ShpFileUpd.open();
        // A visit with no matching imported row keeps its NULL ids.
        if (ShpFileUpd.isEmpty())
            continue;
        // The copied ids may themselves be NULL when step 2 found no tour line for that imported
        // row.
        dm.MSConnection.execute(
            QStringLiteral("UPDATE ShpMag set UrunTurEntBaslik_Id=:BaslikId, UrunTurEntRec_Id=:RecId where ID=:ID"),
            {{QStringLiteral("BaslikId"), ShpFileUpd.value(QStringLiteral("UrunTurEntBaslik_Id"))},
             {QStringLiteral("RecId"), ShpFileUpd.value(QStringLiteral("UrunTurEntRec_Id"))},
             {QStringLiteral("ID"), Upd2.value(QStringLiteral("ID"))}});
    }
}

} // namespace

void RepairLinks(core::TmDM& dm)
{
    // The updates of all three steps run on the shop connection under this transaction. commit is
    // reached only when every step returns without throwing.
    db::Transaction transaction(dm.MSConnection);
    rekeyRegisteredBatches(dm);
    linkImportedRows(dm);
    linkStoredVisits(dm);
    transaction.commit();
}

} // namespace import
