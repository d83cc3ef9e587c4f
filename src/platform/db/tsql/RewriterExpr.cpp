// Expressions: functions, casts, variables, and the "+" that is a concatenation of texts on the server.
#include "platform/db/tsql/Mappings.h"
#include "platform/db/tsql/Rewriter.h"

#include <QRegularExpression>

namespace tsql::detail {

namespace {

// Operands that need parentheses next to "||", which binds tighter than every other binary operator.
bool needsParens(const Expr& e)
{
    using K = Expr::K;
    switch (e.k) {
    case K::Binary:
    case K::Compare:
    case K::And:
    case K::Or:
    case K::Not:
    case K::In:
    case K::Between:
    case K::Like:
    case K::IsNull:
        return true;
    default:
        return false;
    }
}

bool isAggregate(const Expr& e)
{
    static const char* const names[] = {"COUNT", "SUM", "MIN", "MAX", "AVG"};
    if (e.k != Expr::K::Func)
        return false;
    for (const char* n : names) {
        if (e.fname == QLatin1String(n))
            return true;
    }
    return false;
}

// A text the server reads as a date when it is compared with a date: 03/05/2024, 3/5/24, 03.05.2024,
// 2024-05-03, with or without a time. A text of digits alone (20240503) stays a text: it is as likely a code.
bool looksLikeDate(const QString& text)
{
    static const QRegularExpression date(QStringLiteral(
        "^\\s*(\\d{1,2}[/.-]\\d{1,2}[/.-](\\d{2}|\\d{4})|\\d{4}[/.-]\\d{1,2}[/.-]\\d{1,2})"
        "([ T]+\\d{1,2}:\\d{2}(:\\d{2}([.,]\\d{1,3})?)?)?\\s*$"));
    return date.match(text).hasMatch();
}

VType firstKnown(const std::vector<const Expr*>& es)
{
    for (const Expr* e : es) {
        if (e->vt != VType::Unknown)
            return e->vt;
    }
    return VType::Unknown;
}

}  // namespace

QString Rewriter::text(const Expr& e) const
{
    return m_e.render(e.first, e.last).trimmed();
}

void Rewriter::top(Expr& e)
{
    expr(e);
    finish(e);
}

void Rewriter::finishChildren(Expr& e)
{
    for (ExprP& c : e.a) {
        finish(*c);
        e.hasColumn = e.hasColumn || c->hasColumn;
    }
}

// Writes out what waits for the expression to be complete: a chain of "+" of run-time types, and the collation
// of a text "+" over a column.
void Rewriter::finish(Expr& e)
{
    if (!e.chain.empty())
        finishChain(e);
    if (e.collate) {
        m_e.before(e.first, QStringLiteral("("));
        m_e.after(e.last, QStringLiteral(") COLLATE TR"));
        e.collate = false;
    }
}

void Rewriter::expr(Expr& e)
{
    using K = Expr::K;
    switch (e.k) {
    case K::String:
        e.vt = VType::Text;
        return;
    case K::Number:
        e.vt = VType::Number;
        return;
    case K::Null:
    case K::Param:
    case K::Star:
        return;
    case K::Var: {
        const VarInfo v = m_vars.value(m_t[e.first].value.toLower());
        m_e.replace(e.first, QLatin1Char('@') + v.spelling);
        e.vt = valueTypeOf(v.type);
        return;
    }
    case K::SysVar: {
        const QString name = m_t[e.first].value.toUpper();
        if (name == QLatin1String("IDENTITY"))
            m_e.replace(e.first, QStringLiteral("last_insert_rowid()"));
        else if (name == QLatin1String("ROWCOUNT"))
            m_e.replace(e.first, QStringLiteral("changes()"));
        else
            fail(QStringLiteral("@@%1 is not supported on the embedded engine").arg(m_t[e.first].value));
        e.vt = VType::Number;
        return;
    }
    case K::Name:
        columnName(e);
        return;
    case K::Subquery: {
        query(*e.q);
        const SelectCore& c = e.q->cores.front();
        if (c.items.size() == 1 && c.items.front().e)
            e.vt = c.items.front().e->vt;
        checkSingleRow(e);
        return;
    }
    case K::Exists:
        query(*e.q);
        e.vt = VType::Number;
        return;
    case K::Func:
        function(e);
        return;
    case K::Cast:
    case K::Convert:
        cast(e);
        return;
    default:
        break;
    }

    for (ExprP& c : e.a)
        expr(*c);
    if (e.q)
        query(*e.q);

    if (e.k == K::Binary && m_t[e.op].isOp("+")) {
        plus(e);
        return;
    }
    finishChildren(e);
    if (e.k == K::Compare || e.k == K::Between || e.k == K::In)
        refuseDateText(e);
    switch (e.k) {
    case K::Binary:
        if (m_t[e.op].isOp("^"))
            fail(QStringLiteral("the operator ^ is not supported on the embedded engine"));
        e.vt = VType::Number;
        return;
    case K::Paren:
        e.vt = e.a[0]->vt;
        return;
    case K::Case: {
        std::vector<const Expr*> results;
        for (size_t i = e.caseSimple ? 2 : 1; i < e.a.size(); i += 2)
            results.push_back(e.a[i].get());
        if (e.caseElse >= 0)
            results.push_back(e.a[size_t(e.caseElse)].get());
        e.vt = firstKnown(results);
        return;
    }
    case K::Collate: {
        bool ok = false;
        const QString c = mapCollation(m_t[e.op].value, m_options, &ok);
        if (!ok)
            fail(QStringLiteral("the collation %1 is not known").arg(m_t[e.op].value));
        m_e.replace(e.op, c);
        e.vt = e.a[0]->vt;
        return;
    }
    default:   // comparisons and logical operators
        e.vt = VType::Number;
        return;
    }
}

void Rewriter::plus(Expr& e)
{
    // The server concatenates when both operands are texts and adds otherwise. The operand types are known
    // from literals, variables, functions and casts; a column or parameter is known only at run time.
    Expr& l = *e.a[0];
    Expr& r = *e.a[1];
    finish(r);
    e.hasColumn = l.hasColumn || r.hasColumn;
    const VType L = l.vt;
    const VType R = r.vt;
    if ((L == VType::Text && R != VType::Number) || (R == VType::Text && L != VType::Number)) {
        const bool leftIsConcat = l.k == Expr::K::Binary && l.vt == VType::Text && m_t[l.op].isOp("+");
        if (leftIsConcat)
            l.collate = false;   // the outermost "+" carries it
        finish(l);
        m_e.replace(e.op, QStringLiteral("||"));
        if (needsParens(l) && !leftIsConcat) {
            m_e.before(l.first, QStringLiteral("("));
            m_e.after(l.last, QStringLiteral(")"));
        }
        if (needsParens(r)) {
            m_e.before(r.first, QStringLiteral("("));
            m_e.after(r.last, QStringLiteral(")"));
        }
        e.vt = VType::Text;
        // On the server the text joined from a column compares by the column's collation.
        e.collate = e.hasColumn && m_options.turkishCollation;
    } else if (L == VType::Number || R == VType::Number) {
        l.chain.clear();   // a number in the chain makes all of it an addition
        finish(l);
        e.vt = VType::Number;
    } else {
        e.chain = l.chain.empty() ? std::vector<const Expr*>{&l} : l.chain;
        e.chain.push_back(&r);
        l.chain.clear();
        e.vt = VType::Unknown;
    }
}

// Dates are day numbers on the embedded engine: a date written as a text would be compared as a text and match
// nothing, where the server converts it. Such a statement is refused; its date belongs in a date parameter.
void Rewriter::refuseDateText(const Expr& comparison) const
{
    for (const ExprP& operand : comparison.a) {
        const Expr* o = operand.get();
        while (o->k == Expr::K::Paren)
            o = o->a[0].get();
        if (o->k == Expr::K::String && looksLikeDate(m_t[o->first].value))
            fail(QStringLiteral("the date '%1' is written as a text in a comparison; the embedded engine compares "
                                "dates as day numbers, so the date must be bound as a date parameter")
                     .arg(m_t[o->first].value));
    }
}

void Rewriter::finishChain(Expr& e)
{
    QStringList isText, concat;
    for (const Expr* op : e.chain) {
        const QString t = text(*op);
        isText << QStringLiteral("typeof(%1) = 'text'").arg(t);
        concat << (needsParens(*op) ? QLatin1Char('(') + t + QLatin1Char(')') : t);
    }
    const QString sum = text(e);
    // Texts joined from columns compare by the collation (see plus); a sum is not touched by it.
    const bool collate = e.hasColumn && m_options.turkishCollation;
    m_e.replaceRange(e.first, e.last,
                     QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)%4")
                         .arg(isText.join(QStringLiteral(" AND ")), concat.join(QStringLiteral(" || ")), sum,
                              collate ? QStringLiteral(" COLLATE TR") : QString()));
    e.chain.clear();
}

