// CREATE TABLE, CREATE INDEX and ALTER TABLE of the parser.
#include "platform/db/tsql/Mappings.h"
#include "platform/db/tsql/Parser.h"

namespace tsql::detail {

// After the CREATE word, a following TABLE selects a table definition. Anything else is read as an
// index: optional UNIQUE, then at most one of CLUSTERED or NONCLUSTERED, then INDEX is required.
// For example, CREATE VIEW stops here with the message "CREATE VIEW".
StmtP Parser::createStatement()
{
    auto s = startStatement("CREATE");
    if (acceptWord("TABLE")) {
        s->k = Stmt::K::CreateTable;
        s->table = tableName();
        expectOp("(");
        do {
            const Token& t = peek();
            // Each element of the parenthesized list is decided by its first token: a constraint
            // keyword starts a table-level constraint, anything else is a column definition. The
            // loop goes on while commas separate elements.
            if (t.isWord("CONSTRAINT") || t.isWord("PRIMARY") || t.isWord("UNIQUE") || t.isWord("CHECK")
                || t.isWord("FOREIGN"))
                s->constraints.push_back(tableConstraint());
            else
                s->columnDefs.push_back(columnDef());
        } while (acceptOp(","));
        expectOp(")");
        // The ON filegroup, and a TEXTIMAGE_ON with the single token after it, are consumed and
        // dropped, so storage placement never reaches the statement.
        fileGroup();
        if (acceptWord("TEXTIMAGE_ON"))
            next();
        // m_i already points past the final consumed token, so last is the index of the
        // statement's own last token.
        s->last = m_i - 1;
        return s;
    }
    s->k = Stmt::K::CreateIndex;
    // UNIQUE is recorded, while the clustering keyword is accepted and discarded.
    s->uniqueIndex = acceptWord("UNIQUE");
    if (!acceptWord("CLUSTERED"))
        acceptWord("NONCLUSTERED");
    if (!peek().isWord("INDEX"))
        unsupported(QStringLiteral("CREATE ") + peek().text);
    next();
    s->indexName = nameToken();
    expectWord("ON");
    s->table = tableName();
    // Key columns may carry ASC or DESC, which columnList consumes and discards; only the name
    // token indices are kept.
    s->columns = columnList(true);
    if (acceptWord("INCLUDE"))
        columnList(false);   // covering columns only serve the server's plans
    // A WHERE after the column lists would make a filtered index; it is rejected instead of being
    // parsed.
    if (peek().isWord("WHERE"))
        unsupported(QStringLiteral("filtered indexes"));
    indexOptions();
    fileGroup();
    s->last = m_i - 1;
    return s;
}

// Only two forms are accepted: ADD of one or more columns, and DROP COLUMN of one or more names.
// Constraint keywords after ADD are checked before columnDef, so they are reported as unsupported
// rather than read as a column definition.
StmtP Parser::alterStatement()
{
    auto s = startStatement("ALTER");
    expectWord("TABLE");
    s->table = tableName();
    if (acceptWord("ADD")) {
        s->k = Stmt::K::AlterAdd;
        do {
            const Token& t = peek();
            if (t.isWord("CONSTRAINT") || t.isWord("PRIMARY") || t.isWord("UNIQUE") || t.isWord("CHECK")
                || t.isWord("FOREIGN"))
                unsupported(QStringLiteral("ALTER TABLE ... ADD CONSTRAINT"));
            s->columnDefs.push_back(columnDef());
        } while (acceptOp(","));
    } else if (peek().isWord("DROP") && peek(1).isWord("COLUMN")) {
        // DROP and COLUMN were both checked before either is consumed. dropColumns holds the name
        // token indices, so "DROP COLUMN a, b" yields two entries.
        m_i += 2;
        s->k = Stmt::K::AlterDrop;
        do {
            s->dropColumns.push_back(nameToken());
        } while (acceptOp(","));
    } else {
        // Other forms, such as ALTER COLUMN, are reported with the first token after the table
        // name.
        unsupported(QStringLiteral("ALTER TABLE ... ") + peek().text);
    }
    s->last = m_i - 1;
    return s;
}

// An empty result means the constraint has no name; only PRIMARY KEY and UNIQUE column options,
// and table constraints, keep it.
QString Parser::constraintName()
{
    if (!acceptWord("CONSTRAINT"))
        return {};
    return m_t[nameToken()].value;
}

// A column is a name token, a type that must pass isKnownColumnType, and then options. Options are
// read until a comma, a closing parenthesis, the end of input, or the start of a new statement.
ColumnDef Parser::columnDef()
{
    ColumnDef c;
    c.name = nameToken();
    c.type = typeSpec();
    if (!isKnownColumnType(c.type.name))
        unsupported(QStringLiteral("the column type ") + c.type.name);
    while (!peek().isOp(",") && !peek().isOp(")") && peek().kind != TokKind::End && !atStatementStart())
        columnConstraint(c);
    return c;
}

// Each call reads exactly one option, optionally preceded by CONSTRAINT name. For NULL, DEFAULT,
// CHECK and the other non-key options, that name is read and dropped.
void Parser::columnConstraint(ColumnDef& c)
{
    const QString name = constraintName();
    if (acceptWord("NULL")) {
        c.null = true;
    } else if (peek().isWord("NOT") && peek(1).isWord("NULL")) {
        m_i += 2;
        c.notNull = true;
    } else if (acceptWord("IDENTITY")) {
        c.identity = true;
        // Without parentheses, seed and increment keep their ColumnDef defaults. IDENTITY(1,1)
        // gives seed 1 and increment 1, each taken from the token's value with toInt.
        if (acceptOp("(")) {
            c.seed = next().value.toInt();
            expectOp(",");
            c.increment = next().value.toInt();
            expectOp(")");
        }
    } else if (peek().isWord("PRIMARY")) {
        next();
        expectWord("KEY");
        if (!acceptWord("CLUSTERED"))
            acceptWord("NONCLUSTERED");
        c.primaryKey = true;
        c.pkName = name;
        indexOptions();
        fileGroup();
    } else if (acceptWord("UNIQUE")) {
        if (!acceptWord("CLUSTERED"))
            acceptWord("NONCLUSTERED");
        c.unique = true;
        c.uniqueName = name;
        indexOptions();
        fileGroup();
    } else if (acceptWord("DEFAULT")) {
        // additive stops before comparison and logical words. In DEFAULT 0 NOT NULL, the default
        // is 0 and NOT NULL is read by the next call as its own option.
        c.defaultValue = additive();
    } else if (acceptWord("CHECK")) {
        expectOp("(");
        c.checks.push_back(expr());
        expectOp(")");
    } else if (acceptWord("COLLATE")) {
        // The collation is the single next token, whatever its kind.
        c.collate = next().value;
    } else {
        unsupported(QStringLiteral("the column option ") + peek().text);
    }
}

// CHECK returns early because it has no column list. PRIMARY KEY and UNIQUE share the clustering
// keyword, the ordered column list, the options and the filegroup. FOREIGN is sent here by
// createStatement and ends in unsupported.
TableConstraint Parser::tableConstraint()
{
    TableConstraint tc;
    tc.name = constraintName();
    if (peek().isWord("PRIMARY")) {
        next();
        expectWord("KEY");
        tc.k = TableConstraint::K::PrimaryKey;
    } else if (acceptWord("UNIQUE")) {
        tc.k = TableConstraint::K::Unique;
    } else if (acceptWord("CHECK")) {
        tc.k = TableConstraint::K::Check;
        expectOp("(");
        tc.check = expr();
        expectOp(")");
        return tc;
    } else {
        unsupported(QStringLiteral("the table constraint ") + peek().text);
    }
    if (!acceptWord("CLUSTERED"))
        acceptWord("NONCLUSTERED");
    tc.columns = columnList(true);
    indexOptions();
    fileGroup();
    return tc;
}

// At least one name is required. With allowOrder, each name may be followed by ASC or DESC, which
// is discarded; without it, the next token must be a comma or the closing parenthesis.
std::vector<int> Parser::columnList(bool allowOrder)
{
    std::vector<int> cols;
    expectOp("(");
    do {
        cols.push_back(nameToken());
        if (allowOrder && !acceptWord("ASC"))
            acceptWord("DESC");
    } while (acceptOp(","));
    expectOp(")");
    return cols;
}

void Parser::indexOptions()
{
    // WITH (PAD_INDEX = OFF, ...): storage options of the server's index; none changes what the table holds,
    // except IGNORE_DUP_KEY = ON, which would drop duplicates silently.
    if (!(peek().isWord("WITH") && peek(1).isOp("(")))
        return;
    // WITH and "(" were both checked before either is consumed, so a WITH not followed by a
    // parenthesis is left to the caller.
    m_i += 2;
    do {
        // Each option is a word, "=", and one value token of any kind.
        const Token& opt = next();
        if (opt.kind != TokKind::Word)
            fail(QStringLiteral("expected an index option"));
        expectOp("=");
        const Token& v = next();
        if (opt.isWord("IGNORE_DUP_KEY") && v.isWord("ON"))
            unsupported(QStringLiteral("IGNORE_DUP_KEY = ON"));
    } while (acceptOp(","));
    expectOp(")");
}

// Only ON followed by a quoted name or PRIMARY is consumed. ON before a plain word, such as the
// table of CREATE INDEX ... ON t, is left in place.
void Parser::fileGroup()
{
    if (peek().isWord("ON") && (peek(1).kind == TokKind::QuotedName || peek(1).isWord("PRIMARY")))
        m_i += 2;
}

}  // namespace tsql::detail
