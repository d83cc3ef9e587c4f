// Expressions and types of the parser.
#include "platform/db/tsql/Mappings.h"
#include "platform/db/tsql/Parser.h"

namespace tsql::detail {

// Precedence runs from loosest to tightest: OR, AND, NOT, a single predicate, additive,
// multiplicative, unary, primary.
ExprP Parser::expr()
{
    return orExpr();
}

// Builds a left-nested chain in which each node starts at f, the first token of the whole chain.
// For a OR b OR c, the outer node's left child is (a OR b) and its op is the index of the second
// OR.
ExprP Parser::orExpr()
{
    const int f = m_i;
    ExprP left = andExpr();
    while (peek().isWord("OR")) {
        const int op = m_i;
        next();
        ExprP right = andExpr();
        auto e = node(Expr::K::Or, f);
        e->op = op;
        e->a.push_back(std::move(left));
        e->a.push_back(std::move(right));
        left = std::move(e);
    }
    return left;
}

// AND binds tighter than OR because orExpr calls this for each operand, so a OR b AND c becomes
// Or(a, And(b, c)).
ExprP Parser::andExpr()
{
    const int f = m_i;
    ExprP left = notExpr();
    while (peek().isWord("AND")) {
        const int op = m_i;
        next();
        ExprP right = notExpr();
        auto e = node(Expr::K::And, f);
        e->op = op;
        e->a.push_back(std::move(left));
        e->a.push_back(std::move(right));
        left = std::move(e);
    }
    return left;
}

// Recursion lets NOT NOT x nest two Not nodes; first and op both point at the NOT token.
ExprP Parser::notExpr()
{
    if (peek().isWord("NOT")) {
        const int f = m_i;
        next();
        ExprP inner = notExpr();
        auto e = node(Expr::K::Not, f);
        e->op = f;
        e->a.push_back(std::move(inner));
        return e;
    }
    return predicate();
}

// A predicate is EXISTS (query), or one additive operand followed by at most one operator: a
// comparison, IS [NOT] NULL, or [NOT] LIKE, BETWEEN or IN. After that operator's node is built it
// returns at once, with no chaining.
ExprP Parser::predicate()
{
    const int f = m_i;
    if (peek().isWord("EXISTS")) {
        next();
        expectOp("(");
        auto e = std::make_unique<Expr>();
        e->k = Expr::K::Exists;
        e->first = f;
        e->q = query();
        expectOp(")");
        e->last = m_i - 1;
        return e;
    }
    ExprP left = additive();
    const Token& t = peek();
    static const char* const compare[] = {"=", "<>", "!=", "<", ">", "<=", ">=", "!<", "!>"};
    for (const char* c : compare) {
        if (t.isOp(c)) {
            const int op = m_i;
            next();
            // The quantifier is checked right after the operator is consumed, so these forms are
            // reported as unsupported before the right operand is read.
            if (peek().isWord("ALL") || peek().isWord("ANY") || peek().isWord("SOME"))
                unsupported(QStringLiteral("comparison with ALL/ANY/SOME"));
            ExprP right = additive();
            auto e = node(Expr::K::Compare, f);
            e->op = op;
            e->a.push_back(std::move(left));
            e->a.push_back(std::move(right));
            return e;
        }
    }
    // These tokens are rejected explicitly rather than left for the caller.
    if (t.isOp("*=") || t.isOp("=*"))
        unsupported(QStringLiteral("the old outer join operator"));
    if (t.isWord("IS")) {
        next();
        const bool neg = acceptWord("NOT");
        expectWord("NULL");
        auto e = node(Expr::K::IsNull, f);
        e->negated = neg;
        e->a.push_back(std::move(left));
        return e;
    }
    // NOT is consumed only when LIKE, IN or BETWEEN follows it. opTok then points at that keyword,
    // not at NOT: for x NOT IN (1, 2), first is x, negated is true and op is IN.
    bool neg = false;
    int opTok = m_i;
    if (t.isWord("NOT") && (peek(1).isWord("LIKE") || peek(1).isWord("IN") || peek(1).isWord("BETWEEN"))) {
        neg = true;
        next();
        opTok = m_i;
    }
    // a[0] is the tested value, a[1] the pattern and, if present, a[2] the escape.
    if (acceptWord("LIKE")) {
        auto e = std::make_unique<Expr>();
        e->k = Expr::K::Like;
        e->negated = neg;
        e->op = opTok;
        e->a.push_back(std::move(left));
        e->a.push_back(additive());
        if (acceptWord("ESCAPE"))
            e->a.push_back(additive());
        e->first = f;
        e->last = m_i - 1;
        return e;
    }
    // Bounds are additive, so the AND between them is taken here and not by andExpr. In x BETWEEN
    // 1 AND 5 AND y, Between(x, 1, 5) is built and the second AND joins y in andExpr.
    if (acceptWord("BETWEEN")) {
        auto e = std::make_unique<Expr>();
        e->k = Expr::K::Between;
        e->negated = neg;
        e->op = opTok;
        e->a.push_back(std::move(left));
        e->a.push_back(additive());
        expectWord("AND");
        e->a.push_back(additive());
        e->first = f;
        e->last = m_i - 1;
        return e;
    }
    // A SELECT inside the parentheses goes into q, leaving a with only the tested value. Otherwise
    // a[1] onward holds the list, with at least one element.
    if (acceptWord("IN")) {
        auto e = std::make_unique<Expr>();
        e->k = Expr::K::In;
        e->negated = neg;
        e->op = opTok;
        e->a.push_back(std::move(left));
        expectOp("(");
        if (peek().isWord("SELECT")) {
            e->q = query();
        } else {
            do {
                e->a.push_back(expr());
            } while (acceptOp(","));
        }
        expectOp(")");
        e->first = f;
        e->last = m_i - 1;
        return e;
    }
    if (neg)
        fail(QStringLiteral("expected LIKE, IN or BETWEEN after NOT"));
    return left;
}

// Bitwise &, | and ^ share this level with + and -, all left-associative, so a - b + c is (a - b)
// + c.
ExprP Parser::additive()
{
    const int f = m_i;
    ExprP left = multiplicative();
    for (;;) {
        const Token& t = peek();
        if (!(t.isOp("+") || t.isOp("-") || t.isOp("&") || t.isOp("|") || t.isOp("^")))
            return left;
        const int op = m_i;
        next();
        ExprP right = multiplicative();
        auto e = node(Expr::K::Binary, f);
        e->op = op;
        e->a.push_back(std::move(left));
        e->a.push_back(std::move(right));
        left = std::move(e);
    }
}

// Called for each additive operand, so a + b * c becomes a + (b * c).
ExprP Parser::multiplicative()
{
    const int f = m_i;
    ExprP left = unary();
    for (;;) {
        const Token& t = peek();
        if (!(t.isOp("*") || t.isOp("/") || t.isOp("%")))
            return left;
        const int op = m_i;
        next();
        ExprP right = unary();
        auto e = node(Expr::K::Binary, f);
        e->op = op;
        e->a.push_back(std::move(left));
        e->a.push_back(std::move(right));
        left = std::move(e);
    }
}

// A sign or ~ recurses, so COLLATE attaches to the innermost primary. -x COLLATE c becomes
// Unary(Collate(x)); the Collate node's op is the collation name token.
ExprP Parser::unary()
{
    const int f = m_i;
    if (peek().isOp("-") || peek().isOp("+") || peek().isOp("~")) {
        next();
        ExprP inner = unary();
        auto e = node(Expr::K::Unary, f);
        e->op = f;
        e->a.push_back(std::move(inner));
        return e;
    }
    ExprP e = primary();
    if (peek().isWord("COLLATE")) {
        next();
        if (peek().kind != TokKind::Word)
            fail(QStringLiteral("expected a collation name"));
        const int name = m_i;
        next();
        auto c = node(Expr::K::Collate, f);
        c->op = name;
        c->a.push_back(std::move(e));
        return c;
    }
    return e;
}

// Dispatches on token kind. Variables must have been declared earlier in the batch, and words are
// handled after the switch.
ExprP Parser::primary()
{
    const int f = m_i;
    const Token& t = peek();
    switch (t.kind) {
    case TokKind::String:
        next();
        return node(Expr::K::String, f);
    case TokKind::Number:
        next();
        return node(Expr::K::Number, f);
    case TokKind::Param:
        next();
        return node(Expr::K::Param, f);
    case TokKind::Variable:
        // VarTable keys are lower case, so the lookup lower-cases the name; @X and @x are the same
        // variable.
        if (!m_vars.contains(t.value.toLower()))
            fail(QStringLiteral("the variable @%1 is not declared").arg(t.value));
        next();
        return node(Expr::K::Var, f);
    case TokKind::SysVariable:
        next();
        return node(Expr::K::SysVar, f);
    case TokKind::TempName:
    case TokKind::QuotedName:
        return nameExpr();
    case TokKind::Op:
        // A parenthesis followed by SELECT is a scalar subquery. Any other parenthesized
        // expression is kept as a Paren node rather than unwrapped.
        if (t.isOp("(")) {
            next();
            if (peek().isWord("SELECT")) {
                auto e = std::make_unique<Expr>();
                e->k = Expr::K::Subquery;
                e->first = f;
                e->q = query();
                expectOp(")");
                e->last = m_i - 1;
                return e;
            }
            ExprP inner = expr();
            expectOp(")");
            auto e = node(Expr::K::Paren, f);
            e->a.push_back(std::move(inner));
            return e;
        }
        if (t.isOp("*")) {   // count(*)
            next();
            return node(Expr::K::Star, f);
        }
        // fail does not return, so control never falls into the Word case.
        fail(QStringLiteral("expected an expression"));
    case TokKind::Word:
        break;
    case TokKind::End:
        fail(QStringLiteral("expected an expression"));
    }
    if (t.isWord("NULL")) {
        next();
        return node(Expr::K::Null, f);
    }
    if (t.isWord("CASE"))
        return caseExpr();
    // Produces the same shape functionCall builds for GETDATE(): fname GETDATE and parts holding
    // the call's own token.
    if (t.isWord("CURRENT_TIMESTAMP")) {
        next();
        auto e = node(Expr::K::Func, f);
        e->fname = QStringLiteral("GETDATE");
        e->parts.push_back(f);
        return e;
    }
    // A word before "(" is a call when it is not reserved, or when it is one of the listed
    // reserved words. For example, LEFT(name, 3) is a call, while any other reserved word reaches
    // the fail below.
    if (peek(1).isOp("(")) {
        static const char* const reservedFunctions[] = {"COALESCE", "NULLIF", "LEFT", "RIGHT", "CONVERT"};
        bool allowed = !isTsqlReserved(t.value);
        for (const char* w : reservedFunctions)
            allowed = allowed || t.isWord(w);
        if (allowed)
            return functionCall();
    }
    if (isTsqlReserved(t.value))
        fail(QStringLiteral("expected an expression"));
    return nameExpr();
}

// parts holds token indices, with -1 for an empty part between two dots, so a..b gives [a, -1, b].
// Each part must be a quoted name, a temp name or a non-reserved word; anything else fails.
ExprP Parser::nameExpr()
{
    const int f = m_i;
    auto e = std::make_unique<Expr>();
    e->k = Expr::K::Name;
    for (;;) {
        const Token& t = peek();
        if (t.isOp(".")) {
            e->parts.push_back(-1);
        } else if (t.kind == TokKind::QuotedName || t.kind == TokKind::TempName
                   || (t.kind == TokKind::Word && !isTsqlReserved(t.value))) {
            e->parts.push_back(m_i);
            next();
        } else {
            fail(QStringLiteral("expected a name"));
        }
        if (!acceptOp("."))
            break;
    }
    if (e->parts.back() < 0)
        fail(QStringLiteral("expected a name"));
    e->first = f;
    e->last = m_i - 1;
    return e;
}

// The name is upper-cased and parts holds the call's own token. CAST reads expr AS type, CONVERT
// reads type, expr, and any other name reads a possibly empty argument list. OVER after the
// closing parenthesis is rejected.
ExprP Parser::functionCall()
{
    const int f = m_i;
    const QString name = peek().value.toUpper();
    next();
    expectOp("(");
    auto e = std::make_unique<Expr>();
    e->first = f;
    e->parts.push_back(f);
    e->fname = name;
    if (name == QLatin1String("CAST")) {
        e->k = Expr::K::Cast;
        e->a.push_back(expr());
        expectWord("AS");
        e->type = typeSpec();
    } else if (name == QLatin1String("CONVERT")) {
        e->k = Expr::K::Convert;
        e->type = typeSpec();
        expectOp(",");
        e->a.push_back(expr());
        // A third argument is the style, which is rejected.
        if (acceptOp(","))
            unsupported(QStringLiteral("CONVERT with a style"));
    } else {
        e->k = Expr::K::Func;
        if (peek().isWord("DISTINCT"))
            next();   // count(distinct x): same text on SQLite
        if (!peek().isOp(")")) {
            do {
                e->a.push_back(expr());
            } while (acceptOp(","));
        }
    }
    expectOp(")");
    if (peek().isWord("OVER"))
        unsupported(QStringLiteral("window functions"));
    e->last = m_i - 1;
    return e;
}

// When CASE is not followed by WHEN, a[0] is the compared operand. WHEN/THEN pairs follow in a,
// and caseElse is the ELSE value's index. For CASE x WHEN 1 THEN 'a' ELSE 'b' END, a is [x, 1,
// 'a', 'b'] and caseElse is 3. At least one WHEN is required.
ExprP Parser::caseExpr()
{
    const int f = m_i;
    expectWord("CASE");
    auto e = std::make_unique<Expr>();
    e->k = Expr::K::Case;
    if (!peek().isWord("WHEN")) {
        e->caseSimple = true;
        e->a.push_back(expr());
    }
    if (!peek().isWord("WHEN"))
        fail(QStringLiteral("expected WHEN"));
    while (acceptWord("WHEN")) {
        e->a.push_back(expr());
        expectWord("THEN");
        e->a.push_back(expr());
    }
    if (acceptWord("ELSE")) {
        e->caseElse = int(e->a.size());
        e->a.push_back(expr());
    }
    expectWord("END");
    e->first = f;
    e->last = m_i - 1;
    return e;
}

// The name is lower-cased, and double precision is normalized to float. decimal(10, 2) gives args
// [10, 2], while varchar(max) sets max with no args. first and last span the whole type.
TypeSpec Parser::typeSpec()
{
    TypeSpec t;
    t.first = m_i;
    const Token& n = peek();
    if (n.kind != TokKind::Word && n.kind != TokKind::QuotedName)
        fail(QStringLiteral("expected a type"));
    t.name = n.value.toLower();
    next();
    if (t.name == QLatin1String("double") && acceptWord("PRECISION"))
        t.name = QStringLiteral("float");
    if (peek().isOp("(")) {
        next();
        if (acceptWord("MAX")) {
            t.max = true;
        } else {
            do {
                if (peek().kind != TokKind::Number)
                    fail(QStringLiteral("expected a number in the type"));
                t.args.push_back(next().value.toInt());
            } while (acceptOp(","));
        }
        expectOp(")");
    }
    t.last = m_i - 1;
    return t;
}

}  // namespace tsql::detail
