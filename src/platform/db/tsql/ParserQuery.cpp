// SELECT: the parts of a query, the FROM list with its joins and hints, table names and OUTPUT.
#include "platform/db/tsql/Mappings.h"
#include "platform/db/tsql/Parser.h"

#include <utility>

namespace tsql::detail {

// One or more cores are joined by UNION [ALL], EXCEPT or INTERSECT. Each operator only appends a
// core; which one joined them is not stored, only each core's token span.
QueryP Parser::query()
{
    auto q = std::make_unique<Query>();
    q->first = m_i;
    q->cores.emplace_back();
    selectCore(q->cores.back());
    for (;;) {
        if (acceptWord("UNION")) {
            acceptWord("ALL");
        } else if (!acceptWord("EXCEPT") && !acceptWord("INTERSECT")) {
            break;
        }
        q->cores.emplace_back();
        selectCore(q->cores.back());
    }
    // ORDER BY belongs to the whole query after the last core. orderFirst marks the ORDER token,
    // and dir is set to the ASC or DESC token index only when one is present.
    if (peek().isWord("ORDER") && peek(1).isWord("BY")) {
        q->orderFirst = m_i;
        next();
        next();
        do {
            OrderItem o;
            o.e = expr();
            if (peek().isWord("ASC") || peek().isWord("DESC")) {
                o.dir = m_i;
                next();
            }
            q->orderBy.push_back(std::move(o));
        } while (acceptOp(","));
        // OFFSET is recognized only after ORDER BY. ROW and ROWS are interchangeable, as are NEXT
        // and FIRST, and FETCH is optional. offsetFirst through offsetLast spans OFFSET to ONLY,
        // or to ROW(S) when there is no FETCH.
        if (peek().isWord("OFFSET")) {
            q->offsetFirst = m_i;
            next();
            q->offset = additive();
            if (!acceptWord("ROWS"))
                expectWord("ROW");
            if (acceptWord("FETCH")) {
                if (!acceptWord("NEXT"))
                    expectWord("FIRST");
                q->fetch = additive();
                if (!acceptWord("ROWS"))
                    expectWord("ROW");
                expectWord("ONLY");
            }
            q->offsetLast = m_i - 1;
        }
    }
    // These trailing clauses are rejected with their own word in the message.
    if (peek().isWord("OPTION") || peek().isWord("FOR"))
        unsupported(peek().value.toUpper() + QStringLiteral(" clause"));
    q->last = m_i - 1;
    return q;
}

// Clauses are accepted only in this order: SELECT, DISTINCT or ALL, TOP, items, INTO, FROM, WHERE,
// GROUP BY, HAVING.
void Parser::selectCore(SelectCore& c)
{
    c.first = m_i;
    expectWord("SELECT");
    if (!acceptWord("DISTINCT"))
        acceptWord("ALL");
    if (peek().isWord("TOP")) {
        c.topFirst = m_i;
        next();
        // TOP (expr) is kept as a Paren node starting at "(", and TOP 10 as a Number node at the
        // number. topFirst through topLast covers TOP up to that node.
        if (peek().isOp("(")) {
            const int f = m_i;
            next();
            ExprP inner = expr();
            expectOp(")");
            auto p = node(Expr::K::Paren, f);
            p->a.push_back(std::move(inner));
            c.top = std::move(p);
        } else if (peek().kind == TokKind::Number) {
            next();
            c.top = node(Expr::K::Number, m_i - 1);
        } else {
            fail(QStringLiteral("expected a number after TOP"));
        }
        if (peek().isWord("PERCENT"))
            unsupported(QStringLiteral("TOP ... PERCENT"));
        if (peek().isWord("WITH") && peek(1).isWord("TIES"))
            unsupported(QStringLiteral("TOP ... WITH TIES"));
        c.topLast = m_i - 1;
    }
    do {
        c.items.push_back(selectItem(true));
    } while (acceptOp(","));
    // The INTO target's span is recorded separately from the core.
    if (peek().isWord("INTO")) {
        c.intoFirst = m_i;
        next();
        c.into = tableName();
        c.intoLast = m_i - 1;
    }
    if (acceptWord("FROM"))
        c.from = fromList();
    if (acceptWord("WHERE"))
        c.where = expr();
    if (peek().isWord("GROUP")) {
        next();
        expectWord("BY");
        do {
            c.groupBy.push_back(expr());
        } while (acceptOp(","));
    }
    if (acceptWord("HAVING"))
        c.having = expr();
    c.last = m_i - 1;
}

// Forms are tried in order: *, qualifier.*, @v = expr, alias = expr, and finally expr with an
// optional alias. allowAssign is false for OUTPUT items, where @v = fails.
SelectItem Parser::selectItem(bool allowAssign)
{
    SelectItem it;
    it.first = m_i;
    const Token& t = peek();
    if (t.isOp("*")) {
        next();
        it.k = SelectItem::K::Star;
        it.last = m_i - 1;
        return it;
    }
    // qualifier.* (one or more name parts before ".*")
    {
        // k steps by two over name-dot pairs. t.* gives k = 2 and qualifier [m_i]; dbo.t.* gives k
        // = 4 and qualifier [m_i, m_i + 2]. m_i then moves k + 1 tokens, past the star. If no star
        // follows, nothing is consumed.
        int k = 0;
        while ((peek(k).isName() || peek(k).kind == TokKind::TempName) && peek(k + 1).isOp("."))
            k += 2;
        if (k > 0 && peek(k).isOp("*")) {
            for (int j = 0; j < k; j += 2)
                it.qualifier.push_back(m_i + j);
            m_i += k + 1;
            it.k = SelectItem::K::QualifiedStar;
            it.last = m_i - 1;
            return it;
        }
    }
    // "@v = expression" or "alias = expression", at the name: the "=" and the expression after it.
    const auto assignment = [&]() {
        next();
        it.eq = m_i;
        next();
        it.e = expr();
        it.last = m_i - 1;
        return std::move(it);
    };
    if (t.kind == TokKind::Variable && peek(1).isOp("=")) {
        if (!allowAssign)
            fail(QStringLiteral("variable assignment not allowed here"));
        it.k = SelectItem::K::VarAssign;
        it.var = m_i;
        if (!m_vars.contains(t.value.toLower()))
            fail(QStringLiteral("the variable @%1 is not declared").arg(t.value));
        return assignment();
    }
    // The alias may also be a string literal, as in 'Total' = sum(x).
    if ((isAliasToken(t) || t.kind == TokKind::String) && peek(1).isOp("=")) {
        it.k = SelectItem::K::AliasEq;
        it.alias = m_i;
        return assignment();
    }
    it.k = SelectItem::K::Plain;
    it.e = expr();
    // After AS, an alias token or string is required. Without AS, one is taken only when it
    // directly follows the expression.
    if (peek().isWord("AS")) {
        it.asTok = m_i;
        next();
        if (!isAliasToken(peek()) && peek().kind != TokKind::String)
            fail(QStringLiteral("expected an alias"));
        it.alias = m_i;
        next();
    } else if (isAliasToken(peek()) || peek().kind == TokKind::String) {
        it.alias = m_i;
        next();
    }
    it.last = m_i - 1;
    return it;
}

// Each comma-separated source carries its own joins.
std::vector<TableRefP> Parser::fromList()
{
    std::vector<TableRefP> out;
    do {
        out.push_back(tableSource());
    } while (acceptOp(","));
    return out;
}

// Joins nest to the left: a JOIN b ON p JOIN c ON q gives Join(Join(a, b), c), each spanning from
// a's first token. The join keyword itself is not stored, and CROSS JOIN has no ON.
TableRefP Parser::tableSource()
{
    TableRefP left = tablePrimary();
    for (;;) {
        const int f = left->first;
        bool cross = false;
        if (peek().isWord("JOIN")) {
            next();
        } else if (peek().isWord("INNER") && peek(1).isWord("JOIN")) {
            m_i += 2;
        } else if ((peek().isWord("LEFT") || peek().isWord("RIGHT") || peek().isWord("FULL"))
                   && (peek(1).isWord("JOIN") || (peek(1).isWord("OUTER") && peek(2).isWord("JOIN")))) {
            // LEFT OUTER JOIN is three tokens and LEFT JOIN two.
            m_i += peek(1).isWord("OUTER") ? 3 : 2;
        } else if (peek().isWord("CROSS") && peek(1).isWord("JOIN")) {
            m_i += 2;
            cross = true;
        } else if ((peek().isWord("CROSS") || peek().isWord("OUTER")) && peek(1).isWord("APPLY")) {
            unsupported(QStringLiteral("APPLY"));
        } else {
            return left;
        }
        auto j = std::make_unique<TableRef>();
        j->k = TableRef::K::Join;
        j->left = std::move(left);
        j->right = tablePrimary();
        if (!cross) {
            expectWord("ON");
            j->on = expr();
        }
        j->first = f;
        j->last = m_i - 1;
        left = std::move(j);
    }
}

// A derived table requires SELECT right after "(" and an alias. An alias after AS goes through
// nameToken, while a bare alias must pass isAliasToken. Hints are read after the alias.
TableRefP Parser::tablePrimary()
{
    auto r = std::make_unique<TableRef>();
    r->first = m_i;
    if (peek().isOp("(")) {
        if (!peek(1).isWord("SELECT"))
            unsupported(QStringLiteral("a parenthesized join"));
        next();
        r->k = TableRef::K::Derived;
        r->sub = query();
        expectOp(")");
    } else {
        r->k = TableRef::K::Table;
        r->name = tableName();
    }
    if (peek().isWord("AS")) {
        r->asTok = m_i;
        next();
        r->alias = nameToken();
    } else if (isAliasToken(peek())) {
        r->alias = m_i;
        next();
    }
    if (r->k == TableRef::K::Derived && r->alias < 0)
        fail(QStringLiteral("a derived table needs an alias"));
    tableHints(r->hintFirst, r->hintLast);
    r->last = m_i - 1;
    return r;
}

void Parser::tableHints(int& first, int& last)
{
    // WITH (NOLOCK), With(NOLOCK), and the old form without WITH: (NOLOCK)
    const bool withWord = peek().isWord("WITH") && peek(1).isOp("(");
    // The bare form is recognized only when the word inside is a droppable hint, so other
    // parentheses after a table are not taken as hints.
    const bool bare = peek().isOp("(") && peek(1).kind == TokKind::Word && isDroppableTableHint(peek(1).value);
    if (!withWord && !bare)
        return;
    first = m_i;
    if (withWord)
        next();
    expectOp("(");
    do {
        const Token& h = peek();
        if (h.kind != TokKind::Word || !isDroppableTableHint(h.value))
            unsupported(QStringLiteral("the table hint ") + h.text);
        next();
        // The index name or list is skipped token by token and not kept.
        if (h.isWord("INDEX")) {   // INDEX(ix) or INDEX = ix
            if (acceptOp("=")) {
                next();
            } else {
                expectOp("(");
                while (!peek().isOp(")") && peek().kind != TokKind::End)
                    next();
                expectOp(")");
            }
        }
    } while (acceptOp(",") || (peek().kind == TokKind::Word && !peek().isOp(")")));
    expectOp(")");
    last = m_i - 1;
}

// Works like nameExpr. temp comes from the last part, so tempdb..#x gives parts [tempdb, -1, #x]
// and temp true.
TableName Parser::tableName()
{
    TableName n;
    n.first = m_i;
    for (;;) {
        const Token& t = peek();
        if (t.isOp(".")) {
            n.parts.push_back(-1);   // empty part: tempdb..#x
        } else if (t.kind == TokKind::QuotedName || t.kind == TokKind::TempName
                   || (t.kind == TokKind::Word && !isTsqlReserved(t.value))) {
            n.parts.push_back(m_i);
            next();
        } else {
            fail(QStringLiteral("expected a table name"));
        }
        if (!acceptOp("."))
            break;
    }
    if (n.parts.back() < 0)
        fail(QStringLiteral("expected a table name"));
    n.temp = m_t[n.parts.back()].kind == TokKind::TempName;
    n.last = m_i - 1;
    return n;
}

// Items are read with variable assignment disallowed. first and last are written only when OUTPUT
// is present, so otherwise the caller's values stay unchanged.
std::vector<SelectItem> Parser::outputClause(int& first, int& last)
{
    std::vector<SelectItem> items;
    if (!peek().isWord("OUTPUT"))
        return items;
    first = m_i;
    next();
    do {
        items.push_back(selectItem(false));
    } while (acceptOp(","));
    if (peek().isWord("INTO"))
        unsupported(QStringLiteral("OUTPUT ... INTO"));
    last = m_i - 1;
    return items;
}

}  // namespace tsql::detail
