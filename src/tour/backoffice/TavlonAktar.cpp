/*
 * Copies definitions from the data module's back-office queries into the shop's master tables. The
 * tour is copied field by field, as kTurColumns lists it, with the setter that each column's kind
 * picks. Regions and operators go through appendMissing, which adds only the codes the shop lacks.
 * Every copy closes its back-office query on any exit through ClosedAfterwards.
 * TavlonTanimlariAktar asks the user first and runs the copies in one transaction; on failure it
 * rereads the master tables before passing the exception on.
 */
#include "tour/backoffice/TavlonAktar.h"

#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"
#include "tour/dm/TurRezDM.h"

#include <QStringList>

namespace tour {

namespace {

using platform::ui::MrYes;
using platform::ui::MsgQuestion;

// Picks whether a column is copied through asString, asInteger or asFloat.
enum class Kind { Text, Integer, Float };

struct TurColumn {
    const char* name;
    Kind kind;
};

// The columns of a tour definition that both databases' Tur tables hold, in the order they are copied.
constexpr TurColumn kTurColumns[] = {
    {"Kodu", Kind::Text},       {"Adi", Kind::Text},        {"DeparYeri", Kind::Text},  {"Aciklama1", Kind::Text},
    {"Aciklama2", Kind::Text},  {"TRLHesap", Kind::Text},   {"ATSHesap", Kind::Text},   {"DEMHEsap", Kind::Text},
    {"BEFHesap", Kind::Text},   {"USDHesap", Kind::Text},   {"CHFHesap", Kind::Text},   {"ITLHesap", Kind::Text},
    {"NLGHesap", Kind::Text},   {"SEKHesap", Kind::Text},   {"GBPHesap", Kind::Text},   {"DKKHesap", Kind::Text},
    {"ESPHesap", Kind::Text},   {"NOKHesap", Kind::Text},   {"AUDHesap", Kind::Text},   {"CADHesap", Kind::Text},
    {"FMKHesap", Kind::Text},   {"JPYHesap", Kind::Text},   {"ABebYas1", Kind::Integer}, {"ABebYas2", Kind::Integer},
    {"ABebYuzde", Kind::Integer}, {"SBebYas1", Kind::Integer}, {"SBebYas2", Kind::Integer}, {"SBebYuzde", Kind::Integer},
    {"ACocYas1", Kind::Integer}, {"ACocYas2", Kind::Integer}, {"ACocYuzde", Kind::Integer}, {"SCocYas1", Kind::Integer},
    {"SCocYas2", Kind::Integer}, {"SCocYuzde", Kind::Integer}, {"SureGun", Kind::Integer}, {"GunKatSayi", Kind::Float},
    {"OprGDSira", Kind::Text},  {"OrtKm", Kind::Integer},   {"TurKate", Kind::Text},    {"FiyKate", Kind::Text},
};

// Closes a back-office query however the copy ends.
class ClosedAfterwards {
public:
    explicit ClosedAfterwards(db::DataSet& d) : d_(d) {}
    // Runs on every exit, the early returns and exceptions included.
    ~ClosedAfterwards() { d_.close(); }
    ClosedAfterwards(const ClosedAfterwards&) = delete;
    ClosedAfterwards& operator=(const ClosedAfterwards&) = delete;

private:
    db::DataSet& d_;
};

// Closing and opening runs the query again, so rows that the database no longer holds drop out.
void openAgain(db::QueryDataSet& d)
{
    d.close();
    d.open();
}

bool holds(const db::DataSet& d, const QString& keyField, const QString& code)
{
    // The lookup returns the key field of a matching row, and a null result means no row holds the
    // code.
    return !d.lookup(keyField, {code}, keyField).isNull();
}

// A code and its name, as a definition table names them.
struct CodeColumns {
    const char* code;
    const char* name;
};

// Appends to `shop` each row of the open back-office list `tavlon` whose code `shop` does not hold yet: its
// code and its name.
void appendMissing(db::DataSet& tavlon, CodeColumns from, db::DataSet& shop, CodeColumns to)
{
    for (tavlon.first(); !tavlon.eof(); tavlon.next()) {
        const QString code = tavlon.field(QString::fromLatin1(from.code)).asString();
        if (holds(shop, QString::fromLatin1(to.code), code))
            continue;
        // Only the code and the name are set; the other columns keep whatever the appended row
        // starts with.
        shop.append();
        shop.field(QString::fromLatin1(to.code)).setAsString(code);
        shop.field(QString::fromLatin1(to.name)).setAsString(tavlon.field(QString::fromLatin1(from.name)).asString());
        shop.post();
    }
}

QString question(TavlonTanim kind)
{
    switch (kind) {
    case TavlonTanim::Tur:
        return QStringLiteral("Tavlon ile Shop Tur Kodu uyuşmuyor! Tavlon dan tanımlamalar aktarılsın mı?");
    case TavlonTanim::Bolge:
        return QStringLiteral("Tavlon ile Shop Bolge Kodu uyuşmuyor! Tavlon dan tanımlamalar aktarılsın mı?");
    case TavlonTanim::TurOp:
        // TurOp leaves the switch and takes the return below, which also serves any value outside
        // the enum.
        break;
    }
    return QStringLiteral("Tavlon ile Shop Tur Operatörü Kodu uyuşmuyor! Tavlon dan tanımlamalar aktarılsın mı?");
}

// After a rollback the master tables hold rows that are no longer stored: a row left half-appended is
// dropped and the tables are read again.
void rereadMasterTables(TDMtr& dm)
{
    // Each table gets its own try, so a failure on one still lets the others be reread.
    for (db::QueryDataSet* d : {&dm.Tur, &dm.Bolge, &dm.TurOp}) {
        try {
            // A row still being appended or edited is cancelled before the reopen; tables that are
            // not open stay closed.
            if (d->isEditing())
                d->cancel();
            if (d->isActive())
                openAgain(*d);
        } catch (...) {
            // The failure that caused the rollback is the one the caller hears of.
        }
    }
}

} // namespace

void Tur_Aktar(TDMtr& dm, const QString& tur)
{
    // This returns before the back-office query is touched, so there is nothing to close yet.
    if (holds(dm.Tur, QStringLiteral("Kodu"), tur))
        return;
    // The closer is declared before the query opens, so the early return at an empty result also
    // closes it.
    const ClosedAfterwards closer(dm.TurTavlon);
    dm.TurTavlon.close();
    dm.TurTavlon.setParam(QStringLiteral("Kodu"), tur);
    dm.TurTavlon.open();
    // When the back office has no tour of that code, nothing is appended.
    if (dm.TurTavlon.isEmpty())
        return;
    dm.Tur.append();
    for (const TurColumn& c : kTurColumns) {
        const QString name = QString::fromLatin1(c.name);
        const db::Field& from = dm.TurTavlon.field(name);
        db::Field& to = dm.Tur.field(name);
        switch (c.kind) {
        case Kind::Text: to.setAsString(from.asString()); break;
        case Kind::Integer: to.setAsInteger(from.asInteger()); break;
        case Kind::Float: to.setAsFloat(from.asFloat()); break;
        }
    }
    // When the post fails, the row stays in edit, and rereadMasterTables cancels it on the
    // TavlonTanimlariAktar path.
    dm.Tur.post();
}

void Bolge_Aktar(TDMtr& dm, const QString& tur)
{
    const ClosedAfterwards closer(dm.BolgeTavlon);
    dm.BolgeTavlon.close();
    dm.BolgeTavlon.setParam(QStringLiteral("Tur"), tur);
    dm.BolgeTavlon.open();
    // The field names differ in case between the two databases: back-office "Kod"/"AdI", shop
    // "KOD"/"ADI".
    appendMissing(dm.BolgeTavlon, {"Kod", "AdI"}, dm.Bolge, {"KOD", "ADI"});
}

void TurOp_Aktar(TDMtr& dm, const QString& tur, const QString& bolge)
{
    const ClosedAfterwards closer(dm.TurOpTavlon);
    dm.TurOpTavlon.close();
    dm.TurOpTavlon.setParam(QStringLiteral("Tur"), tur);
    dm.TurOpTavlon.setParam(QStringLiteral("Bolge"), bolge);
    dm.TurOpTavlon.open();
    appendMissing(dm.TurOpTavlon, {"Kodu", "Adi"}, dm.TurOp, {"Kodu", "Adi"});
}

bool ShopTanimiVar(const TDMtr& dm, TavlonTanim kind, const QString& code)
{
    switch (kind) {
    case TavlonTanim::Tur: return holds(dm.Tur, QStringLiteral("Kodu"), code);
    case TavlonTanim::Bolge: return holds(dm.Bolge, QStringLiteral("KOD"), code);
    // TurOp falls to the return below.
    case TavlonTanim::TurOp: break;
    }
    return holds(dm.TurOp, QStringLiteral("Kodu"), code);
}

bool TavlonTanimlariAktar(TDMtr& dm, TavlonTanim kind, const QString& tur, const QString& bolge)
{
    // Any answer but Yes copies nothing and opens no transaction.
    if (platform::ui::ShowMsg(question(kind), MsgQuestion) != MrYes)
        return false;
    // The transaction covers only the shop connection, which the three master tables share; the
    // back-office queries stay outside it.
    db::Connection& shop = *dm.Tur.connection();
    try {
        db::Transaction transaction(shop);
        // For Tur all three copies run; for Bolge only the regions are copied, and for TurOp only
        // the operators.
        if (kind == TavlonTanim::Tur)
            Tur_Aktar(dm, tur);
        if (kind != TavlonTanim::TurOp)
            Bolge_Aktar(dm, tur);
        if (kind != TavlonTanim::Bolge)
            TurOp_Aktar(dm, tur, bolge);
        transaction.commit();
    } catch (...) {
        // The try block, and so the transaction, has already ended, so the tables are reread after
        // the rollback.
        rereadMasterTables(dm);
        throw;
    }
    return true;
}

} // namespace tour
