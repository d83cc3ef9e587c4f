// The in-memory work and summary tables, and the queries on the back-office database.
#include "tour/dm/TurRezDM.h"
#include "tour/dm/TurRezFields.h"

namespace tour {

namespace {

// The fields of both work tables of the commission split.
void declareSplitFields(db::DataSet& d)
{
    // The ten fields of both split tables; ShpKomHes adds three more of its own after them.
    declareFields(d, {{"KomAlan", S, 15}, {"Nerden", S, 15}, {"Oran", F}, {"KomTah", F}, {"KomHak", F},
                      {"KomDov", S, 3}, {"NorKomHak", F}, {"NorKomTah", F}, {"GarKomHak", F}, {"GarKomTah", F}});
}

} // namespace

// These tables have no connection: their rows live only in memory.
void TDMtr::setUpMemTables()
{
    // Summaries per store and per goods group.
    declareShared(Magicm, [](db::DataSet& d) {
        declareFields(d, {{"Magaza", S, 6}, {"CiroTop", F}, {"CiroDov", S, 3}, {"KomTop", F}, {"KomDov", S, 3},
                          {"AyBasTop", F}, {"AyBasDov", S, 3}, {"CiroiadeTut", F}});
    });
    // The store name is read from the rows of Magaza by Kodu.
    Magicm.addLookupField(QStringLiteral("MagazaTanim"), S, 30,
                          {QStringLiteral("Magaza"), &Magaza, QStringLiteral("Kodu"), QStringLiteral("Adi")});
    declareShared(Shpicm, [](db::DataSet& d) {
        declareFields(d, {{"MalGrup", S, 15}, {"MalTanim", S, 15}, {"CiroTop", F}, {"CiroDov", S, 3}, {"KomTop", F},
                          {"KomDov", S, 3}});
    });

    // No-sale receivers; RecNo counts up as rows are added.
    declareShared(SatisYokMem, [](db::DataSet& d) {
        // RecNo is filled by onNewRecord below, not by the caller.
        declareFields(d, {{"RecNo", I}, {"KomAlan", S, 15}, {"Nerden", S, 15}, {"Oran", F}, {"Sonuc", F}});
    });
    SatisYokMem.onNewRecord = [this](db::DataSet& d) {
        // Pre-increment: starting from 0, the first new row gets 1 and the next gets 2.
        d.field(QStringLiteral("RecNo")).setAsInteger(++satisYokRecNo_);
    };

    // Work tables of the commission split.
    declareShared(KrdKomHes, declareSplitFields);
    // ShpKomHes has the shared split fields first, then the three KomIad fields.
    declareShared(ShpKomHes, [](db::DataSet& d) {
        declareSplitFields(d);
        declareFields(d, {{"KomIadTah", F}, {"KomIadHak", F}, {"KomIadDov", S, 3}});
    });

    // Manual entries of the split and their pair check.
    declareShared(MnlKomMem, [](db::DataSet& d) {
        declareFields(d, {{"KomAlan", S, 15}, {"Nerden", S, 15}, {"Oran", F}, {"Oran2", F}, {"GarFarkAlir", S, 1},
                          {"TahKomTut", F}, {"HakKomTut", F}, {"HakKomTut2", F}, {"KomDov", S, 3}});
        // Two decimals, a zero left empty; edited without trailing zeros.
        setFormats(d, {"Oran", "TahKomTut", "HakKomTut"}, "#,##0.00;;''", "#,###.##");
    });
    // The receiver's name comes from ShopKomAl by Kodu.
    MnlKomMem.addLookupField(QStringLiteral("KomAlanTanim"), S, 30,
                             {QStringLiteral("KomAlan"), &ShopKomAl, QStringLiteral("Kodu"), QStringLiteral("Tanimi")});
    declareShared(KaynakChk, [](db::DataSet& d) {
        // A single text field of length 30.
        declareFields(d, {{"ChkVal", S, 30}});
    });

    // After this, closing any of these tables discards its rows, so it reopens empty.
    for (db::MemTable* t : {&Magicm, &Shpicm, &SatisYokMem, &ShpKomHes, &KrdKomHes, &MnlKomMem, &KaynakChk})
        t->setEmptyOnClose(true);
}

void TDMtr::setUpBackOffice(db::Connection& backOffice)
{
    TurKisi.setConnection(&backOffice);
    // The texts are constants, made once per process.
    static const QString turKisiSql =
        sqlLines({"select Sum(KatilanYet) as Yet,Sum (Katilancoc) as Coc",
                  ", Sum(KatilanBeb) as Beb, Toplam=(Sum(Yet+Coc+Beb)) ", "from turkisi WHERE tur=:tur",
                  "and Bolge=:Bolge and Tarih=:Tarih and TurOp=:TurOp"});
    TurKisi.setSql(turKisiSql);
    declareShared(TurKisi, [](db::DataSet& d) {
        declareFields(d, {{"Yet", I}, {"Coc", I}, {"Beb", I}, {"Toplam", I}});
    });

    TurTavlon.setConnection(&backOffice);
    TurTavlon.setSql(QStringLiteral("Select * from Tur where Kodu=:Kodu"));
    declareShared(TurTavlon, [](db::DataSet& d) {
        // The tour fields plus BankNo, Kurtipi and TurPaket.
        declareTurFields(d);
        declareFields(d, {{"BankNo", I}, {"Kurtipi", I}, {"TurPaket", S, 1}});
    });

    BolgeTavlon.setConnection(&backOffice);
    static const QString bolgeTavlonSql =
        sqlLines({"Select Distinct(B.Kod),B.AdI from Bolge B,Turkisi T ", "Where B.Kod=T.Bolge and T.Tur=:Tur "});
    BolgeTavlon.setSql(bolgeTavlonSql);
    declareShared(BolgeTavlon, [](db::DataSet& d) {
        declareFields(d, {{"Kod", S, 3}, {"AdI", S, 30}});
    });

    TurOpTavlon.setConnection(&backOffice);
    // The operators that appear in Turkisi for the tour in the given region.
    static const QString turOpTavlonSql = sqlLines({"Select Distinct(O.Kodu),O.Adi from TurOp O,Turkisi T ",
                                                    "Where O.Kodu=T.TurOp and T.Tur=:Tur and T.Bolge=:Bolge"});
    TurOpTavlon.setSql(turOpTavlonSql);
    declareShared(TurOpTavlon, [](db::DataSet& d) {
        declareFields(d, {{"Kodu", S, 6}, {"Adi", S, 25}});
    });

    // No text here: each use sets its own.
    TmpTavlon.setConnection(&backOffice);
}

} // namespace tour
