// The tour group's handlers: lock, defaults, the header checks before it is written and its record errors.
#include "core/LorLibShopDb.h"
#include "core/MainDM.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"
#include "tour/dm/TurRezDM.h"
#include "tour/dm/TurRezHost.h"
#include "tour/events/TurRezEvents.h"
#include "tour/events/TurRezEventsHandlers.h"

namespace tour::events {
namespace {

// An error box, the header edit in error focused first (none when `editName` is empty), and a silent stop.
[[noreturn]] void refuseHeader(TDMtr& m, const QString& text, const QString& editName)
{
    // The edit is focused before the box, so the user is on the faulty edit once it is closed.
    if (!editName.isEmpty())
        m.host().focusHeaderEdit(editName);
    platform::ui::ShowMsg(text, platform::ui::MsgError);
    // [[noreturn]] lets each check end with this call; the SilentStop aborts the post.
    throw platform::ui::SilentStop();
}

bool regionAllowed(TDMtr& m, const QString& region)
{
    // Without a main data module the region list is empty, but the right is still checked on
    // ShpBas's connection.
    const QString regionList = core::mDM ? core::mDM->RegionList : QString();
    return core::CheckRegionRight(region, false, currentUserCode(), regionList, *m.ShpBas.connection());
}

// An empty tour date is the zero date-time (30/12/1899) or no value at all.
bool isEmptyDate(const QVariant& value)
{
    const QDateTime date = value.toDateTime();
    // A cleared field gives null, a stored zero date gives 30/12/1899; both are refused.
    return value.isNull() || !date.isValid() || date.date() == QDate(1899, 12, 30);
}

void ShpBasBeforePost(TDMtr& m)
{
    db::DataSet& d = m.ShpBas;
    auto text = [&d](const char* name) { return d.field(QLatin1String(name)).asString(); };
    // Checks run in a fixed order and the first failure stops the post, so empty Tur and Bolge
    // report only Tur.
    if (text("Tur").isEmpty())
        refuseHeader(m, QStringLiteral("Tur kodu boş geçilemez."), QStringLiteral("Tur"));
    if (text("Bolge").isEmpty())
        refuseHeader(m, QStringLiteral("Tur bölgesi boş geçilemez."), QStringLiteral("Bolge"));
    // The right is checked only once the region is known to be non-empty, and no edit is focused
    // for it.
    if (!regionAllowed(m, text("Bolge")))
        refuseHeader(m, QStringLiteral("Bu bölge için yetkiniz bulunmamakta."), QString());
    if (isEmptyDate(d.field(QStringLiteral("Tarih")).value()))
        refuseHeader(m, QStringLiteral("Tur tarihi boş geçilemez."), QStringLiteral("Tarih"));
    if (text("Operator").isEmpty())
        refuseHeader(m, QStringLiteral("Operatör kodu boş geçilemez."), QStringLiteral("Turop"));
    if (text("MusTipi").isEmpty())
        refuseHeader(m, QStringLiteral("Müşteri tipi boş geçilemez."), QStringLiteral("MusTip"));
    // Zero or negative pax is refused, with the focus on the edit "Yet".
    if (d.field(QStringLiteral("TopPax")).asInteger() <= 0)
        refuseHeader(m, QStringLiteral("Tur için pax belirtmelisiniz."), QStringLiteral("Yet"));
    // The audit columns are stamped only after every check has passed.
    stampAudit(d);
}

void ShpBasRecordError(const db::DbError& error)
{
    // A duplicate key gets its own message; any other database error shows its message text.
    if (error.nativeError() == db::errors::DuplicateKey)
        platform::ui::ShowMsg(QStringLiteral("Bu kayıt daha önceden girilmiş. Kontrol Ediniz."),
                              platform::ui::MsgError);
    else
        platform::ui::ShowMsg(QStringLiteral("Kayıt Hatası : \n") + error.message(), platform::ui::MsgError);
    throw platform::ui::SilentStop();
}

// The form's lock image follows the group's lock whenever the group's data changes.
void ShpBasDataChange(TDMtr& m)
{
    m.host().setKilitImageVisible(m.ShpBas.field(QStringLiteral("Kilit")).asString() == QLatin1String("Y"));
}

} // namespace

void connectGroupEvents(TDMtr& m)
{
    db::DataSet& d = m.ShpBas;
    // A new tour group starts unlocked.
    d.onNewRecord = [](db::DataSet& ds) { ds.field(QStringLiteral("Kilit")).setAsString(QStringLiteral("N")); };
    d.afterOpen = [&m](db::DataSet&) {
        // Opening or writing a group turns the edit lock check back on.
        m.KilitKontrolYok = false;
        ShpBasDataChange(m);
    };
    // The handler is copied, so afterPost does what afterOpen does.
    d.afterPost = d.afterOpen;
    d.afterScroll = [&m](db::DataSet&) { ShpBasDataChange(m); };
    // Cancel and insert only refresh the lock image, like scrolling.
    d.afterCancel = d.afterScroll;
    d.afterInsert = d.afterScroll;
    d.field(QStringLiteral("Kilit")).onChange = [&m](db::Field&) { ShpBasDataChange(m); };
    d.field(QStringLiteral("Tarih")).onSetText = TarihSetText;
    d.beforeEdit = [&m](db::DataSet&) {
        // KilitKontrolYok skips the lock check for editing only; deleting always checks it.
        if (!m.KilitKontrolYok)
            KilitKontrol(m);
    };
    d.beforeDelete = [&m](db::DataSet&) { KilitKontrol(m); };
    d.beforePost = [&m](db::DataSet&) { ShpBasBeforePost(m); };
    d.onPostError = [](db::DataSet&, const db::DbError& error) { ShpBasRecordError(error); };
}

} // namespace tour::events
