/*
 * Recursive-descent parser that turns the token vector from tokenize into statement trees for one
 * batch. A single cursor, m_i, moves forward through the tokens. peek and next never pass the
 * final token, and the accept and expect helpers build on them. Each statement and expression node
 * records the indices of its first and last tokens, so its source range can be addressed by index.
 * Declared variables are remembered in m_vars for the life of the parser, and every error throws
 * TranslateError naming the token where parsing stopped.
 */
#include "platform/db/tsql/Parser.h"

#include "platform/db/tsql/Mappings.h"
#include "platform/db/tsql/Tsql.h"

namespace tsql::detail {

Parser::Parser(const QVector<Token>& tokens, const QString& source) : m_t(tokens), m_source(source) {}

// ---------------------------------------------------------------------------------------------- tokens

const Token& Parser::peek(int ahead) const
{
    // Past the end it returns the last token, which for tokenize output is the End token, so
    // lookahead of any distance stays in range.
    const int k = m_i + ahead;
    return k < m_t.size() ? m_t[k] : m_t.back();
}

const Token& Parser::next()
{
    const Token& t = peek();
    // The cursor stops on the last token, so repeated calls at the end keep returning End. The
    // returned reference is to the token before the move.
    if (m_i < m_t.size() - 1)
        ++m_i;
    return t;
}

bool Parser::acceptWord(const char* w)
{
    if (!peek().isWord(w))
        return false;
    next();
    return true;
}

bool Parser::acceptOp(const char* op)
{
    if (!peek().isOp(op))
        return false;
    next();
    return true;
}

void Parser::expectWord(const char* w)
{
    if (!acceptWord(w))
        fail(QStringLiteral("expected %1").arg(QString::fromLatin1(w).toUpper()));
}

void Parser::expectOp(const char* op)
{
    if (!acceptOp(op))
        fail(QStringLiteral("expected '%1'").arg(QLatin1String(op)));
}

int Parser::nameToken()
{
    const Token& t = peek();
    // Quoted names may be reserved words, so [select] is a name, but bare words may not. Returns
    // the index of the consumed token rather than the token itself.
    if (t.kind == TokKind::QuotedName || (t.kind == TokKind::Word && !isTsqlReserved(t.value))) {
        next();
        return m_i - 1;
    }
    fail(QStringLiteral("expected a name"));
}

bool Parser::isAliasToken(const Token& t) const
{
    // Stricter than nameToken: besides reserved words, it also refuses OUTPUT, OFFSET, APPLY and
    // GO as bare words.
    return t.kind == TokKind::QuotedName || (t.kind == TokKind::Word && !endsAlias(t.value));
}

void Parser::fail(const QString& why) const
{
    const Token& t = peek();
    // The message names the token where parsing stopped, or end of text when it stopped at End;
    // the source text travels with the exception.
    const QString near = t.kind == TokKind::End ? QStringLiteral("end of text") : QLatin1Char('\'') + t.text + QLatin1Char('\'');
    throw TranslateError(why + QStringLiteral(" near ") + near, m_source);
}

void Parser::unsupported(const QString& what) const
{
    fail(what + QStringLiteral(" is not supported on the embedded engine"));
}

ExprP Parser::node(Expr::K k, int first) const
{
    auto e = std::make_unique<Expr>();
    e->k = k;
    e->first = first;
    // last is the token before the cursor, so node must be called after the node's tokens are
    // consumed.
    e->last = m_i - 1;
    return e;
}

// ---------------------------------------------------------------------------------------------- statements

std::vector<StmtP> Parser::parseBatch()
{
    std::vector<StmtP> out;
    for (;;) {
        // Empty statements such as ;; are skipped before each statement and at the end of the
        // batch.
        while (acceptOp(";")) {
        }
        if (peek().kind == TokKind::End)
            return out;
        out.push_back(statement());
        expectStatementEnd();
    }
}

bool Parser::atStatementStart() const
{
    static const char* const starts[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "CREATE", "ALTER", "DROP",
                                         "TRUNCATE", "DECLARE", "SET", "IF", "BEGIN", "END", "ELSE", "WITH",
                                         "EXEC", "EXECUTE", "PRINT", "WHILE", "RETURN", "COMMIT", "ROLLBACK"};
    for (const char* w : starts) {
        if (peek().isWord(w))
            return true;
    }
    return false;
}

void Parser::expectStatementEnd()
{
    // Statements follow each other with or without ";" and even without a blank ("12update").
    if (peek().kind == TokKind::End || peek().isOp(";") || atStatementStart())
        return;
    fail(QStringLiteral("unexpected text after the statement"));
}

StmtP Parser::statement()
{
    const Token& t = peek();
    if (t.isWord("SELECT"))
        return selectStatement();
    if (t.isWord("INSERT"))
        return insertStatement();
    if (t.isWord("UPDATE"))
        return updateStatement();
    if (t.isWord("DELETE"))
        return deleteStatement();
    if (t.isWord("CREATE"))
        return createStatement();
    if (t.isWord("ALTER"))
        return alterStatement();
    if (t.isWord("DROP"))
        return dropStatement();
    if (t.isWord("TRUNCATE"))
        return truncateStatement();
    if (t.isWord("DECLARE"))
        return declareStatement();
    if (t.isWord("SET"))
        return setStatement();
    if (t.isWord("IF"))
        return ifStatement();
    if (t.isWord("BEGIN"))
        return blockStatement();
    // Any other word, such as EXEC or WHILE, is reported as an unsupported statement. A token that
    // is not a word gives a plain syntax error.
    if (t.kind == TokKind::Word)
        unsupported(QStringLiteral("the statement ") + t.value.toUpper());
    fail(QStringLiteral("expected a statement"));
}

StmtP Parser::selectStatement()
{
    auto s = std::make_unique<Stmt>();
    s->first = m_i;
    s->query = query();
    s->last = m_i - 1;
    const SelectCore& core = s->query->cores.front();
    // The first item decides the form, and every item has to match it: SELECT @a = 1, @b = 2
    // assigns, while mixing an assignment with a returned column fails.
    const bool assigns = !core.items.empty() && core.items.front().k == SelectItem::K::VarAssign;
    for (const SelectItem& it : core.items) {
        if ((it.k == SelectItem::K::VarAssign) != assigns)
            fail(QStringLiteral("a SELECT that assigns variables cannot also return columns"));
    }
    if (assigns) {
        // The assigning form allows only one query core, with no TOP and no INTO.
        if (s->query->cores.size() > 1 || core.topFirst >= 0 || core.intoFirst >= 0)
            unsupported(QStringLiteral("this form of SELECT @variable ="));
        s->k = Stmt::K::SelectAssign;
    } else {
        s->k = Stmt::K::Select;
    }
    return s;
}

StmtP Parser::startStatement(const char* word)
{
    auto s = std::make_unique<Stmt>();
    s->first = m_i;
    expectWord(word);
    return s;
}

StmtP Parser::insertStatement()
{
    auto s = startStatement("INSERT");
    s->k = Stmt::K::Insert;
    acceptWord("INTO");
    s->table = tableName();
    tableHints(s->hintFirst, s->hintLast);
    if (peek().isOp("(")) {
        next();
        do {
            s->columns.push_back(nameToken());
        } while (acceptOp(","));
        expectOp(")");
    }
    s->output = outputClause(s->outputFirst, s->outputLast);
    if (peek().isWord("VALUES")) {
        // Records the index of the VALUES keyword itself, before it is consumed.
        s->valuesFirst = m_i;
        next();
        do {
            expectOp("(");
            std::vector<ExprP> row;
            do {
                row.push_back(expr());
            } while (acceptOp(","));
            expectOp(")");
            s->values.push_back(std::move(row));
        } while (acceptOp(","));
    } else if (peek().isWord("SELECT")) {
        s->query = query();
    } else if (peek().isWord("DEFAULT") && peek(1).isWord("VALUES")) {
        m_i += 2;
        s->defaultValues = true;
    } else if (peek().isWord("EXEC") || peek().isWord("EXECUTE")) {
        unsupported(QStringLiteral("INSERT ... EXEC"));
    } else {
        fail(QStringLiteral("expected VALUES or SELECT"));
    }
    s->last = m_i - 1;
    return s;
}

StmtP Parser::updateStatement()
{
    auto s = startStatement("UPDATE");
    s->k = Stmt::K::Update;
    if (peek().isWord("TOP"))
        unsupported(QStringLiteral("UPDATE TOP"));
    s->table = tableName();
    tableHints(s->hintFirst, s->hintLast);
    expectWord("SET");
    do {
        Stmt::Assignment a;
        if (peek().kind == TokKind::Variable)
            unsupported(QStringLiteral("assigning a variable in UPDATE"));
        // A target may be dotted, such as t.col; a.column keeps the token index of each part.
        a.column.push_back(nameToken());
        while (acceptOp("."))
            a.column.push_back(nameToken());
        // Compound operators such as += are lexed as one Op and are refused here.
        if (!peek().isOp("="))
            unsupported(QStringLiteral("the assignment operator ") + peek().text);
        a.eq = m_i;
        next();
        a.e = expr();
        s->sets.push_back(std::move(a));
    } while (acceptOp(","));
    s->output = outputClause(s->outputFirst, s->outputLast);
    if (peek().isWord("FROM"))
        unsupported(QStringLiteral("UPDATE ... FROM"));
    if (acceptWord("WHERE"))
        s->where = expr();
    s->last = m_i - 1;
    return s;
}

StmtP Parser::deleteStatement()
{
    auto s = startStatement("DELETE");
    s->k = Stmt::K::Delete;
    if (peek().isWord("TOP"))
        unsupported(QStringLiteral("DELETE TOP"));
    if (peek().isWord("FROM")) {
        // Both DELETE FROM t and DELETE t are accepted; fromTok is set only in the first form.
        s->fromTok = m_i;
        next();
    }
    s->table = tableName();
    tableHints(s->hintFirst, s->hintLast);
    s->output = outputClause(s->outputFirst, s->outputLast);
    if (peek().isWord("FROM"))
        unsupported(QStringLiteral("DELETE ... FROM ... (a second FROM)"));
    if (acceptWord("WHERE"))
        s->where = expr();
    s->last = m_i - 1;
    return s;
}

StmtP Parser::dropStatement()
{
    auto s = startStatement("DROP");
    s->k = Stmt::K::DropTable;
    if (!peek().isWord("TABLE"))
        unsupported(QStringLiteral("DROP ") + peek().text);
    next();
    // IF EXISTS is consumed as a pair, and DROP TABLE a, b gives two entries in dropTables.
    if (peek().isWord("IF") && peek(1).isWord("EXISTS")) {
        m_i += 2;
        s->ifExists = true;
    }
    do {
        s->dropTables.push_back(tableName());
    } while (acceptOp(","));
    s->last = m_i - 1;
    return s;
}

StmtP Parser::truncateStatement()
{
    auto s = startStatement("TRUNCATE");
    s->k = Stmt::K::Truncate;
    expectWord("TABLE");
    s->table = tableName();
    s->last = m_i - 1;
    return s;
}

StmtP Parser::declareStatement()
{
    auto s = startStatement("DECLARE");
    s->k = Stmt::K::Declare;
    do {
        Stmt::VarDecl d;
        if (peek().kind != TokKind::Variable)
            fail(QStringLiteral("expected a variable"));
        d.var = m_i;
        const QString name = peek().value;
        next();
        acceptWord("AS");
        if (peek().isWord("TABLE") || peek().isWord("CURSOR"))
            unsupported(peek().value.toUpper() + QStringLiteral(" variables"));
        d.type = typeSpec();
        // Names are compared in lower case, so @Total and @total clash. Because m_vars lives for
        // the whole parser, a name declared again later in the batch also fails. The variable is
        // registered before its = initializer is parsed.
        if (m_vars.contains(name.toLower()))
            fail(QStringLiteral("the variable @%1 is declared twice").arg(name));
        m_vars.insert(name.toLower(), VarInfo{name, d.type});
        if (acceptOp("="))
            d.init = expr();
        s->decls.push_back(std::move(d));
    } while (acceptOp(","));
    s->last = m_i - 1;
    return s;
}

StmtP Parser::setStatement()
{
    auto s = startStatement("SET");
    if (peek().kind == TokKind::Variable) {
        s->k = Stmt::K::SetVar;
        s->var = m_i;
        // Only variables recorded by an earlier DECLARE in this parser can be set.
        if (!m_vars.contains(peek().value.toLower()))
            fail(QStringLiteral("the variable @%1 is not declared").arg(peek().value));
        next();
        if (!peek().isOp("="))
            unsupported(QStringLiteral("the assignment operator ") + peek().text);
        next();
        s->value = expr();
    } else if (peek().isWord("NOCOUNT") && (peek(1).isWord("ON") || peek(1).isWord("OFF"))) {
        m_i += 2;   // row counts are not messages on the embedded engine
        s->k = Stmt::K::NoOp;
    } else if ((peek().isWord("ANSI_NULLS") || peek().isWord("QUOTED_IDENTIFIER") || peek().isWord("ANSI_PADDING")
                || peek().isWord("ANSI_WARNINGS"))
               && peek(1).isWord("ON")) {
        m_i += 2;   // the settings the translation assumes anyway (script headers of the server's tools)
        s->k = Stmt::K::NoOp;
    } else {
        unsupported(QStringLiteral("SET ") + peek().text);
    }
    s->last = m_i - 1;
    return s;
}

StmtP Parser::ifStatement()
{
    auto s = startStatement("IF");
    s->k = Stmt::K::If;
    s->cond = expr();
    // The THEN branch is a single statement, and no statement-end check runs between it and ELSE.
    s->thenStmt = statement();
    // One ; between the THEN statement and ELSE is skipped, so IF c SELECT 1; ELSE SELECT 2 keeps
    // its ELSE. A ; not followed by ELSE is left for the caller.
    while (peek().isOp(";") && peek(1).isWord("ELSE"))
        next();
    if (acceptWord("ELSE"))
        s->elseStmt = statement();
    s->last = m_i - 1;
    return s;
}

StmtP Parser::blockStatement()
{
    auto s = startStatement("BEGIN");
    s->k = Stmt::K::Block;
    // BEGIN TRAN, TRANSACTION, TRY and DISTRIBUTED are refused; any other BEGIN opens a block.
    if (peek().isWord("TRAN") || peek().isWord("TRANSACTION") || peek().isWord("TRY")
        || peek().isWord("DISTRIBUTED"))
        unsupported(QStringLiteral("BEGIN ") + peek().value.toUpper());
    for (;;) {
        while (acceptOp(";")) {
        }
        // Body statements follow the same rules as the batch: empty ; are skipped and each
        // statement must be properly ended. Reaching End before END fails.
        if (peek().isWord("END"))
            break;
        if (peek().kind == TokKind::End)
            fail(QStringLiteral("BEGIN without END"));
        s->body.push_back(statement());
        expectStatementEnd();
    }
    expectWord("END");
    s->last = m_i - 1;
    return s;
}

}  // namespace tsql::detail
