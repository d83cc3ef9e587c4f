#pragma once
// The small syntax structure the parser builds from tokens. Nodes keep the token indices of their text (first
// and last token, inclusive), so that the rewriter can write the statement out again with only the constructs
// that differ changed.
#include <QString>

#include <memory>
#include <vector>

namespace tsql::detail {

enum class VType { Unknown, Text, Number };

struct Query;
struct Expr;
using ExprP = std::unique_ptr<Expr>;
using QueryP = std::unique_ptr<Query>;

// A T-SQL type as written: int, [varchar](200), decimal(18,2), nvarchar(max).
struct TypeSpec {
    QString name;            // lower case, without brackets
    std::vector<int> args;   // numbers in parentheses
    bool max = false;        // (max)
    int first = -1, last = -1;
};

struct Expr {
    enum class K {
        String, Number, Null, Name, Param, Var, SysVar, Star,
        Unary, Binary, Compare, And, Or, Not,
        Paren, Subquery, Exists, Func, Cast, Convert, Case,
        In, Between, Like, IsNull, Collate
    };
    K k;
    int first = -1, last = -1;
    int op = -1;                 // operator or keyword token (Binary, Compare, Unary, In, Like, ...)
    bool negated = false;        // NOT IN, NOT LIKE, NOT BETWEEN, IS NOT NULL
    std::vector<ExprP> a;        // operands, arguments, CASE parts
    std::vector<int> parts;      // Name: token index of each part (empty parts of "a..b" are -1); Func: name token
    QueryP q;                    // Subquery, Exists, In (sub-select)
    QString fname;               // Func: name, upper case
    TypeSpec type;               // Cast, Convert
    int caseElse = -1;           // Case: index in a of the ELSE result, -1 when none
    bool caseSimple = false;     // Case: CASE x WHEN ... (a[0] is x)
    VType vt = VType::Unknown;   // value type, set by the rewriter
    bool hasColumn = false;      // the expression reads a column (set by the rewriter)
    // "+" of operands whose types are known only at run time: the operands of the whole a + b + c chain,
    // written out once the chain is complete (set by the rewriter)
    std::vector<const Expr*> chain;
    // a text "+" that reads a column: compares by the Turkish collation, written on the outermost "+" of the
    // chain once it is complete (set by the rewriter)
    bool collate = false;
};

struct SelectItem {
    enum class K { Star, QualifiedStar, Plain, AliasEq, VarAssign };
    K k = K::Plain;
    int first = -1, last = -1;
    ExprP e;
    int alias = -1;        // alias token (AliasEq: the name before "="; Plain: after the expression)
    int asTok = -1;        // AS keyword
    int eq = -1;           // "=" of AliasEq / VarAssign
    int var = -1;          // VarAssign: the variable token
    std::vector<int> qualifier;   // QualifiedStar: tokens before ".*"
};

// A table name: parts are token indices; temp when the last part is a #name.
struct TableName {
    std::vector<int> parts;   // -1 for an empty part (tempdb..#x)
    int first = -1, last = -1;
    bool temp = false;
};

struct TableRef {
    enum class K { Table, Derived, Join };
    K k = K::Table;
    int first = -1, last = -1;
    TableName name;
    QueryP sub;                       // Derived
    int alias = -1, asTok = -1;
    int hintFirst = -1, hintLast = -1;   // WITH (NOLOCK) or (NOLOCK)
    std::unique_ptr<TableRef> left, right;   // Join
    ExprP on;
};
using TableRefP = std::unique_ptr<TableRef>;

struct OrderItem {
    ExprP e;
    int dir = -1;   // ASC/DESC token
};

struct SelectCore {
    int first = -1, last = -1;
    int topFirst = -1, topLast = -1;   // TOP n / TOP (n)
    ExprP top;
    std::vector<SelectItem> items;
    int intoFirst = -1, intoLast = -1;
    TableName into;
    std::vector<TableRefP> from;
    ExprP where;
    std::vector<ExprP> groupBy;
    ExprP having;
};

struct Query {
    int first = -1, last = -1;
    std::vector<SelectCore> cores;   // several for UNION / EXCEPT / INTERSECT
    std::vector<OrderItem> orderBy;
    int orderFirst = -1;
    // ORDER BY ... OFFSET n ROWS [FETCH NEXT m ROWS ONLY]
    int offsetFirst = -1, offsetLast = -1;
    ExprP offset, fetch;
};

struct ColumnDef {
    int name = -1;                 // token
    TypeSpec type;
    bool notNull = false, null = false;
    bool identity = false;
    int seed = 1, increment = 1;
    bool primaryKey = false, unique = false;
    QString pkName, uniqueName;
    ExprP defaultValue;
    std::vector<ExprP> checks;
    QString collate;               // explicit COLLATE name
};

struct TableConstraint {
    enum class K { PrimaryKey, Unique, Check };
    K k = K::PrimaryKey;
    QString name;                  // constraint name, empty when none
    std::vector<int> columns;      // tokens
    ExprP check;
};

struct Stmt;
using StmtP = std::unique_ptr<Stmt>;

struct Stmt {
    enum class K {
        Select, Insert, Update, Delete, CreateTable, CreateIndex, AlterAdd, AlterDrop, DropTable, Truncate,
        Declare, SetVar, SelectAssign, If, Block, NoOp
    };
    K k = K::NoOp;
    int first = -1, last = -1;
    QueryP query;                  // Select; Insert ... SELECT; SelectAssign (one core)
    TableName table;               // DML target, DDL table
    int hintFirst = -1, hintLast = -1;
    std::vector<int> columns;      // Insert column list; CreateIndex columns
    std::vector<std::vector<ExprP>> values;   // Insert VALUES rows
    int valuesFirst = -1;
    bool defaultValues = false;
    // Update: SET col = expr
    struct Assignment { std::vector<int> column; int eq = -1; ExprP e; };
    std::vector<Assignment> sets;
    int fromTok = -1;              // Delete: FROM keyword (missing FROM is added)
    ExprP where;
    // OUTPUT inserted.* / deleted.*
    int outputFirst = -1, outputLast = -1;
    std::vector<SelectItem> output;
    // DDL
    std::vector<ColumnDef> columnDefs;
    std::vector<TableConstraint> constraints;
    std::vector<TableName> dropTables;
    bool ifExists = false;
    bool uniqueIndex = false;
    int indexName = -1;
    std::vector<int> dropColumns;
    // Declare: variables with types and optional initial values
    struct VarDecl { int var = -1; TypeSpec type; ExprP init; };
    std::vector<VarDecl> decls;
    // SetVar
    int var = -1;
    ExprP value;
    // If
    ExprP cond;
    StmtP thenStmt, elseStmt;
    // Block
    std::vector<StmtP> body;
};

}  // namespace tsql::detail
