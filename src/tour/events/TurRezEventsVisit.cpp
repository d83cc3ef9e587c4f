// The store visit's handlers: lock, defaults, and the steps before a visit is written.
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "tour/dm/TurRezDM.h"
#include "tour/dm/TurRezHost.h"
#include "tour/events/TurRezEvents.h"
#include "tour/events/TurRezEventsHandlers.h"

namespace tour::events {
namespace {

QString textOf(const db::DataSet& d, const char* name)
{
    return d.field(QLatin1String(name)).asString();
}

// The column in error is selected in the store-visit grid before the message.
void visitError(TDMtr& m, const char* column, const QString& text)
{
    m.host().selectShpMagColumn(QString::fromLatin1(column));
    MagHataBildir(m, text, true);
}

// Posts the tour group first when it is being edited or inserted.
void postGroupFirst(TDMtr& m)
{
    if (m.ShpBas.isEditing())
        postHoldingDetail(m.ShpBas, m.ShpMag);
}

void takeGroupKey(TDMtr& m)
{
    for (const char* name : {"Tur", "Bolge", "Operator", "MusTipi"})
        m.ShpMag.field(QLatin1String(name)).setAsString(textOf(m.ShpBas, name));
    m.ShpMag.field(QStringLiteral("Tarih")).setAsDateTime(m.ShpBas.field(QStringLiteral("Tarih")).asDateTime());
}

void checkVisit(TDMtr& m)
{
    const db::DataSet& v = m.ShpMag;
    const QString store = textOf(v, "Magaza");
    if (store.isEmpty())
        visitError(m, "Magaza", QStringLiteral("Mağaza kodu boş geçilemez."));
    else if (!m.Magaza.locate(QStringLiteral("Kodu"), store))
        visitError(m, "Magaza", QStringLiteral("%1 Mağaza kodu bulunamadı.").arg(store));

    const QString guide = textOf(v, "Rehber");
    if (!guide.isEmpty() && !m.Rehber.locate(QStringLiteral("Kodu"), guide))
        visitError(m, "Rehber", QStringLiteral("Rehber kodu bulunamadı."));

    const auto count = [&v](const char* name) { return v.field(QLatin1String(name)).asInteger(); };
    if ((textOf(v, "AyBas") == QLatin1String("Y") || textOf(v, "GarHes") == QLatin1String("Y"))
        && count("GirYet") == 0)
        visitError(m, "GirYet", QStringLiteral("Yetişkin sayısı belirtmelisiniz."));

    const auto groupCount = [&m](const char* name) { return m.ShpBas.field(QLatin1String(name)).asInteger(); };
    if (count("GirYet") > groupCount("Yet"))
        visitError(m, "GirYet", QStringLiteral("Toplam yetişkin sayısını aştınız kontol ediniz."));
    if (count("GirCoc") > groupCount("Coc"))
        visitError(m, "GirCoc", QStringLiteral("Toplam çocuk sayısını aştınız kontol ediniz."));
    if (count("GirBeb") > groupCount("Beb"))
        visitError(m, "GirBeb", QStringLiteral("Toplam bebek sayısını aştınız kontol ediniz."));
}

// The store's contract and the amounts it sets. False when there is no contract and the exit button has
// the focus: the amounts are then left as they are.
bool contractAmounts(TDMtr& m)
{
    struct CloseContract {
        db::DataSet& contract;
        ~CloseContract() { contract.close(); }
    } closeContract{m.MagKont};
    if (!visitContract(m)) {
        if (m.host().CikisHasFocus())
            return false;
        visitError(m, "Magaza", QStringLiteral("%1 Mağazası için kontrat bulunamadı.").arg(textOf(m.ShpMag, "Magaza")));
        return true;
    }
    visitContractAmounts(m);
    return true;
}

// The no-sale shares written for the guide the visit had before this edit.
void dropOldGuideShares(TDMtr& m, const QString& oldGuide)
{
    db::Query q(m.ShpMag.connection());
    q.setSql(QStringLiteral("Delete from SatisYokKom Where Tur=:Tur and Tarih=:Tarih and Bolge=:Bolge and "
                            "Operator=:Operator and MusTipi=:MusTipi and Magaza=:Magaza and Rehber=:Rehber"));
    for (const char* name : {"Tur", "Bolge", "Operator", "MusTipi", "Magaza"})
        q.setParam(QString::fromLatin1(name), textOf(m.ShpMag, name));
    // The date as the visit holds it, time of day included: the key the shares were written with.
    q.setParam(QStringLiteral("Tarih"), m.ShpMag.field(QStringLiteral("Tarih")).value());
    q.setParam(QStringLiteral("Rehber"), oldGuide);
    try {
        q.execute();
    } catch (const db::DbError&) {
        // The old guide's shares are rebuilt on the next post of the visit; a failure here is not fatal.
    }
}

// The visit's sales follow a change of its store.
void carryStoreIntoSales(TDMtr& m, int visitNumber)
{
    db::Query q(m.ShpMag.connection());
    q.setSql(QStringLiteral("Update ShpSat Set Magaza=:Magaza Where MgzSira=:MgzSira and Tur=:Tur and "
                            "Tarih=:Tarih and Bolge=:Bolge and Operator=:Operator and MusTipi=:MusTipi "));
    q.setParam(QStringLiteral("Magaza"), textOf(m.ShpMag, "Magaza"));
    q.setParam(QStringLiteral("MgzSira"), visitNumber);
    q.setParam(QStringLiteral("Tur"), textOf(m.ShpBas, "Tur"));
    // The group's date as it holds it: the sales were written with it, time of day included.
    q.setParam(QStringLiteral("Tarih"), m.ShpBas.field(QStringLiteral("Tarih")).value());
    for (const char* name : {"Bolge", "Operator", "MusTipi"})
        q.setParam(QString::fromLatin1(name), textOf(m.ShpMag, name));
    q.execute();
}

void ShpMagBeforePost(TDMtr& m)
{
    postGroupFirst(m);
    db::DataSet& v = m.ShpMag;
    takeGroupKey(m);
    checkVisit(m);
    const bool recompute = !m.host().TopluHesap();
    // Without a contract while the user is leaving, only the amounts are skipped: the audit, the store's
    // propagation and the number still follow, since a visit cannot be written without its number.
    if (recompute && contractAmounts(m))
        visitCommissionTotal(m);
    stampAudit(v);

    const bool inserting = v.state() == db::DataSetState::Insert;
    db::Field& guide = v.field(QStringLiteral("Rehber"));
    if (!inserting && guide.asString() != guide.oldValue().toString())
        dropOldGuideShares(m, guide.oldValue().toString());

    db::Field& store = v.field(QStringLiteral("Magaza"));
    const int visitNumber = v.field(QStringLiteral("Sira")).asInteger();
    // A new visit without a number has no sales yet: number 0 would move other rows' sales.
    if (store.asString() != store.oldValue().toString() && (!inserting || visitNumber != 0))
        carryStoreIntoSales(m, visitNumber);

    if (inserting)
        v.field(QStringLiteral("Sira")).setAsInteger(GetNewSira(m, QStringLiteral("ShpMag"), QStringLiteral("Sira")));
}

} // namespace

void connectVisitEvents(TDMtr& m)
{
    db::DataSet& v = m.ShpMag;
    v.onNewRecord = [](db::DataSet& d) {
        d.field(QStringLiteral("AyBas")).setAsString(QStringLiteral("Y"));
        d.field(QStringLiteral("GarHes")).setAsString(QStringLiteral("Y"));
    };
    v.beforeInsert = [&m](db::DataSet&) { KilitKontrol(m); };
    v.beforeEdit = v.beforeInsert;
    v.beforeDelete = [&m](db::DataSet&) {
        KilitKontrol(m);
        visitBeforeDelete(m);
    };
    v.beforePost = [&m](db::DataSet&) { ShpMagBeforePost(m); };
    v.afterPost = [&m](db::DataSet&) { visitAfterPost(m); };
    v.afterScroll = [&m](db::DataSet&) { visitAfterScroll(m); };
    v.field(QStringLiteral("Tarih")).onSetText = TarihSetText;
}

} // namespace tour::events
