#pragma once
// T-SQL on the embedded engine: translation of the statements the program writes in SQL Server's dialect
// into SQLite statements, and a small interpreter for the control flow of batches (declare/set/if).
//
// Rules the translation keeps (see Translator.cpp for the full list):
// - `:Name` parameters stay as they are; T-SQL variables become SQLite parameters `@name`, bound from the
//   interpreter's variable table.
// - `a + b` is a concatenation (`||`) when both operands are text, an addition otherwise. The type of an operand
//   is taken from literals, variables, functions and casts; when both operands are of unknown type (columns,
//   parameters) the choice is made at run time from the stored value types (typeof), as the server does from
//   the column types. A text "+" that reads a column compares by the Turkish collation, as the column does.
// - A date written as a text in a comparison (=, <>, <, >, BETWEEN, IN) fails with TranslateError: dates are
//   stored as day numbers, and the text would silently match nothing where the server converts it.
// - Character columns of CREATE/ALTER TABLE get `COLLATE TR` and a length check named "len$<n>$<column>".
// - A scalar sub-select counts its rows and fails when there are several (SQLite would take the first).
// - What the translator does not know fails with TranslateError, never passes through.
#include "platform/db/tsql/TextKey.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace tsql {

struct TranslateOptions {
    bool turkishCollation = true;   // COLLATE TR on text columns and on text results of functions over columns
    // A scalar sub-select that may return several rows is checked to return at most one, as on the server
    // (error 512), through the function singleRowCheckFunction that the engine registers.
    bool singleRowSubqueries = true;
};

// singleRowCheck(n) of the translated text: 1 when n <= 1, else an error with singleRowMessage.
inline constexpr const char* singleRowCheckFunction = "subquery_single_row";
inline constexpr const char* singleRowMessage =
    "Subquery returned more than 1 value. This is not permitted when the subquery follows =, !=, <, <= , >, >= "
    "or when the subquery is used as an expression.";

struct Rows {                       // what one SQLite statement returned
    QStringList columns;            // result column names (empty for DML)
    QStringList declaredTypes;      // declared type per column (sqlite3_column_decltype), "" when none
    QVector<QVector<QVariant>> rows;
    qint64 changes = 0;             // rows changed by DML
    bool hasResultSet = false;      // the statement was a query
};

// Runs one SQLite statement; params maps parameter names as they appear in the text (":Name", "@v") to values.
using RunStatement = std::function<Rows(const QString& sqliteSql, const QVariantMap& params)>;

class TranslateError : public std::runtime_error {
public:
    TranslateError(const QString& reason, const QString& statement);
    QString reason() const { return m_reason; }
    QString statement() const { return m_statement; }

private:
    QString m_reason;
    QString m_statement;
};

// A batch that fails while it runs for a reason of its own (a value that does not convert to a variable's type),
// with the number the server gives the same failure.
class RunError : public std::runtime_error {
public:
    RunError(int serverError, const QString& message);
    int serverError() const { return m_serverError; }

private:
    int m_serverError;
};

// A declared T-SQL variable type, enough to convert assigned values as the server does.
struct VariableType {
    enum class Kind { Integer, Real, Text, Date, Bit };
    Kind kind = Kind::Integer;
    int length = -1;                // character types: declared length, -1 for none/max
};

// One step of a translated batch.
struct Step {
    enum class Kind { Exec, Declare, Assign, If };
    Kind kind = Kind::Exec;
    QString sql;                    // Exec: the statement; Assign: query giving the values (empty: constant); If: condition query
    TextKey sqlKey;                 // sql, as the engines keep what they prepared of it
    QStringList params;             // parameter names used by sql (":Name", "@v"), in order of first appearance
    QStringList variables;          // Declare: the variable; Assign: the assigned variables ("@v")
    VariableType type;              // Declare
    QVariant constant;              // Assign with a constant value
    bool lastRow = false;           // Assign: take the last row of several (select @v = ... from ...)
    std::vector<Step> thenSteps;    // If
    std::vector<Step> elseSteps;    // If
};

// The translated batch: its statements and control flow.
class Program {
public:
    Program(QString source, std::vector<Step> steps);
    const QString& source() const { return m_source; }
    const std::vector<Step>& steps() const { return m_steps; }
    // True when the batch is one plain statement (no variables, no control flow): steps()[0].sql is all of it.
    bool isSingleStatement() const;
    // The caller's parameters (":Name") the batch uses, in order of first appearance.
    QStringList callerParameters() const;

private:
    QString m_source;
    std::vector<Step> m_steps;
};

class Translator {
public:
    explicit Translator(TranslateOptions = {});
    // Cached by text; throws TranslateError.
    std::shared_ptr<const Program> translate(const QString& tsql) { return translate(TextKey(tsql)); }
    std::shared_ptr<const Program> translate(const TextKey& tsql);
    const TranslateOptions& options() const { return m_options; }

private:
    TranslateOptions m_options;
    std::mutex m_mutex;
    QHash<TextKey, std::shared_ptr<const Program>> m_cache;
};

// Runs a program: the first result set of the batch is returned (rows of its first query), changes summed.
// `:Name` values are looked up in callerParams as ":Name" and then as "Name"; a name missing there is not bound.
Rows execute(const Program&, const QVariantMap& callerParams, const RunStatement& run);

QStringList statementsOf(const Program&);   // the plain SQLite statements, for tests and the SQL monitor

// The steps as indented text ("IF <sql>", "ELSE", "DECLARE @v", "SET @v = <sql>"), for tests and logs.
QString describe(const Program&);

// Splits a script into batches at lines that hold only GO (any case); empty batches are dropped.
QStringList splitBatches(const QString& script);

}  // namespace tsql
