/*
 * Turns the user's region list into SQL conditions for the lookup queries. regionCodes splits the
 * quoted list into codes, and inList gives each code its own bound parameter. regionClause or
 * regionGroupCondition then wrap that parameter list in the text the dialog kind needs. Each
 * result carries its text and its parameters together, so a caller adds both to the same query.
 */
#include "core/LookupRegionClause.h"

namespace core {

namespace {

// ":Region1, :Region2, ..." with the codes as parameters.
QString inList(const QStringList& codes, db::ParamList& params)
{
    QStringList names;
    for (int i = 0; i < codes.size(); ++i) {
        const QString name = QStringLiteral("Region%1").arg(i + 1);
        names << QLatin1Char(':') + name;
        // Names start at 1 and follow list order: "'ALN','SID'" binds Region1 = ALN and Region2 =
        // SID.
        params.push_back({name, codes[i]});
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

QStringList regionCodes(const QString& regionList)
{
    QStringList codes;
    QString item;
    // A comma inside quotes does not split an item: "'A,B','C'" gives the codes A,B and C.
    bool quoted = false;
    auto finish = [&] {
        QString code = item.trimmed();
        // Only an item that both opens and closes with a quote is unquoted, so "'A''B'" becomes
        // A'B; an unquoted item keeps any quotes it holds.
        if (code.size() >= 2 && code.startsWith(QLatin1Char('\'')) && code.endsWith(QLatin1Char('\''))) {
            code = code.mid(1, code.size() - 2);
            code.replace(QStringLiteral("''"), QStringLiteral("'"));
        }
        // An item that is empty after trimming or unquoting is dropped, as in "A,,B" or "''".
        if (!code.isEmpty())
            codes << code;
        item.clear();
    };
    for (QChar c : regionList) {
        if (c == u'\'')
            quoted = !quoted;   // a doubled quote toggles twice
        if (c == u',' && !quoted) {
            finish();
            continue;
        }
        item += c;
    }
    finish();
    return codes;
}

RegionCondition regionClause(RegionClauseKind kind, const QString& regionList)
{
    RegionCondition out;
    const QStringList codes = regionCodes(regionList);
    // With no codes, or a kind without a clause, the result is the empty text with no parameters.
    if (codes.isEmpty() || kind == RegionClauseKind::None)
        return out;
    // In the stores and hotels conditions the same list text appears twice, so both column tests
    // bind the same parameters.
    const QString list = inList(codes, out.params);
    switch (kind) {
    case RegionClauseKind::Regions:
        out.text = QStringLiteral(" and KOD in ( ") + list + QStringLiteral(" ) ");
        break;
    case RegionClauseKind::Stores:
        out.text = QStringLiteral(" and ( (bolge in ( ") + list + QStringLiteral(" )) or (altbolge in ( ") + list
                   + QStringLiteral(" )) ) ");
        break;
    case RegionClauseKind::Hotels:
        out.text = QStringLiteral(" and ( (Bolge in ( ") + list + QStringLiteral(" )) or (TrfBolge in ( ") + list
                   + QStringLiteral(" )) ) ");
        break;
    case RegionClauseKind::Drivers:
        // The drivers' list compares the driver's code with the regions, as the dialog always has.
        out.text = QStringLiteral(" and Kodu in ( ") + list + QStringLiteral(" ) ");
        break;
    case RegionClauseKind::None:
        break;
    }
    return out;
}

RegionCondition regionGroupCondition(const QString& regionList)
{
    RegionCondition out;
    const QStringList codes = regionCodes(regionList);
    if (codes.isEmpty())
        return out;
    // A group qualifies when any of its BolgeGrp rows holds one of the codes. Unlike regionClause,
    // this text has no leading "and", because it is added as a where-condition of its own.
    out.text = QStringLiteral("adi in (select adi from BolgeGrp bg with (nolock) where bg.Bolge in ( ")
               + inList(codes, out.params) + QStringLiteral(" ))");
    return out;
}

} // namespace core
