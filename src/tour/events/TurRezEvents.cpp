/*
 * Implements the posting helpers shared by the tour-group module's handlers. connectPostingEvents
 * wires the group, visit and sale handlers. GetNewSira numbers rows within the current ShpBas tour
 * group by a query. MagHataBildir, KilitKontrol and TarihSetText report a problem and may stop by
 * throwing SilentStop. The events helpers stamp audit columns, cut dates and post a master with
 * its detail detached.
 */
#include "tour/events/TurRezEvents.h"

#include "core/MainDM.h"
#include "core/ProgramFormats.h"
#include "platform/db/LocalDateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"
#include "tour/dm/TurRezDM.h"
#include "tour/events/TurRezEventsHandlers.h"

namespace tour {

void connectPostingEvents(TDMtr& m)
{
    events::connectGroupEvents(m);
    events::connectVisitEvents(m);
    events::connectSaleEvents(m);
}

int GetNewSira(TDMtr& m, const QString& table, const QString& fieldName)
{
    db::Query q(m.ShpBas.connection());
    // Table and field names go into the SQL text, only key values are bound; IsNull makes an empty
    // group give 1, and a largest Sira of 4 gives 5.
    q.setSql(QStringLiteral("Select IsNull(Max(%1),0) + 1 as Sira From %2 Where Tur = :Tur and Bolge = :Bolge "
                            "and Tarih=:Tarih and Operator= :Operator and MusTipi= :MusTipi")
                 .arg(fieldName, table));
    for (const char* name : {"Tur", "Bolge", "Operator", "MusTipi"})
        q.setParam(QString::fromLatin1(name), m.ShpBas.field(QLatin1String(name)).asString());
    // Tarih is bound with its raw value, not as a string.
    q.setParam(QStringLiteral("Tarih"), m.ShpBas.field(QStringLiteral("Tarih")).value());
    q.open();
    return q.value(QStringLiteral("Sira")).toInt();
}

void MagHataBildir(TDMtr& m, const QString& text, bool AbortAfter)
{
    // Batch mode only lists the error and returns, whatever AbortAfter says.
    if (m.HataListesiModu) {
        m.HataListesineEkle(text, false);
        return;
    }
    platform::ui::ShowMsg(text, platform::ui::MsgError);
    if (AbortAfter)
        throw platform::ui::SilentStop();
}

void KilitKontrol(TDMtr& m)
{
    // Only exactly "Y" locks; "N", empty or "y" count as unlocked.
    if (m.ShpBas.field(QStringLiteral("Kilit")).asString() == QLatin1String("Y")) {
        platform::ui::ShowMsg(QStringLiteral("Bu tur kilitli oldugu için işlem yapamazsınız"),
                              platform::ui::MsgWarning);
        // HataListesiModu is not consulted, so batch mode also gets the box and the stop.
        throw platform::ui::SilentStop();
    }
}

namespace {

// An untouched date edit holds only blanks and separators, whatever the width of its mask (the sales grid
// shows two-digit years).
bool isUntouchedDateText(const QString& text)
{
    // Empty text passes too, as the loop never runs; with separator '.', "  .  .    " counts as
    // untouched.
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != core::ProgramFormats::dateSeparator())
            return false;
    return true;
}

} // namespace

void TarihSetText(db::Field& field, const QString& text)
{
    if (isUntouchedDateText(text)) {
        field.clear();
        return;
    }
    if (const auto date = core::ProgramFormats::parseShortDate(text)) {
        field.setAsDateTime(*date);
        return;
    }
    // The field is cleared before the stop, so rejected text leaves no value.
    platform::ui::ShowMsg(QStringLiteral("%1 Hatalı tarih").arg(text), platform::ui::MsgWarning);
    field.clear();
    throw platform::ui::SilentStop();
}

namespace events {

QString currentUserCode()
{
    return core::mDM ? core::mDM->UserCode : QString();
}

void stampAudit(db::DataSet& row)
{
    // Any state but Insert, e.g. Edit, stamps the change columns instead.
    const bool inserting = row.state() == db::DataSetState::Insert;
    row.field(inserting ? QStringLiteral("CrtUser") : QStringLiteral("ChgUser")).setAsString(currentUserCode());
    row.field(inserting ? QStringLiteral("CrtDate") : QStringLiteral("ChgDate"))
        .setAsDateTime(QDateTime::currentDateTime());
}

QDateTime dateOnly(const QDateTime& value)
{
    return db::localMidnight(value);
}

void postHoldingDetail(db::DataSet& master, db::QueryDataSet& detail)
{
    // The guard restores the master captured before the detach even when master.post() throws,
    // e.g. a SilentStop from a beforePost handler.
    struct Reattach {
        db::QueryDataSet& detail;
        db::DataSet* master;
        ~Reattach() { detail.setMaster(master); }
    } reattach{detail, detail.master()};
    detail.setMaster(nullptr);
    master.post();
}

} // namespace events
} // namespace tour
