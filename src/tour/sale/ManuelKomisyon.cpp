/*
 * Builds and stores the manual commission split. ManuelKomisyonHazirla fills the MnlKomMem entries
 * from the contract's receivers and this sale's stored rows, with checks switched off.
 * MnlKomMemBeforePost then checks each entry the user posts and keeps the rate and the earned
 * amount exclusive. It does this through the shadow columns Oran2 and HakKomTut2, which hold the
 * last accepted values, so a difference shows which value the user changed.
 * ShpManuel_Komisyon_Hesapla reads the entries back through ManuelKomisyonBol and rewrites
 * ShpSatKom and the sale's total inside KomisyonYazimi's transaction.
 */
#include "tour/sale/ManuelKomisyon.h"

#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"
#include "tour/dm/CurrencyConversion.h"
#include "tour/dm/TurRezDM.h"
#include "tour/dm/TurRezHost.h"
#include "tour/sale/KomisyonBol.h"
#include "tour/sale/KomisyonHesapla.h"
#include "tour/summary/OzetSorgu.h"
#include "tour/visit/MagazaKontrat.h"

namespace tour {

namespace {

db::Field& field(const db::DataSet& d, const char* name)
{
    return d.field(QLatin1String(name));
}

// This is the same contract key as the automatic split: the visit's store, the visit's date and
// the group's operator.
KontratAnahtari kontratAnahtari(const TDMtr& dm)
{
    return {field(dm.ShpMag, "Magaza").asString(), field(dm.ShpMag, "Tarih").asDateTime(),
            field(dm.ShpBas, "Operator").asString()};
}

// Shows the error, drops the entry's edit, and stops the post with SilentStop so that no second
// message follows.
[[noreturn]] void refuse(TDMtr& dm, const QString& text)
{
    platform::ui::MsgDlg(text, platform::ui::MsgError, 1);
    dm.MnlKomMem.cancel();
    throw platform::ui::SilentStop();
}

// Another entry (not the one being posted) takes its share from `komAlan` while `nerden` is its receiver.
bool reversePairExists(const db::DataSet& entries, const QString& komAlan, const QString& nerden)
{
    // The column indexes are looked up once, so each row can be read by position.
    const int komAlanColumn = field(entries, "KomAlan").index();
    const int nerdenColumn = field(entries, "Nerden").index();
    for (int row = 0; row < entries.rowCount(); ++row) {
        // The row being posted is skipped. Example: the current entry is A from B and another row
        // is B from A, so the result is true.
        if (row == entries.currentRow())
            continue;
        if (entries.valueAt(row, komAlanColumn).toString() == nerden
            && entries.valueAt(row, nerdenColumn).toString() == komAlan)
            return true;
    }
    return false;
}

std::vector<KomAlici> girisler(db::DataSet& entries)
{
    std::vector<KomAlici> list;
    // Moves MnlKomMem's cursor to its end. TutarVerili marks entries whose rate is 0; for example,
    // Oran 0 with HakKomTut 150 means the amount itself was given.
    for (entries.first(); !entries.eof(); entries.next()) {
        KomAlici g;
        g.KomAlan = field(entries, "KomAlan").asString();
        g.Nerden = field(entries, "Nerden").asString();
        g.Oran = field(entries, "Oran").asFloat();
        g.GarFarkAlir = field(entries, "GarFarkAlir").asString();
        g.TutarVerili = g.Oran == 0;
        g.TahKomTut = field(entries, "TahKomTut").asFloat();
        g.HakKomTut = field(entries, "HakKomTut").asFloat();
        list.push_back(g);
    }
    return list;
}

// The split of the entries, stored.
void manuelYaz(TDMtr& dm)
{
    db::DataSet& sale = dm.ShpSat;
    // All three tables are cleared, but only ShpSatKom is written back, so the manual split leaves
    // no return or credit rows.
    SatisKomisyonSil(dm);
    // Re-read, so that the rows just deleted do not stay in the dataset beside the new ones.
    if (dm.ShpSatKom.isActive())
        dm.ShpSatKom.refresh();
    else
        dm.ShpSatKom.open();

    const QString ciroDov = field(sale, "CiroDov").asString();
    std::vector<KomPay> paylar;
    db::Query contract(dm.ShpSat.connection());
    // Without a contract, paylar stays empty and KomTut becomes 0.
    if (KontratAc(contract, kontratAnahtari(dm)))
        paylar = ManuelKomisyonBol(KomSatisOku(dm, contract), girisler(dm.MnlKomMem));
    for (const KomPay& p : paylar)
        KomisyonSatiriYaz(dm.ShpSatKom, p.KomAlan, p.KomTah, p.KomHak, ciroDov);
    // The sale is posted here in every case, during a recalculation as well.
    sale.edit();
    field(sale, "KomTut").setAsFloat(KomisyonToplami(paylar));
    field(sale, "KomDov").setAsString(ciroDov);
    sale.post();
}

} // namespace

int ManuelKomisyonHazirla(TDMtr& dm)
{
    db::MemTable& entries = dm.MnlKomMem;
    // Closing and reopening the in-memory table empties it before it is refilled.
    entries.close();
    entries.open();
    dm.KaynakChk.close();
    if (!dm.ShopKomAl.isActive())
        dm.ShopKomAl.open();

    db::Query contract(dm.ShpSat.connection());
    // With no contract, SezNo is bound empty.
    const QString sezNo = KontratAc(contract, kontratAnahtari(dm), QStringLiteral("SezNo"))
                              ? contract.asString(QStringLiteral("SezNo"))
                              : QString();
    // The contract's receivers of the goods group, each once, joined with this sale's commission rows.
    ScratchQueryCloser closer{dm.TmpQry};
    dm.TmpQry.setSql(QStringLiteral(
        "select k.KomAlan, k.Nerden, k.Oran, k.GarFarkAlir, s.KomDov, sum(s.TahKomTut) as TahKomTut, "
        "sum(s.HakKomTut) as HakKomTut from ShpSatKom s inner join (select distinct kk.KomAlan, kk.Nerden, kk.Oran, "
        "kk.GarFarkAlir from MagKontKom kk inner join MagKontMal mm on mm.Magaza = kk.Magaza and mm.SezNo = kk.SezNo "
        "and mm.Sira = kk.MalSira where kk.Magaza = :Magaza and kk.SezNo = :SezNo and mm.MalGrubu = :MalGrup and "
        "mm.MusTipi = :MusTipi) k on k.KomAlan = s.KomAlan where s.Tur = :Tur and s.Tarih = :Tarih and "
        "s.Bolge = :Bolge and s.Operator = :Operator and s.MusTipi = :MusTipi and s.ShpSira = :ShpSira "
        "group by k.KomAlan, k.Nerden, k.Oran, k.GarFarkAlir, s.KomDov order by k.KomAlan"));
    bindGroupKey(dm.TmpQry, dm.ShpBas);
    dm.TmpQry.setParam(QStringLiteral("Magaza"), field(dm.ShpSat, "Magaza").asString());
    dm.TmpQry.setParam(QStringLiteral("SezNo"), sezNo);
    dm.TmpQry.setParam(QStringLiteral("MalGrup"), field(dm.ShpSat, "MalGrup").asString());
    dm.TmpQry.setParam(QStringLiteral("ShpSira"), field(dm.ShpSat, "Sira").asInteger());
    dm.TmpQry.open();

    // Checks are off while the rows are appended. ChecksBack sets the flag back on every exit from
    // this function, including an exception.
    dm.MnlKomKontrol = false;
    struct ChecksBack {
        TDMtr& dm;
        ~ChecksBack() { dm.MnlKomKontrol = true; }
    } checksBack{dm};
    int count = 0;
    for (dm.TmpQry.first(); !dm.TmpQry.eof(); dm.TmpQry.next()) {
        entries.append();
        for (const char* name : {"KomAlan", "Nerden", "GarFarkAlir", "KomDov"})
            field(entries, name).setAsString(dm.TmpQry.asString(QString::fromLatin1(name)));
        const double oran = dm.TmpQry.asFloat(QStringLiteral("Oran"));
        field(entries, "Oran").setAsFloat(oran);
        // The shadow columns start equal to the visible ones, so MnlKomMemBeforePost sees no
        // change until the user edits a value.
        field(entries, "Oran2").setAsFloat(oran);
        field(entries, "TahKomTut").setAsFloat(dm.TmpQry.asFloat(QStringLiteral("TahKomTut")));
        const double hak = dm.TmpQry.asFloat(QStringLiteral("HakKomTut"));
        field(entries, "HakKomTut").setAsFloat(hak);
        field(entries, "HakKomTut2").setAsFloat(hak);
        entries.post();
        ++count;
    }
    // Returns the number of rows appended, which is 0 when the sale has no matching commission
    // rows.
    return count;
}

void MnlKomMemBeforePost(TDMtr& dm)
{
    // Entries posted while ManuelKomisyonHazirla fills the table skip every check.
    if (!dm.MnlKomKontrol)
        return;
    db::DataSet& e = dm.MnlKomMem;
    const QString komAlan = field(e, "KomAlan").asString();
    const QString nerden = field(e, "Nerden").asString();
    if (komAlan == nerden)
        refuse(dm, QStringLiteral("Komisyon alan ile kaynağı aynı olamaz. Kontrol ediniz."));
    if (reversePairExists(e, komAlan, nerden))
        refuse(dm, QStringLiteral("Komisyon alanlar birbirlerine fiyat referansı olamazlar"));
    // If both values change in one edit, the rate wins. Example: Oran goes from 5 to 7 and
    // HakKomTut from 100 to 120. This block zeroes both amounts and sets Oran2 to 7, so the next
    // block sees 0 equal to 0 and keeps the rate.
    if (field(e, "Oran").asFloat() != field(e, "Oran2").asFloat()) {
        field(e, "HakKomTut").setAsFloat(0);
        field(e, "HakKomTut2").setAsFloat(0);
        field(e, "Oran2").setAsFloat(field(e, "Oran").asFloat());
    }
    // Reached only when the amount alone changed; the rate is then cleared, and TutarVerili will
    // treat the entry as a fixed amount.
    if (field(e, "HakKomTut").asFloat() != field(e, "HakKomTut2").asFloat()) {
        field(e, "Oran").setAsFloat(0);
        field(e, "Oran2").setAsFloat(0);
        field(e, "HakKomTut2").setAsFloat(field(e, "HakKomTut").asFloat());
    }
}

void ShpManuel_Komisyon_Hesapla(TDMtr& dm)
{
    // A failure rolls back, re-reads the datasets and rethrows; nothing is shown to the user here.
    KomisyonYazimi(dm, [&dm] { manuelYaz(dm); });
}

} // namespace tour
