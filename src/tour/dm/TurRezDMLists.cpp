// Code lists and the master tables that the calculations read.
#include "tour/dm/TurRezDM.h"

#include "tour/dm/CurrencyConversion.h"
#include "tour/dm/TurRezFields.h"

namespace tour {

namespace {

// Only points the dataset at a connection and gives it its select text; its fields are declared
// separately through declareShared.
void readOnlyQuery(db::QueryDataSet& d, db::Connection& c, const QString& sql)
{
    d.setConnection(&c);
    d.setSql(sql);
}

} // namespace

// The fields of the tour definitions (Tur): the calculations use Kodu and Adi, the transfer from the
// back office copies the others.
void declareTurFields(db::DataSet& d)
{
    // Kodu and Adi are the columns that ShpBas's TurAdi lookup reads.
    declareFields(d, {{"Kodu", S, 6}, {"Adi", S, 25}, {"DeparYeri", S, 15}, {"Aciklama1", S, 80},
                      {"Aciklama2", S, 80}});
    // One text field of length 20 for each of these 18 names; the names are used exactly as
    // written.
    for (const char* account : {"TRLHesap", "ATSHesap", "DEMHEsap", "FRFHesap", "BEFHesap", "USDHesap", "CHFHesap",
                                "ITLHesap", "NLGHesap", "SEKHesap", "GBPHesap", "DKKHesap", "ESPHesap", "NOKHesap",
                                "AUDHesap", "CADHesap", "FMKHesap", "JPYHesap"})
        d.addField(QString::fromLatin1(account), S, 20);
    // Thirteen integer fields, added in this order.
    for (const char* band : {"ABebYas1", "ABebYas2", "ABebYuzde", "SBebYas1", "SBebYas2", "SBebYuzde", "ACocYas1",
                             "ACocYas2", "ACocYuzde", "SCocYas1", "SCocYas2", "SCocYuzde", "SureGun"})
        d.addField(QString::fromLatin1(band), I);
    // GunKatSayi is the only floating-point field of the tour definitions.
    declareFields(d, {{"GunKatSayi", F}, {"OprGDSira", S, 1}, {"OrtKm", I}, {"TurKate", S, 15}, {"FiyKate", S, 15}});
}

// In each declaration below, the field given true as its fourth value is the list's code column.
void TDMtr::setUpCodeLists(db::Connection& shop)
{
    // The NOLOCK table hint reads without taking shared locks, so the rows read may include
    // uncommitted changes.
    readOnlyQuery(Bolge, shop, QStringLiteral("Select * from Bolge with (NOLOCK)"));
    declareShared(Bolge, [](db::DataSet& d) {
        declareFields(d, {{"KOD", S, 3, true}, {"ADI", S, 30}});
    });
    // Only Bolge, TurOp and Tur get a table name; these are the lists that receive definitions
    // copied from the back office, while the other lists are only read.
    Bolge.setTableName(QStringLiteral("Bolge"));
    // Selects exactly the three declared columns, so Doviz is present for each tour operator.
    readOnlyQuery(TurOp, shop, QStringLiteral("Select Kodu,Adi,Doviz from TurOp"));
    declareShared(TurOp, [](db::DataSet& d) {
        declareFields(d, {{"Kodu", S, 6, true}, {"Adi", S, 25}, {"Doviz", S, 3}});
    });
    TurOp.setTableName(QStringLiteral("TurOp"));
    readOnlyQuery(ShpMusTip, shop, QStringLiteral("Select * from ShopMusTip"));
    declareShared(ShpMusTip, [](db::DataSet& d) {
        declareFields(d, {{"Kodu", S, 6, true}, {"Tanimi", S, 30}});
    });
    // ShpMag's MagazaAdi and Magicm's MagazaTanim look store names up here by Kodu.
    readOnlyQuery(Magaza, shop, QStringLiteral("Select Kodu,Adi from Magaza"));
    declareShared(Magaza, [](db::DataSet& d) {
        declareFields(d, {{"Kodu", S, 6, true}, {"Adi", S, 30}});
    });
    readOnlyQuery(Rehber, shop, QStringLiteral("Select Kodu,Adi from Rehber"));
    declareShared(Rehber, [](db::DataSet& d) {
        declareFields(d, {{"Kodu", S, 6, true}, {"Adi", S, 25}});
    });
    readOnlyQuery(Sofor, shop, QStringLiteral("Select Kodu,Adi from Sofor"));
    declareShared(Sofor, [](db::DataSet& d) {
        declareFields(d, {{"Kodu", S, 6, true}, {"Adi", S, 30}});
    });
    readOnlyQuery(ShopMal, shop, QStringLiteral("Select Kodu,tanimi from ShopMal"));
    declareShared(ShopMal, [](db::DataSet& d) {
        declareFields(d, {{"Kodu", S, 15, true}, {"tanimi", S, 30}});
    });
    // Tur and TurTavlon both use declareTurFields, so a tour read from the back office has the
    // same fields as a row of Tur.
    readOnlyQuery(Tur, shop, QStringLiteral("Select * From Tur with (NOLOCK)"));
    declareShared(Tur, declareTurFields);
    Tur.setTableName(QStringLiteral("Tur"));
    readOnlyQuery(DovCins, shop, QStringLiteral("Select * From DovCins with (NOLOCK)"));
    declareShared(DovCins, [](db::DataSet& d) {
        declareFields(d, {{"Doviz", S, 3, true}, {"Text", S, 25}});
    });
    // Here the code column is itself named Otel.
    readOnlyQuery(Otel, shop, QStringLiteral("Select Otel,Adi From Otel with (NOLOCK)"));
    declareShared(Otel, [](db::DataSet& d) {
        declareFields(d, {{"Otel", S, 6, true}, {"Adi", S, 30}});
    });
    // MnlKomMem's KomAlanTanim looks receiver names up here by Kodu.
    readOnlyQuery(ShopKomAl, shop, QStringLiteral("Select Kodu,Tanimi from ShopKomAl"));
    declareShared(ShopKomAl, [](db::DataSet& d) {
        declareFields(d, {{"Kodu", S, 15, true}, {"Tanimi", S, 30}});
    });
}

void TDMtr::setUpMasterTables(db::Connection& shop)
{
    // Every use replaces the texts of the three contract tables.
    readOnlyQuery(MagKont, shop, QStringLiteral("Select * From MagKont With (NOLOCK)\nWhere Magaza='Magaza' and Sezno='SezNo'"));
    declareShared(MagKont, [](db::DataSet& d) {
        // Magaza, SezNo and RecNo are the three flagged fields of a contract row.
        declareFields(d, {{"Magaza", S, 6, true}, {"SezNo", S, 5, true}, {"BasTarih", D}, {"BitTarih", D},
                          {"Turop", S, 6}, {"GarHak", S, 1}, {"GarHakTut", F}, {"GarHakDov", S, 3},
                          {"AyBas", S, 1}, {"AyBasUcr", F}, {"AyBasDov", S, 3}, {"NetSatHes", S, 1},
                          {"iadeGarPP", S, 1}, {"KontTar", D}, {"AceYetkili", S, 30}, {"MagYetkili", S, 30},
                          {"ExtArac", S, 1}, {"ExtYemek", S, 1}, {"ExtTur", S, 1}, {"Aciklama", S, 200},
                          {"Kilit", S, 1}, {"RecNo", I, 0, true}});
        declareAudit(d);
    });

    readOnlyQuery(MagKontMal, shop,
                  QStringLiteral("Select * From MagKontMal With (NOLOCK)\nWhere Magaza='Magaza' and Sezno='SezNo'"));
    declareShared(MagKontMal, [](db::DataSet& d) {
        // Five flagged fields here: store, SezNo, Sira, customer type and goods group.
        declareFields(d, {{"Magaza", S, 6, true}, {"SezNo", S, 5, true}, {"Sira", I, 0, true}, {"MusTipi", S, 6, true},
                          {"MalGrubu", S, 15, true}});
        declareAudit(d);
    });

    readOnlyQuery(MagKontKom, shop,
                  QStringLiteral("Select * From MagKontKom With (NOLOCK)\nWhere Magaza='Magaza' and Sezno='SezNo'"));
    declareShared(MagKontKom, [](db::DataSet& d) {
        declareFields(d, {{"Magaza", S, 6, true}, {"SezNo", S, 5, true}, {"MalSira", I, 0, true},
                          {"KomAlan", S, 15, true}, {"Sira", I}, {"KomKes", S, 1}, {"Nerden", S, 6},
                          {"Oran", F}, {"GarFarkAlir", S, 1}, {"Aciklama", S, 50}});
        declareAudit(d);
    });

    readOnlyQuery(SatisYok, shop, QStringLiteral("Select * from SatisYok"));
    declareShared(SatisYok, [](db::DataSet& d) {
        declareFields(d, {{"Magaza", S, 6, true}, {"SezNo", S, 5, true}, {"KomAlan", S, 15, true}, {"Nerden", S, 15},
                          {"Oran", F}, {"Aciklama", S, 8}, {"OnOdeAlir", S, 1}});
    });

    readOnlyQuery(OnOdeKesTar, shop, QStringLiteral("select * from OnOdeKesTar"));
    declareShared(OnOdeKesTar, [](db::DataSet& d) {
        declareFields(d, {{"Magaza", S, 6}, {"BasTarih", D}, {"BitTarih", D}, {"Tutar", F}, {"Doviz", S, 3},
                          {"AyBasDus", S, 1}, {"KomsynDus", S, 1}});
    });

    // The select text comes from rateQuerySql in CurrencyConversion.h.
    readOnlyQuery(DovKur, shop, rateQuerySql());
    declareShared(DovKur, [](db::DataSet& d) {
        // Tarih and BankNo are flagged; ShopParam also holds a BankNo and a KurTipi.
        declareFields(d, {{"Tarih", D, 0, true}, {"BankNo", I, 0, true}});
        // Four prefixes times 19 currencies give 76 float fields, each named prefix plus code, for
        // example "DA_" and "USD" give DA_USD.
        for (const char* prefix : {"DA_", "DS_", "EA_", "ES_"})
            for (const char* currency : {"DEM", "USD", "FRF", "GBP", "BEF", "ATS", "CHF", "ITL", "NLG", "SEK",
                                         "NOK", "AUD", "CAD", "DKK", "FIM", "JPY", "SAR", "ESP", "EUR"})
                d.addField(QString::fromLatin1(prefix) + QString::fromLatin1(currency), F);
    });

    readOnlyQuery(ShopParam, shop, QStringLiteral("Select * From ShopParam "));
    declareShared(ShopParam, [](db::DataSet& d) {
        declareFields(d, {{"FirmaLogo", B}, {"FirmaKase", B}, {"BankNo", I}, {"KurTipi", I}, {"NetSatHes", S, 1},
                          {"TurBolOtel", S, 1}});
    });
}

} // namespace tour
