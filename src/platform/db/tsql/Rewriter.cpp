/*
 * Lowers parsed statements into Program steps. Queries and DML are changed in place by recording
 * edits on the original tokens, then the edited token range is rendered as SQLite text; DDL and
 * variable statements produce new text or Declare, Assign and If steps. Within a handler, every
 * edit to a statement's tokens (expressions through top, names, hints, OUTPUT) must come before
 * statementText renders it, or the text would miss them. Any unsupported construct stops the
 * translation by throwing a TranslateError through fail.
 */
#include "platform/db/tsql/Rewriter.h"

#include "platform/db/tsql/Mappings.h"

namespace tsql::detail {

// The token, source and variable tables are kept as references and must outlive the rewriter; the
// options are copied.
Rewriter::Rewriter(const QVector<Token>& tokens, const QString& source, const TranslateOptions& options,
                   const VarTable& vars)
    : m_t(tokens), m_source(source), m_options(options), m_vars(vars), m_e(tokens)
{
}

void Rewriter::fail(const QString& why) const
{
    // Always throws and carries the whole source text with the reason.
    throw TranslateError(why, m_source);
}

// A statement can yield no step (NoOp), one step, or several (one per added column, dropped table,
// or declared variable with its initializer).
std::vector<Step> Rewriter::lower(std::vector<StmtP>& statements)
{
    std::vector<Step> out;
    for (StmtP& s : statements)
        lowerStatement(*s, out);
    return out;
}

QString Rewriter::statementText(int first, int last) const
{
    QString s = m_e.render(first, last);
    // The End token's lead text, such as a trailing comment, is appended before the result is
    // trimmed of outer whitespace.
    if (last + 1 < m_t.size() && m_t[last + 1].kind == TokKind::End)
        s += m_t[last + 1].lead;   // a trailing comment stays with the last statement
    return s.trimmed();
}

Step Rewriter::execStep(const QString& sql) const
{
    Step st;
    st.kind = Step::Kind::Exec;
    st.sql = sql;
    return st;
}

void Rewriter::assignStep(int varToken, Expr& value, std::vector<Step>& out)
{
    // The value is rewritten first so that text(value) below renders the edited form.
    top(value);
    Step st;
    st.kind = Step::Kind::Assign;
    // The variable is written with its spelling from the variable table, found by its lower-case
    // name, so @TOTAL and @total both come out as declared.
    st.variables << QLatin1Char('@') + m_vars.value(m_t[varToken].value.toLower()).spelling;
    const Expr* v = &value;
    bool negative = false;
    // A minus sign on a number literal is folded into the constant: "-5" gives -5 and "-1.5e2"
    // gives -150.0.
    if (v->k == Expr::K::Unary && m_t[v->op].isOp("-") && v->a[0]->k == Expr::K::Number) {
        negative = true;
        v = v->a[0].get();
    }
    if (v->k == Expr::K::Number) {
        const QString n = m_t[v->first].value;
        QVariant c;
        // A decimal point or an exponent makes the constant a double ("1.0" -> 1.0); otherwise it
        // is an integer ("10" -> 10).
        if (n.contains(u'.') || n.contains(u'e') || n.contains(u'E'))
            c = (negative ? -1 : 1) * n.toDouble();
        else
            c = (negative ? -1 : 1) * n.toLongLong();
        st.constant = c;
    } else if (v->k == Expr::K::String) {
        st.constant = m_t[v->first].value;
    } else if (v->k == Expr::K::Null) {
        st.constant = QVariant();
    } else {
        // Any other expression is evaluated at run time as a one-column SELECT, so SET @n = @a + 1
        // becomes "SELECT " plus the rewritten @a + 1.
        st.sql = QStringLiteral("SELECT ") + text(value);
    }
    out.push_back(std::move(st));
}

void Rewriter::lowerStatement(Stmt& s, std::vector<Step>& out)
{
    using K = Stmt::K;
    switch (s.k) {
    case K::Select: {
        query(*s.query);
        const SelectCore& c = s.query->cores.front();
        // selectCore has already removed the INTO tokens, so the rendered SELECT becomes the body
        // of CREATE [TEMP] TABLE name AS.
        if (c.intoFirst >= 0) {
            if (s.query->cores.size() > 1)
                fail(QStringLiteral("SELECT ... INTO of a UNION is not supported on the embedded engine"));
            out.push_back(execStep(QStringLiteral("CREATE ") + (c.into.temp ? QStringLiteral("TEMP ") : QString())
                                   + QStringLiteral("TABLE ") + ddlTableName(c.into) + QStringLiteral(" AS ")
                                   + statementText(s.first, s.last)));
        } else {
            out.push_back(execStep(statementText(s.first, s.last)));
        }
        return;
    }
    case K::Insert:
        tableName(s.table);
        if (s.hintFirst >= 0)
            m_e.removeRange(s.hintFirst, s.hintLast);
        for (int c : s.columns)
            nameToken(c);
        for (auto& row : s.values) {
            for (ExprP& e : row)
                top(*e);
        }
        if (s.query)
            query(*s.query);
        output(s, true, false);
        out.push_back(execStep(statementText(s.first, s.last)));
        return;
    case K::Update:
        tableName(s.table);
        if (s.hintFirst >= 0)
            m_e.removeRange(s.hintFirst, s.hintLast);
        for (Stmt::Assignment& a : s.sets) {
            if (a.column.size() > 2)
                fail(QStringLiteral("a column name of more than two parts in SET"));
            if (a.column.size() == 2)   // SQLite names the columns of SET without the table
                m_e.removeRange(a.column[0], a.column[1] - 1);
            nameToken(a.column.back());
            top(*a.e);
        }
        output(s, true, false);
        if (s.where)
            top(*s.where);
        out.push_back(execStep(statementText(s.first, s.last)));
        return;
    case K::Delete:
        if (s.fromTok < 0)
            m_e.after(s.first, QStringLiteral(" FROM"));
        tableName(s.table);
        if (s.hintFirst >= 0)
            m_e.removeRange(s.hintFirst, s.hintLast);
        output(s, false, true);
        if (s.where)
            top(*s.where);
        out.push_back(execStep(statementText(s.first, s.last)));
        return;
    case K::CreateTable:
        out.push_back(execStep(createTable(s)));
        return;
    case K::CreateIndex:
        out.push_back(execStep(createIndex(s)));
        return;
    case K::AlterAdd:
        for (const QString& sql : alterAdd(s))
            out.push_back(execStep(sql));
        return;
    case K::AlterDrop:
        for (int c : s.dropColumns)
            out.push_back(execStep(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                                       .arg(ddlTableName(s.table), quoteIdent(m_t[c].value))));
        return;
    case K::DropTable:
        for (const TableName& n : s.dropTables)
            out.push_back(execStep(QStringLiteral("DROP TABLE ") + (s.ifExists ? QStringLiteral("IF EXISTS ") : QString())
                                   + ddlTableName(n)));
        return;
    case K::Truncate:
        // TRUNCATE becomes a DELETE FROM of the whole table, with no WHERE.
        out.push_back(execStep(QStringLiteral("DELETE FROM ") + ddlTableName(s.table)));
        return;
    case K::Declare:
        // Each variable yields a Declare step, followed by an Assign when it has an initializer,
        // so DECLARE @a int = 1, @b int gives Declare, Assign, Declare.
        for (Stmt::VarDecl& d : s.decls) {
            Step st;
            st.kind = Step::Kind::Declare;
            st.variables << QLatin1Char('@') + m_t[d.var].value;
            bool ok = false;
            st.type = variableTypeOf(d.type, &ok);
            if (!ok)
                fail(QStringLiteral("the variable type %1 is not supported on the embedded engine").arg(d.type.name));
            out.push_back(std::move(st));
            if (d.init)
                assignStep(d.var, *d.init, out);
        }
        return;
    case K::SetVar:
        assignStep(s.var, *s.value, out);
        return;
    case K::SelectAssign: {
        query(*s.query);
        Step st;
        st.kind = Step::Kind::Assign;
        st.lastRow = true;   // the server assigns from every row in turn: the last one stays
        for (const SelectItem& it : s.query->cores.front().items)
            st.variables << QLatin1Char('@') + m_vars.value(m_t[it.var].value.toLower()).spelling;
        // selectItem has removed each "@v =" part, so the rendered SELECT returns one column per
        // variable, in the same order.
        st.sql = statementText(s.first, s.last);
        out.push_back(std::move(st));
        return;
    }
    case K::If: {
        top(*s.cond);
        Step st;
        st.kind = Step::Kind::If;
        // The condition is wrapped so that it returns a single 1 or 0, which runSteps tests to
        // choose a branch.
        st.sql = QStringLiteral("SELECT CASE WHEN ") + text(*s.cond) + QStringLiteral(" THEN 1 ELSE 0 END");
        lowerStatement(*s.thenStmt, st.thenSteps);
        if (s.elseStmt)
            lowerStatement(*s.elseStmt, st.elseSteps);
        out.push_back(std::move(st));
        return;
    }
    case K::Block:
        for (StmtP& b : s.body)
            lowerStatement(*b, out);
        return;
    case K::NoOp:
        return;
    }
}

// ---------------------------------------------------------------------------------------------- queries

void Rewriter::query(Query& q)
{
    // In a UNION, each SELECT with TOP is wrapped in its own sub-select with a LIMIT. A single
    // SELECT's TOP becomes a LIMIT at the end: "SELECT TOP 5 a FROM t ORDER BY a" gives "SELECT a
    // FROM t ORDER BY a LIMIT 5".
    const bool compound = q.cores.size() > 1;
    QString limit;
    for (SelectCore& c : q.cores) {
        const QString l = selectCore(c);
        if (l.isEmpty())
            continue;
        if (compound) {   // TOP belongs to its own SELECT of the UNION: limit it in a sub-select
            m_e.before(c.first, QStringLiteral("SELECT * FROM ("));
            m_e.after(c.last, QStringLiteral(" LIMIT ") + l + QLatin1Char(')'));
        } else {
            limit = l;
        }
    }
    for (OrderItem& o : q.orderBy)
        top(*o.e);
    // OFFSET n ROWS FETCH NEXT m ROWS ONLY becomes LIMIT m OFFSET n. Without FETCH, the limit is
    // -1, which SQLite takes as no upper bound.
    if (q.offsetFirst >= 0) {
        if (!limit.isEmpty())
            fail(QStringLiteral("TOP together with OFFSET"));
        top(*q.offset);
        const QString offset = text(*q.offset);
        QString fetch = QStringLiteral("-1");
        if (q.fetch) {
            top(*q.fetch);
            fetch = text(*q.fetch);
        }
        m_e.removeRange(q.offsetFirst, q.offsetLast);
        m_e.after(q.last, QStringLiteral(" LIMIT %1 OFFSET %2").arg(fetch, offset));
        return;
    }
    if (!limit.isEmpty())   // at the end of the select, before a trailing comment
        m_e.after(q.last, QStringLiteral(" LIMIT ") + limit);
}

QString Rewriter::selectCore(SelectCore& c)
{
    QString limit;
    if (c.topFirst >= 0) {
        top(*c.top);
        // The TOP expression is rendered before its tokens are removed, and query decides where
        // the limit goes.
        limit = text(*c.top);
        m_e.removeRange(c.topFirst, c.topLast);
    }
    for (SelectItem& it : c.items)
        selectItem(it);
    if (c.intoFirst >= 0)
        m_e.removeRange(c.intoFirst, c.intoLast);
    for (TableRefP& r : c.from)
        tableRef(*r);
    if (c.where)
        top(*c.where);
    for (ExprP& g : c.groupBy)
        top(*g);
    if (c.having)
        top(*c.having);
    return limit;
}

void Rewriter::selectItem(SelectItem& it)
{
    switch (it.k) {
    case SelectItem::K::Star:
        return;
    case SelectItem::K::QualifiedStar:
        // Only a one-part qualifier such as t.* is accepted.
        if (it.qualifier.size() > 1)
            fail(QStringLiteral("a qualified * with more than one name part"));
        nameToken(it.qualifier.front());
        return;
    case SelectItem::K::Plain:
        top(*it.e);
        if (it.alias >= 0)
            aliasToken(it.alias);
        return;
    case SelectItem::K::AliasEq: {
        // Name = expression -> expression AS Name
        top(*it.e);
        const QString name = m_t[it.alias].value;
        m_e.remove(it.alias);
        m_e.remove(it.eq);
        // The alias is quoted, so Total = a + b becomes a + b AS "Total".
        m_e.after(it.e->last, QStringLiteral(" AS ") + quoteIdent(name));
        return;
    }
    case SelectItem::K::VarAssign:
        top(*it.e);
        // "@v = expr" is reduced to expr; the variable names are carried in the Assign step
        // instead.
        m_e.remove(it.var);
        m_e.remove(it.eq);
        return;
    }
}

void Rewriter::tableRef(TableRef& r)
{
    switch (r.k) {
    case TableRef::K::Table:
        tableName(r.name);
        break;
    case TableRef::K::Derived:
        query(*r.sub);
        break;
    case TableRef::K::Join:
        tableRef(*r.left);
        tableRef(*r.right);
        if (r.on)
            top(*r.on);
        break;
    }
    // An alias is quoted only when it needs quoting for SQLite.
    if (r.alias >= 0)
        aliasToken(r.alias);
    if (r.hintFirst >= 0)   // locking hints mean nothing to SQLite
        m_e.removeRange(r.hintFirst, r.hintLast);
}

void Rewriter::tableName(const TableName& n)
{
    ddlTableName(n);   // validates the parts
    const int last = n.parts.back();
    // With several parts, every token from the first part up to just before the last is removed,
    // so "dbo.T" becomes "T".
    if (n.parts.size() > 1)
        m_e.removeRange(n.first, last - 1);   // dbo. and tempdb.. have no counterpart
    nameToken(last);
}

void Rewriter::nameToken(int i)
{
    const Token& t = m_t[i];
    // Only a bare word that is also an SQLite keyword is quoted; other names are left unchanged.
    if (t.kind == TokKind::Word && isSqliteKeyword(t.value))
        m_e.replace(i, quoteIdent(t.value));
}

void Rewriter::aliasToken(int i)
{
    const Token& t = m_t[i];
    // Aliases are also quoted when written as a text literal, as in AS 'Total'.
    if (t.kind == TokKind::String || (t.kind == TokKind::Word && isSqliteKeyword(t.value)))
        m_e.replace(i, quoteIdent(t.value));
}

void Rewriter::output(Stmt& s, bool allowInserted, bool allowDeleted)
{
    // OUTPUT inserted.* -> RETURNING *: SQLite returns the new row of INSERT and UPDATE, the old row of DELETE.
    if (s.outputFirst < 0)
        return;
    // inserted is accepted only where allowInserted is set, and deleted only where allowDeleted is
    // set; any other prefix fails.
    auto checkPrefix = [&](int tok) {
        const Token& t = m_t[tok];
        if (t.isWord("INSERTED") && allowInserted)
            return;
        if (t.isWord("DELETED") && allowDeleted)
            return;
        fail(QStringLiteral("OUTPUT of %1 in this statement is not supported on the embedded engine").arg(t.text));
    };
    QStringList items;
    for (const SelectItem& it : s.output) {
        // inserted.* becomes *, and inserted.Col AS X becomes "Col" AS "X"; every other form of
        // item is refused.
        if (it.k == SelectItem::K::QualifiedStar && it.qualifier.size() == 1) {
            checkPrefix(it.qualifier.front());
            items << QStringLiteral("*");
        } else if (it.k == SelectItem::K::Plain && it.e->k == Expr::K::Name && it.e->parts.size() == 2) {
            checkPrefix(it.e->parts[0]);
            QString item = quoteIdent(m_t[it.e->parts[1]].value);
            if (it.alias >= 0)
                item += QStringLiteral(" AS ") + quoteIdent(m_t[it.alias].value);
            items << item;
        } else {
            fail(QStringLiteral("this OUTPUT item is not supported on the embedded engine"));
        }
    }
    // The OUTPUT clause is removed, and RETURNING with the collected items is appended at the end
    // of the statement.
    m_e.removeRange(s.outputFirst, s.outputLast);
    m_e.after(s.last, QStringLiteral(" RETURNING ") + items.join(QStringLiteral(", ")));
}

}  // namespace tsql::detail
