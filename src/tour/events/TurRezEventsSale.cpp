// The sale's handlers and those of its commission rows: defaults of a new sale, the checks and key before a
// sale is written, and after it the store visit, the commission split, the summaries and the collection rows.
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"
#include "tour/collection/SatisTahsilat.h"
#include "tour/collection/TahsilatHazirla.h"
#include "tour/dm/TurRezDM.h"
#include "tour/dm/TurRezHost.h"
#include "tour/events/TurRezEvents.h"
#include "tour/events/TurRezEventsHandlers.h"
#include "tour/sale/KomisyonHesapla.h"
#include "tour/sale/ManuelKomisyon.h"
#include "tour/sale/SatisKontrol.h"
#include "tour/visit/SatisYok.h"

namespace tour::events {
namespace {

db::Field& field(const db::DataSet& d, const char* name)
{
    return d.field(QLatin1String(name));
}

// Re-posts the store visit so that its amounts follow its sales, and stands on the same sale again: the
// visit's post re-reads its sales.
void repostVisit(TDMtr& m)
{
    const QVariant id = field(m.ShpSat, "ID").value();
    const auto post = [&m] {
        if (!m.ShpMag.isEditing())
            m.ShpMag.edit();
        m.ShpMag.post();
    };
    if (m.HataListesiModu)
        post();
    else
        m.host().keepShopGridPosition(post);
    if (!id.isNull() && field(m.ShpSat, "ID").value() != id)
        m.ShpSat.locate(QStringLiteral("ID"), id);
}

void ShpSatNewRecord(TDMtr& m)
{
    db::DataSet& s = m.ShpSat;
    field(s, "ManuelKomisyon").setAsString(QStringLiteral("N"));
    // The tour group's operator's currency, looked up by its code.
    const QVariant doviz = m.TurOp.lookup(QStringLiteral("Kodu"), {field(m.ShpBas, "Operator").asString()},
                                          QStringLiteral("Doviz"));
    field(s, "CiroDov").setValue(doviz);
    m.IadeKrediUyarildi = false;
}

// Whether an edited sale's commission must be split again: a value it is split on differs from the one
// read (an empty amount counts as 0, an empty code as "").
bool splitValuesChanged(const db::DataSet& s)
{
    for (const char* name : {"Rehber", "MalGrup", "CiroDov", "ManuelKomisyon", "KrdDov"}) {
        const db::Field& f = field(s, name);
        if (f.asString() != f.oldValue().toString())
            return true;
    }
    for (const char* name : {"CiroTut", "CiroiadeTut", "KrdTut"}) {
        const db::Field& f = field(s, name);
        if (f.asFloat() != f.oldValue().toDouble())
            return true;
    }
    return false;
}

// Switching a manually split sale back to the automatic split is confirmed; anything but Yes restores the
// flag and stops the post.
void confirmAutomaticSplit(db::DataSet& s)
{
    db::Field& flag = field(s, "ManuelKomisyon");
    if (flag.oldValue().toString() != QLatin1String("Y") || flag.asString() != QLatin1String("N"))
        return;
    if (platform::ui::MsgDlg(QStringLiteral("Manuel girilmiş kayıtlarınız var değiştirmek istiyormusunuz?"),
                             platform::ui::MsgQuestion, 1)
        == platform::ui::MrYes)
        return;
    flag.setAsString(QStringLiteral("Y"));
    throw platform::ui::SilentStop();
}

// The sale takes the store visit's key, an empty turnover becomes 0, the audit columns are stamped and a
// new sale gets its number within the tour group.
void completeSale(TDMtr& m)
{
    db::DataSet& s = m.ShpSat;
    const db::DataSet& v = m.ShpMag;
    for (const char* name : {"Tur", "Bolge", "Magaza", "Operator", "MusTipi"})
        field(s, name).setAsString(field(v, name).asString());
    field(s, "Tarih").setValue(field(v, "Tarih").value());
    field(s, "MgzSira").setAsInteger(field(v, "Sira").asInteger());
    if (field(s, "CiroTut").isNull())
        field(s, "CiroTut").setAsFloat(0);
    stampAudit(s);
}

void numberNewSale(TDMtr& m)
{
    field(m.ShpSat, "Sira").setAsInteger(GetNewSira(m, QStringLiteral("ShpSat"), QStringLiteral("Sira")));
    field(m.ShpSat, "ManuelKomisyon").setAsString(QStringLiteral("N"));
}

void ShpSatBeforePost(TDMtr& m)
{
    db::DataSet& s = m.ShpSat;
    m.KomisyonYenidenHesapla = false;
    if (m.ShpMag.isEditing())
        postHoldingDetail(m.ShpMag, m.ShpSat);
    const bool valid = SatisKontrol(m);
    if (!valid && !m.HataListesiModu)
        throw platform::ui::SilentStop();
    if (!s.isEditing())
        return;   // no store visit: the sale's changes were cancelled
    const bool inserting = s.state() == db::DataSetState::Insert;
    if (!valid) {
        // Batch mode writes the sale all the same, with its key and number, but decides no split.
        SatisYokRprSil(m);
        completeSale(m);
        if (inserting)
            numberNewSale(m);
        return;
    }
    completeSale(m);
    const bool split = inserting || splitValuesChanged(s);
    confirmAutomaticSplit(s);
    // The visit's no-sale shares go once the sale will be written.
    SatisYokRprSil(m);
    if (inserting)
        numberNewSale(m);
    m.KomisyonYenidenHesapla = split;
    if (split && !inserting && field(s, "ManuelKomisyon").asString() == QLatin1String("Y"))
        m.host().Manuel_Kom_Hazirla();
}

void ShpSatAfterPost(TDMtr& m)
{
    if (m.host().TopluHesap())
        return;
    repostVisit(m);
    if (!m.KomisyonYenidenHesapla)
        return;
    db::DataSet& s = m.ShpSat;
    if (field(s, "ManuelKomisyon").asString() == QLatin1String("N")) {
        ShpKomisyon_Hesapla(m);
    } else if (m.host().MnlKomOnay()) {
        ShpManuel_Komisyon_Hesapla(m);
    } else {
        // Back to the automatic split: this post asks first and, on Yes, splits.
        s.edit();
        field(s, "ManuelKomisyon").setAsString(QStringLiteral("N"));
        s.post();
    }
    summaries(m);
    m.KomisyonYenidenHesapla = false;
    AyakBastiTahsilatHazirla(m);
    GarantiTahsilatHazirla(m);
    MagazaTahsilatHazirla(m);
    RehberTahsilatHazirla(m);
}

void ShpSatAfterDelete(TDMtr& m)
{
    SatisYokRprEkle(m);
    summaries(m);
    repostVisit(m);
}

// A commission row takes the current sale's key, number and identity; a new one the next number of its
// table within the tour group.
void commissionRowBeforePost(TDMtr& m, db::DataSet& row, const QString& table)
{
    for (const char* name : {"Tur", "Bolge", "Operator", "MusTipi"})
        field(row, name).setAsString(field(m.ShpSat, name).asString());
    field(row, "Tarih").setValue(dateOnly(field(m.ShpSat, "Tarih").asDateTime()));
    field(row, "ShpSira").setAsInteger(field(m.ShpSat, "Sira").asInteger());
    field(row, "ShpSatID").setValue(field(m.ShpSat, "ID").value());
    if (row.state() == db::DataSetState::Insert)
        field(row, "Sira").setAsInteger(GetNewSira(m, table, QStringLiteral("Sira")));
}

} // namespace

void connectSaleEvents(TDMtr& m)
{
    db::DataSet& s = m.ShpSat;
    s.afterOpen = [&m](db::DataSet&) { salesAfterOpen(m); };
    s.beforeInsert = [&m](db::DataSet&) { KilitKontrol(m); };
    s.beforeEdit = s.beforeInsert;
    s.beforeDelete = s.beforeInsert;
    s.onNewRecord = [&m](db::DataSet&) { ShpSatNewRecord(m); };
    s.beforePost = [&m](db::DataSet&) { ShpSatBeforePost(m); };
    s.afterPost = [&m](db::DataSet&) { ShpSatAfterPost(m); };
    s.afterDelete = [&m](db::DataSet&) { ShpSatAfterDelete(m); };
    field(s, "KrdTut").onChange = [&m](db::Field& krdTut) {
        if (m.ShpSat.isEditing() && krdTut.asFloat() != 0)
            field(m.ShpSat, "KrdDov").setAsString(field(m.ShpSat, "CiroDov").asString());
    };
    // The credit, collection and return dates are typed by the one rule of the program's date fields.
    for (const char* date : {"KrdTarih", "ThsTarih", "IadeTar"})
        field(s, date).onSetText = TarihSetText;

    m.ShpSatKom.beforePost = [&m](db::DataSet& row) { commissionRowBeforePost(m, row, QStringLiteral("ShpSatKom")); };
    m.ShpIadKom.beforePost = [&m](db::DataSet& row) { commissionRowBeforePost(m, row, QStringLiteral("ShpIadKom")); };
    m.SatKrdKom.beforePost = [&m](db::DataSet& row) { field(row, "ShpSatID").setValue(field(m.ShpSat, "ID").value()); };
    m.MnlKomMem.beforePost = [&m](db::DataSet&) { MnlKomMemBeforePost(m); };
}

} // namespace tour::events
