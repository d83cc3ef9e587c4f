// The guarantee of a store visit: the contract's amount per entering adult, and either the commission that
// the guarantee earns a visit without sales or the turnover per adult of a visit with sales.
#include "tour/visit/MagazaTutar.h"

#include "platform/ui/MessageBox.h"
#include "tour/dm/CurrencyConversion.h"
#include "tour/dm/TurRezDM.h"
#include "tour/visit/MagazaKontrat.h"
#include "tour/visit/MagazaTutarSorgu.h"
#include "tour/visit/SatisYok.h"

#include <exception>

namespace tour {

using magazatutar::field;
using magazatutar::gunu;
using magazatutar::openByVisitKey;

namespace {

void clearGuarantee(db::DataSet& visit)
{
    for (const char* name : {"GarHakPP", "GarHakKont", "GarantiTut"})
        field(visit, name).clear();
}

// Visit without sales: the guarantee from the store's valid contracts and the commission it earns the
// "Ciro" receivers of their no-sale lists; then the no-sale shares are rebuilt.
void guaranteeWithoutSales(TDMtr& dm)
{
    db::QueryDataSet& visit = dm.ShpMag;
    const auto bindContract = [&](db::Query& q) {
        q.setParam(QStringLiteral("Tarih"), gunu(field(dm.ShpBas, "Tarih")));
        q.setParam(QStringLiteral("Magaza"), field(visit, "Magaza").asString());
        q.setParam(QStringLiteral("Turop"), field(visit, "Operator").asString());
    };

    db::Query kontrat(visit.connection());
    const bool found = KontratAc(kontrat, {field(visit, "Magaza").asString(), field(dm.ShpBas, "Tarih").asDateTime(),
                                           field(visit, "Operator").asString()});
    if (found) {
        field(visit, "GarHakKont").setAsFloat(kontrat.asFloat(QStringLiteral("GarHakTut")));
        if (!kontrat.isNull(QStringLiteral("GarHakDov"))) {
            field(visit, "GarHakDov").setAsString(kontrat.asString(QStringLiteral("GarHakDov")));
            field(visit, "KomDov").setAsString(kontrat.asString(QStringLiteral("GarHakDov")));
        }
        field(visit, "KomTut").setAsFloat(0);
    }

    // The receivers of every contract that matches, the operator's own and the general one alike.
    db::Query alicilar(visit.connection());
    alicilar.setSql(QStringLiteral(
        "select * from SatisYok S, MagKont M where :Tarih between M.Bastarih and M.BitTarih and S.SezNo=M.SezNo "
        "and S.Magaza=:Magaza and S.Magaza=M.Magaza and (m.Turop =:Turop or isnull(m.Turop,'')='' ) "
        "order by m.Turop, m.BasTarih "));
    bindContract(alicilar);
    alicilar.open();
    if (alicilar.isEmpty())
        return;   // the visit's no-sale shares stay as they were
    for (alicilar.first(); !alicilar.eof(); alicilar.next()) {
        if (alicilar.asString(QStringLiteral("Nerden")) == QLatin1String("Ciro")) {
            const double pay = field(visit, "GarantiTut").asFloat() * alicilar.asFloat(QStringLiteral("Oran")) / 100;
            field(visit, "KomTut").setAsFloat(field(visit, "KomTut").asFloat() + pay);
        }
    }
    SatisYokRprEkle(dm);
}

// Visit with sales under a guarantee right: its turnover per entering adult in the guarantee currency.
void guaranteeWithSales(TDMtr& dm)
{
    db::QueryDataSet& visit = dm.ShpMag;
    field(visit, "GarHakKont").setAsFloat(field(dm.MagKont, "GarHakTut").asFloat());

    db::Query ciro(visit.connection());
    openByVisitKey(ciro,
                   QStringLiteral("Select Tarih,isNull(CiroDov,'') as CiroDov,Sum(isNull(CiroTut,0)) as CiroTop ,"
                                  "Sum(isNull(CiroiadeTut,0)) as CiroiadeTop from ShpSat Where Tur=:Tur and "
                                  "Tarih=:Tarih and Bolge=:Bolge and Mgzsira=:Sira and Operator=:Operator and "
                                  "MusTipi=:MusTipi Group By isNull(CiroDov,''),Tarih  "),
                   visit, field(visit, "Sira").asInteger());

    // The target is the currency the visit holds now; it is refreshed from the contract below.
    const QString hedef = field(visit, "GarHakDov").asString();
    double net = 0;
    double brut = 0;
    for (ciro.first(); !ciro.eof(); ciro.next()) {
        const QDateTime tarih = ciro.asDateTime(QStringLiteral("Tarih"));
        const QString doviz = ciro.asString(QStringLiteral("CiroDov"));
        const double top = ciro.asFloat(QStringLiteral("CiroTop"));
        try {
            net += Doviz_Cevir(dm.DovKur, tarih, doviz, hedef, top - ciro.asFloat(QStringLiteral("CiroiadeTop")));
            brut += Doviz_Cevir(dm.DovKur, tarih, doviz, hedef, top);
        } catch (const std::exception&) {
            platform::ui::ShowMsg(
                QStringLiteral("Satırların birindeki Ciro Doviz belirtilmemiş. İşlem yarıda kesildi.!"),
                platform::ui::MsgError);
        }
    }

    // No entering adults: no turnover per adult.
    const int girYet = field(visit, "GirYet").asInteger();
    if (girYet != 0)
        field(visit, "GarHakPP").setAsFloat((kontratBayragi(field(dm.MagKont, "iadeGarPP").asString()) ? brut : net) / girYet);
    else
        field(visit, "GarHakPP").clear();

    db::Query doviz(visit.connection());
    KontratAc(doviz, {field(visit, "Magaza").asString(), field(visit, "Tarih").asDateTime(), field(visit, "Operator").asString()},
              QStringLiteral("GarHakDov"));
    field(visit, "GarHakDov").setAsString(doviz.isEmpty() ? QString() : doviz.asString(QStringLiteral("GarHakDov")));
}

} // namespace

void Garantili_Hesapla(TDMtr& dm)
{
    db::QueryDataSet& visit = dm.ShpMag;
    const QString garHak = field(dm.MagKont, "GarHak").asString();
    if (garHak == QLatin1String("N")) {
        field(visit, "GarHes").setAsString(QStringLiteral("N"));
        clearGuarantee(visit);
        return;
    }
    if (field(visit, "GarHes").asString() == QLatin1String("N") || visit.isEmpty()) {
        clearGuarantee(visit);
        return;
    }

    db::Query satislar(visit.connection());
    openByVisitKey(satislar,
                   QStringLiteral("Select * from ShpSat where Tur=:Tur and Tarih=:Tarih and Bolge=:Bolge and "
                                  "Operator=:Operator and MusTipi=:MusTipi and Mgzsira=:Sira"),
                   dm.ShpBas, field(visit, "Sira").asInteger());

    if (satislar.isEmpty())
        guaranteeWithoutSales(dm);
    else if (garHak == QLatin1String("Y"))
        guaranteeWithSales(dm);
    else {
        field(visit, "GarHakKont").clear();
        field(visit, "GarHakPP").clear();
    }
}

} // namespace tour
