#include "tour/delete/MagazaSil.h"

#include "platform/db/Connection.h"
#include "tour/dm/TurRezDM.h"
#include "tour/sale/KomisyonHesapla.h"
#include "tour/summary/OzetSorgu.h"

#include <QVector>

namespace tour {

namespace {

db::Field& field(const db::DataSet& d, const char* name)
{
    return d.field(QLatin1String(name));
}

// The numbers of the current visit's sales, read from ShpSat without moving it.
QVector<int> visitSaleNumbers(const db::DataSet& sales)
{
    QVector<int> numbers;
    if (!sales.isActive())
        return numbers;
    const int sira = field(sales, "Sira").index();
    for (int row = 0; row < sales.recordCount(); ++row)
        numbers << sales.valueAt(row, sira).toInt();
    return numbers;
}

void execute(db::Query& q, const QString& sql, const QString& name, const QVariant& value, const db::DataSet* key)
{
    q.close();
    q.setSql(sql);
    if (key)
        bindGroupKey(q, *key);
    q.setParam(name, value);
    q.execute();
    q.close();
}

// Each pax count of the group goes down by the visit's, only where the group has more than the visit.
void lowerGroupPax(TDMtr& m)
{
    if (!m.ShpBas.isEditing())
        m.ShpBas.edit();
    const char* const pairs[][2] = {{"Yet", "GirYet"}, {"Coc", "GirCoc"}, {"Beb", "GirBeb"}};
    for (const auto& pair : pairs) {
        db::Field& group = field(m.ShpBas, pair[0]);
        const int visit = field(m.ShpMag, pair[1]).asInteger();
        if (group.asInteger() > visit)
            group.setAsInteger(group.asInteger() - visit);
    }
}

} // namespace

void MagazaSil(TDMtr& m)
{
    db::Query& q = m.TmpQry;
    ScratchQueryCloser closer{q};
    db::Transaction transaction(*m.ShpMag.connection());
    // A change to a sale of the visit would be posted when the visit goes: it is dropped with the sale.
    if (m.ShpSat.isEditing())
        m.ShpSat.cancel();
    const QVector<int> sales = visitSaleNumbers(m.ShpSat);
    execute(q, QStringLiteral("delete from tahsilat where MgzId = :MgzId"), QStringLiteral("MgzId"),
            field(m.ShpMag, "ID").value(), nullptr);
    execute(q,
            QStringLiteral("Delete From ShpSat Where Tur=:Tur and Bolge=:Bolge and Tarih=:Tarih and MgzSira=:MgzSira "
                           "and Operator=:Operator and MusTipi=:MusTipi "),
            QStringLiteral("MgzSira"), field(m.ShpMag, "Sira").asInteger(), &m.ShpBas);
    for (int sira : sales)
        SatisKomisyonSil(m, sira);
    lowerGroupPax(m);
    m.ShpMag.remove();
    m.ShpBas.post();
    transaction.commit();
}

bool SatisSil(TDMtr& m)
{
    db::Query& q = m.TmpQry;
    ScratchQueryCloser closer{q};
    db::Transaction transaction(*m.ShpSat.connection());
    SatisKomisyonSil(m);
    execute(q, QStringLiteral(" delete from tahsilat where ShpSatId = :ShpSatId"), QStringLiteral("ShpSatId"),
            field(m.ShpSat, "ID").value(), nullptr);
    m.ShpSat.remove();
    const bool lastSale = m.ShpSat.isEmpty();
    if (lastSale) {
        m.ShpMag.edit();
        field(m.ShpMag, "KomTut").clear();
        field(m.ShpMag, "KomDov").clear();
        m.ShpMag.post();
    }
    transaction.commit();
    return lastSale;
}

} // namespace tour
