/*
 * Builds the statement texts for the region lookup and the two tour header lists. Each builder
 * starts from fixed select and order texts, adds a condition and a bound parameter only for each
 * input that is given, and joins the parts with lines(). addRegions adds the user's region
 * restriction as numbered parameters. The two search builders share commonConditions for tour,
 * region and date, so each parameter name appears at most once in a statement.
 */
#include "tour/search/TurListeSorgu.h"

#include "core/LookupRegionClause.h"
#include "core/LorLibText.h"
#include "platform/db/LocalDateTime.h"

#include <QDateTime>
#include <QStringList>

namespace tour {

namespace {

// Pax adds adults, children and infants, counting nulls as 0. Rehber is any one guide from the
// group's sales, because Top 1 has no order. The text ends at the table list, so the join
// condition must follow as a separate part.
const QString kTgRehSelect = QStringLiteral(
    "Select Tur,T.Adi,Bolge,Tarih,Operator,MusTipi,Rehber =(Select Top 1 Rehber From ShpSat Where "
    "Tur=ShpBas.Tur and Bolge=ShpBas.Bolge and Tarih =ShpBas.Tarih and Operator=ShpBas.Operator and "
    "MusTipi=ShpBas.MusTipi),isnull(Yet,0) + isnull(Coc,0) + isnull(Beb,0) as Pax from ShpBas with (NOLOCK) ,"
    "Tur T with (NOLOCK)");
const QString kTgRehOrder = QStringLiteral("Order By Tarih DESC,Tur DESC, Bolge DESC , Operator DESC , MusTipi DESC");

// Pax counts the adults and children of participants marked Geldi='Y'. Arac and Rehber each take
// one TurArac row of the tour, region and date. :TurPaket in kTgRehTavWhere chooses package or
// non-package tours, and every caller binds it.
const QString kTgRehTavSelect = QStringLiteral(
    "Select Tur, T.Adi, Bolge,Tarih, Kilit,Pax = (Select Sum(IsNull(KatilanYet,0))+Sum(IsNull(KatilanCoc,0)) From "
    "TurKisi Where Tur = Turbas.Tur and Bolge = Turbas.Bolge and Tarih = Turbas.Tarih and Geldi='Y'),Arac = "
    "(Select Top 1 Arac From TurArac where Tur = Turbas.Tur and Bolge = Turbas.Bolge and Tarih = Turbas.Tarih),"
    "Rehber = (Select Top 1 Rehber From TurArac where Tur = Turbas.Tur and Bolge = Turbas.Bolge and Tarih = "
    "Turbas.Tarih )From TurBas with (NOLOCK), Tur T with (NOLOCK)");
const QString kTgRehTavWhere = QStringLiteral("Where Tur = T.Kodu and T.TurPaket = :TurPaket  ");
const QString kTgRehTavOrder = QStringLiteral("Order By Tarih DESC,Tur DESC, Bolge DESC");

// " and <column> in ( :Region1, ... ) " for the user's regions; nothing for an empty list.
void addRegions(QString& text, db::ParamList& params, const QString& column, const QString& regionList)
{
    const QStringList codes = core::regionCodes(regionList);
    if (codes.isEmpty())
        return;
    QStringList markers;
    // Parameters are numbered from 1 in the order of the codes: two codes give " and Bolge in (
    // :Region1, :Region2 ) ", bound to the first and second code.
    for (int i = 0; i < codes.size(); ++i) {
        const QString name = QStringLiteral("Region%1").arg(i + 1);
        markers << QLatin1Char(':') + name;
        params.append({name, codes.at(i)});
    }
    text += QStringLiteral(" and %1 in ( %2 ) ").arg(column, markers.join(QStringLiteral(", ")));
}

QString startsWith(const QString& text)
{
    // Only the appended % acts as a wildcard, because the typed text is escaped first.
    return core::escapeLikeText(text) + QLatin1Char('%');
}

QString likeCondition(const QString& column, const QString& param)
{
    // Names core::kLikeEscape as the escape character, which the escaped pattern from startsWith
    // must use so the server reads its wildcards as plain characters.
    return QStringLiteral("%1 like :%2 escape '%3'").arg(column, param, QString(core::kLikeEscape));
}

// The conditions both lists share: tour and region beginning with the typed texts, the date.
QStringList commonConditions(const TurListeArama& a, db::ParamList& params)
{
    QStringList conditions;
    if (!a.tur.isEmpty()) {
        conditions << likeCondition(QStringLiteral("Tur"), QStringLiteral("srcTur"));
        params.append({QStringLiteral("srcTur"), startsWith(a.tur)});
    }
    if (!a.bolge.isEmpty()) {
        conditions << likeCondition(QStringLiteral("Bolge"), QStringLiteral("srcBolge"));
        params.append({QStringLiteral("srcBolge"), startsWith(a.bolge)});
    }
    if (!a.tarih.isNull()) {
        conditions << QStringLiteral("Tarih = :srcTarih");
        // The date is bound as the local midnight of the day, so the equality test matches only a
        // Tarih stored without a time of day.
        params.append({QStringLiteral("srcTarih"), db::localMidnight(a.tarih)});
    }
    return conditions;
}

QString lines(const QStringList& parts)
{
    // The newline keeps parts that end without a space, such as kTgRehSelect, from running into
    // the next keyword.
    return parts.join(QLatin1Char('\n'));
}

} // namespace

ListeSorgu tavlonBolgeListesi(const QString& turKod, const QString& regionList, const QString& bul)
{
    ListeSorgu q;
    QString condition;
    if (!turKod.isEmpty()) {
        condition += QStringLiteral(" and Tur = :TurKod ");
        q.params.append({QStringLiteral("TurKod"), turKod});
    }
    addRegions(condition, q.params, QStringLiteral("Bolge"), regionList);
    if (!bul.isEmpty()) {
        condition += QStringLiteral(" and Bolge = :Bul ");
        q.params.append({QStringLiteral("Bul"), bul});
    }
    // where 1=1 lets every optional condition begin with " and ", whether or not one came before
    // it.
    q.text = lines({QStringLiteral("select distinct(Bolge) from TurKisi where 1=1 "), condition});
    return q;
}

ListeSorgu tgRehIlkListe(const QString& turKod, const QString& regionList)
{
    ListeSorgu q;
    QString where = QStringLiteral("Where Tur = T.Kodu");
    if (!turKod.isEmpty()) {
        where += QStringLiteral(" and Tur = :TurKod");
        q.params.append({QStringLiteral("TurKod"), turKod});
    }
    addRegions(where, q.params, QStringLiteral("bolge"), regionList);
    q.text = lines({kTgRehSelect, where, kTgRehOrder});
    return q;
}

ListeSorgu tgRehTavIlkListe(const QString& turKod, const QString& bolgeKod, const QString& regionList)
{
    ListeSorgu q;
    // TurPaket is always N here, so the first list never shows product packages.
    q.params.append({QStringLiteral("TurPaket"), QStringLiteral("N")});
    QString where = kTgRehTavWhere;
    if (!turKod.isEmpty()) {
        where += QStringLiteral(" and Tur = :TurKod");
        q.params.append({QStringLiteral("TurKod"), turKod});
    }
    if (!bolgeKod.isEmpty()) {
        where += QStringLiteral(" and Bolge = :BolgeKod");
        q.params.append({QStringLiteral("BolgeKod"), bolgeKod});
    }
    addRegions(where, q.params, QStringLiteral("Bolge"), regionList);
    q.text = lines({kTgRehTavSelect, where, kTgRehTavOrder});
    return q;
}

ListeSorgu tgRehArama(const TurListeArama& a)
{
    ListeSorgu q;
    QStringList conditions = commonConditions(a, q.params);
    if (!a.rehber.isEmpty()) {
        // Finds any sale of the tour, region and date with that guide, whatever its operator or
        // customer type.
        conditions << QStringLiteral("Exists (Select Top 1 Rehber From ShpSat Where Tur=ShpBas.Tur and "
                                     "Bolge=ShpBas.Bolge and Tarih =ShpBas.Tarih and Rehber=:srcReh)");
        q.params.append({QStringLiteral("srcReh"), a.rehber});
    }
    if (!a.turOp.isEmpty()) {
        conditions << likeCondition(QStringLiteral("Operator"), QStringLiteral("SrcTurOp"));
        q.params.append({QStringLiteral("SrcTurOp"), startsWith(a.turOp)});
    }
    if (!a.musTipi.isEmpty()) {
        conditions << likeCondition(QStringLiteral("MusTipi"), QStringLiteral("SrcMusTipi"));
        q.params.append({QStringLiteral("SrcMusTipi"), startsWith(a.musTipi)});
    }
    QStringList parts{kTgRehSelect, QStringLiteral("Where Tur = T.Kodu")};
    if (!conditions.isEmpty())
        parts << QStringLiteral("and ") + conditions.join(QStringLiteral(" and "));
    parts << kTgRehOrder;
    q.text = lines(parts);
    return q;
}

ListeSorgu tgRehTavArama(const TurListeArama& a)
{
    ListeSorgu q;
    // The checkbox chooses product packages (Y) or the other tours (N) with the same where text.
    q.params.append({QStringLiteral("TurPaket"), a.turPaket ? QStringLiteral("Y") : QStringLiteral("N")});
    QStringList conditions = commonConditions(a, q.params);
    if (!a.arac.isEmpty()) {
        conditions << QStringLiteral(" 0 < ( Select count(1) From TurArac where Tur = Turbas.Tur and Bolge = "
                                     "Turbas.Bolge and Tarih = Turbas.Tarih and Arac =:srcArac) ");
        q.params.append({QStringLiteral("srcArac"), a.arac});
    }
    QString where = kTgRehTavWhere;
    // The guide test goes into the where part, not the condition list; since every part is ANDed,
    // the result is the same.
    if (!a.rehber.isEmpty()) {
        where += QStringLiteral("and  exists (Select Rehber From TurArac where Tur = Turbas.Tur and Bolge = "
                                "Turbas.Bolge and Tarih = Turbas.Tarih and Rehber=:srcReh ) ");
        q.params.append({QStringLiteral("srcReh"), a.rehber});
    }
    QStringList parts{kTgRehTavSelect, where};
    if (!conditions.isEmpty())
        parts << QStringLiteral("and ") + conditions.join(QStringLiteral(" and "));
    parts << kTgRehTavOrder;
    q.text = lines(parts);
    return q;
}

} // namespace tour
