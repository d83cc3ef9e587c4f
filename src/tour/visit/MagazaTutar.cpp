// The contract of a store visit, its foot-in fee and its commission total.
#include "tour/visit/MagazaTutar.h"

#include "tour/dm/TurRezDM.h"
#include "tour/visit/MagazaKontrat.h"
#include "tour/visit/MagazaTutarSorgu.h"

namespace tour {

using magazatutar::field;
using magazatutar::gunu;
using magazatutar::openByVisitKey;

bool MagKontOku(TDMtr& dm)
{
    // The store and the day come from the visit; the operator comes from the tour group's header
    // row.
    return KontratAc(dm.MagKont, {field(dm.ShpMag, "Magaza").asString(), field(dm.ShpMag, "Tarih").asDateTime(),
                                  field(dm.ShpBas, "Operator").asString()});
}

void AyakBasti_Hesapla(TDMtr& dm)
{
    db::DataSet& visit = dm.ShpMag;
    const QString kontrat = field(dm.MagKont, "AyBas").asString();
    const QString ziyaret = field(visit, "AyBas").asString();
    const auto clearFee = [&visit] {
        for (const char* name : {"AyBasTut", "AyBasDov", "AyBasPax"})
            field(visit, name).clear();
    };

    // Contract N always clears the fee; contract Y with visit N clears it too.
    if (kontrat == QLatin1String("N") || (kontrat == QLatin1String("Y") && ziyaret == QLatin1String("N"))) {
        clearFee();
        return;
    }
    // Any other pair, such as contract Y with an empty visit flag, leaves the stored fee
    // untouched.
    if (kontrat != QLatin1String("Y") || ziyaret != QLatin1String("Y"))
        return;

    // GirYet is the number of entering adults; it sizes the fee and picks the band.
    const int girYet = field(visit, "GirYet").asInteger();
    // The band holding the number of adults (the highest end of several), else the highest band below it.
    db::Query bant(dm.MagKont.connection());
    // With 25 adults and bands 1-10, 11-20 and 21-40, all three qualify and bitis desc puts 21-40
    // first. With only 1-10 and 11-20, the 11-20 band is used. With no band starting at or below
    // 25, the contract's rate applies.
    bant.setSql(QStringLiteral(
        " select * from MagKontAyBasti  where magaza =:Magaza and SezNo =:SezNo  and ( (:GirYet between "
        "baslangic and bitis) or    (:GirYet >= bitis) )  order by bitis desc "));
    bant.setParam(QStringLiteral("Magaza"), field(dm.MagKont, "Magaza").asString());
    bant.setParam(QStringLiteral("SezNo"), field(dm.MagKont, "SezNo").asString());
    bant.setParam(QStringLiteral("GirYet"), girYet);
    bant.open();

    if (!bant.isEmpty()) {
        // The first band row is used: the fee is the adult count times its rate, for example 25 ×
        // 4.0 = 100 in the band's currency.
        field(visit, "AyBasTut").setAsFloat(girYet * bant.asFloat(QStringLiteral("AyBasUcr")));
        field(visit, "AyBasDov").setAsString(bant.asString(QStringLiteral("AyBasDov")));
    } else {
        field(visit, "AyBasTut").setAsFloat(girYet * field(dm.MagKont, "AyBasUcr").asFloat());
        field(visit, "AyBasDov").setAsString(field(dm.MagKont, "AyBasDov").asString());
    }
    // AyBasPax records the adult count the fee was computed from.
    field(visit, "AyBasPax").setAsInteger(girYet);
}

void MagTopKom_Hesapla(TDMtr& dm)
{
    db::DataSet& visit = dm.ShpMag;
    const int sira = field(visit, "Sira").asInteger();

    // This query only tells whether the visit has sales; its rows are not read.
    db::Query satislar(dm.ShpMag.connection());
    openByVisitKey(satislar,
                   QStringLiteral("Select * from ShpSat Where Tur=:Tur and Tarih=:Tarih and Bolge=:Bolge and "
                                  "Operator=:Operator and Mustipi=:MusTipi and MgzSira=:Sira"),
                   visit, sira);
    if (satislar.isEmpty())
        return;   // the guarantee step's commission stays

    // No order and no conversion: the first currency group returned makes up the total.
    db::Query komisyon(dm.ShpMag.connection());
    openByVisitKey(komisyon,
                   QStringLiteral("Select CiroDov,Sum(isnull(KomTut,0)) As KomTop From ShpSat Where Tur=:Tur and "
                                  "Tarih=:Tarih and Bolge=:Bolge and Mgzsira=:Sira  and Operator=:Operator and "
                                  "MusTipi=:MusTipi Group By CiroDov "),
                   visit, sira);
    field(visit, "KomTut").setAsFloat(komisyon.asFloat(QStringLiteral("KomTop")));
    field(visit, "KomDov").setAsString(komisyon.asString(QStringLiteral("CiroDov")));
}

} // namespace tour
