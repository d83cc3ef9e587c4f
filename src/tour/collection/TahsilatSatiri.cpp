#include "tour/collection/TahsilatSatiri.h"

#include "core/MainDM.h"
#include "tour/dm/TurRezDM.h"

namespace tour {

namespace {

void setText(db::DataSet& d, const char* name, const QString& value)
{
    if (!value.isEmpty())
        d.field(QString::fromLatin1(name)).setAsString(value);
}

// Closes the dataset on every way out.
struct Closer {
    db::DataSet& dataSet;
    ~Closer() { dataSet.close(); }
};

} // namespace

TahsilatSatiri ziyaretTahsilatSatiri(const TDMtr& dm)
{
    auto group = [&dm](const char* name) { return dm.ShpBas.field(QString::fromLatin1(name)).asString(); };
    auto visit = [&dm](const char* name) -> const db::Field& { return dm.ShpMag.field(QString::fromLatin1(name)); };
    TahsilatSatiri row;
    row.MgzID = visit("ID").value();
    row.Tur = visit("Tur").asString();
    row.Tarih = visit("Tarih").value();
    row.Operator = group("Operator");
    row.Bolge = group("Bolge");
    row.Aciklama = group("Tur") + QStringLiteral(" - ") + group("MusTipi");
    row.CrtUser = core::mDM ? core::mDM->UserCode : QString();
    return row;
}

void TahsilatYaz(TDMtr& dm, const std::vector<TahsilatSatiri>& rows)
{
    db::QueryDataSet& q = dm.qryTahsilat;
    q.close();
    q.open();
    Closer closer{q};
    for (const TahsilatSatiri& r : rows) {
        q.append();
        q.field(QStringLiteral("ShpSatId")).setAsInteger(r.ShpSatId);
        q.field(QStringLiteral("MgzID")).setValue(r.MgzID);
        setText(q, "Islem", r.Islem);
        setText(q, "IslemSekli", r.IslemSekli);
        setText(q, "Kod", r.Kod);
        setText(q, "KodTuru", r.KodTuru);
        setText(q, "KomisyonAlan", r.KomisyonAlan);
        q.field(QStringLiteral("Tarih")).setValue(r.Tarih);
        q.field(QStringLiteral("Tutar")).setAsFloat(r.Tutar);
        setText(q, "Doviz", r.Doviz);
        q.field(QStringLiteral("CevTutar")).setAsFloat(r.CevTutar);
        setText(q, "CevDoviz", r.CevDoviz);
        setText(q, "Tur", r.Tur);
        setText(q, "Operator", r.Operator);
        setText(q, "Bolge", r.Bolge);
        setText(q, "Aciklama", r.Aciklama);
        setText(q, "OdemeTuru", r.OdemeTuru);
        setText(q, "KrediMi", r.KrediMi);
        setText(q, "CrtUser", r.CrtUser);
        q.post();
    }
}

} // namespace tour
