// One row of qryMaster: the tour group's header, its pax and its store visits.
#include "import/ShopSave.h"

#include "core/MainDM.h"
#include "import/SaveErrorList.h"

#include <algorithm>

namespace import {

namespace {

db::ParamList paxParams(const Pax& pax)
{
    return {{QStringLiteral("Yet"), pax.yet}, {QStringLiteral("Coc"), pax.coc}, {QStringLiteral("Beb"), pax.beb}};
}

} // namespace

GroupKey ShopSave::groupKey()
{
    const db::Query& m = qryMaster_;
    GroupKey key{m.asString(QStringLiteral("TurAdiSHP")), m.asDateTime(QStringLiteral("Tarih")),
                 m.asString(QStringLiteral("BolgeSHP")), m.asString(QStringLiteral("TurOpSHP")),
                 commandLine_ ? m.asString(QStringLiteral("ShpMusTipKodu")) : fileTourType_};
    // A tour group is one day's group: the imported rows' date finds the group of its day as stored.
    key.tarih = groupDateOfTheDay(dm_.qryTemp, key);
    return key;
}

Pax ShopSave::groupPax() const
{
    return paxOf(qryMaster_);
}

void ShopSave::saveGroup()
{
    const GroupKey key = groupKey();
    const Pax pax = groupPax();
    sequence_ = 1;
    groupSequenceNumbers_.reset();
    openDetails(key);
    saveHeader(key, pax);
    // In command-line mode the first error ends the store visits of this and every later group.
    if (commandLine_ && errList_->HasErrors())
        return;
    saveVisits(key, pax);
}

void ShopSave::openDetails(const GroupKey& key)
{
    db::Query& q = details();
    q.close();
    q.setParam(QStringLiteral("PartNumber"), part_);
    // The imported rows of the group's day, whatever their start time.
    bindAll(q, groupDayParams(key.tarih));
    q.setParam(QStringLiteral("Bolge"), key.bolge);
    q.setParam(QStringLiteral("TurAdi"), key.tur);
    q.setParam(QStringLiteral("TurOp"), key.op);
    if (commandLine_)
        q.setParam(QStringLiteral("ShpMusTipKodu"), key.musTipi);
    q.open();
    if (commandLine_)
        readDepartures();
    q.first();
}

void ShopSave::saveHeader(const GroupKey& key, const Pax& pax)
{
    if (CountGroupRows(dm_.qryTemp, key, QStringLiteral("ShpBas")) == 0) {
        ShpBasInsert_.setSql(saveSql::headerInsert());
        bindAll(ShpBasInsert_, groupKeyParams(key));
        bindAll(ShpBasInsert_, paxParams(pax));
        ShpBasInsert_.execute();
        if (commandLine_)
            // The new header holds the guide's pax: each of the guide's departures is counted.
            recordGuideDepartures(key);
        return;
    }
    if (commandLine_ && CountGroupRows(dm_.qryTemp, key, QStringLiteral("ShpBas"), saveSql::lockedExtra()) > 0)
        errList_->AddError(key.tur, key.bolge, key.tarih, key.op, key.musTipi,
                           QStringLiteral("Kilitli rezervasyonlarda işlem yapılamaz."));
    // Command-line mode counts each departure's pax with its tour lines (saveVisits).
    if (!commandLine_ && !details().isEmpty() && fileAddsPax(key))
        addPax(key, pax);
    // The count of the group's visits, not their highest number (freeSequenceNumber mends a collision).
    const int visits = CountGroupRows(dm_.qryTemp, key, QStringLiteral("ShpMag"));
    if (visits > 0)
        sequence_ = visits + 1;
    else
        groupSequenceNumbers_.emplace();   // no visit, so no number taken

}

void ShopSave::addPax(const GroupKey& key, const Pax& pax)
{
    ShpBasInsert_.setSql(saveSql::paxUpdate());
    bindAll(ShpBasInsert_, groupKeyParams(key));
    bindAll(ShpBasInsert_, paxParams(pax));
    ShpBasInsert_.execute();
}

bool ShopSave::fileAddsPax(const GroupKey& key)
{
    // A file whose first store visit is not stored yet brings its pax to the header.
    details().first();
    return !visitExists(key);
}

void ShopSave::saveVisits(const GroupKey& key, const Pax& pax)
{
    db::Query& d = details();
    for (d.first(); !d.eof(); d.next()) {
        if (commandLine_)
            countDeparture(key);
        if (!visitExists(key)) {
            insertVisit(key, pax);
            if (commandLine_)
                markTourLine(d.value(QStringLiteral("UrunTurEntRec_Id")));
            host_.recalculateGroup(key);
            ++sequence_;
        } else if (commandLine_) {
            // The tour line's visit is stored already; the line has its mark unless an earlier save's back-office
            // part failed (or the program ended there), and gets it now.
            markTourLineOnce(d.value(QStringLiteral("UrunTurEntRec_Id")));
        } else {
            errList_->AddError(key.tur, key.bolge, key.tarih, key.op, key.musTipi,
                               QStringLiteral("Bu tur kaydı mevcut."));
        }
    }
}

bool ShopSave::visitExists(const GroupKey& key)
{
    const db::Query& d = details();
    if (commandLine_)
        return batchLineVisitExists(dm_.qryTemp, key, d.value(QStringLiteral("UrunTurEntRec_Id")),
                                    d.asString(QStringLiteral("RehberSHP")), d.asString(QStringLiteral("MagazaSHP")),
                                    d.value(QStringLiteral("ServisTarihi")));
    const db::ParamList extra = {{QStringLiteral("Rehber"), d.asString(QStringLiteral("RehberSHP"))},
                                 {QStringLiteral("Magaza"), d.asString(QStringLiteral("MagazaSHP"))}};
    return CountGroupRows(dm_.qryTemp, key, QStringLiteral("ShpMag"), saveSql::visitExtra(false), extra) > 0;
}

void ShopSave::insertVisit(const GroupKey& key, const Pax& groupPax)
{
    const db::Query& d = details();
    sequence_ = freeSequenceNumber(key, sequence_);
    // File mode: each visit enters with the group's pax; command-line mode with its tour line's.
    const Pax pax = commandLine_ ? paxOf(d) : groupPax;

    db::Query& q = ShpBasInsert_;
    q.setSql(saveSql::visitInsert(commandLine_));
    bindAll(q, groupKeyParams(key));
    q.setParam(QStringLiteral("Sira"), sequence_);
    q.setParam(QStringLiteral("Magaza"), d.asString(QStringLiteral("MagazaSHP")));
    q.setParam(QStringLiteral("Rehber"), d.asString(QStringLiteral("RehberSHP")));
    q.setParam(QStringLiteral("GirYet"), pax.yet);
    q.setParam(QStringLiteral("GirCoc"), pax.coc);
    q.setParam(QStringLiteral("GirBeb"), pax.beb);
    if (commandLine_) {
        q.setParam(QStringLiteral("UrunTurEntRec_Id"), d.value(QStringLiteral("UrunTurEntRec_Id")));
        q.setParam(QStringLiteral("UrunTurEntBaslik_Id"), d.value(QStringLiteral("UrunTurEntBaslik_Id")));
        q.setParam(QStringLiteral("TavTur"), d.value(QStringLiteral("TurAdi")));
        q.setParam(QStringLiteral("TavBolge"), d.value(QStringLiteral("Bolge")));
        q.setParam(QStringLiteral("TavTarih"), d.value(QStringLiteral("Tarih")));
        q.setParam(QStringLiteral("TavGrup5"), d.value(QStringLiteral("Rehber")));
        q.setParam(QStringLiteral("TavGelisTarihi"), d.value(QStringLiteral("GelisTarihi")));
        q.setParam(QStringLiteral("TavServisTarihi"), d.value(QStringLiteral("ServisTarihi")));
        q.setParam(QStringLiteral("TavKatilanPax"), d.value(QStringLiteral("KatilanPax")));
        q.setParam(QStringLiteral("AnaUrun"), d.value(QStringLiteral("AnaUrun")));
        q.setParam(QStringLiteral("TurRezSira"), d.value(QStringLiteral("TurRezSira")));
    } else {
        q.setParam(QStringLiteral("UrunTurEntRec_Id"), QVariant());
        q.setParam(QStringLiteral("UrunTurEntBaslik_Id"), QVariant());
    }
    q.execute();
    groupSequenceNumbers_->insert(sequence_);
    ++visitsOfThisRun_;
}

int ShopSave::freeSequenceNumber(const GroupKey& key, int wanted)
{
    // Where visits of the group were deleted, the count plus one may be taken: the highest plus one is free.
    const QSet<int>& inUse = sequenceNumbersInUse(key);
    if (!inUse.contains(wanted))
        return wanted;
    return *std::max_element(inUse.cbegin(), inUse.cend()) + 1;
}

const QSet<int>& ShopSave::sequenceNumbersInUse(const GroupKey& key)
{
    // One read per group instead of one per visit: the save is the only writer of the group's visits
    // while it runs, so what it inserts is all that changes.
    if (!groupSequenceNumbers_) {
        db::Query& q = dm_.qryTemp;
        q.close();
        q.setSql(saveSql::sequenceNumbers());
        bindAll(q, groupKeyParams(key));
        q.open();
        QSet<int> numbers;
        for (q.first(); !q.eof(); q.next())
            numbers.insert(q.asInt(QStringLiteral("Sira")));
        groupSequenceNumbers_ = std::move(numbers);
    }
    return *groupSequenceNumbers_;
}

} // namespace import
