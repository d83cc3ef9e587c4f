/*
 * Builds the collection rows for the current row of ShpSat: one set for the store (KodTuru 'M')
 * and one for the commission receivers (KodTuru 'R'). Each entry point returns at once when there
 * is no sale. Inside one transaction on the sale's connection, it first deletes the rows earlier
 * written for this sale and then writes new ones with TahsilatYaz, so running it again replaces
 * the rows rather than adding more. The helpers take turns with the shared TmpQry, each setting
 * its own SQL and parameters.
 */
#include "tour/collection/SatisTahsilat.h"

#include "platform/db/Connection.h"
#include "tour/collection/TahsilatSatiri.h"
#include "tour/dm/TurRezDM.h"
#include "tour/summary/OzetSorgu.h"
#include "tour/visit/MagazaKontrat.h"

#include <vector>

namespace tour {

namespace {

// Reads the current sale row, so the ShpSat cursor must stay put while the rows are built.
const db::Field& sale(const TDMtr& dm, const char* name)
{
    return dm.ShpSat.field(QLatin1String(name));
}

void deleteSaleRows(TDMtr& dm, const QString& sql)
{
    ScratchQueryCloser closer{dm.TmpQry};
    dm.TmpQry.setSql(sql);
    dm.TmpQry.setParam(QStringLiteral("ShpSatId"), sale(dm, "ID").value());
    dm.TmpQry.execute();
}

// A row of the current sale: the store visit's row with the sale's identity, tour, date and goods group.
TahsilatSatiri satisTahsilatSatiri(const TDMtr& dm)
{
    // This starts from the visit's row and overrides the sale's part. A visit Aciklama of "A" with
    // MalGrup "B" gives "A - B".
    TahsilatSatiri row = ziyaretTahsilatSatiri(dm);
    row.ShpSatId = sale(dm, "ID").asInteger();
    row.Tur = sale(dm, "Tur").asString();
    row.Tarih = sale(dm, "Tarih").value();
    row.Aciklama += QStringLiteral(" - ") + sale(dm, "MalGrup").asString();
    return row;
}

// The accrued commission of the contract's first-level receivers in `table`; 0 without a contract.
double firstLevelSum(TDMtr& dm, const char* table)
{
    db::Query contract(dm.ShpSat.connection());
    // Without a contract for the sale's store, date and operator, nothing is summed.
    if (!KontratAc(contract, {sale(dm, "Magaza").asString(), sale(dm, "Tarih").asDateTime(),
                              sale(dm, "Operator").asString()},
                   QStringLiteral("Magaza, SezNo")))
        return 0;
    ScratchQueryCloser closer{dm.TmpQry};
    // A receiver is counted once, however many goods-group rows of the contract name it.
    dm.TmpQry.setSql(QStringLiteral(
        " select sum(sk.TahKomTut) as tutar from ShpSat ss with (nolock)  inner join %1 sk with (nolock) on "
        "sk.Tur = ss.Tur and sk.Tarih = ss.Tarih and sk.Bolge = ss.Bolge and sk.ShpSira = ss.Sira and "
        "sk.Operator = ss.Operator and sk.MusTipi = ss.MusTipi  where ss.ID = :ShpSatId and exists (select 1 "
        "from MagKontMal mm with (nolock) inner join MagKontKom kk with (nolock) on kk.Magaza = mm.Magaza and "
        "kk.SezNo = mm.SezNo and kk.MalSira = mm.Sira where mm.Magaza = :Magaza and mm.SezNo = :SezNo and "
        "mm.MusTipi = ss.MusTipi and mm.MalGrubu = ss.MalGrup and kk.Nerden = 'Ciro' and kk.KomAlan = sk.KomAlan)")
                         .arg(QString::fromLatin1(table)));
    dm.TmpQry.setParam(QStringLiteral("ShpSatId"), sale(dm, "ID").value());
    dm.TmpQry.setParam(QStringLiteral("Magaza"), contract.asString(QStringLiteral("Magaza")));
    dm.TmpQry.setParam(QStringLiteral("SezNo"), contract.asString(QStringLiteral("SezNo")));
    dm.TmpQry.open();
    return dm.TmpQry.asFloat(QStringLiteral("tutar"));   // no rows: null, read as 0
}

// One receiver's entry: the KomAlan, the guide picked for it, its HakKomTut and the commission
// currency.
struct TRec {
    QString KomAlan;
    QString Rehber;
    double Tutar = 0;
    QString KomDov;
};

std::vector<TRec> receivers(TDMtr& dm, const char* table, const char* order)
{
    ScratchQueryCloser closer{dm.TmpQry};
    // Rehber is taken from the sale according to KomAlan: OTEL gives BilSatReh, TUR gives Rehber
    // and SEF gives DigerReh. Any other KomAlan gets SQL NULL.
    dm.TmpQry.setSql(QStringLiteral(
        " select sk.KomAlan, sk.TahKomTut, sk.HakKomTut, sk.KomDov,  case sk.KomAlan  when 'OTEL' then (select "
        "ss.BilSatReh from ShpSat ss with (nolock) where ss.ID = sk.ShpSatID)  when 'TUR' then (select ss.Rehber "
        "from ShpSat ss with (nolock) where ss.ID = sk.ShpSatID)  when 'SEF' then (select ss.DigerReh from ShpSat "
        "ss with (nolock) where ss.ID = sk.ShpSatID)  end as Rehber  from %1 sk with (nolock)  where ShpSatID = "
        ":ShpSatId %2")
                         .arg(QString::fromLatin1(table), QString::fromLatin1(order)));
    dm.TmpQry.setParam(QStringLiteral("ShpSatId"), sale(dm, "ID").value());
    dm.TmpQry.open();
    std::vector<TRec> list;
    for (dm.TmpQry.first(); !dm.TmpQry.eof(); dm.TmpQry.next())
        list.push_back({dm.TmpQry.asString(QStringLiteral("KomAlan")), dm.TmpQry.asString(QStringLiteral("Rehber")),
                        dm.TmpQry.asFloat(QStringLiteral("HakKomTut")), dm.TmpQry.asString(QStringLiteral("KomDov"))});
    return list;
}

// Lowers each receiver's commission by its credit part: the first commission entry of the same receiver not
// paired yet. A credit entry without one lowers nothing.
void lowerByCredit(std::vector<TRec>& commission, const std::vector<TRec>& credit)
{
    // Each commission entry is lowered at most once. With commission TUR 100, OTEL 50, TUR 30 and
    // credit TUR 40, TUR 10, the result is TUR 60, OTEL 50, TUR 20; a third credit TUR 5 would
    // lower nothing.
    std::vector<bool> paired(commission.size(), false);
    for (const TRec& c : credit) {
        for (size_t i = 0; i < commission.size(); ++i) {
            if (!paired[i] && commission[i].KomAlan == c.KomAlan) {
                commission[i].Tutar -= c.Tutar;
                paired[i] = true;
                break;
            }
        }
    }
}

template <class Write>
void inTransaction(TDMtr& dm, Write write)
{
    // An exception from write skips the commit, so the deletion and the new rows are kept together
    // or not at all.
    db::Transaction transaction(*dm.ShpSat.connection());
    write();
    transaction.commit();
}

} // namespace

void MagazaTahsilatHazirla(TDMtr& dm)
{
    if (dm.ShpSat.isEmpty())
        return;
    inTransaction(dm, [&dm] {
        // The delete comes first, so the store's earlier row and credit row for this sale are
        // replaced.
        deleteSaleRows(dm, QStringLiteral("delete from tahsilat where KodTuru = 'M' and Islem = 'B' and "
                                          "IslemSekli = 'S' and ShpSatId = :ShpSatId"));
        const double pesin = firstLevelSum(dm, "ShpSatKom");
        const double kredi = firstLevelSum(dm, "ShpSatKrdKom");

        TahsilatSatiri now = satisTahsilatSatiri(dm);
        now.Islem = QStringLiteral("B");
        now.IslemSekli = QStringLiteral("S");
        now.Kod = sale(dm, "Magaza").asString();
        now.KodTuru = QStringLiteral("M");
        // With pesin 300 and kredi 120, this row is 180 on the sale date and a second row of 120
        // goes on KrdTarih. With kredi 0 or below, only one row of 300 is written.
        now.Tutar = now.CevTutar = kredi > 0 ? pesin - kredi : pesin;
        now.Doviz = now.CevDoviz = sale(dm, "KomDov").asString();
        std::vector<TahsilatSatiri> rows{now};
        if (kredi > 0) {
            // The credit row is copied from the cash row, so it keeps the same store code,
            // currency and kind.
            TahsilatSatiri credit = now;
            credit.Tarih = sale(dm, "KrdTarih").value();
            credit.Tutar = credit.CevTutar = kredi;
            credit.KrediMi = QStringLiteral("E");
            rows.push_back(credit);
        }
        TahsilatYaz(dm, rows);
    });
}

void RehberTahsilatHazirla(TDMtr& dm)
{
    if (dm.ShpSat.isEmpty())
        return;
    inTransaction(dm, [&dm] {
        // This removes the sale's guide rows with Islem 'A', whatever their IslemSekli.
        deleteSaleRows(dm, QStringLiteral("delete from tahsilat where KodTuru = 'R' and Islem = 'A' and "
                                          "ShpSatId = :ShpSatId"));
        // Commission entries are read in Sira order and credit entries in KomAlan order;
        // lowerByCredit pairs them in these orders.
        std::vector<TRec> commission = receivers(dm, "ShpSatKom", "order by sk.Sira");
        const std::vector<TRec> credit = receivers(dm, "ShpSatKrdKom", "order by sk.KomAlan");
        lowerByCredit(commission, credit);

        std::vector<TahsilatSatiri> rows;
        const auto add = [&](const TRec& entry, const QVariant& tarih, const char* krediMi) {
            TahsilatSatiri row = satisTahsilatSatiri(dm);
            row.Islem = QStringLiteral("A");
            row.IslemSekli = QStringLiteral("S");
            row.KomisyonAlan = entry.KomAlan;   // the column's 10 characters
            row.Kod = entry.Rehber;
            row.KodTuru = QStringLiteral("R");
            row.Tarih = tarih;
            row.Tutar = row.CevTutar = entry.Tutar;
            row.Doviz = row.CevDoviz = entry.KomDov;
            row.KrediMi = QString::fromLatin1(krediMi);
            rows.push_back(row);
        };
        // A receiver with HakKomTut 100 and a credit part of 40 gets a row of 60 marked 'H' on the
        // sale date and a row of 40 marked 'E' on KrdTarih. A credit entry with no partner still
        // gets its 'E' row.
        for (const TRec& entry : commission)
            add(entry, sale(dm, "Tarih").value(), "H");
        for (const TRec& entry : credit)
            add(entry, sale(dm, "KrdTarih").value(), "E");
        TahsilatYaz(dm, rows);
    });
}

} // namespace tour
