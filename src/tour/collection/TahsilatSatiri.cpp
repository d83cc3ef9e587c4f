/*
 * Builds collection rows prefilled from the current store visit and tour group, and inserts them
 * one at a time through qryTahsilat. The numeric and date columns are set on every row. The text
 * columns are driven by a table of column names and member pointers, and each is set only when not
 * empty.
 */
#include "tour/collection/TahsilatSatiri.h"

#include "core/MainDM.h"
#include "tour/dm/TurRezDM.h"

#include <utility>

namespace tour {

namespace {

// The text columns of a collection row, each written only when it is not empty.
const std::pair<const char*, QString TahsilatSatiri::*> kTextColumns[] = {
    {"Islem", &TahsilatSatiri::Islem},         {"IslemSekli", &TahsilatSatiri::IslemSekli},
    {"Kod", &TahsilatSatiri::Kod},             {"KodTuru", &TahsilatSatiri::KodTuru},
    {"KomisyonAlan", &TahsilatSatiri::KomisyonAlan}, {"Doviz", &TahsilatSatiri::Doviz},
    {"CevDoviz", &TahsilatSatiri::CevDoviz},   {"Tur", &TahsilatSatiri::Tur},
    {"Operator", &TahsilatSatiri::Operator},   {"Bolge", &TahsilatSatiri::Bolge},
    {"Aciklama", &TahsilatSatiri::Aciklama},   {"OdemeTuru", &TahsilatSatiri::OdemeTuru},
    {"KrediMi", &TahsilatSatiri::KrediMi},     {"CrtUser", &TahsilatSatiri::CrtUser},
};

// Closes the dataset on every way out.
struct Closer {
    db::DataSet& dataSet;
    // Runs in the destructor, so an exception from append or post still closes the dataset.
    ~Closer() { dataSet.close(); }
};

} // namespace

TahsilatSatiri ziyaretTahsilatSatiri(const TDMtr& dm)
{
    auto group = [&dm](const char* name) { return dm.ShpBas.field(QLatin1String(name)).asString(); };
    auto visit = [&dm](const char* name) -> const db::Field& { return dm.ShpMag.field(QLatin1String(name)); };
    TahsilatSatiri row;
    row.MgzID = visit("ID").value();
    row.Tur = visit("Tur").asString();
    row.Tarih = visit("Tarih").value();
    row.Operator = group("Operator");
    row.Bolge = group("Bolge");
    row.Aciklama = group("Tur") + QStringLiteral(" - ") + group("MusTipi");
    // With no main data module the row gets no creating user.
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
        // Always written, so a visit row carries -1 here.
        q.field(QStringLiteral("ShpSatId")).setAsInteger(r.ShpSatId);
        q.field(QStringLiteral("MgzID")).setValue(r.MgzID);
        q.field(QStringLiteral("Tarih")).setValue(r.Tarih);
        q.field(QStringLiteral("Tutar")).setAsFloat(r.Tutar);
        q.field(QStringLiteral("CevTutar")).setAsFloat(r.CevTutar);
        for (const auto& [column, text] : kTextColumns) {
            // OdemeTuru and KrediMi start as "T" and "H", so they are written unless a caller
            // empties them.
            if (!(r.*text).isEmpty())
                q.field(QLatin1String(column)).setAsString(r.*text);
        }
        // Each row is posted before the next is appended. When row n fails, rows 1 to n-1 are
        // already posted.
        q.post();
    }
}

} // namespace tour
