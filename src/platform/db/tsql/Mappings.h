#pragma once
// Mapping tables of the translator: keywords, table hints, functions and types.
#include "platform/db/tsql/Ast.h"
#include "platform/db/tsql/Tsql.h"

#include <QString>

namespace tsql::detail {

bool isTsqlReserved(const QString& word);     // cannot stand as a bare name
bool endsAlias(const QString& word);          // cannot stand as an alias (reserved words and clause words)
bool isSqliteKeyword(const QString& word);

// A name as SQLite reads it: bare when it is a plain identifier that SQLite does not reserve, else in quotes.
QString quoteIdent(const QString& name);

// Table hints that only steer the server's locking or plans; all of them are dropped on SQLite.
bool isDroppableTableHint(const QString& hint);

struct FunctionRule {
    enum class Result { Text, Number, FirstKnownArg };
    const char* name;        // T-SQL name, upper case
    int minArgs;
    int maxArgs;             // -1: any number
    Result result;
    const char* rename;      // SQLite name when only the name changes, else nullptr
    const char* pattern;     // SQLite text with $1..$9 for the arguments when the call is rewritten, else nullptr
    bool keepsCollation;     // a text result over a column compares by the column's collation on the server
};
const FunctionRule* functionRule(const QString& upperName);   // nullptr for a function not known

bool isCharType(const QString& typeName);     // char, varchar, nchar, nvarchar, text, ntext
bool isDateType(const QString& typeName);     // datetime, smalldatetime, date, datetime2
bool isIntegerType(const QString& typeName);  // int, integer, smallint, tinyint, bigint, bit
bool isKnownColumnType(const QString& typeName);
// CAST/CONVERT target: the SQLite expression with $1 for the value, e.g. "CAST($1 AS INTEGER)".
QString castPattern(const TypeSpec& type, bool* ok);
VType valueTypeOf(const TypeSpec& type);
VariableType variableTypeOf(const TypeSpec& type, bool* ok);

// SQL Server collation name in a COLLATE clause -> SQLite collation ("TR", "NOCASE" or "BINARY").
QString mapCollation(const QString& name, const TranslateOptions& options, bool* ok);

}  // namespace tsql::detail
