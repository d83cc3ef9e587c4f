// The notice of a credit sale of the tour group that falls due today.
#include "platform/db/LocalDateTime.h"
#include "platform/text/DisplayFormat.h"
#include "platform/ui/MessageBox.h"
#include "tour/dm/Today.h"
#include "tour/dm/TurRezDM.h"
#include "tour/summary/Ozet.h"
#include "tour/summary/OzetSorgu.h"

namespace tour {

void Kredili_TakipEt(TDMtr& dm)
{
    db::Query& q = dm.TmpQry;
    ScratchQueryCloser closer{q};
    // Only the first matching sale is reported. Sales are joined to the group by tour, date and
    // region, and KrdTarih must equal today's local midnight.
    q.setSql(QStringLiteral(
        "Select Magaza,MalGrup,KrdTut,KrdDov,KrdTarih From ShpBas S,ShpSat T Where T.Tur=S.Tur and "
        "T.Tarih=S.Tarih and T.Bolge =S.Bolge and S.Tarih=:Tarih and S.Bolge =:Bolge and S.Tur=:Tur and "
        "KrdTarih=:Bugun and S.Operator=:Operator and  S.MusTipi=:MusTipi "));
    bindGroupKey(q, dm.ShpBas);
    // Today is bound as local midnight, so a credit date that carries a time of day never matches.
    q.setParam(QStringLiteral("Bugun"), db::localMidnight(today()));
    q.open();
    if (q.isEmpty())
        return;
    q.first();
    const QString text =
        QStringLiteral("%1 mağazasında  %2 %3 tutarındaki %4 alışverişi için belirtilen  kredi vadesi dolmuştur.")
            .arg(q.asString(QStringLiteral("Magaza")), text::generalNumberText(q.asFloat(QStringLiteral("KrdTut"))),
                 q.asString(QStringLiteral("KrdDov")), q.asString(QStringLiteral("MalGrup")));
    // The text is built before the query is closed, so the box is shown with the scratch query no
    // longer open.
    closer.query.close();
    platform::ui::ShowMsg(text, 2);
}

} // namespace tour
