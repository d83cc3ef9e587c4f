/*
 * Builds the SQL text that saves tour groups into ShpBas, ShpMag and ShpBasKalkis, marks
 * back-office tour lines and shop parts, and provides the helpers the save uses around that text.
 * The group-key helpers bind the same five names that groupKeyWhere and countCondition use, so a
 * statement and its parameters always agree. groupDayParams and serviceDayParams turn a date into
 * a half-open day range. CountGroupRows and groupDateOfTheDay share one scratch query: each closes
 * it, sets its text and parameters, and reopens it.
 */
#include "import/ShopSaveQueries.h"

#include "platform/db/LocalDateTime.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <cstring>

namespace import {
namespace saveSql {

namespace {

// The five key columns, each bound by name. groupKeyParams and forEachGroupKeyParam must supply
// exactly these names.
const QString groupKeyWhere = QStringLiteral(
    "Tur=:Tur and Tarih=:Tarih and Bolge=:Bolge and Operator=:Operator and MusTipi=:MusTipi");

} // namespace

// Example: a guide's departures at 09:00 and 14:00, each 2/1/0 pax, visiting three stores. The
// inner query groups per store, and its distinct collapses each departure to one row, giving two
// rows. The outer row sums them to 4/2/0, dated 09:00.
QString masterGroups()
{
    // The inner rows keep the tour's start with its time, so that two departures of a day with the same pax
    // count twice; the outer rows are one per day, the group's key, dated by the day's first start.
    return QStringList{
        QStringLiteral("SELECT min(Y.Tarih) Tarih, Y.BolgeSHP, Y.RehberSHP, Y.TurAdiSHP, Y.TurOpSHP,Y.ShpMusTipKodu, "
                       "Sum(Y.Yet) Yet, sum(Y.Coc) Coc, sum(Y.Beb) Beb from "),
        QStringLiteral("("),
        QStringLiteral("  select distinct xi.Tarih, xi.BolgeSHP, xi.RehberSHP, xi.TurAdiSHP, xi.TurOpSHP,xi.ShpMusTipKodu, "
                       "xi.Yet, xi.Coc, xi.Beb"),
        QStringLiteral("  from xImport xi where xi.PartNumber = :PartNumber"),
        QStringLiteral("  group by xi.Tarih, xi.BolgeSHP, xi.RehberSHP, xi.TurAdiSHP, xi.TurOpSHP, xi.Yet, xi.Coc, xi.Beb,"
                       "xi.MagazaSHP,xi.ShpMusTipKodu"),
        QStringLiteral(") Y"),
        QStringLiteral("Group by year(Y.Tarih), month(Y.Tarih), day(Y.Tarih), Y.BolgeSHP, Y.RehberSHP, Y.TurAdiSHP, "
                       "Y.TurOpSHP,Y.ShpMusTipKodu"),
    }.join(QLatin1Char('\n'));
}

// Rows are grouped by start as well, so one guide and store at two starts of the day give two
// rows. Unlike batchDetails, the tour type is not filtered.
QString fileDetails()
{
    return QStringList{
        QStringLiteral("select xi.Tarih, xi.BolgeSHP, xi.RehberSHP, xi.TurAdiSHP, xi.TurOpSHP,xi.MagazaSHP, "
                       "sum(xi.Yet) Yet, sum(xi.Coc) Coc, sum(xi.Beb) Beb"),
        QStringLiteral("from xImport xi"),
        QStringLiteral("where xi.PartNumber = :PartNumber and xi.Tarih >= :Gun and xi.Tarih < :ErtesiGun and "
                       "xi.BolgeSHP = :Bolge and xi.TurAdiSHP = :TurAdi and xi.TurOpSHP = :TurOp"),
        QStringLiteral("Group by xi.Tarih, xi.BolgeSHP, xi.RehberSHP, xi.TurAdiSHP, xi.TurOpSHP,xi.MagazaSHP"),
    }.join(QLatin1Char('\n'));
}

// :Gun and :ErtesiGun come from groupDayParams, so every start within the group's day matches, not
// just the header's stored time.
QString batchDetails()
{
    // Grouped by every selected column but the sums and the maximum; since each tour line has its own
    // UrunTurEntRec_Id, every tour line of the group is one row.
    return QStringList{
        QStringLiteral("select xi.Tarih, xi.BolgeSHP, xi.RehberSHP, xi.TurAdiSHP, xi.TurOpSHP, xi.MagazaSHP, "
                       "sum(xi.Yet) Yet, sum(xi.Coc) Coc, sum(xi.Beb) Beb, xi.ServisTarihi, max(KatilanPax) KatilanPax, "
                       "xi.TurAdi, xi.Bolge, xi.Rehber, xi.GelisTarihi, xi.AnaUrun, xi.TurRezSira, "
                       "UrunTurEntBaslik_Id, UrunTurEntRec_Id"),
        QStringLiteral("from xImport xi"),
        QStringLiteral("where xi.PartNumber = :PartNumber and xi.Tarih >= :Gun and xi.Tarih < :ErtesiGun and "
                       "xi.BolgeSHP = :Bolge and xi.TurAdiSHP = :TurAdi and xi.TurOpSHP = :TurOp and "
                       "xi.ShpMusTipKodu=:ShpMusTipKodu"),
        QStringLiteral("group by xi.Tarih, xi.BolgeSHP, xi.RehberSHP, xi.TurAdiSHP, xi.TurOpSHP, xi.MagazaSHP, "
                       "xi.ServisTarihi, xi.ServisTarihi, xi.KatilanPax, xi.TurAdi, xi.Bolge, xi.Rehber, "
                       "xi.GelisTarihi, xi.AnaUrun, xi.TurRezSira, UrunTurEntBaslik_Id, UrunTurEntRec_Id"),
    }.join(QLatin1Char('\n'));
}

// A new header is always unlocked; lockedExtra looks for 'Y'.
QString headerInsert()
{
    return QStringLiteral("insert into ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Coc, Beb, Kilit) "
                          "values (:Tur, :Tarih, :Bolge, :Operator, :MusTipi, :Yet, :Coc, :Beb, 'N')");
}

QString paxUpdate()
{
    // isnull lets additions land on a header whose counts are null: null plus 3 stores 3.
    return QStringLiteral("update ShpBas set Yet = isnull(Yet,0) + :Yet , Coc = isnull(Coc,0) + :Coc,  "
                          "Beb=isnull(Beb,0) + :Beb where ")
           + groupKeyWhere;
}

QString visitInsert(bool commandLineMode)
{
    // x and y must list the same columns in the same order. File mode leaves both empty but still
    // binds null tour-line ids.
    const QString x = commandLineMode
                          ? QStringLiteral(",TavTur,TavBolge,TavTarih,TavGrup5,TavGelisTarihi,TavServisTarihi,"
                                           "TavKatilanPax,AnaUrun,TurRezSira")
                          : QString();
    const QString y = commandLineMode
                          ? QStringLiteral(",:TavTur,:TavBolge,:TavTarih,:TavGrup5,:TavGelisTarihi,:TavServisTarihi,"
                                           ":TavKatilanPax,:AnaUrun,:TurRezSira")
                          : QString();
    return QStringLiteral("insert into ShpMag(Tur, Tarih, Bolge, Sira, Operator, MusTipi, Magaza, GirYet, GirCoc, "
                          "GirBeb, Rehber, AyBas,GarHes,UrunTurEntRec_Id,UrunTurEntBaslik_Id ")
           + x
           + QStringLiteral(" ) values (:Tur, :Tarih, :Bolge, :Sira, :Operator, :MusTipi, :Magaza, :GirYet, :GirCoc, "
                            ":GirBeb, :Rehber, 'Y','Y',:UrunTurEntRec_Id,:UrunTurEntBaslik_Id ")
           + y + QStringLiteral(" ) ");
}

// Read once per group by sequenceNumbersInUse and cached there.
QString sequenceNumbers()
{
    return QStringLiteral("select Sira from ShpMag where ") + groupKeyWhere;
}

QString departureLineInsert()
{
    return QStringLiteral("insert into ShpBasKalkis (Tur, Tarih, Bolge, Operator, MusTipi, UrunTurEntRec_Id, Rehber, "
                          "TavTarih) values (:Tur, :Tarih, :Bolge, :Operator, :MusTipi, :UrunTurEntRec_Id, :Rehber, "
                          ":TavTarih)");
}

QString departureLineUpdate()
{
    // Keyed by group and tour line; only the guide and exact start change, so a later line of the
    // moved departure matches departureLineExtra.
    return QStringLiteral("update ShpBasKalkis set Rehber=:Rehber, TavTarih=:TavTarih where ") + groupKeyWhere
           + QStringLiteral(" and UrunTurEntRec_Id=:UrunTurEntRec_Id");
}

QString departuresDelete()
{
    // Removes every departure row under the group key, whatever its tour line.
    return QStringLiteral("delete from ShpBasKalkis where ") + groupKeyWhere;
}

QString groupsOfTheDay()
{
    // Has no :Tarih; ordered by Tarih so that the first row is the earliest group of the day.
    return QStringLiteral("select Tarih from ShpBas where Tur=:Tur and Bolge=:Bolge and Operator=:Operator and "
                          "MusTipi=:MusTipi and Tarih>=:Gun and Tarih<:ErtesiGun order by Tarih");
}

QString tourLineMark()
{
    // A tour line with a null or empty Magaza is never marked.
    return QStringLiteral("Update UrunTurEntg set Shop=1 where isnull(Magaza,'')<>'' and RecId= :RecId");
}

QString pendingTourLineMark()
{
    // Already-marked lines are left untouched; a null Shop counts as unmarked.
    return tourLineMark() + QStringLiteral(" and isnull(Shop,0)<>1");
}

QString batchDelete()
{
    return QStringLiteral("DELETE from ShopEnt where SectionId=:SectionId");
}

QString sentMark()
{
    // Two statements in one text: the update, then a select of the part's rows still marked 'N'.
    return QStringLiteral("update xImport set SendShop = 'Y' where PartNumber = :PartNumber "
                          "select * from xImport where PartNumber = :PartNumber and SendShop = 'N' ");
}

QString lockedExtra()
{
    // Every extra begins with " and" because it is appended directly after countCondition.
    return QStringLiteral(" and Kilit='Y'");
}

QString tourLineExtra()
{
    return QStringLiteral(" and UrunTurEntRec_Id=:UrunTurEntRec_Id");
}

QString departureLineExtra()
{
    return QStringLiteral(" and UrunTurEntRec_Id=:UrunTurEntRec_Id and Rehber=:Rehber and TavTarih=:TavTarih");
}

QString departureExtra()
{
    // Matches either the tour line itself or any row of the same guide at exactly the same start,
    // so another line of a counted departure is found.
    return QStringLiteral(" and (UrunTurEntRec_Id=:UrunTurEntRec_Id or (Rehber=:Rehber and TavTarih=:TavTarih))");
}

QString visitExtra(bool batchLine)
{
    if (batchLine)
        // A tour line is its own visit, so two departures of a guide at one store are two visits. A visit
        // stored without its tour line is the line's when it is the guide's at the store on the line's service
        // day; the stored service date may carry a time, so the day is compared as a day.
        return QStringLiteral(" and (UrunTurEntRec_Id=:UrunTurEntRec_Id or (UrunTurEntRec_Id is null and "
                              "Rehber= :Rehber and Magaza= :Magaza and TavServisTarihi>=:ServisGunu and "
                              "TavServisTarihi<:ServisErtesiGun))");
    // File mode has no tour line, so a visit is identified by guide and store alone.
    return QStringLiteral(" and Rehber= :Rehber and Magaza= :Magaza");
}

} // namespace saveSql

namespace {

// Gives `take` each parameter of the group key, by name, as a value of its own.
template <class Take>
void forEachGroupKeyParam(const GroupKey& key, Take&& take)
{
    // Each value is passed as a temporary QVariant, so callers may move it into their list or
    // query.
    take(QStringLiteral("Tur"), key.tur);
    take(QStringLiteral("Tarih"), key.tarih);
    take(QStringLiteral("Bolge"), key.bolge);
    take(QStringLiteral("Operator"), key.op);
    take(QStringLiteral("MusTipi"), key.musTipi);
}

} // namespace

db::ParamList groupKeyParams(const GroupKey& key)
{
    db::ParamList params;
    // Five, one per key field.
    params.reserve(5);
    forEachGroupKeyParam(key, [&](const QString& name, QVariant&& value) { params.push_back({name, std::move(value)}); });
    return params;
}

db::ParamList serviceDayParams(const QVariant& serviceDate)
{
    // A null or unparsable date yields an invalid day and null bounds. A comparison with null is
    // never true, so only the UrunTurEntRec_Id branch of visitExtra(true) can then match. Example:
    // 14:30 gives that day's 00:00 and the next day's 00:00.
    const QDate day = serviceDate.isNull() ? QDate() : db::variantToDateTime(serviceDate).date();
    if (!day.isValid())
        return {{QStringLiteral("ServisGunu"), QVariant()}, {QStringLiteral("ServisErtesiGun"), QVariant()}};
    return {{QStringLiteral("ServisGunu"), day.startOfDay()}, {QStringLiteral("ServisErtesiGun"), day.addDays(1).startOfDay()}};
}

bool batchLineVisitExists(db::Query& scratch, const GroupKey& key, const QVariant& recId, const QString& guide,
                          const QString& store, const QVariant& serviceDate)
{
    db::ParamList extra = {{QStringLiteral("UrunTurEntRec_Id"), recId},
                           {QStringLiteral("Rehber"), guide},
                           {QStringLiteral("Magaza"), store}};
    // The service-day bounds join the id, guide and store for the one count.
    extra += serviceDayParams(serviceDate);
    return CountGroupRows(scratch, key, QStringLiteral("ShpMag"), saveSql::visitExtra(true), extra) > 0;
}

namespace {

int paxValue(const db::Query& q, const QString& field)
{
    // An empty count (a sum over empty counts included) adds nothing.
    return q.isNull(field) ? 0 : q.asInt(field);
}

} // namespace

Pax paxOf(const db::Query& q)
{
    return {paxValue(q, QStringLiteral("Yet")), paxValue(q, QStringLiteral("Coc")), paxValue(q, QStringLiteral("Beb"))};
}

void bindAll(db::Query& q, const db::ParamList& params)
{
    for (const auto& p : params)
        q.setParam(p.first, p.second);
}

db::ParamList groupDayParams(const QDateTime& date)
{
    // The time is dropped: 09:30 gives 00:00 to the next 00:00, end excluded.
    const QDateTime day(date.date(), QTime(0, 0));
    return {{QStringLiteral("Gun"), day}, {QStringLiteral("ErtesiGun"), day.addDays(1)}};
}

QDateTime groupDateOfTheDay(db::Query& scratch, const GroupKey& key)
{
    scratch.close();
    scratch.setSql(saveSql::groupsOfTheDay());
    for (const auto& p : groupKeyParams(key)) {
        // groupsOfTheDay names no :Tarih; the day range binds in its place.
        if (p.first != QLatin1String("Tarih"))
            scratch.setParam(p.first, p.second);
    }
    for (const auto& p : groupDayParams(key.tarih))
        scratch.setParam(p.first, p.second);
    scratch.open();
    // Example: a header stored at 09:00 and an imported row at 14:00 give 09:00, so both fall into
    // one group. With no stored header, local midnight of the day is used.
    const QDateTime stored = scratch.isEmpty() ? db::localMidnight(key.tarih.date())
                                               : scratch.asDateTime(QStringLiteral("Tarih"));
    // Closed so the next user of the scratch query starts from a closed state.
    scratch.close();
    return stored;
}

namespace {

// The count's text is "Select Count(*) SAY from <table><condition><extra>".
constexpr QStringView countHead = u"Select Count(*) SAY from ";
constexpr QStringView countCondition =
    u" where Tur=:Tur and Tarih=:Tarih and Bolge=:Bolge and Operator=:Operator and MusTipi=:MusTipi ";

bool isCountText(QStringView sql, QStringView table, QStringView extra)
{
    // The length check comes first, so each memcmp below stays within sql.
    if (sql.size() != countHead.size() + table.size() + countCondition.size() + extra.size())
        return false;
    const QChar* at = sql.data();
    // The four parts lie back to back in the text, so at moves forward by each part's length.
    for (QStringView part : {countHead, table, countCondition, extra}) {
        if (std::memcmp(at, part.data(), size_t(part.size()) * sizeof(QChar)) != 0)
            return false;
        at += part.size();
    }
    return true;
}

} // namespace

int CountGroupRows(db::Query& scratch, const GroupKey& key, const QString& table, const QString& extra,
                   const db::ParamList& extraParams)
{
    // Parameters are rebound on every call, because only the text is kept from the previous count.
    scratch.close();
    // A count run again on the same table keeps its text, and with it what the engine made of it.
    if (!isCountText(scratch.sql(), table, extra)) {
        QString text;
        for (QStringView part : {countHead, QStringView(table), countCondition, QStringView(extra)})
            text += part;
        scratch.setSql(text);
    }
    // Bound after setSql, since setting new text may drop earlier bindings.
    forEachGroupKeyParam(key, [&](const QString& name, QVariant&& value) { scratch.setParam(name, std::move(value)); });
    for (const auto& p : extraParams)
        scratch.setParam(p.first, p.second);
    scratch.open();
    // Reads SAY from the single row; the query stays open on it.
    return scratch.asInt(QStringLiteral("SAY"));
}

} // namespace import
