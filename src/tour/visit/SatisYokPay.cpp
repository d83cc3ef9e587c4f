// The no-sale commission shares of a store visit (SatisYokKom).
#include "tour/visit/SatisYok.h"

#include "platform/db/Connection.h"
#include "tour/dm/TurRezDM.h"
#include "tour/visit/SatisYokVisit.h"

namespace tour {

namespace {

const QString kCiro = QStringLiteral("Ciro");

double floatOf(const db::DataSet& d, const char* name)
{
    return d.field(QLatin1String(name)).asFloat();
}

QString textOf(const db::DataSet& d, const char* name)
{
    return d.field(QLatin1String(name)).asString();
}

// Reads the receivers of every contract of the visit's store valid on the group's date into dm.SatisYok.
void readReceivers(TDMtr& dm)
{
    dm.SatisYok.setSql(QStringLiteral(
        "select * from SatisYok S, MagKont M where :Tarih between M.Bastarih and M.BitTarih and S.SezNo=M.SezNo "
        "and S.Magaza=:Magaza and S.Magaza=M.Magaza"));
    dm.SatisYok.setParam(QStringLiteral("Tarih"), satisyok::sqlDay(dm.ShpBas.field(QStringLiteral("Tarih"))));
    dm.SatisYok.setParam(QStringLiteral("Magaza"), textOf(dm.ShpMag, "Magaza"));
    dm.SatisYok.open();
}

// One work row per receiver: a "Ciro" receiver's share of the guarantee is known at once, the others' are
// 0 until their source's share is. Returns the SezNo of the last receiver.
QString fillWorkTable(TDMtr& dm, double guarantee)
{
    db::DataSet& receivers = dm.SatisYok;
    db::DataSet& work = dm.SatisYokMem;
    QString sezNo;
    for (receivers.first(); !receivers.eof(); receivers.next()) {
        const QString nerden = textOf(receivers, "Nerden");
        const double oran = floatOf(receivers, "Oran");
        work.append();
        work.field(QStringLiteral("KomAlan")).setValue(receivers.field(QStringLiteral("KomAlan")).value());
        work.field(QStringLiteral("Nerden")).setValue(receivers.field(QStringLiteral("Nerden")).value());
        work.field(QStringLiteral("Oran")).setValue(receivers.field(QStringLiteral("Oran")).value());
        work.field(QStringLiteral("Sonuc")).setAsFloat(nerden == kCiro ? guarantee * oran / 100 : 0);
        work.post();
        sezNo = textOf(receivers, "SezNo");
    }
    return sezNo;
}

// Makes the first work row with a share other than 0 current; false when there is none.
bool firstRowWithShare(db::DataSet& work)
{
    for (work.first(); !work.eof(); work.next()) {
        if (floatOf(work, "Sonuc") != 0)
            return true;
    }
    return false;
}

// Every work row taking its share from `source` (a row of the source itself included) gets its rate of
// the source's share.
void shareOut(db::DataSet& work, const QString& source, double share)
{
    for (work.first(); !work.eof(); work.next()) {
        if (textOf(work, "Nerden") != source)
            continue;
        work.edit();
        work.field(QStringLiteral("Sonuc")).setAsFloat(floatOf(work, "Oran") * share / 100);
        work.post();
    }
}

// Inserts the no-sale share of the current work row for the current visit.
void insertShare(TDMtr& dm, const QString& sezNo)
{
    const db::DataSet& visit = dm.ShpMag;
    const db::DataSet& work = dm.SatisYokMem;
    auto value = [&visit](const char* name) { return visit.field(QLatin1String(name)).value(); };

    db::ParamList params = satisyok::visitKeyParams(dm);
    params << db::ParamList{
        {QStringLiteral("SezNo"), sezNo},
        {QStringLiteral("KomAlan"), work.field(QStringLiteral("KomAlan")).value()},
        {QStringLiteral("Nerden"), work.field(QStringLiteral("Nerden")).value()},
        {QStringLiteral("Oran"), work.field(QStringLiteral("Oran")).value()},
        {QStringLiteral("HakEdisTut"), floatOf(work, "Sonuc")},
        {QStringLiteral("GirYet"), value("GirYet")},
        {QStringLiteral("GirCoc"), value("GirCoc")},
        {QStringLiteral("GirBeb"), value("GirBeb")},
        {QStringLiteral("Mukerrer"), value("GirMuk")},
        {QStringLiteral("AyBasTut"), value("AyBasTut")},
        {QStringLiteral("AyBasDov"), value("AyBasDov")},
        {QStringLiteral("GarHakKont"), value("GarHakKont")},
        {QStringLiteral("GarTutar"), floatOf(visit, "GirYet") * floatOf(visit, "GarHakKont")},
        {QStringLiteral("GarDov"), value("GarHakDov")},
        {QStringLiteral("KomTut"), value("KomTut")},
        {QStringLiteral("KomDov"), value("KomDov")},
    };
    dm.ShpMag.connection()->execute(
        QStringLiteral("insert into SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, SezNo, "
                       "KomAlan, Nerden, Oran, HakEdisTut, GirYet, GirCoc, GirBeb, Mukerrer, AyBasTut, AyBasDov, "
                       "GarHakKont, GarTutar, GarDov, KomTut, KomDov) values (:Tur, :Tarih, :Bolge, :Operator, "
                       ":MusTipi, :Magaza, :Rehber, :SezNo, :KomAlan, :Nerden, :Oran, :HakEdisTut, :GirYet, "
                       ":GirCoc, :GirBeb, :Mukerrer, :AyBasTut, :AyBasDov, :GarHakKont, :GarTutar, :GarDov, "
                       ":KomTut, :KomDov)"),
        params);
}

} // namespace

void SatisYokRprSil(TDMtr& dm)
{
    const QString visit = satisyok::visitCondition();
    satisyok::deleteVisitRows(dm, QStringLiteral("Select * from SatisYokKom Where ") + visit,
                              QStringLiteral("Delete from SatisYokKom Where ") + visit);
}

void SatisYokRprEkle(TDMtr& dm)
{
    SatisYokRprSil(dm);

    satisyok::ClosedOnExit<db::DataSet> receiversClosed(dm.SatisYok);
    readReceivers(dm);
    if (dm.SatisYok.isEmpty())
        return;

    db::DataSet& work = dm.SatisYokMem;
    satisyok::ClosedOnExit<db::DataSet> workClosed(work);
    work.close();   // an open work table would keep rows of another computation
    work.open();
    const QString sezNo = fillWorkTable(dm, floatOf(dm.ShpMag, "GarantiTut"));

    // Each pass writes and removes one row with a known share, so the loop ends after at most as many
    // passes as there are receivers, whatever the sources refer to.
    while (firstRowWithShare(work)) {
        const int recNo = work.field(QStringLiteral("RecNo")).asInteger();
        const QString receiver = textOf(work, "KomAlan");
        shareOut(work, receiver, floatOf(work, "Sonuc"));
        work.locate(QStringLiteral("RecNo"), recNo);
        insertShare(dm, sezNo);
        work.remove();
    }
}

} // namespace tour
