// Finding a tour group by its key, or starting a new one.
#include "tour/forms/TurRezForm.h"

#include "core/ProgramFormats.h"
#include "platform/db/LocalDateTime.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"
#include "tour/summary/OzetSorgu.h"
#include "tour/summary/Ozet.h"
#include "tour/dm/TurRezDM.h"
#include "tour/events/TurRezEvents.h"

namespace tour {

namespace {

// The day of a date typed in the short date format; a text that is no date is refused with a warning.
QDateTime typedDay(const QString& text)
{
    const auto date = core::ProgramFormats::parseShortDate(text);
    if (!date) {
        platform::ui::ShowMsg(QStringLiteral("%1 Hatalı tarih").arg(text), platform::ui::MsgWarning);
        throw platform::ui::SilentStop();
    }
    return db::localMidnight(date->date());
}

// Binds a tour group's key to a statement (a query or a dataset) that names it :Tur, :Bolge, :Tarih,
// :Operator and :MusTipi.
template <class Statement>
void bindKey(Statement& q, const QString& tur, const QString& bolge, const QDateTime& tarih, const QString& op,
             const QString& musTipi)
{
    q.setParam(QStringLiteral("Tur"), tur);
    q.setParam(QStringLiteral("Bolge"), bolge);
    q.setParam(QStringLiteral("Tarih"), tarih);
    q.setParam(QStringLiteral("Operator"), op);
    q.setParam(QStringLiteral("MusTipi"), musTipi);
}

} // namespace

void TTurRezForm::Tur_Bul(const QString& Tur, const QString& Bolge, const QString& Tarih, const QString& Operator,
                          const QString& MusTipi, bool Locate, int MgzSira, int ShpSira)
{
    if (Tur.isEmpty() || Bolge.isEmpty() || Operator.isEmpty() || MusTipi.isEmpty()
        || Tarih == core::ProgramFormats::emptyDateText())
        return;
    const QDateTime day = typedDay(Tarih);
    TDMtr& m = dm();
    db::Query& exists = m.TmpQry;
    ScratchQueryCloser closer{exists};
    exists.close();
    exists.setSql(QStringLiteral("Select Tur,Bolge,Tarih,Operator,MusTipi From ShpBas with (NOLOCK)  Where Tur=:Tur "
                                 "and Bolge=:Bolge and Tarih=:Tarih and Operator=:Operator and MusTipi = :MusTipi "));
    bindKey(exists, Tur, Bolge, day, Operator, MusTipi);
    exists.open();
    const bool found = !exists.isEmpty();

    if (m.ShpBas.isEditing())
        m.ShpBas.cancel();
    m.ShpBas.setSql(QStringLiteral("Select * From ShpBas with (NOLOCK) Where Tur=:Tur and Bolge=:Bolge and "
                                   "Tarih=:Tarih and Operator=:Operator and MusTipi = :MusTipi "));
    bindKey(m.ShpBas, Tur, Bolge, day, Operator, MusTipi);
    m.ShpBas.open();
    if (!m.ShpBas.isEmpty())
        m.TurOp.locate(QStringLiteral("Kodu"), m.ShpBas.field(QStringLiteral("Operator")).value());
    for (db::DataSet* d : {static_cast<db::DataSet*>(&m.ShpMag), static_cast<db::DataSet*>(&m.ShpSat),
                           static_cast<db::DataSet*>(&m.ShpSatKom), static_cast<db::DataSet*>(&m.ShpIadKom)})
        d->open();
    m.Shpicm.open();
    ShpIcm_Hesapla(m);
    m.Magicm.open();
    MagIcm_Hesapla(m);

    if (!found) {
        // Editing the empty result starts the new group; it is stored when it is posted.
        m.ShpBas.edit();
        m.ShpBas.field(QStringLiteral("Tur")).setAsString(Tur);
        m.ShpBas.field(QStringLiteral("Bolge")).setAsString(Bolge);
        TarihSetText(m.ShpBas.field(QStringLiteral("Tarih")), Tarih);
        m.ShpBas.field(QStringLiteral("Operator")).setAsString(Operator);
        m.ShpBas.field(QStringLiteral("MusTipi")).setAsString(MusTipi);
    }
    closer.query.close();

    if (Locate) {
        m.ShpMag.locate(QStringLiteral("Sira"), MgzSira);
        m.ShpSat.locate(QStringLiteral("MgzSira;Sira"), QVariantList{MgzSira, ShpSira});
    }
}

} // namespace tour
