/*
 * Holds the back-office statements and the helpers that turn their rows into values. Headers and
 * tour lines are read through db::Query with bound parameters, and nulls are mapped the way the
 * data-access layer reads them. Each appendImportedRow call turns the current tour line into one
 * appended and posted import row. FindBatchLinesByArrival reopens a reused query for the link
 * repair.
 */
#include "import/BatchImportLines.h"

#include "platform/db/DateValue.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/DataSet.h"
#include "platform/text/DisplayFormat.h"

namespace import {
namespace {

// A date of the back office as the data-access layer reads it: null is the zero date-time.
QDateTime dateAsRead(const db::Query& q, const QString& field)
{
    // Day number 0 of the data-access layer rather than a null value, so a null date still writes
    // a date-time.
    return q.isNull(field) ? db::fromDayNumber(0) : q.asDateTime(field);
}

// A text of the back office as the data-access layer reads it: null is the empty text, which code control
// then looks up like any other value.
QVariant textAsRead(const db::Query& q, const QString& field)
{
    // An empty text rather than a null QVariant, so the imported field gets an empty value instead
    // of staying null.
    return q.isNull(field) ? QVariant(QStringLiteral("")) : QVariant(q.asString(field));
}

} // namespace

QString batchHeadersSql()
{
    return QStringLiteral("Select * from ShopEnt where SectionId=:SectionId");
}

QString batchTourLinesSql()
{
    // The service date is the departure plus Gun-1 days: a departure on the 10th with Gun 3 gives
    // the 12th. Lines whose store is null or empty are left out.
    return QStringLiteral("SELECT (TurCikisTarih + (Gun-1)) ServisTarihi,* from UrunTurEntg "
                          "where isnull(Magaza,'')<>'' and EntBaslikId=:EntBaslikId "
                          "ORDER by Tur,Bolge,TurCikisTarih,ServisTarihi ");
}

QString headerFirstLineSql()
{
    return QStringLiteral("select Tur,Bolge,TurCikisTarih from UrunTurEntg where EntBaslikId=:EntBaslikId");
}

QString batchLinesByArrivalSql()
{
    // GelisTarihi is compared for equality, so only lines stored with exactly the bound date-time
    // match.
    return QStringLiteral("SELECT RecId,EntBaslikId,Grup5,GelisTarihi from UrunTurEntg "
                          "where    GelisTarihi=:GelisTarihi and Grup5=:Grup5");
}

const QStringList& batchTourLineColumns()
{
    static const QStringList columns = {
        QStringLiteral("ServisTarihi"), QStringLiteral("RecID"),        QStringLiteral("GelisTarihi"),
        QStringLiteral("Grup5"),        QStringLiteral("Tur"),          QStringLiteral("Bolge"),
        QStringLiteral("TurCikisTarih"), QStringLiteral("Gun"),         QStringLiteral("Otel"),
        QStringLiteral("EsnafTipi"),    QStringLiteral("EsnafKodu"),    QStringLiteral("EsnafHizmeti"),
        QStringLiteral("Kilit"),        QStringLiteral("MagazaTipi"),   QStringLiteral("Aciklama"),
        QStringLiteral("Pax"),          QStringLiteral("Crt_User"),     QStringLiteral("Crt_Date"),
        QStringLiteral("Chg_User"),     QStringLiteral("Chg_Date"),     QStringLiteral("Magaza"),
        QStringLiteral("EntBaslikId"),  QStringLiteral("KatilanPax"),
    };
    return columns;
}

void requireColumns(const db::Query& query, const QStringList& columns)
{
    for (const QString& column : columns) {
        // Columns are checked in list order, so the first missing one is the one named.
        if (!query.hasField(column))
            throw db::DbError(db::ErrorCategory::Usage, 0, {},
                              QStringLiteral("Field '%1' not found").arg(column), query.sql());
    }
}

QString AlreadyImportedQuestion(db::Connection& backOffice, int headerId)
{
    db::Query TmpTurMon(&backOffice);
    TmpTurMon.setSql(headerFirstLineSql());
    TmpTurMon.setParam(QStringLiteral("EntBaslikId"), headerId);
    TmpTurMon.open();
    QString tour, region, start;
    // A header without lines leaves all three texts empty, and a null start date leaves only the
    // date empty.
    if (!TmpTurMon.isEmpty()) {
        tour = TmpTurMon.asString(QStringLiteral("Tur"));
        region = TmpTurMon.asString(QStringLiteral("Bolge"));
        if (!TmpTurMon.isNull(QStringLiteral("TurCikisTarih")))
            start = text::generalDateTimeText(TmpTurMon.asDateTime(QStringLiteral("TurCikisTarih")));
    }
    // The three-argument arg replaces all markers in one pass, so a % sign in a tour or region
    // text is not substituted again.
    return QStringLiteral("%1 %2 %3 Daha önce kaydedilmiş. Devam etmek istiyor musunuz?").arg(tour, region, start);
}

BatchHeader readBatchHeader(const db::Query& shopEnt)
{
    BatchHeader h;
    h.id = shopEnt.asInt(QStringLiteral("UrunTurEntBaslikId"));
    h.anaUrun = textAsRead(shopEnt, QStringLiteral("AnaUrun"));
    // Left unset, so a null TurKisiSira stays a null QVariant in TurRezSira.
    if (!shopEnt.isNull(QStringLiteral("TurKisiSira")))
        h.turKisiSira = shopEnt.asInt(QStringLiteral("TurKisiSira"));
    return h;
}

void appendImportedRow(db::DataSet& qryImport, const db::Query& lines, const BatchHeader& header,
                       int partNumber, int fileId)
{
    auto set = [&qryImport](const char* field, const QVariant& value) {
        qryImport.field(QLatin1String(field)).setValue(value);
    };
    qryImport.append();
    set("PartNumber", partNumber);
    set("FileId", fileId);
    set("Bolge", textAsRead(lines, QStringLiteral("Bolge")));
    // The tour's start with its time: the save keys the group by its day and tells departures apart by it.
    set("Tarih", dateAsRead(lines, QStringLiteral("TurCikisTarih")));
    set("Rehber", textAsRead(lines, QStringLiteral("Grup5")));
    // The tour code stands in the tour-operator column as well.
    set("TurAdi", textAsRead(lines, QStringLiteral("Tur")));
    set("TurOp", textAsRead(lines, QStringLiteral("Tur")));
    const int pax = lines.asInt(QStringLiteral("Pax"));
    // A Pax of 0, or a null one read as 0, leaves Yet as append gave it.
    if (pax > 0)
        set("Yet", pax);
    set("Magaza", textAsRead(lines, QStringLiteral("Magaza")));
    set("ServisTarihi", dateAsRead(lines, QStringLiteral("ServisTarihi")));
    set("KatilanPax", lines.asInt(QStringLiteral("KatilanPax")));
    set("GelisTarihi", dateAsRead(lines, QStringLiteral("GelisTarihi")));
    set("SendShop", QStringLiteral("N"));
    set("AnaUrun", header.anaUrun);
    set("UrunTurEntBaslik_Id", lines.asInt(QStringLiteral("EntBaslikId")));
    set("UrunTurEntRec_Id", lines.asInt(QStringLiteral("RecID")));
    set("TurRezSira", header.turKisiSira);
    qryImport.post();
}

int FindBatchLinesByArrival(db::Query& TavEntCtrl, const db::DataSet& shpFileUpd)
{
    const QVariant tarih = shpFileUpd.value(QStringLiteral("Tarih"));
    // Only the date part of Tarih is used, and a null Tarih becomes the date of day number 0.
    const QDate arrival = tarih.isNull() ? db::fromDayNumber(0).date() : db::variantToDateTime(tarih).date();
    // The query is reused across calls, so it is closed before its statement and parameters
    // change.
    TavEntCtrl.close();
    TavEntCtrl.setSql(batchLinesByArrivalSql());
    TavEntCtrl.setParam(QStringLiteral("GelisTarihi"), arrival.startOfDay());
    TavEntCtrl.setParam(QStringLiteral("Grup5"), db::variantToString(shpFileUpd.value(QStringLiteral("Rehber"))));
    TavEntCtrl.open();
    // The count of matching lines; the query stays open for the caller to walk.
    return TavEntCtrl.recordCount();
}

} // namespace import
