#pragma once
// Recursive-descent parser for the T-SQL the program writes: it builds the syntax structure of Ast.h and
// rejects (TranslateError) every construct it does not know, instead of letting it through.
#include "platform/db/tsql/Ast.h"
#include "platform/db/tsql/Lexer.h"

#include <QHash>

namespace tsql::detail {

struct VarInfo {
    QString spelling;   // as declared, without '@'
    TypeSpec type;
};
using VarTable = QHash<QString, VarInfo>;   // key: lower-case name without '@'

class Parser {
public:
    Parser(const QVector<Token>& tokens, const QString& source);

    std::vector<StmtP> parseBatch();
    const VarTable& variables() const { return m_vars; }

private:
    // statements
    StmtP statement();
    // A new statement that starts here, with `word` (its first word, which it takes).
    StmtP startStatement(const char* word);
    StmtP selectStatement();
    StmtP insertStatement();
    StmtP updateStatement();
    StmtP deleteStatement();
    StmtP createStatement();
    StmtP alterStatement();
    StmtP dropStatement();
    StmtP truncateStatement();
    StmtP declareStatement();
    StmtP setStatement();
    StmtP ifStatement();
    StmtP blockStatement();
    bool atStatementStart() const;
    void expectStatementEnd();

    // queries
    QueryP query();
    void selectCore(SelectCore& core);
    SelectItem selectItem(bool allowAssign);
    std::vector<TableRefP> fromList();
    TableRefP tableSource();
    TableRefP tablePrimary();
    void tableHints(int& first, int& last);
    TableName tableName();
    std::vector<SelectItem> outputClause(int& first, int& last);

    // expressions
    ExprP expr();
    ExprP orExpr();
    ExprP andExpr();
    ExprP notExpr();
    ExprP predicate();
    ExprP additive();
    ExprP multiplicative();
    ExprP unary();
    ExprP primary();
    ExprP functionCall();
    ExprP caseExpr();
    ExprP nameExpr();
    TypeSpec typeSpec();

    // DDL
    ColumnDef columnDef();
    void columnConstraint(ColumnDef& c);
    TableConstraint tableConstraint();
    std::vector<int> columnList(bool allowOrder);
    void indexOptions();
    void fileGroup();
    QString constraintName();

    // tokens
    const Token& peek(int ahead = 0) const;
    const Token& next();
    bool acceptWord(const char* w);
    bool acceptOp(const char* op);
    void expectWord(const char* w);
    void expectOp(const char* op);
    int nameToken();   // a Word that is not reserved or a QuotedName; returns its index
    bool isAliasToken(const Token& t) const;
    [[noreturn]] void fail(const QString& why) const;
    [[noreturn]] void unsupported(const QString& what) const;
    ExprP node(Expr::K k, int first) const;

    const QVector<Token>& m_t;
    const QString& m_source;
    int m_i = 0;
    VarTable m_vars;
};

}  // namespace tsql::detail
