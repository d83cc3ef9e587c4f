#pragma once
// Turns the syntax structure into SQLite text and the steps of a Program: expressions and queries are changed
// in place through Edits (Rewriter.cpp, RewriterExpr.cpp), DDL is written anew (RewriterDdl.cpp).
#include "platform/db/tsql/Ast.h"
#include "platform/db/tsql/Edits.h"
#include "platform/db/tsql/Parser.h"
#include "platform/db/tsql/Tsql.h"

namespace tsql::detail {

class Rewriter {
public:
    Rewriter(const QVector<Token>& tokens, const QString& source, const TranslateOptions& options,
             const VarTable& vars);

    std::vector<Step> lower(std::vector<StmtP>& statements);

private:
    void lowerStatement(Stmt& s, std::vector<Step>& out);
    void assignStep(int varToken, Expr& value, std::vector<Step>& out);
    Step execStep(const QString& sql) const;
    QString statementText(int first, int last) const;

    // queries and DML (Rewriter.cpp)
    void query(Query& q);
    QString selectCore(SelectCore& c);
    void selectItem(SelectItem& it);
    void tableRef(TableRef& r);
    void tableName(const TableName& n);
    void nameToken(int i);
    void aliasToken(int i);
    void output(Stmt& s, bool allowInserted, bool allowDeleted);

    // expressions (RewriterExpr.cpp)
    void top(Expr& e);
    void expr(Expr& e);
    void finishChildren(Expr& e);
    void finish(Expr& e);
    void plus(Expr& e);
    void finishChain(Expr& e);
    void function(Expr& e);
    void objectId(Expr& e);
    void columnLength(Expr& e);
    void indexProperty(Expr& e);
    // A name given as a text literal ('Name' or '[Name]'), quoted as an SQLite text.
    QString quotedNameLiteral(const Expr& e, const char* function) const;
    void checkSingleRow(Expr& subquery);
    void refuseDateText(const Expr& comparison) const;
    bool returnsOneRowAtMost(const Query& q) const;
    void cast(Expr& e);
    void columnName(Expr& e);
    QString text(const Expr& e) const;

    // DDL (RewriterDdl.cpp)
    QString createTable(Stmt& s);
    QString createIndex(Stmt& s);
    QStringList alterAdd(Stmt& s);
    QString columnDefinition(ColumnDef& c, bool inAlter, bool forceNotNull, const QString& keyClause);
    QString ddlTableName(const TableName& n) const;
    QString typeText(const TypeSpec& t) const;

    [[noreturn]] void fail(const QString& why) const;

    const QVector<Token>& m_t;
    const QString& m_source;
    TranslateOptions m_options;
    const VarTable& m_vars;
    Edits m_e;
};

}  // namespace tsql::detail