void Rewriter::columnName(Expr& e)
{
    e.hasColumn = true;
    for (int p : e.parts) {
        if (p < 0)
            fail(QStringLiteral("a column name with an empty part"));
    }
    if (e.parts.size() > 3)
        fail(QStringLiteral("a column name of more than three parts"));
    if (e.parts.size() == 3) {   // dbo.Table.Column
        if (m_t[e.parts[0]].value.compare(QLatin1String("dbo"), Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("the schema %1 is not known").arg(m_t[e.parts[0]].value));
        m_e.removeRange(e.parts[0], e.parts[1] - 1);
    }
    for (int p : e.parts)
        nameToken(p);
}

void Rewriter::function(Expr& e)
{
    if (e.fname == QLatin1String("OBJECT_ID")) {
        objectId(e);
        return;
    }
    if (e.fname == QLatin1String("COL_LENGTH")) {
        columnLength(e);
        return;
    }
    if (e.fname == QLatin1String("INDEXPROPERTY")) {
        indexProperty(e);
        return;
    }
    const FunctionRule* rule = functionRule(e.fname);
    if (!rule)
        fail(QStringLiteral("the function %1 is not known to the translator").arg(m_t[e.parts[0]].value));
    const int n = int(e.a.size());
    if (n < rule->minArgs || (rule->maxArgs >= 0 && n > rule->maxArgs))
        fail(QStringLiteral("%1 with %2 arguments").arg(m_t[e.parts[0]].value).arg(n));
    for (ExprP& c : e.a) {
        if (c->k == Expr::K::Star && e.fname != QLatin1String("COUNT"))
            fail(QStringLiteral("* as an argument of %1").arg(e.fname));
        expr(*c);
    }
    finishChildren(e);

    std::vector<const Expr*> args;
    for (const ExprP& c : e.a)
        args.push_back(c.get());
    switch (rule->result) {
    case FunctionRule::Result::Text:
        e.vt = VType::Text;
        break;
    case FunctionRule::Result::Number:
        e.vt = VType::Number;
        break;
    case FunctionRule::Result::FirstKnownArg:
        e.vt = firstKnown(args);
        break;
    }

    if (rule->rename)
        m_e.replace(e.parts[0], QLatin1String(rule->rename));
    if (rule->pattern) {
        QString out = QLatin1String(rule->pattern);
        for (int i = n; i >= 1; --i)   // $10 is never used; from the last so that $1 does not eat $1x
            out.replace(QLatin1Char('$') + QString::number(i), text(*e.a[size_t(i - 1)]));
        m_e.replaceRange(e.first, e.last, out);
    }
    // On the server the text result of a function over a column compares by the column's collation.
    if (rule->keepsCollation && e.vt == VType::Text && e.hasColumn && m_options.turkishCollation)
        m_e.after(e.last, QStringLiteral(" COLLATE TR"));
}

// True when the sub-select gives one row at most whatever the data: no FROM, TOP 1, or only aggregates
// without GROUP BY.
bool Rewriter::returnsOneRowAtMost(const Query& q) const
{
    if (q.cores.size() != 1)
        return false;
    const SelectCore& c = q.cores.front();
    if (c.from.empty())
        return true;
    if (c.top) {
        const Expr* t = c.top.get();
        while (t->k == Expr::K::Paren)
            t = t->a[0].get();
        if (t->k == Expr::K::Number && m_t[t->first].value.trimmed() == QLatin1String("1"))
            return true;
    }
    if (!c.groupBy.empty() || c.items.empty())
        return false;
    for (const SelectItem& it : c.items) {
        if (!it.e || !isAggregate(*it.e))
            return false;
    }
    return true;
}

void Rewriter::checkSingleRow(Expr& e)
{
    // SQLite takes the first row of a scalar sub-select; the server fails with error 512 when there are more.
    // The rows are counted by a window over the sub-select's own result (its TOP, ORDER BY and aggregates
    // unchanged), and the registered check fails the statement when the count is above one. The value keeps
    // its column's type affinity through the named columns of the wrapping selects.
    if (!m_options.singleRowSubqueries || returnsOneRowAtMost(*e.q))
        return;
    m_e.after(e.first, QStringLiteral("WITH \"sub$rows\"(\"sub$value\") AS ("));
    m_e.before(e.last, QStringLiteral(") SELECT \"sub$value\" FROM (SELECT \"sub$value\", count(*) OVER () AS \"sub$count\" "
                                      "FROM \"sub$rows\") WHERE %1(\"sub$count\")")
                           .arg(QLatin1String(singleRowCheckFunction)));
}

void Rewriter::objectId(Expr& e)
{
    // object_id('Table') / object_id('tempdb..#x') -> the table's row in the schema table, NULL when absent
    if (e.a.empty() || e.a.size() > 2 || e.a[0]->k != Expr::K::String)
        fail(QStringLiteral("object_id needs the object's name as a text literal"));
    QString type = QStringLiteral("type IN ('table', 'view')");
    if (e.a.size() == 2) {
        const QString t = e.a[1]->k == Expr::K::String ? m_t[e.a[1]->first].value.trimmed().toUpper() : QString();
        if (t == QLatin1String("U"))
            type = QStringLiteral("type = 'table'");
        else if (t == QLatin1String("V"))
            type = QStringLiteral("type = 'view'");
        else
            fail(QStringLiteral("object_id of this object type is not supported on the embedded engine"));
    }
    QStringList parts = m_t[e.a[0]->first].value.split(u'.');
    for (QString& p : parts) {
        p = p.trimmed();
        if ((p.startsWith(u'[') && p.endsWith(u']')) || (p.startsWith(u'"') && p.endsWith(u'"')))
            p = p.mid(1, p.size() - 2);
    }
    const QString name = parts.back();
    if (name.isEmpty() || parts.size() > 3)
        fail(QStringLiteral("object_id of a name that is not a table name"));
    const bool temp = name.startsWith(u'#');
    if (parts.size() == 3 && !temp)
        fail(QStringLiteral("object_id of a table in another database"));
    QString quoted = name;
    quoted.replace(u'\'', QStringLiteral("''"));
    m_e.replaceRange(e.first, e.last,
                     QStringLiteral("(SELECT rowid FROM %1 WHERE %2 AND name = '%3' COLLATE NOCASE)")
                         .arg(temp ? QStringLiteral("sqlite_temp_master") : QStringLiteral("sqlite_master"),
                              temp ? QStringLiteral("type = 'table'") : type, quoted));
    e.vt = VType::Number;
}

QString Rewriter::quotedNameLiteral(const Expr& e, const char* function) const
{
    if (e.k != Expr::K::String)
        fail(QStringLiteral("%1 needs the names as text literals").arg(QLatin1String(function)));
    // 'Name', '[Name]' or 'dbo.Name'
    QStringList parts = m_t[e.first].value.split(u'.');
    for (QString& p : parts) {
        p = p.trimmed();
        if ((p.startsWith(u'[') && p.endsWith(u']')) || (p.startsWith(u'"') && p.endsWith(u'"')))
            p = p.mid(1, p.size() - 2);
    }
    QString name = parts.back();
    if (name.isEmpty() || parts.size() > 2
        || (parts.size() == 2 && parts[0].compare(QLatin1String("dbo"), Qt::CaseInsensitive) != 0))
        fail(QStringLiteral("%1 of a name that is not a plain name").arg(QLatin1String(function)));
    name.replace(u'\'', QStringLiteral("''"));
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

void Rewriter::columnLength(Expr& e)
{
    // col_length('Table', 'Column') -> 1 when the table has the column, NULL when not (the server gives the
    // column's length in bytes; callers test it for NULL)
    if (e.a.size() != 2)
        fail(QStringLiteral("col_length needs a table's and a column's name"));
    m_e.replaceRange(e.first, e.last,
                     QStringLiteral("(SELECT 1 FROM pragma_table_info(%1) WHERE name = %2 COLLATE NOCASE)")
                         .arg(quotedNameLiteral(*e.a[0], "col_length"), quotedNameLiteral(*e.a[1], "col_length")));
    e.vt = VType::Number;
}

void Rewriter::indexProperty(Expr& e)
{
    // indexproperty(object_id('Table'), 'Index', 'IndexID') -> the index's row in the schema table, NULL when
    // the table has no index of that name
    if (e.a.size() != 3 || e.a[0]->k != Expr::K::Func || e.a[0]->fname != QLatin1String("OBJECT_ID")
        || e.a[0]->a.size() != 1 || e.a[2]->k != Expr::K::String
        || m_t[e.a[2]->first].value.trimmed().compare(QLatin1String("IndexID"), Qt::CaseInsensitive) != 0)
        fail(QStringLiteral("indexproperty is supported as indexproperty(object_id('Table'), 'Index', 'IndexID') "
                            "only"));
    m_e.replaceRange(e.first, e.last,
                     QStringLiteral("(SELECT rowid FROM sqlite_master WHERE type = 'index' AND tbl_name = %1 "
                                    "COLLATE NOCASE AND name = %2 COLLATE NOCASE)")
                         .arg(quotedNameLiteral(*e.a[0]->a[0], "indexproperty"),
                              quotedNameLiteral(*e.a[1], "indexproperty")));
    e.vt = VType::Number;
}

void Rewriter::cast(Expr& e)
{
    Expr& value = *e.a[0];
    top(value);
    e.hasColumn = value.hasColumn;
    bool ok = false;
    const QString pattern = castPattern(e.type, &ok);
    if (!ok)
        fail(QStringLiteral("%1 to %2 is not supported on the embedded engine").arg(e.fname, e.type.name));
    if (isDateType(e.type.name) && value.vt == VType::Text)
        fail(QStringLiteral("%1 of a text to a date is not supported on the embedded engine").arg(e.fname));
    e.vt = valueTypeOf(e.type);
    QString out = pattern;
    out.replace(QStringLiteral("$1"), text(value));
    m_e.replaceRange(e.first, e.last, out);
}

}  // namespace tsql::detail
