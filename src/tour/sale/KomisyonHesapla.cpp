/*
 * Rewrites the current sale's automatic commission rows inside one transaction:
 * ShpKomisyon_Hesapla hands bolVeYaz to KomisyonYazimi, which re-reads the datasets and rethrows
 * when anything throws. bolVeYaz deletes the old rows, finds the contract, its goods-group row and
 * two receiver lists, and gives them with the KomSatisOku snapshot to KomisyonBol. It then appends
 * the resulting shares and the total. Missing data is not an exception: bolVeYaz returns an Eksik,
 * so the zeroed total still commits and the message is shown only afterwards. The host's
 * TopluHesap flag decides whether the sale is posted here or by the recalculation.
 */
#include "tour/sale/KomisyonHesapla.h"

#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"
#include "tour/dm/CurrencyConversion.h"
#include "tour/dm/TurRezDM.h"
#include "tour/dm/TurRezHost.h"
#include "tour/sale/KomisyonBol.h"
#include "tour/summary/OzetSorgu.h"
#include "tour/visit/MagazaKontrat.h"
#include "tour/visit/SatisYokVisit.h"

#include <optional>

namespace tour {

namespace {

// Looks up a column by a Latin-1 name; every read and write of a dataset column below goes through
// it.
db::Field& field(const db::DataSet& d, const char* name)
{
    return d.field(QLatin1String(name));
}

// Opens a closed dataset, or re-runs an open one's query so that it stops showing rows that were
// just deleted.
void reRead(db::QueryDataSet& d)
{
    if (d.isActive())
        d.refresh();
    else
        d.open();
}

// Why a split stored nothing; `silent` when the user is leaving the form.
struct Eksik {
    QString text;
    bool silent = false;
};

// Walks q from its first row, one receiver per row; a query with no rows gives an empty vector.
std::vector<KomAlici> alicilar(db::Query& q)
{
    std::vector<KomAlici> list;
    for (q.first(); !q.eof(); q.next())
        list.push_back({q.asString(QStringLiteral("KomAlan")), q.asString(QStringLiteral("Nerden")),
                        q.asFloat(QStringLiteral("Oran")), q.asString(QStringLiteral("GarFarkAlir"))});
    return list;
}

// Runs one receiver query on the sale's connection, with the contract's store and season number
// and the goods row's Sira.
std::vector<KomAlici> alicilariOku(TDMtr& dm, const QString& sql, const QString& magaza, const QString& sezNo,
                                   int malSira)
{
    db::Query q(dm.ShpSat.connection());
    q.setSql(sql);
    q.setParam(QStringLiteral("Magaza"), magaza);
    q.setParam(QStringLiteral("SezNo"), sezNo);
    q.setParam(QStringLiteral("MalSira"), malSira);
    q.open();
    return alicilar(q);
}

// Sets the sale's commission total and posts it; during a recalculation the caller posts the sale unless
// `postDuringRecalculation`.
void toplamYaz(TDMtr& dm, const QVariant& total, const QVariant& currency, bool postDuringRecalculation)
{
    db::DataSet& sale = dm.ShpSat;
    sale.edit();
    field(sale, "KomTut").setValue(total);
    field(sale, "KomDov").setValue(currency);
    // For example, the missing-contract path passes false, so during a recalculation it leaves the
    // sale in edit mode with KomTut 0 and posts nothing.
    if (!dm.host().TopluHesap() || postDuringRecalculation)
        sale.post();
}

// Returns an Eksik only when data is missing; database errors and refused posts leave as
// exceptions, for KomisyonYazimi to handle.
std::optional<Eksik> bolVeYaz(TDMtr& dm)
{
    db::DataSet& sale = dm.ShpSat;
    // Deleting first means every early return below leaves the sale with no commission rows.
    SatisKomisyonSil(dm);
    reRead(dm.ShpSatKom);
    reRead(dm.ShpIadKom);

    db::Query kontrat(dm.ShpSat.connection());
    // The contract is found by the visit's store, the visit's date and the group's operator.
    if (!KontratAc(kontrat, {field(dm.ShpMag, "Magaza").asString(), field(dm.ShpMag, "Tarih").asDateTime(),
                             field(dm.ShpBas, "Operator").asString()})) {
        toplamYaz(dm, 0.0, QVariant(), false);
        return Eksik{QStringLiteral("%1 Mağazası için kontrat bulunamadı.").arg(field(dm.ShpMag, "Magaza").asString()),
                     dm.host().CikisHasFocus()};
    }
    const QString magaza = kontrat.asString(QStringLiteral("Magaza"));
    const QString sezNo = kontrat.asString(QStringLiteral("SezNo"));
    const QString malGrup = field(sale, "MalGrup").asString();

    db::Query mal(dm.ShpSat.connection());
    mal.setSql(QStringLiteral("Select * from MagKontmal Where Magaza=:Magaza and SezNo=:SezNo and "
                              "Mustipi=:MusTipi and MalGrubu=:MalGrubu "));
    mal.setParam(QStringLiteral("Magaza"), magaza);
    mal.setParam(QStringLiteral("SezNo"), sezNo);
    mal.setParam(QStringLiteral("MusTipi"), field(dm.ShpBas, "MusTipi").asString());
    mal.setParam(QStringLiteral("MalGrubu"), malGrup);
    mal.open();
    if (mal.isEmpty()) {
        // Unlike the other early returns, this one posts even during a recalculation whenever the
        // sale dataset has a row.
        toplamYaz(dm, 0.0, QVariant(), !sale.isEmpty());
        return Eksik{QStringLiteral("%1 Kontratında %2 Mal / Grubu bulunamadı.").arg(magaza, malGrup)};
    }
    // Only the first matching goods row is used.
    const int malSira = mal.asInt(QStringLiteral("Sira"));

    // These are the receivers that take from turnover ('Ciro'). Without them there is nothing to
    // split, so the total is zeroed and the split stops.
    const std::vector<KomAlici> birinci = alicilariOku(
        dm, QStringLiteral("Select * From MagKontKom With (NOLOCK) Where Magaza=:Magaza and Sezno=:SezNo and "
                           "MalSira=:MalSira and Nerden ='Ciro' and KomKes='Y' "),
        magaza, sezNo, malSira);
    if (birinci.empty()) {
        toplamYaz(dm, 0.0, QVariant(), false);
        return Eksik{QStringLiteral("%1 Kontratında %2 Mal / Grubu için komisyon alan bulunamadı.").arg(magaza, malGrup)};
    }
    // Receivers with any other source; this list may be empty and is passed on in its Nerden,
    // KomAlan order.
    const std::vector<KomAlici> ikinci = alicilariOku(
        dm, QStringLiteral("Select * from MagKontKom Where Magaza=:Magaza and Sezno=:SezNo and MalSira=:MalSira "
                           "and Nerden<>'Ciro'and KomKes='Y'  order by Nerden,KomAlan "),
        magaza, sezNo, malSira);

    // The sale's values, read before its post.
    const QString ciroDov = field(sale, "CiroDov").asString();
    const QVariant thsTarih = field(sale, "ThsTarih").value();
    const int sira = field(sale, "Sira").asInteger();
    const QString satisOperator = field(sale, "Operator").asString();
    const QString satisMusTipi = field(sale, "MusTipi").asString();

    // The snapshot's credit conversions run only if KomisyonBol calls them. The result holds the
    // normal shares (Komisyon) and the credit shares (Kredi).
    const KomBolum bolum = KomisyonBol(KomSatisOku(dm, kontrat), birinci, ikinci);

    for (const KomPay& p : bolum.Komisyon) {
        KomisyonSatiriYaz(dm.ShpSatKom, p.KomAlan, p.KomTah, p.KomHak, ciroDov);
        // A share whose earned return commission is 0 or negative gets no ShpIadKom row.
        if (p.KomIadHak > 0)
            KomisyonSatiriYaz(dm.ShpIadKom, p.KomAlan, p.KomIadTah, p.KomIadHak, ciroDov);
    }

    // Always posts, even during a recalculation, and before the credit rows are written.
    toplamYaz(dm, KomisyonToplami(bolum.Komisyon), ciroDov, true);

    if (bolum.Kredi.empty())
        return std::nullopt;
    // Closing and reopening re-reads SatKrdKom before appending. The closer closes it again when
    // the function leaves, including by an exception.
    db::QueryDataSet& kredi = dm.SatKrdKom;
    kredi.close();
    kredi.open();
    satisyok::ClosedOnExit<db::DataSet> closer(kredi);
    for (const KomPay& p : bolum.Kredi) {
        kredi.append();
        field(kredi, "Tur").setAsString(field(dm.ShpBas, "Tur").asString());
        // The group's date is stored with its time part removed.
        field(kredi, "Tarih").setValue(dateWithoutTime(field(dm.ShpBas, "Tarih").value()));
        field(kredi, "ThsTarih").setValue(thsTarih);
        field(kredi, "Bolge").setAsString(field(dm.ShpBas, "Bolge").asString());
        // Sira and the other sale values come from the copies taken before the sale was posted.
        field(kredi, "ShpSira").setAsInteger(sira);
        field(kredi, "Operator").setAsString(satisOperator);
        field(kredi, "MusTipi").setAsString(satisMusTipi);
        field(kredi, "KomAlan").setAsString(p.KomAlan);
        field(kredi, "TahKomTut").setAsFloat(p.NorKomTah);
        field(kredi, "KomDov").setAsString(ciroDov);
        field(kredi, "HakKomTut").setAsFloat(p.NorKomHak);
        kredi.post();
    }
    return std::nullopt;
}

// After a failed split the datasets show the rows as they are stored again.
void reReadAfterFailure(TDMtr& dm)
{
    try {
        // During a recalculation only the two commission datasets are re-read, and the sale stays
        // as the recalculation left it. Otherwise the sale's pending edit is dropped and the sale
        // is read again.
        if (dm.host().TopluHesap()) {
            for (db::QueryDataSet* d : {&dm.ShpSatKom, &dm.ShpIadKom})
                if (d->isActive())
                    d->refresh();
            return;
        }
        dm.ShpSat.cancel();
        dm.ShpSat.refresh();
    } catch (...) {
        // The first failure is the one reported.
    }
}

} // namespace

void SatisKomisyonSil(TDMtr& dm)
{
    // Uses the Sira of the sale currently selected in ShpSat.
    SatisKomisyonSil(dm, field(dm.ShpSat, "Sira").asInteger());
}

void SatisKomisyonSil(TDMtr& dm, int shpSira)
{
    ScratchQueryCloser closer{dm.TmpQry};
    // Each of the three tables gets the same WHERE clause. The table name goes into the SQL text,
    // because a query parameter cannot name a table.
    for (const char* table : {"ShpSatKom", "ShpIadKom", "ShpSatKrdKom"}) {
        dm.TmpQry.setSql(QStringLiteral("Delete From %1 Where Tarih=:Tarih and Bolge=:Bolge and Tur=:Tur and "
                                        "ShpSira=:ShpSira and Operator=:Operator and MusTipi=:MusTipi ")
                             .arg(QString::fromLatin1(table)));
        // Every parameter except ShpSira is taken from the tour group row ShpBas.
        bindGroupKey(dm.TmpQry, dm.ShpBas);
        dm.TmpQry.setParam(QStringLiteral("ShpSira"), shpSira);
        dm.TmpQry.execute();
        dm.TmpQry.close();
    }
}

KomSatis KomSatisOku(TDMtr& dm, const db::Query& kontrat)
{
    const db::DataSet& sale = dm.ShpSat;
    KomSatis s;
    s.CiroTut = field(sale, "CiroTut").asFloat();
    s.CiroiadeTut = field(sale, "CiroiadeTut").asFloat();
    s.GirYet = field(dm.ShpMag, "GirYet").asInteger();
    s.GarHakKont = field(dm.ShpMag, "GarHakKont").asFloat();
    s.GarHakPP = field(dm.ShpMag, "GarHakPP").asFloat();
    // Only the exact value 'Y' counts as a guarantee on the contract.
    s.KontratGarHak = kontrat.asString(QStringLiteral("GarHak")) == QLatin1String("Y");
    // Net-sales handling needs both the host setting and the contract's flag.
    s.NetSatis = dm.host().NetSatHes() && kontratBayragi(kontrat.asString(QStringLiteral("NetSatHes")));
    const QVariant thsTarih = field(sale, "ThsTarih").value();
    // A sale counts as collected as soon as it has a collection date.
    s.Tahsil = !thsTarih.isNull();
    const QDateTime krdTarih = field(sale, "KrdTarih").asDateTime();
    const QString krdDov = field(sale, "KrdDov").asString();
    const QString ciroDov = field(sale, "CiroDov").asString();
    const double krdTut = field(sale, "KrdTut").asFloat();
    db::QueryDataSet* rates = &dm.DovKur;
    // Both lambdas capture copies of the values and a pointer to DovKur, so they convert when
    // called, not now. KrdK converts at the credit date and KrdT at the collection date; dm must
    // outlive the returned KomSatis.
    s.KrdK = [=] { return Doviz_Cevir(*rates, krdTarih, krdDov, ciroDov, krdTut); };
    s.KrdT = [=] { return Doviz_Cevir(*rates, db::variantToDateTime(thsTarih), krdDov, ciroDov, krdTut); };
    return s;
}

void KomisyonSatiriYaz(db::DataSet& rows, const QString& komAlan, double tahKomTut, double hakKomTut,
                       const QString& komDov)
{
    // Each call posts at once, so a refused post throws inside the caller's transaction.
    rows.append();
    field(rows, "KomAlan").setAsString(komAlan);
    field(rows, "TahKomTut").setAsFloat(tahKomTut);
    field(rows, "KomDov").setAsString(komDov);
    field(rows, "HakKomTut").setAsFloat(hakKomTut);
    rows.post();
}

void KomisyonYazimi(TDMtr& dm, const std::function<void()>& write)
{
    try {
        // If write throws, commit is never reached and the transaction is rolled back.
        db::Transaction transaction(*dm.ShpSat.connection());
        write();
        transaction.commit();
    } catch (...) {
        // The datasets are re-read after the rollback, and the original exception is then rethrown
        // unchanged.
        reReadAfterFailure(dm);
        throw;
    }
}

void ShpKomisyon_Hesapla(TDMtr& dm)
{
    std::optional<Eksik> eksik;
    // eksik is set inside the transaction. Because it is reported only after KomisyonYazimi
    // returns, no message box is shown while the transaction is open.
    KomisyonYazimi(dm, [&] { eksik = bolVeYaz(dm); });
    if (!eksik || eksik->silent)
        return;
    // In batch mode the message goes to the error list instead of a dialog.
    if (dm.HataListesiModu)
        dm.HataListesineEkle(eksik->text, true);
    else
        platform::ui::MsgDlg(eksik->text, platform::ui::MsgWarning, 1);
    // Moves the sales grid to the guide column, where the user is expected to fix the sale.
    dm.host().selectShopColumn(QStringLiteral("Rehber"));
}

} // namespace tour
