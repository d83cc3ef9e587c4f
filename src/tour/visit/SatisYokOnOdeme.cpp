// The pre-payment row of a store visit (OnOdeme), from the store's pre-payment terms (OnOdeKesTar).
#include "tour/visit/SatisYok.h"

#include "platform/db/Connection.h"
#include "tour/dm/TurRezDM.h"
#include "tour/visit/SatisYokVisit.h"

namespace tour {

namespace {

// The deduction flags count only as exactly "Y", compared with the whole text, so any other value
// leaves that amount out of the row.
const QString kYes = QStringLiteral("Y");

// A query on the shop connection over the terms of the visit's store valid on the visit's day.
void openTerms(TDMtr& dm, db::Query& q, const QString& sql)
{
    // The terms are read on the visit's own connection, and the day is bound as midnight, so a
    // visit time such as 14:30 still falls inside a BasTarih to BitTarih period; a null visit date
    // binds null, and the between test then matches no terms.
    q.setConnection(dm.ShpMag.connection());
    q.setSql(sql);
    q.setParam(QStringLiteral("Magaza"), dm.ShpMag.field(QStringLiteral("Magaza")).asString());
    q.setParam(QStringLiteral("Tarih"), satisyok::sqlDay(dm.ShpMag.field(QStringLiteral("Tarih"))));
    q.open();
}

} // namespace

void OnOdeme_Sil(TDMtr& dm)
{
    const QString visit = satisyok::visitCondition();
    satisyok::deleteVisitRows(dm, QStringLiteral("Select * from OnOdeme where ") + visit,
                              QStringLiteral("Delete from OnOdeme Where ") + visit);
}

void OnOdeme_Ekle(TDMtr& dm)
{
    db::Query terms;
    openTerms(dm, terms,
              QStringLiteral("Select * from OnOdeKesTar where Magaza=:Magaza and :Tarih between BasTarih and BitTarih "
                             "and (AyBasDus='Y' or KomsynDus='Y')"));
    // The method returns before any deletion, so a visit without deducting terms keeps whatever
    // pre-payment row it already has.
    if (terms.isEmpty())
        return;
    // When several deducting terms are valid that day, the amount and currency come from the first
    // row the query returns.
    const QVariant tutar = terms.value(QStringLiteral("Tutar"));
    const QVariant doviz = terms.value(QStringLiteral("Doviz"));
    terms.close();

    // Deleting first leaves the visit with one pre-payment row after the insert, instead of adding
    // a second.
    OnOdeme_Sil(dm);

    // The deduction flags are read again, from the first of all the terms valid that day.
    db::Query flags;
    openTerms(dm, flags,
              QStringLiteral("select AyBasDus,KomsynDus from OnOdeKesTar where Magaza=:Magaza and :Tarih between "
                             "BasTarih and BitTarih"));
    // With no flag row both deductions are false, so the amounts go in as 0 and the currencies as
    // empty text.
    const bool ayBasDus = !flags.isEmpty() && flags.asString(QStringLiteral("AyBasDus")) == kYes;
    const bool komsynDus = !flags.isEmpty() && flags.asString(QStringLiteral("KomsynDus")) == kYes;

    const db::DataSet& visit = dm.ShpMag;
    auto value = [&visit](const char* name) { return visit.field(QLatin1String(name)).value(); };
    // The row is keyed with the visit's own date, time of day included, so OnOdeme_Sil finds it
    // again by the same parameters.
    db::ParamList params = satisyok::visitKeyParams(dm);
    params << db::ParamList{
        {QStringLiteral("OnOdeTut"), tutar},
        {QStringLiteral("OnOdeDov"), doviz},
        {QStringLiteral("AyBasTut"), ayBasDus ? value("AyBasTut") : QVariant(0.0)},
        {QStringLiteral("AyBasDov"), ayBasDus ? value("AyBasDov") : QVariant(QStringLiteral(""))},
        {QStringLiteral("KomTutar"), komsynDus ? value("KomTut") : QVariant(0.0)},
        {QStringLiteral("KomDov"), komsynDus ? value("KomDov") : QVariant(QStringLiteral(""))},
    };
    dm.ShpMag.connection()->execute(
        QStringLiteral("insert into OnOdeme (Tur, Bolge, Tarih, Operator, MusTipi, Magaza, Rehber, OnOdeTut, "
                       "OnOdeDov, AyBasTut, AyBasDov, KomTutar, KomDov) values (:Tur, :Bolge, :Tarih, :Operator, "
                       ":MusTipi, :Magaza, :Rehber, :OnOdeTut, :OnOdeDov, :AyBasTut, :AyBasDov, :KomTutar, :KomDov)"),
        params);
}

} // namespace tour
