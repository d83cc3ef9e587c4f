/*
 * Builds the parameterised SQL for the tour-sales search grid. fixedText joins tour groups to
 * their store visits and sales and leaves one slot for conditions and one for the ordering.
 * gridSearchFilters maps each search control to a column and a match kind. gridSearchStatement
 * turns the filled controls into "and" conditions whose parameters are named after the controls,
 * adds a region list and a lock filter, and fills both slots. Typed values go only into
 * parameters; the SQL text receives only column expressions, parameter names and the escape
 * clause.
 */
#include "tour/search/GridSearchQuery.h"

#include "core/LookupRegionClause.h"
#include "core/LorLibText.h"

namespace tour {

namespace {

QString fixedText()
{
    // The LEFT JOINs keep groups without visits and visits without sales, with their M and S
    // columns null. "1=1" lets every added condition start with "and".
    return QStringLiteral(
        "SELECT   B.Tur,(SELECT Adi FROM Tur t WHERE Kodu=B.Tur) TurAdi,B.Bolge,B.Tarih, B.Operator,B.MusTipi,  "
        "M.Magaza,(SELECT Adi FROM Magaza ms WHERE ms.Kodu=M.Magaza) MagazaAdi,  M.Aciklama,  M.Rehber MRehber,  "
        "B.Kilit,  S.MalGrup,(SELECT Tanimi FROM ShopMal sm WHERE sm.Kodu=S.MalGrup) MalGrupTanimi,  S.Rehber,"
        "(SELECT Adi FROM Rehber r WHERE Kodu=S.Rehber) RehberAdi,  S.Sofor,(SELECT Adi FROM Sofor WHERE "
        "Kodu=S.Sofor) SoforAdi,  S.KrdTarih,  S.BilSatReh, (SELECT Adi FROM Rehber r WHERE Kodu=S.BilSatReh) "
        "BilSatRehberAdi,  S.DigerReh, (SELECT Adi FROM Rehber r WHERE Kodu=S.DigerReh) DigerRehberAdi,  "
        "S.MusTurop MusOperator,  S.Voucher,  S.Otel, (SELECT Adi FROM Otel r WHERE r.Otel=S.Otel) OtelAdi,  "
        "S.MusAdi,  S.Aciklama MusAciklama,  m.Sira MagazaSira,S.sira ShpSira  FROM ShpBas B WITH (NOLOCK)  "
        "LEFT JOIN ShpMag M WITH (NOLOCK)      ON (M.Tur = B.Tur AND M.Tarih = B.Tarih AND M.Bolge = B.Bolge AND "
        "M.Operator = B.Operator AND M.MusTipi = B.MusTipi)  LEFT JOIN ShpSat S WITH (NOLOCK)      ON "
        "(S.Tur=M.Tur AND S.Tarih=M.Tarih AND S.Bolge=M.Bolge AND S.MgzSira=M.Sira AND S.Operator=M.Operator AND "
        "S.MusTipi=M.MusTipi)  where 1=1 %1 %2 ");
}

QString orderText()
{
    // Newest dates first; S.Sira last orders the sales within one visit.
    return QStringLiteral("Order By M.Tarih DESC,M.Tur, M.Bolge, M.Operator, M.MusTipi,M.Magaza,S.Sira ");
}

} // namespace

const QVector<SearchFilter>& gridSearchFilters()
{
    using M = SearchMatch;
    // Each control name is also used as its parameter name, so the names must be unique and valid
    // as parameters.
    static const QVector<SearchFilter> filters = {
        {QStringLiteral("edtTurTur"), QStringLiteral("B.Tur"), M::StartsWith},
        {QStringLiteral("edtTurBolge"), QStringLiteral("B.Bolge"), M::StartsWith},
        {QStringLiteral("edtTurTarih"), QStringLiteral("B.Tarih"), M::SameDate},
        {QStringLiteral("edtTurTurOp"), QStringLiteral("B.Operator"), M::StartsWith},
        {QStringLiteral("edtTurMusTipi"), QStringLiteral("B.MusTipi"), M::StartsWith},
        {QStringLiteral("edtMagMagaza"), QStringLiteral("M.Magaza"), M::StartsWith},
        {QStringLiteral("edtMagMagAdi"), QStringLiteral("(SELECT Adi FROM Magaza ms WHERE ms.Kodu=M.Magaza)"),
         M::Contains},
        {QStringLiteral("edtMagAciklama"), QStringLiteral("M.Aciklama"), M::Contains},
        {QStringLiteral("MgzRehber"), QStringLiteral("M.Rehber"), M::Contains},
        {QStringLiteral("edtShpMalGrp"), QStringLiteral("S.MalGrup"), M::StartsWith},
        {QStringLiteral("edtShpReh"), QStringLiteral("S.Rehber"), M::StartsWith},
        {QStringLiteral("edtShpSofor"), QStringLiteral("S.Sofor"), M::StartsWith},
        {QStringLiteral("edtShpKrdTar"), QStringLiteral("S.KrdTarih"), M::SameDate},
        {QStringLiteral("edtShpBilSatReh"), QStringLiteral("S.BilSatReh"), M::StartsWith},
        {QStringLiteral("edtShpDigerKisi"), QStringLiteral("S.DigerReh"), M::StartsWith},
        {QStringLiteral("edtShpAciklama"), QStringLiteral("S.Aciklama"), M::Contains},
        {QStringLiteral("edtShpOperator"), QStringLiteral("S.MusTurop"), M::StartsWith},
        {QStringLiteral("edtShpVoucher"), QStringLiteral("S.Voucher"), M::StartsWith},
        {QStringLiteral("edtShpOtel"), QStringLiteral("S.Otel"), M::StartsWith},
        {QStringLiteral("edtShpMusAdi"), QStringLiteral("S.MusAdi"), M::Contains},
    };
    return filters;
}

GridSearchStatement gridSearchStatement(const QHash<QString, QVariant>& values, LockChoice lock,
                                        const QString& regionList)
{
    GridSearchStatement st;
    QString conditions;
    for (const SearchFilter& f : gridSearchFilters()) {
        // A control missing from values gives a null QVariant, which the date and text tests below
        // skip.
        const QVariant v = values.value(f.control);
        if (f.match == SearchMatch::SameDate) {
            // The column is compared for equality with that day's midnight, so only values stored
            // without a time part match.
            const QDate date = v.toDate();
            if (!date.isValid())
                continue;
            conditions += QStringLiteral(" and %1 = :%2").arg(f.column, f.control);
            st.params.append({f.control, date.startOfDay()});
            continue;
        }
        const QString text = v.toString();
        if (text.isEmpty())
            continue;
        // For StartsWith, wildcard characters in the text are escaped so they match literally, and
        // a trailing % is added.
        const QString pattern = f.match == SearchMatch::Contains ? core::LikeContainsPattern(text)
                                                                 : core::escapeLikeText(text) + QLatin1Char('%');
        conditions += QStringLiteral(" and %1 like :%2 escape '%3'").arg(f.column, f.control, core::kLikeEscape);
        st.params.append({f.control, pattern});
    }
    // Each region gets its own parameter; for example, two codes give ":Region1, :Region2". Rows
    // without a store visit have a null M.Bolge and drop out.
    const QStringList regions = core::regionCodes(regionList);
    if (!regions.isEmpty()) {
        QStringList names;
        for (int i = 0; i < regions.size(); ++i) {
            const QString name = QStringLiteral("Region%1").arg(i + 1);
            names << QLatin1Char(':') + name;
            st.params.append({name, regions[i]});
        }
        conditions += QStringLiteral(" and M.Bolge in ( %1 ) ").arg(names.join(QStringLiteral(", ")));
    }
    // isnull treats an unset Kilit as 'N', so NotLocked includes groups never locked; any other
    // choice adds no lock filter.
    if (lock == LockChoice::Locked)
        conditions += QStringLiteral(" and isnull(B.Kilit,'N')='Y' ");
    else if (lock == LockChoice::NotLocked)
        conditions += QStringLiteral(" and isnull(B.Kilit,'N')='N' ");
    // %1 receives the conditions (possibly empty) and %2 the ordering.
    st.sql = fixedText().arg(conditions, orderText());
    return st;
}

} // namespace tour
