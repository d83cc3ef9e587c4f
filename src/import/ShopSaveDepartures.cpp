// Command-line mode: the departures of a tour group's day. A departure is a guide's tour at one exact start;
// its pax go into its day's header once, when the first of its tour lines comes to the save, and never again:
// not when the day is sent again, not when a further line of it comes in a later batch, not when the back
// office moves its start. What the header holds is remembered per tour line in ShpBasKalkis, so that the back
// office's own ids tell a departure counted before; its guide and exact start tell a further line of it.
#include "import/ShopSave.h"

#include "core/MainDM.h"

#include <utility>

namespace import {

QString ShopSave::departureName(const QString& guide, const QDateTime& start)
{
    return guide + QChar(0x1f) + start.toString(Qt::ISODateWithMs);
}

void ShopSave::readDepartures()
{
    departures_.clear();
    db::Query& d = details();
    for (d.first(); !d.eof(); d.next()) {
        const QString guide = d.asString(QStringLiteral("RehberSHP"));
        const QDateTime start = d.asDateTime(QStringLiteral("Tarih"));
        Departure& departure = departures_[departureName(guide, start)];
        departure.guide = guide;
        departure.start = start;
        // Lines of one departure with the same pax are the same passengers at several stores.
        const Pax pax = paxOf(d);
        if (!departure.triples.contains(pax)) {
            departure.triples.push_back(pax);
            departure.pax.yet += pax.yet;
            departure.pax.coc += pax.coc;
            departure.pax.beb += pax.beb;
        }
        departure.lines.push_back({d.value(QStringLiteral("UrunTurEntRec_Id")), d.asString(QStringLiteral("MagazaSHP")),
                                   d.value(QStringLiteral("ServisTarihi"))});
    }
}

void ShopSave::recordGuideDepartures(const GroupKey& key)
{
    // Rows left of a deleted group with this key count nothing for the new header.
    db::Query& q = ShpBasInsert_;
    q.setSql(saveSql::departuresDelete());
    bindAll(q, groupKeyParams(key));
    q.execute();
    const QString guide = qryMaster_.asString(QStringLiteral("RehberSHP"));
    for (const Departure& departure : std::as_const(departures_)) {
        if (departure.guide != guide)
            continue;
        for (const DepartureLine& line : departure.lines)
            recordDepartureLine(key, departure, line.recId);
    }
}

void ShopSave::countDeparture(const GroupKey& key)
{
    const db::Query& d = details();
    const QVariant recId = d.value(QStringLiteral("UrunTurEntRec_Id"));
    const Departure& departure = departures_[departureName(d.asString(QStringLiteral("RehberSHP")),
                                                           d.asDateTime(QStringLiteral("Tarih")))];
    const db::ParamList asSent = {{QStringLiteral("UrunTurEntRec_Id"), recId},
                                  {QStringLiteral("Rehber"), departure.guide},
                                  {QStringLiteral("TavTarih"), departure.start}};
    if (CountGroupRows(dm_.qryTemp, key, QStringLiteral("ShpBasKalkis"), saveSql::departureLineExtra(), asSent) > 0)
        return;
    if (CountGroupRows(dm_.qryTemp, key, QStringLiteral("ShpBasKalkis"), saveSql::tourLineExtra(),
                       {{QStringLiteral("UrunTurEntRec_Id"), recId}})
        > 0) {
        // Counted before, and since moved by the back office: kept at its departure's present start, so that a
        // further line of the departure in a later batch finds it.
        db::Query& q = ShpBasInsert_;
        q.setSql(saveSql::departureLineUpdate());
        bindAll(q, groupKeyParams(key));
        bindAll(q, asSent);
        q.execute();
        return;
    }
    if (!departureCounted(key, departure))
        addPax(key, departure.pax);
    recordDepartureLine(key, departure, recId);
}

bool ShopSave::departureCounted(const GroupKey& key, const Departure& departure)
{
    // Counted when the header holds one of its lines or the guide's departure at the same start; from before
    // departures were remembered, when a visit of one of its lines or of that departure is stored.
    for (const DepartureLine& line : departure.lines) {
        const db::ParamList extra = {{QStringLiteral("UrunTurEntRec_Id"), line.recId},
                                     {QStringLiteral("Rehber"), departure.guide},
                                     {QStringLiteral("TavTarih"), departure.start}};
        if (CountGroupRows(dm_.qryTemp, key, QStringLiteral("ShpBasKalkis"), saveSql::departureExtra(), extra) > 0
            || CountGroupRows(dm_.qryTemp, key, QStringLiteral("ShpMag"), saveSql::departureExtra(), extra) > 0
            || batchLineVisitExists(dm_.qryTemp, key, line.recId, departure.guide, line.store, line.serviceDate))
            return true;
    }
    return false;
}

void ShopSave::recordDepartureLine(const GroupKey& key, const Departure& departure, const QVariant& recId)
{
    db::Query& q = ShpBasInsert_;
    q.setSql(saveSql::departureLineInsert());
    bindAll(q, groupKeyParams(key));
    q.setParam(QStringLiteral("UrunTurEntRec_Id"), recId);
    q.setParam(QStringLiteral("Rehber"), departure.guide);
    q.setParam(QStringLiteral("TavTarih"), departure.start);
    q.execute();
}

} // namespace import
