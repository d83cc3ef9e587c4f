/*
 * Builds the parameters and the condition that find a store visit's rows, and deletes those rows
 * through the module's scratch query. sqlDay gives the midnight value that the day-period
 * comparisons bind.
 */
#include "tour/visit/SatisYokVisit.h"

#include "platform/db/LocalDateTime.h"
#include "platform/db/dataset/Field.h"
#include "tour/dm/TurRezDM.h"

namespace tour::satisyok {

QVariant sqlDay(const db::Field& field)
{
    // An empty field gives an invalid QVariant, which binds as SQL null.
    if (field.isNull())
        return {};
    // Taking only the date drops the time of day; for example, 10 May 14:30 becomes 10 May 00:00
    // local time.
    return db::localMidnight(field.asDateTime().date());
}

db::ParamList visitKeyParams(const TDMtr& dm)
{
    const db::DataSet& visit = dm.ShpMag;
    auto text = [&visit](const char* name) {
        return QVariant(visit.field(QLatin1String(name)).asString());
    };
    // The date as the visit holds it, time of day included: the key its rows were written with.
    return {{QStringLiteral("Tur"), text("Tur")},
            {QStringLiteral("Tarih"), visit.field(QStringLiteral("Tarih")).value()},
            {QStringLiteral("Bolge"), text("Bolge")},
            {QStringLiteral("Operator"), text("Operator")},
            {QStringLiteral("MusTipi"), text("MusTipi")},
            {QStringLiteral("Magaza"), text("Magaza")},
            {QStringLiteral("Rehber"), text("Rehber")}};
}

// Each placeholder here has a parameter of the same name in visitKeyParams, so the two must change
// together.
QString visitCondition()
{
    return QStringLiteral(
        "Tur=:Tur and Tarih=:Tarih and Bolge=:Bolge and Operator=:Operator and MusTipi=:MusTipi and Magaza=:Magaza "
        "and Rehber=:Rehber");
}

void deleteVisitRows(TDMtr& dm, const QString& selectSql, const QString& deleteSql)
{
    const db::ParamList key = visitKeyParams(dm);
    db::Query& q = dm.TmpQry;
    // The closer is made before the query is opened, so TmpQry is closed even when the select or
    // the delete throws.
    ClosedOnExit<db::Query> closer(q);
    q.setSql(selectSql);
    for (const auto& [name, value] : key)
        q.setParam(name, value);
    q.open();
    // The delete runs only after the select has found rows.
    if (q.isEmpty())
        return;
    q.setSql(deleteSql);
    q.execute();
}

} // namespace tour::satisyok
