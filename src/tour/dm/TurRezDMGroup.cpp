// The tour group, its store visits and their sales.
#include "tour/dm/TurRezDM.h"
#include "tour/dm/TurRezFields.h"

namespace tour {

namespace {

// The tour group's own statements, keyed by the tour-group key as read. Made once per process: they are
// constants.
struct GroupStatements {
    // The statement that adds a tour group; each stored ShpBas column is a parameter of the same
    // name.
    QString insert;
    // Rewrites every column, the key columns included, of the row found by the key values as read,
    // so a tour group whose key was edited still finds its stored row.
    QString update;
    // Removes the row found by the key as read, the same condition the update uses.
    QString remove;
};

// Returns the one shared instance: the lambda runs on the first call only, and C++ runs a
// function-local static's initialisation once even when several threads call first.
const GroupStatements& groupStatements()
{
    static const GroupStatements statements = [] {
        // The Old_ parameters carry the key values the row was read with, not the edited ones;
        // update and delete share this text so both find a row the same way.
        const char* oldKey =
            "  Tur = :Old_Tur AND Tarih = :Old_Tarih AND Bolge = :Old_Bolge AND Operator = :Old_Operator AND "
            "MusTipi = :Old_MusTipi";
        // Aggregate initialisation by position: insert, update, remove, in the order of
        // GroupStatements' members, so reordering those members would swap the statements.
        return GroupStatements{
            sqlLines({"INSERT INTO ShpBas",
                      "  (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Coc, Beb, ShpOk, Kilit, CrtDate, CrtUser, "
                      "ChgDate, ChgUser, Mukerrer)",
                      "VALUES",
                      "  (:Tur, :Tarih, :Bolge, :Operator, :MusTipi, :Yet, :Coc, :Beb, :ShpOk, :Kilit, :CrtDate, "
                      ":CrtUser, :ChgDate, :ChgUser, :Mukerrer)"}),
            sqlLines({"UPDATE ShpBas", "SET",
                      "  Tur = :Tur, Tarih = :Tarih, Bolge = :Bolge, Operator = :Operator, MusTipi = :MusTipi, "
                      "Yet = :Yet, Coc = :Coc, Beb = :Beb, ShpOk = :ShpOk, Kilit = :Kilit, CrtDate = :CrtDate, "
                      "CrtUser = :CrtUser, ChgDate = :ChgDate, ChgUser = :ChgUser, Mukerrer = :Mukerrer",
                      "WHERE", oldKey}),
            sqlLines({"DELETE FROM ShpBas", "WHERE", oldKey})};
    }();
    return statements;
}

} // namespace

// ShpMag's and ShpSat's parameters (Tur, Tarih, Bolge, Operator, MusTipi, and Sira for the sales)
// are named after fields of their masters, so ShpSat's MgzSira=:Sira takes the current visit's
// Sira.
void TDMtr::setUpGroupTables(db::Connection& shop)
{
    // ShpBas: one tour group, written through its own statements keyed by the tour-group key as read.
    ShpBas.setConnection(&shop);
    ShpBas.setSql(designShpBasSql());
    ShpBas.setParam(QStringLiteral("Tarih"), designShpBasDate());
    declareShared(ShpBas, [](db::DataSet& d) {
        // False, unlike ShpMag and ShpSat, which pass true; the loop below then marks only Tur,
        // Tarih and Bolge as required.
        declareGroupKey(d, false);
        for (const char* name : {"Tur", "Tarih", "Bolge"})
            d.field(QLatin1String(name)).setRequired(true);
        declareFields(d, {{"Yet", I}, {"Coc", I}, {"Beb", I}, {"ShpOk", S, 1}, {"Kilit", S, 1}});
        declareAudit(d);
        declareFields(d, {{"Mukerrer", I}});
        // Day, month and a four-digit year; the edit mask 99/99/9999 below has the same widths (2,
        // 2 and 4 digits).
        setFormats(d, {"Tarih"}, "dd/mm/yyyy");
        setEditMasks(d, {"Tarih"}, "99/99/9999");
        // TopPax is calculated and not stored, so none of the group statements names it;
        // ShpBasCalcFields fills it.
        d.addCalculatedField(QStringLiteral("TopPax"), db::FieldType::Integer);
    });
    // Shows the tour's name: ShpBas.Tur is matched with Tur.Kodu and Tur.Adi is shown, with the
    // same length 25 that Tur declares for Adi.
    ShpBas.addLookupField(QStringLiteral("TurAdi"), S, 25,
                          {QStringLiteral("Tur"), &Tur, QStringLiteral("Kodu"), QStringLiteral("Adi")});
    // Bolge's columns are KOD and ADI in upper case, as setUpCodeLists declares them.
    ShpBas.addLookupField(QStringLiteral("BolgeAdi"), S, 30,
                          {QStringLiteral("Bolge"), &Bolge, QStringLiteral("KOD"), QStringLiteral("ADI")});
    ShpBas.addLookupField(QStringLiteral("TurOpAdi"), S, 25,
                          {QStringLiteral("Operator"), &TurOp, QStringLiteral("Kodu"), QStringLiteral("Adi")});
    // The handler captures this; ShpBas is a member, so it never outlives the module.
    ShpBas.onCalcFields = [this](db::DataSet& d) { ShpBasCalcFields(d); };
    // ShpBas declares no ID field, so it cannot be written by a key field like ShpMag; its rows
    // are found by the five key columns instead.
    ShpBas.setInsertSql(groupStatements().insert);
    ShpBas.setUpdateSql(groupStatements().update);
    ShpBas.setDeleteSql(groupStatements().remove);

    // ShpMag: the store visits of the group; rows are identified by their identity ID.
    ShpMag.setConnection(&shop);
    // The select texts are constants, made once per process.
    static const QString shpMagSql =
        sqlLines({"Select * from ShpMag", "Where Tur=:Tur and Bolge=:Bolge and Tarih=:Tarih",
                  "and Operator=:Operator and MusTipi=:MusTipi"});
    ShpMag.setSql(shpMagSql);
    declareShared(ShpMag, [](db::DataSet& d) {
        // True: the group key is required on each visit.
        declareGroupKey(d, true);
        // Sira numbers the visit within the group and is required; ShpSat's MgzSira points back to
        // it.
        declareFields(d, {{"Sira", I, 0, true}, {"Magaza", S, 6}, {"Rehber", S, 6}, {"AyBas", S, 1}, {"GirYet", I},
                          {"GirCoc", I}, {"GirBeb", I}, {"GirMuk", I}, {"AyBasPax", I}, {"AyBasTut", F},
                          {"AyBasDov", S, 3}, {"GarHes", S, 1}, {"GarHakKont", F}, {"GarHakPP", F},
                          {"GarHakDov", S, 3}, {"KomTut", F}, {"KomDov", S, 3}, {"Aciklama", S, 50}, {"Kilit", S, 1}});
        declareAudit(d);
        declareFields(d, {{"ID", I}});
        // ID is the identity value the database assigns, so it is not edited.
        d.field(QStringLiteral("ID")).setReadOnly(true);
        declareFields(d, {{"TavTur", S, 6}, {"TavBolge", S, 3}, {"TavTarih", D}, {"TavGrup5", S, 6},
                          {"TavGelisTarihi", D}, {"TavServisTarihi", D}, {"TavKatilanPax", I}});
        // GarantiTut is not stored; ShpMagCalcFields fills it.
        d.addCalculatedField(QStringLiteral("GarantiTut"), db::FieldType::Float);
        setDisplayLabels(d, {{"AyBas", "Giren|!"},
                             {"TavServisTarihi", "Servis Tarihi"},
                             {"TavKatilanPax", "Katılan Pax"},
                             {"GarantiTut", "Garanti Tutarı"}});
    });
    ShpMag.addLookupField(QStringLiteral("MagazaAdi"), S, 30,
                          {QStringLiteral("Magaza"), &Magaza, QStringLiteral("Kodu"), QStringLiteral("Adi")});
    ShpMag.onCalcFields = [this](db::DataSet& d) { ShpMagCalcFields(d); };
    // The table name and the ID key field let the dataset write its rows by ID, without statements
    // of its own.
    ShpMag.setTableName(QStringLiteral("ShpMag"));
    ShpMag.setKeyField(QStringLiteral("ID"));
    // The visits follow the current tour group: a move in ShpBas selects the visits with that
    // group's key.
    ShpMag.setMaster(&ShpBas);

    // ShpSat: the sales of the current store visit (:Sira is the visit's number).
    ShpSat.setConnection(&shop);
    static const QString shpSatSql =
        sqlLines({"Select * from ShpSat", "Where Tur=:Tur and Tarih=:Tarih and Bolge=:Bolge and MgzSira=:Sira",
                  "and Operator=:Operator and MusTipi=:MusTipi"});
    ShpSat.setSql(shpSatSql);
    declareShared(ShpSat, [](db::DataSet& d) {
        declareGroupKey(d, true);
        // MgzSira and Sira, both required, number a sale within its visit, next to the group key.
        declareFields(d, {{"MgzSira", I, 0, true}, {"Sira", I, 0, true}, {"Magaza", S, 6}, {"Rehber", S, 6},
                          {"BilSatReh", S, 6}, {"DigerReh", S, 6}, {"Sofor", S, 6}, {"MalGrup", S, 15},
                          {"CiroTut", F}, {"CiroDov", S, 3}, {"CiroiadeTut", F}, {"IadeTar", D}, {"KomTut", F},
                          {"KomDov", S, 3}, {"KrdTut", F}, {"KrdDov", S, 3}, {"KrdTarih", D}, {"ThsTarih", D},
                          {"KrdGoster", S, 1}, {"ManuelKomisyon", S, 1}, {"Otel", S, 6}, {"Voucher", S, 8},
                          {"MusAdi", S, 30}, {"MusTurop", S, 6}, {"ShpPax", I}, {"ShpAdet", I},
                          {"Aciklama", S, 50}, {"Kilit", S, 1}});
        declareAudit(d);
        declareFields(d, {{"ID", I}});
        d.field(QStringLiteral("ID")).setReadOnly(true);
        setDisplayLabels(d, {{"BilSatReh", "Bileti Satan Rehber"},
                             {"ThsTarih", "Tahsilat"},
                             {"MusTurop", "Operatör"},
                             {"Aciklama", "Açıklama"}});
        // Two-digit years here, unlike ShpBas's four-digit Tarih; CrtDate and ChgDate get a format
        // but no edit mask.
        setFormats(d, {"Tarih", "IadeTar", "KrdTarih", "ThsTarih", "CrtDate", "ChgDate"}, "dd/mm/yy");
        setEditMasks(d, {"Tarih", "IadeTar", "KrdTarih", "ThsTarih"}, "99/99/99");
    });
    // ShopMal's name column is the lower-case tanimi, as declared in setUpCodeLists.
    ShpSat.addLookupField(QStringLiteral("MalGrpTanim"), S, 30,
                          {QStringLiteral("MalGrup"), &ShopMal, QStringLiteral("Kodu"), QStringLiteral("tanimi")});
    ShpSat.setTableName(QStringLiteral("ShpSat"));
    ShpSat.setKeyField(QStringLiteral("ID"));
    // The sales follow the current visit, so a move in ShpMag changes the sales shown and, through
    // them, their share rows.
    ShpSat.setMaster(&ShpMag);
}

} // namespace tour
