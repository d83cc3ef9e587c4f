#pragma once
// The statements of the save of tour groups and store visits, and the count of a tour group's rows. Every
// value goes in as a bound parameter; only the program's own table names and fragments are put into text.
#include "platform/db/ResultSet.h"

#include <QDateTime>
#include <QString>

namespace db { class Query; }

namespace import {

// The key of a tour group (ShpBas) and of its store visits (ShpMag).
struct GroupKey {
    QString tur;        // tour code (TurAdiSHP)
    QDateTime tarih;    // the group's date
    QString bolge;      // region code (BolgeSHP)
    QString op;         // tour-operator code (TurOpSHP)
    QString musTipi;    // tour type
};

// Adults, children and babies; an empty count is 0.
struct Pax {
    int yet = 0;
    int coc = 0;
    int beb = 0;
    friend bool operator==(const Pax&, const Pax&) = default;
};

namespace saveSql {

// qryMaster: one row per day, region, guide, tour, tour operator and tour type of a part (:PartNumber); its
// `Tarih` is the day's earliest date as imported. The pax are those of each distinct start and pax triple.
QString masterGroups();
// qryDetay (file mode): one row per guide and store of a group, the rows of its day (:Gun to :ErtesiGun).
QString fileDetails();
// qryDetayUrun (command-line mode): one row per tour line of a group, the lines of its day.
QString batchDetails();

QString headerInsert();
// Adds :Yet, :Coc and :Beb to the header of the group; an empty header count counts as 0.
QString paxUpdate();
// The store-visit insert; command-line mode also writes the back-office columns.
QString visitInsert(bool commandLineMode);
// The sequence numbers (Sira) of a group's store visits.
QString sequenceNumbers();
// The departures whose pax a group's header holds, one row per tour line (ShpBasKalkis): a departure is
// recorded with the tour line (:UrunTurEntRec_Id) that brought it, its guide (:Rehber) and its exact start
// (:TavTarih).
QString departureLineInsert();
// A recorded tour line's departure as the back office sends it now (:Rehber, :TavTarih).
QString departureLineUpdate();
// The departures left of a group whose header is gone: a new header counts none of them.
QString departuresDelete();
// The dates of the groups stored for a day (:Gun to :ErtesiGun) under the rest of the key, earliest first.
QString groupsOfTheDay();

// Back office: the transferred tour line (:RecId) and the batch deletion (:SectionId).
QString tourLineMark();
// The mark of a tour line (:RecId) whose visit an earlier save stored, given only where it is missing.
QString pendingTourLineMark();
QString batchDelete();
// Shop: the sent mark of a part (:PartNumber).
QString sentMark();

// Extra conditions of CountGroupRows.
QString lockedExtra();                           // " and Kilit='Y'"
// File mode: the visit of the guide and store. Command-line mode: the visit of tour line :UrunTurEntRec_Id,
// or one stored without a tour line for the guide, store and service day.
QString visitExtra(bool batchLine);
QString tourLineExtra();                         // the row of tour line :UrunTurEntRec_Id
// The row of tour line :UrunTurEntRec_Id as guide :Rehber's departure at exactly :TavTarih.
QString departureLineExtra();
// The row of tour line :UrunTurEntRec_Id, or one of guide :Rehber's departure at exactly :TavTarih.
QString departureExtra();

} // namespace saveSql

// The group-key parameters of the save's statements.
db::ParamList groupKeyParams(const GroupKey& key);
// The parameters of visitExtra's service day: the day of `serviceDate` (a null value matches no visit).
db::ParamList serviceDayParams(const QVariant& serviceDate);

// :Gun and :ErtesiGun, the day of `date` and the day after, both from midnight.
db::ParamList groupDayParams(const QDateTime& date);

// Whether the store visit of a batch's tour line is stored in the group of `key` (visitExtra(true)).
bool batchLineVisitExists(db::Query& scratch, const GroupKey& key, const QVariant& recId, const QString& guide,
                          const QString& store, const QVariant& serviceDate);

// The pax of the current row of `q` (its Yet, Coc and Beb).
Pax paxOf(const db::Query& q);
// Binds every parameter of `params` on `q`.
void bindAll(db::Query& q, const db::ParamList& params);

// The date under which the shop keeps the tour group of `key`'s day (the rest of the key as given): the
// date of a group stored for that day, whatever its time of day (groups of a batch were once stored with
// the tour's start time), the earliest where there are several; else the day itself.
QDateTime groupDateOfTheDay(db::Query& scratch, const GroupKey& key);

// "Select Count(*) SAY from <table> where <group key> <extra>" on the scratch query, which stays open on
// the count. `extraParams` are the parameters that `extra` names.
int CountGroupRows(db::Query& scratch, const GroupKey& key, const QString& table, const QString& extra = {},
                   const db::ParamList& extraParams = {});

} // namespace import
