/*
 * Builds the store visit's foot-in-fee and guarantee collection rows. Each routine first deletes
 * the visit's rows of its kind on the scratch query. It then starts every row from
 * ziyaretTahsilatSatiri, sets its kind and amount, and inserts the rows with TahsilatYaz. The
 * guarantee routine also reads the no-sale receivers of the store's contracts and splits the
 * guarantee among them with GarantiPaylariniHesapla. It writes one row per receiver after the
 * store's own row.
 */
#include "tour/collection/TahsilatHazirla.h"

#include "tour/collection/TahsilatGarantiPay.h"
#include "tour/collection/TahsilatSatiri.h"
#include "tour/dm/TurRezDM.h"
#include "tour/summary/OzetSorgu.h"

namespace tour {

namespace {

// Runs a delete of the visit's rows on the scratch query; the visit's ID is bound as :MgzId.
void deleteVisitRows(TDMtr& dm, const QString& sql)
{
    ScratchQueryCloser closer{dm.TmpQry};
    dm.TmpQry.setSql(sql);
    dm.TmpQry.setParam(QStringLiteral("MgzId"), dm.ShpMag.field(QStringLiteral("ID")).value());
    dm.TmpQry.execute();
}

// The no-sale receivers of the visit's store for the group's date and the visit's operator, in the order of
// the contracts (operator first, then start date).
std::vector<TKom> noSaleReceivers(TDMtr& dm)
{
    ScratchQueryCloser closer{dm.TmpQry};
    // The order of the result matters: GarantiPaylariniHesapla finds a sub-receiver's source only
    // among earlier entries. Each matching row becomes one entry, so a receiver listed under two
    // valid contracts gets two entries.
    dm.TmpQry.setSql(QStringLiteral(
        "select S.KomAlan,s.Nerden,S.Oran from SatisYok S, MagKont M where :Tarih between M.Bastarih and "
        "M.BitTarih and S.SezNo=M.SezNo and S.Magaza=:Magaza and S.Magaza=M.Magaza and (m.Turop =:Turop or "
        "isnull(m.Turop,'')='' ) order by m.Turop, m.BasTarih "));
    dm.TmpQry.setParam(QStringLiteral("Tarih"), dateWithoutTime(dm.ShpBas.field(QStringLiteral("Tarih")).value()));
    dm.TmpQry.setParam(QStringLiteral("Magaza"), dm.ShpMag.field(QStringLiteral("Magaza")).asString());
    dm.TmpQry.setParam(QStringLiteral("Turop"), dm.ShpMag.field(QStringLiteral("Operator")).asString());
    dm.TmpQry.open();
    std::vector<TKom> receivers;
    for (dm.TmpQry.first(); !dm.TmpQry.eof(); dm.TmpQry.next()) {
        TKom entry;
        entry.KomAlan = dm.TmpQry.asString(QStringLiteral("KomAlan"));
        entry.Nerden = dm.TmpQry.asString(QStringLiteral("Nerden"));
        entry.Oran = dm.TmpQry.asFloat(QStringLiteral("Oran"));
        receivers.push_back(entry);
    }
    return receivers;
}

bool guaranteeIsOwed(const TDMtr& dm)
{
    auto visit = [&dm](const char* name) -> const db::Field& { return dm.ShpMag.field(QLatin1String(name)); };
    // All six conditions must hold. ShpSat is checked as it stands, so one row in it rules out the
    // guarantee.
    return visit("GarHes").asString() != QLatin1String("N") && visit("GarantiTut").asFloat() > 0
        && visit("GarHakPP").asFloat() == 0 && visit("KomTut").asFloat() > 0 && dm.ShpSat.isEmpty()
        && !visit("GarHakDov").asString().isEmpty();
}

// The store's row of the visit ("B", code kind "M"): the foot-in fee ("A") or the guarantee ("G") it owes.
TahsilatSatiri magazaBorcSatiri(TDMtr& dm, const QString& islemSekli, double tutar, const QString& doviz)
{
    TahsilatSatiri row = ziyaretTahsilatSatiri(dm);
    row.Islem = QStringLiteral("B");
    row.IslemSekli = islemSekli;
    row.Kod = dm.ShpMag.field(QStringLiteral("Magaza")).asString();
    row.KodTuru = QStringLiteral("M");
    // The amount and currency are copied unchanged into the converted columns, so no rate lookup
    // takes place.
    row.Tutar = row.CevTutar = tutar;
    row.Doviz = row.CevDoviz = doviz;
    return row;
}

} // namespace

void AyakBastiTahsilatHazirla(TDMtr& dm)
{
    // Only the store's foot-in-fee rows go; the visit's guarantee rows are left alone.
    deleteVisitRows(dm, QStringLiteral("delete from tahsilat where KodTuru = 'M' and Islem = 'B' and "
                                       "IslemSekli = 'A' and MgzId = :MgzId"));
    const QString ayBas = dm.ShpMag.field(QStringLiteral("AyBas")).asString();
    const double tutar = dm.ShpMag.field(QStringLiteral("AyBasTut")).asFloat();
    const QString doviz = dm.ShpMag.field(QStringLiteral("AyBasDov")).asString();
    // The delete has already run, so a visit whose fee was turned off or set to 0 ends with no fee
    // row.
    if (ayBas == QLatin1String("N") || tutar == 0 || doviz.isEmpty())
        return;
    TahsilatYaz(dm, {magazaBorcSatiri(dm, QStringLiteral("A"), tutar, doviz)});
}

void GarantiTahsilatHazirla(TDMtr& dm)
{
    deleteVisitRows(dm, QStringLiteral("delete from tahsilat where IslemSekli = 'G' and MgzId = :MgzId"));
    // The check comes after the delete, so a visit that no longer owes a guarantee loses the rows
    // written earlier.
    if (!guaranteeIsOwed(dm))
        return;
    // This is the calculated field of TDMtr::ShpMagCalcFields, GirYet × GarHakKont. For example,
    // 12 adults at 5 give 60.
    const double garantiTut = dm.ShpMag.field(QStringLiteral("GarantiTut")).asFloat();
    const QString doviz = dm.ShpMag.field(QStringLiteral("GarHakDov")).asString();

    // The store's row is written on its own, before the receivers are read. A store with no
    // matching contract still gets its guarantee row.
    TahsilatYaz(dm, {magazaBorcSatiri(dm, QStringLiteral("G"), garantiTut, doviz)});

    std::vector<TKom> receivers = noSaleReceivers(dm);
    if (receivers.empty())
        return;
    GarantiPaylariniHesapla(receivers, garantiTut);
    std::vector<TahsilatSatiri> rows;
    for (const TKom& entry : receivers) {
        TahsilatSatiri row = ziyaretTahsilatSatiri(dm);
        row.Islem = QStringLiteral("A");
        row.IslemSekli = QStringLiteral("G");
        row.KomisyonAlan = entry.KomAlan;
        row.KodTuru = QStringLiteral("R");
        // Kalan, not Tutar, is the amount owed. It is the share less what the receiver's
        // sub-receivers took, or the whole share when nothing was taken.
        row.Tutar = row.CevTutar = entry.Kalan;
        row.Doviz = row.CevDoviz = doviz;
        rows.push_back(row);
    }
    TahsilatYaz(dm, rows);
}

} // namespace tour
