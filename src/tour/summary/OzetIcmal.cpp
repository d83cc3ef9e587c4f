// The per-store and per-goods-group summaries of the open tour group.
#include "tour/dm/TurRezDM.h"
#include "tour/summary/Ozet.h"
#include "tour/summary/OzetSorgu.h"

namespace tour {

namespace {

// Closing and reopening the in-memory table is how its rows are emptied before a rebuild.
void emptyTable(db::MemTable& table)
{
    table.close();
    table.open();
}

// Without sales, only the store, the fee total and the fee currency are set. KomDov takes CiroDov
// because commission is counted in the turnover currency, and CiroiadeTut reads the query's
// CiroiadeTop alias.
void appendStoreRow(TDMtr& dm, const db::Query& q, const QVariant& ayBasDov, bool withSales)
{
    db::MemTable& t = dm.Magicm;
    t.append();
    t.field(QStringLiteral("Magaza")).setValue(q.value(QStringLiteral("Magaza")));
    t.field(QStringLiteral("AyBasTop")).setValue(q.value(QStringLiteral("AyBasTop")));
    t.field(QStringLiteral("AyBasDov")).setValue(ayBasDov);
    if (withSales) {
        t.field(QStringLiteral("CiroTop")).setValue(q.value(QStringLiteral("CiroTop")));
        t.field(QStringLiteral("CiroiadeTut")).setValue(q.value(QStringLiteral("CiroiadeTop")));
        t.field(QStringLiteral("CiroDov")).setValue(q.value(QStringLiteral("CiroDov")));
        t.field(QStringLiteral("KomTop")).setValue(q.value(QStringLiteral("Komtop")));
        t.field(QStringLiteral("KomDov")).setValue(q.value(QStringLiteral("CiroDov")));
    }
    t.post();
}

} // namespace

void MagIcm_Hesapla(TDMtr& dm)
{
    emptyTable(dm.Magicm);
    db::Query& q = dm.TmpQry;
    ScratchQueryCloser closer{q};

    // Foot-in fees of every visited store.
    q.setSql(QStringLiteral("Select Magaza,Sum(IsNull(AybasTut,0)) as AyBasTop From ShpMag Where Tur=:Tur and "
                            "Tarih=:Tarih and Bolge=:Bolge and Operator=:Operator and MusTipi=:MusTipi Group By "
                            "Magaza "));
    bindGroupKey(q, dm.ShpBas);
    q.open();
    // The fee currency is read once from the current ShpMag row, so every store row of the no-sale
    // summary carries that same currency.
    const QVariant currentFeeCurrency = dm.ShpMag.field(QStringLiteral("AyBasDov")).value();
    for (q.first(); !q.eof(); q.next())
        appendStoreRow(dm, q, currentFeeCurrency, false);

    // Once the group has sales, the stores with sales replace them.
    q.setSql(QStringLiteral(
        "Select Magaza,CiroDov,Sum(IsNull(CiroTut,0)) As CiroTop,Sum(IsNull(CiroiadeTut,0)) As "
        "CiroiadeTop,Sum(IsNull(KomTut,0)) As Komtop , AyBasTop =(Select Sum(IsNull(AybasTut,0)) From ShpMag "
        "Where Operator=S.Operator and MusTipi=S.MusTipi and Magaza =S.Magaza and Tarih=S.Tarih and Bolge = "
        "S.Bolge and Tur=S.Tur Group By Magaza ), AyBasDov =(Select AyBasDov From ShpMag Where "
        "Operator=S.Operator and MusTipi=S.MusTipi and Magaza =S.Magaza and Tarih=S.Tarih and Bolge = S.Bolge "
        "and Tur=S.Tur and not AyBasDov is null Group By Magaza,AyBasDov ) From ShpSat S  Where Tur=:Tur and "
        "Tarih=:Tarih and Bolge=:Bolge and Operator=:Operator and MusTipi=:MusTipi Group By "
        "Tur,Tarih,Bolge,Magaza,Operator,MusTipi,CiroDov Order By Magaza"));
    bindGroupKey(q, dm.ShpBas);
    q.open();
    // With no sales, the fee rows from the first query stay as the result.
    if (q.isEmpty())
        return;
    // The table is emptied again so the sales rows replace the fee rows. Rows are per store and
    // turnover currency: a store selling in EUR and USD gives two rows, each with the store's
    // whole foot-in fee.
    emptyTable(dm.Magicm);
    for (q.first(); !q.eof(); q.next())
        appendStoreRow(dm, q, q.value(QStringLiteral("AyBasDov")), true);
}

void ShpIcm_Hesapla(TDMtr& dm)
{
    db::Query& q = dm.TmpQry;
    ScratchQueryCloser closer{q};
    q.setSql(QStringLiteral("Select Malgrup,CiroDov,Sum(IsNull(CiroTut,0)) As CiroTop,Sum(IsNull(CiroiadeTut,0)) "
                            "As CiroiadeTop,Sum(IsNull(KomTut,0)) As Komtop From shpSat Where Tur=:Tur and "
                            "Tarih=:Tarih and Bolge=:Bolge and Operator=:Operator and MusTipi=:MusTipi Group By "
                            "MalGrup,CiroDov "));
    // The key comes from the current ShpMag row, not from ShpBas. MgzSira is not tested, so every
    // sale of that tour group counts, whichever store it belongs to.
    bindGroupKey(q, dm.ShpMag);
    q.open();
    db::MemTable& t = dm.Shpicm;
    // The table is emptied only after the statement has opened, so a failing statement leaves the
    // previous rows in place.
    emptyTable(t);
    for (q.first(); !q.eof(); q.next()) {
        const QVariant malGrup = q.value(QStringLiteral("Malgrup"));
        t.append();
        t.field(QStringLiteral("MalGrup")).setValue(malGrup);
        // MalTanim is looked up in ShopMal by the goods group code.
        t.field(QStringLiteral("MalTanim"))
            .setValue(dm.ShopMal.lookup(QStringLiteral("Kodu"), {malGrup}, QStringLiteral("tanimi")));
        t.field(QStringLiteral("CiroTop"))
            .setAsFloat(q.asFloat(QStringLiteral("CiroTop")) - q.asFloat(QStringLiteral("CiroiadeTop")));
        t.field(QStringLiteral("CiroDov")).setValue(q.value(QStringLiteral("CiroDov")));
        t.field(QStringLiteral("KomTop")).setValue(q.value(QStringLiteral("Komtop")));
        t.field(QStringLiteral("KomDov")).setValue(q.value(QStringLiteral("CiroDov")));
        t.post();
    }
}

} // namespace tour
