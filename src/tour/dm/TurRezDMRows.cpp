// The rows that depend on a sale (commission shares) or on a store visit (no-sale shares, pre-payment,
// collection rows).
#include "tour/dm/TurRezDM.h"
#include "tour/dm/TurRezFields.h"

#include <QStringList>

namespace tour {

// The texts of the statements are made once per process (function-local statics): they are constants, and the
// update statements name the fields of the shared declarations (declareShared), the same in every data module.

namespace {

const char* const kGroupKey[] = {"Tur", "Tarih", "Bolge", "Operator", "MusTipi"};

// The where clause that finds a row by the values it was read with: the tour-group key and `more`.
QString oldRowCondition(const QStringList& more)
{
    QStringList parts;
    for (const char* k : kGroupKey)
        parts << QStringLiteral("%1 = :OLD_%1").arg(QString::fromLatin1(k));
    for (const QString& k : more)
        parts << QStringLiteral("%1 = :OLD_%1").arg(k);
    return parts.join(QStringLiteral(" and "));
}

// The update and delete statements of a table without an identity column, finding the row by `keyColumns`
// and writing every declared data field of `d`.
struct OldKeyStatements {
    QString table;
    QString update;
    QString remove;
};

OldKeyStatements oldKeyStatements(const db::DataSet& d, const QString& table, const QStringList& keyColumns)
{
    QStringList sets;
    for (int i = 0; i < d.fieldCount(); ++i)
        if (d.field(i).kind() == db::FieldKind::Data)
            sets << QStringLiteral("%1 = :%1").arg(d.field(i).name());
    const QString where = oldRowCondition(keyColumns);
    return {table, QStringLiteral("update %1 set %2 where %3").arg(table, sets.join(QStringLiteral(", ")), where),
            QStringLiteral("delete from %1 where %2").arg(table, where)};
}

void writeByOldKey(db::QueryDataSet& d, const OldKeyStatements& statements)
{
    d.setTableName(statements.table);
    d.setUpdateSql(statements.update);
    d.setDeleteSql(statements.remove);
}

// The shares of a sale: the key, the sale's number, receiver, accrued and earned amounts, currency and the
// sale's identity.
void declareShares(db::DataSet& d, bool required)
{
    declareGroupKey(d, required);
    declareFields(d, {{"ShpSira", I, 0, required}, {"KomAlan", S, 15}, {"TahKomTut", F}, {"HakKomTut", F},
                      {"KomDov", S, 3}, {"ShpSatID", I}});
}

QString sharesSql(const char* table)
{
    return QStringLiteral("Select * from %1 With(NOLOCK)\n"
                          "Where Tur=:Tur and Tarih=:Tarih and Bolge=:Bolge and Shpsira=:Sira\n"
                          "and Operator=:Operator and MusTipi=:MusTipi")
        .arg(QString::fromLatin1(table));
}

} // namespace

void TDMtr::setUpSaleRows(db::Connection& shop)
{
    ShpSatKom.setConnection(&shop);
    static const QString shpSatKomSql = sharesSql("ShpSatKom");
    ShpSatKom.setSql(shpSatKomSql);
    declareShared(ShpSatKom, [](db::DataSet& d) {
        declareShares(d, true);
        declareFields(d, {{"Sira", I, 0, true}});
    });
    static const OldKeyStatements shpSatKomWrites =
        oldKeyStatements(ShpSatKom, QStringLiteral("ShpSatKom"), {QStringLiteral("Sira")});
    writeByOldKey(ShpSatKom, shpSatKomWrites);
    ShpSatKom.setMaster(&ShpSat);

    ShpIadKom.setConnection(&shop);
    static const QString shpIadKomSql = sharesSql("ShpIadKom");
    ShpIadKom.setSql(shpIadKomSql);
    declareShared(ShpIadKom, [](db::DataSet& d) {
        declareShares(d, false);
        declareFields(d, {{"Sira", I}});
    });
    static const OldKeyStatements shpIadKomWrites =
        oldKeyStatements(ShpIadKom, QStringLiteral("ShpIadKom"), {QStringLiteral("Sira")});
    writeByOldKey(ShpIadKom, shpIadKomWrites);
    ShpIadKom.setMaster(&ShpSat);

    // Shown only; its rows are written through SatKrdKom.
    ShpSatKrdKom.setConnection(&shop);
    static const QString shpSatKrdKomSql = sharesSql("ShpSatKrdKom");
    ShpSatKrdKom.setSql(shpSatKrdKomSql);
    declareShared(ShpSatKrdKom, [](db::DataSet& d) {
        declareShares(d, true);
        declareFields(d, {{"ThsTarih", D}});
    });
    ShpSatKrdKom.setMaster(&ShpSat);

    SatKrdKom.setConnection(&shop);
    SatKrdKom.setSql(QStringLiteral("Select * From ShpSatKrdKom"));
    declareShared(SatKrdKom, [](db::DataSet& d) {
        declareShares(d, false);
        declareFields(d, {{"ThsTarih", D}});
    });
    static const QString satKrdKomInsert = sqlLines(
        {"INSERT INTO ShpSatKrdKom",
         "  (Tur, Tarih, Bolge, ShpSira, ThsTarih, Operator, MusTipi, KomAlan, TahKomTut, HakKomTut, KomDov, ShpSatID)",
         "VALUES",
         "  (:Tur, :Tarih, :Bolge, :ShpSira, :ThsTarih, :Operator, :MusTipi, :KomAlan, :TahKomTut, :HakKomTut, "
         ":KomDov, :ShpSatID)"});
    SatKrdKom.setInsertSql(satKrdKomInsert);

    // The pre-payment row of the store visit, followed through the current sale's key, store and guide.
    OnOdeme.setConnection(&shop);
    static const QString onOdemeSql =
        sqlLines({"select * from OnOdeme", "Where Tur=:Tur ", "and Tarih=:Tarih ", "and Operator=:Operator ",
                  "and Bolge=:Bolge ", "and MusTipi=:MusTipi", "and Magaza=:Magaza", "and Rehber=:Rehber"});
    OnOdeme.setSql(onOdemeSql);
    declareShared(OnOdeme, [](db::DataSet& d) {
        declareGroupKey(d, true);
        declareFields(d, {{"Magaza", S, 6, true}, {"Rehber", S, 6, true}, {"OnOdeTut", F}, {"OnOdeDov", S, 3},
                          {"AyBasTut", F}, {"AyBasDov", S, 3}, {"KomTutar", F}, {"KomDov", S, 3}, {"OdeKalan", F}});
    });
    static const OldKeyStatements onOdemeWrites =
        oldKeyStatements(OnOdeme, QStringLiteral("OnOdeme"), {QStringLiteral("Magaza"), QStringLiteral("Rehber")});
    writeByOldKey(OnOdeme, onOdemeWrites);
    OnOdeme.setMaster(&ShpSat);

    // Commission sums per receiver of one store's sales in the group.
    MgzSatKom.setConnection(&shop);
    static const QString mgzSatKomSql =
        sqlLines({"Select K.KomAlan,Sum(isnull(K.TahKomTut,0)) as TahKomTut",
                  ",Sum(isnull(K.HakKomtut,0)) as HakKomTut,K.KomDov ", "from ShpSatKom K, ShpSat S", "Where ",
                  "K.Tur = S.Tur ", "and K.Tarih = S.Tarih ", "and K.Bolge = S.Bolge ",
                  "and K.Operator = S.Operator  ", "and K.MusTipi = S.MusTipi\t", "and S.Sira = K.Shpsira",
                  "and S.Tur = :Tur", "and S.Bolge = :Bolge", "and S.Tarih = :Tarih", "and S.Operator = :TurOp",
                  "and S.MusTipi = :MusTipi", "and S.Magaza = :Magaza", "Group By K.KomAlan,K.KomDov"});
    MgzSatKom.setSql(mgzSatKomSql);
    declareShared(MgzSatKom, [](db::DataSet& d) {
        declareFields(d, {{"KomAlan", S, 15}, {"TahKomTut", F}, {"HakKomTut", F}, {"KomDov", S, 3}});
        d.field(QStringLiteral("TahKomTut")).setReadOnly(true);
        d.field(QStringLiteral("HakKomTut")).setReadOnly(true);
    });
}

void TDMtr::setUpVisitRows(db::Connection& shop)
{
    // No-sale commission shares of the current store visit; several rows per receiver are possible, so a row
    // is found by the visit, its store and guide and the receiver.
    SatisYokKom.setConnection(&shop);
    static const QString satisYokKomSql =
        sqlLines({"Select * from SatisYokKom", "Where Tur=:Tur ", "and Tarih=:Tarih ", "and Bolge=:Bolge ",
                  "and Operator=:Operator ", "and MusTipi=:MusTipi", "and Magaza=:Magaza", "and Rehber=:Rehber"});
    SatisYokKom.setSql(satisYokKomSql);
    declareShared(SatisYokKom, [](db::DataSet& d) {
        declareGroupKey(d, true);
        declareFields(d, {{"Magaza", S, 6}, {"Rehber", S, 6}, {"SezNo", S, 5}, {"KomAlan", S, 15, true},
                          {"Nerden", S, 15}, {"Oran", F}, {"HakEdisTut", F}, {"GirYet", I}, {"GirCoc", I},
                          {"GirBeb", I}, {"Mukerrer", I}, {"AyBasTut", F}, {"AyBasDov", S, 3}, {"GarHakKont", F},
                          {"GarTutar", F}, {"GarDov", S, 3}, {"KomTut", F}, {"KomDov", S, 3}});
    });
    static const OldKeyStatements satisYokKomWrites =
        oldKeyStatements(SatisYokKom, QStringLiteral("SatisYokKom"),
                         {QStringLiteral("Magaza"), QStringLiteral("Rehber"), QStringLiteral("KomAlan")});
    writeByOldKey(SatisYokKom, satisYokKomWrites);
    SatisYokKom.setMaster(&ShpMag);

    // Collection rows, inserted one at a time; everything after "--" is a comment.
    qryTahsilat.setConnection(&shop);
    qryTahsilat.setSql(
        QStringLiteral("select top 1 * from tahsilat with (nolock) -- where ShpSatId = :ID and KodTuru = :turu"));
    declareShared(qryTahsilat, [](db::DataSet& d) {
        declareFields(d, {{"ID", I}, {"ShpSatId", I}, {"MgzID", I}, {"Islem", S, 1}, {"IslemSekli", S, 1},
                          {"Kod", S, 8}, {"KodTuru", S, 1}, {"KomisyonAlan", S, 10}, {"Tarih", D}, {"Tutar", F},
                          {"Doviz", S, 3}, {"CevTutar", F}, {"CevDoviz", S, 3}, {"Tur", S, 8}, {"Operator", S, 6},
                          {"Bolge", S, 3}, {"Aciklama", S, 150}, {"OdemeTuru", S, 1}, {"KrediMi", S, 1},
                          {"CrtUser", S, 8}, {"ChgUser", S, 8}, {"MakbuzNo", S, 10}, {"TahsilatSekli", S, 1},
                          {"Odeyen", S, 50}});
        d.field(QStringLiteral("ID")).setReadOnly(true);
    });
    qryTahsilat.setTableName(QStringLiteral("tahsilat"));
    qryTahsilat.setKeyField(QStringLiteral("ID"));
}

} // namespace tour
