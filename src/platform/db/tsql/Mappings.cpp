/*
 * Lookup data for translating T-SQL to SQLite: keyword and hint sets, a table of function rules,
 * and the type, cast and collation mappings. Keyword and hint checks upper-case their input and
 * test it against static sets built once on first use. Type checks compare the name exactly as
 * given, so callers pass type names in lower case. The mapping functions that can fail set *ok to
 * false and return an empty string or a default value instead of throwing.
 */
#include "platform/db/tsql/Mappings.h"

#include <QRegularExpression>
#include <QSet>

namespace tsql::detail {

namespace {

QSet<QString> upperSet(std::initializer_list<const char*> words)
{
    // Entries are inserted as written, and each lookup upper-cases its input, so every listed word
    // must already be upper case.
    QSet<QString> s;
    for (const char* w : words)
        s.insert(QLatin1String(w));
    return s;
}

}  // namespace

bool isTsqlReserved(const QString& word)
{
    static const QSet<QString> words = upperSet({
        "ADD", "ALL", "ALTER", "AND", "ANY", "AS", "ASC", "AUTHORIZATION", "BACKUP", "BEGIN", "BETWEEN", "BREAK",
        "BROWSE", "BULK", "BY", "CASCADE", "CASE", "CHECK", "CHECKPOINT", "CLOSE", "CLUSTERED", "COALESCE",
        "COLLATE", "COLUMN", "COMMIT", "COMPUTE", "CONSTRAINT", "CONTAINS", "CONTAINSTABLE", "CONTINUE",
        "CONVERT", "CREATE", "CROSS", "CURRENT", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
        "CURRENT_USER", "CURSOR", "DATABASE", "DBCC", "DEALLOCATE", "DECLARE", "DEFAULT", "DELETE", "DENY",
        "DESC", "DISK", "DISTINCT", "DISTRIBUTED", "DOUBLE", "DROP", "DUMP", "ELSE", "END", "ERRLVL", "ESCAPE",
        "EXCEPT", "EXEC", "EXECUTE", "EXISTS", "EXIT", "EXTERNAL", "FETCH", "FILE", "FILLFACTOR", "FOR",
        "FOREIGN", "FREETEXT", "FREETEXTTABLE", "FROM", "FULL", "FUNCTION", "GOTO", "GRANT", "GROUP", "HAVING",
        "HOLDLOCK", "IDENTITY", "IDENTITY_INSERT", "IDENTITYCOL", "IF", "IN", "INDEX", "INNER", "INSERT",
        "INTERSECT", "INTO", "IS", "JOIN", "KEY", "KILL", "LEFT", "LIKE", "LINENO", "LOAD", "MERGE", "NATIONAL",
        "NOCHECK", "NONCLUSTERED", "NOT", "NULL", "NULLIF", "OF", "OFF", "OFFSETS", "ON", "OPEN",
        "OPENDATASOURCE", "OPENQUERY", "OPENROWSET", "OPENXML", "OPTION", "OR", "ORDER", "OUTER", "OVER",
        "PERCENT", "PIVOT", "PLAN", "PRECISION", "PRIMARY", "PRINT", "PROC", "PROCEDURE", "PUBLIC", "RAISERROR",
        "READ", "READTEXT", "RECONFIGURE", "REFERENCES", "REPLICATION", "RESTORE", "RESTRICT", "RETURN",
        "REVERT", "REVOKE", "RIGHT", "ROLLBACK", "ROWCOUNT", "ROWGUIDCOL", "RULE", "SAVE", "SCHEMA", "SELECT",
        "SESSION_USER", "SET", "SETUSER", "SHUTDOWN", "SOME", "STATISTICS", "SYSTEM_USER", "TABLE",
        "TABLESAMPLE", "TEXTSIZE", "THEN", "TO", "TOP", "TRAN", "TRANSACTION", "TRIGGER", "TRUNCATE",
        "TSEQUAL", "UNION", "UNIQUE", "UNPIVOT", "UPDATE", "UPDATETEXT", "USE", "USER", "VALUES", "VARYING",
        "VIEW", "WAITFOR", "WHEN", "WHERE", "WHILE", "WITH", "WRITETEXT",
    });
    // toUpper makes the check case-insensitive: select and Select both count as reserved.
    return words.contains(word.toUpper());
}

bool endsAlias(const QString& word)
{
    // Not reserved on the server, but clause words where this translator reads an optional alias; GO is the
    // batch separator of the server's client tools and never part of a batch.
    static const QSet<QString> words = upperSet({"OUTPUT", "OFFSET", "APPLY", "GO"});
    return isTsqlReserved(word) || words.contains(word.toUpper());
}

bool isSqliteKeyword(const QString& word)
{
    static const QSet<QString> words = upperSet({
        "ABORT", "ACTION", "ADD", "AFTER", "ALL", "ALTER", "ALWAYS", "ANALYZE", "AND", "AS", "ASC", "ATTACH",
        "AUTOINCREMENT", "BEFORE", "BEGIN", "BETWEEN", "BY", "CASCADE", "CASE", "CAST", "CHECK", "COLLATE",
        "COLUMN", "COMMIT", "CONFLICT", "CONSTRAINT", "CREATE", "CROSS", "CURRENT", "CURRENT_DATE",
        "CURRENT_TIME", "CURRENT_TIMESTAMP", "DATABASE", "DEFAULT", "DEFERRABLE", "DEFERRED", "DELETE", "DESC",
        "DETACH", "DISTINCT", "DO", "DROP", "EACH", "ELSE", "END", "ESCAPE", "EXCEPT", "EXCLUDE", "EXCLUSIVE",
        "EXISTS", "EXPLAIN", "FAIL", "FILTER", "FIRST", "FOLLOWING", "FOR", "FOREIGN", "FROM", "FULL",
        "GENERATED", "GLOB", "GROUP", "GROUPS", "HAVING", "IF", "IGNORE", "IMMEDIATE", "IN", "INDEX", "INDEXED",
        "INITIALLY", "INNER", "INSERT", "INSTEAD", "INTERSECT", "INTO", "IS", "ISNULL", "JOIN", "KEY", "LAST",
        "LEFT", "LIKE", "LIMIT", "MATCH", "MATERIALIZED", "NATURAL", "NO", "NOT", "NOTHING", "NOTNULL", "NULL",
        "NULLS", "OF", "OFFSET", "ON", "OR", "ORDER", "OTHERS", "OUTER", "OVER", "PARTITION", "PLAN", "PRAGMA",
        "PRECEDING", "PRIMARY", "QUERY", "RAISE", "RANGE", "RECURSIVE", "REFERENCES", "REGEXP", "REINDEX",
        "RELEASE", "RENAME", "REPLACE", "RESTRICT", "RETURNING", "RIGHT", "ROLLBACK", "ROW", "ROWS",
        "SAVEPOINT", "SELECT", "SET", "TABLE", "TEMP", "TEMPORARY", "THEN", "TIES", "TO", "TRANSACTION",
        "TRIGGER", "UNBOUNDED", "UNION", "UNIQUE", "UPDATE", "USING", "VACUUM", "VALUES", "VIEW", "VIRTUAL",
        "WHEN", "WHERE", "WINDOW", "WITH", "WITHOUT",
    });
    return words.contains(word.toUpper());
}

QString quoteIdent(const QString& name)
{
    // Plain means ASCII letters, digits and underscore, not starting with a digit.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // Examples: Kunde stays bare. Order matches the pattern but is a SQLite keyword (case
    // ignored), so it becomes "Order". A name containing a double quote, a"b, becomes "a""b" with
    // the inner quote doubled.
    if (plain.match(name).hasMatch() && !isSqliteKeyword(name))
        return name;
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

bool isDroppableTableHint(const QString& hint)
{
    static const QSet<QString> hints = upperSet({
        "NOLOCK", "READUNCOMMITTED", "READCOMMITTED", "READCOMMITTEDLOCK", "READPAST", "REPEATABLEREAD",
        "SERIALIZABLE", "HOLDLOCK", "ROWLOCK", "PAGLOCK", "TABLOCK", "TABLOCKX", "UPDLOCK", "XLOCK", "NOWAIT",
        "NOEXPAND", "FORCESEEK", "FORCESCAN", "INDEX",
    });
    // Only the hint word itself is looked up, with case ignored.
    return hints.contains(hint.toUpper());
}

const FunctionRule* functionRule(const QString& upperName)
{
    using R = FunctionRule::Result;
    // Worked patterns: LEFT(x, 3) becomes substr(x, 1, 3). RIGHT('abcde', 2) becomes
    // substr('abcde', max(5 - (2) + 1, 1)), which is substr('abcde', 4) = 'de'. LEN('ab  ')
    // becomes length(rtrim('ab  ')) = 2, so trailing blanks do not count. GETDATE subtracts the
    // base so it yields a day count, and YEAR, MONTH and DAY add the same constant back before
    // strftime reads the value as a julian day. ISNULL only changes its name, to ifnull.
    static const FunctionRule rules[] = {
        {"COUNT", 1, 1, R::Number, nullptr, nullptr, false},
        {"SUM", 1, 1, R::Number, nullptr, nullptr, false},
        {"AVG", 1, 1, R::Number, nullptr, nullptr, false},
        {"MIN", 1, 1, R::FirstKnownArg, nullptr, nullptr, false},
        {"MAX", 1, 1, R::FirstKnownArg, nullptr, nullptr, false},
        {"ISNULL", 2, 2, R::FirstKnownArg, "ifnull", nullptr, true},
        {"COALESCE", 2, -1, R::FirstKnownArg, nullptr, nullptr, true},
        {"NULLIF", 2, 2, R::FirstKnownArg, nullptr, nullptr, true},
        {"LEN", 1, 1, R::Number, nullptr, "length(rtrim($1))", false},
        {"UPPER", 1, 1, R::Text, nullptr, nullptr, true},
        {"LOWER", 1, 1, R::Text, nullptr, nullptr, true},
        {"LTRIM", 1, 1, R::Text, nullptr, nullptr, true},
        {"RTRIM", 1, 1, R::Text, nullptr, nullptr, true},
        {"SUBSTRING", 3, 3, R::Text, "substr", nullptr, true},
        {"LEFT", 2, 2, R::Text, nullptr, "substr($1, 1, $2)", true},
        {"RIGHT", 2, 2, R::Text, nullptr, "substr($1, max(length($1) - ($2) + 1, 1))", true},
        {"ABS", 1, 1, R::Number, nullptr, nullptr, false},
        {"ROUND", 2, 2, R::Number, nullptr, nullptr, false},
        // Dates are day numbers counted from 30 December 1899 (julian day 2415018.5).
        {"GETDATE", 0, 0, R::Number, nullptr, "(julianday('now', 'localtime') - 2415018.5)", false},
        {"YEAR", 1, 1, R::Number, nullptr, "CAST(strftime('%Y', ($1) + 2415018.5) AS INTEGER)", false},
        {"MONTH", 1, 1, R::Number, nullptr, "CAST(strftime('%m', ($1) + 2415018.5) AS INTEGER)", false},
        {"DAY", 1, 1, R::Number, nullptr, "CAST(strftime('%d', ($1) + 2415018.5) AS INTEGER)", false},
        {"SCOPE_IDENTITY", 0, 0, R::Number, nullptr, "last_insert_rowid()", false},
    };
    // Linear search with an exact match, so upperName must already be upper case; len finds
    // nothing and yields nullptr.
    for (const FunctionRule& r : rules) {
        if (upperName == QLatin1String(r.name))
            return &r;
    }
    return nullptr;
}

bool isCharType(const QString& t)
{
    // Exact, case-sensitive match: VARCHAR is not a char type here.
    static const QSet<QString> s{QStringLiteral("char"), QStringLiteral("varchar"), QStringLiteral("nchar"),
                                 QStringLiteral("nvarchar"), QStringLiteral("text"), QStringLiteral("ntext")};
    return s.contains(t);
}

bool isDateType(const QString& t)
{
    static const QSet<QString> s{QStringLiteral("datetime"), QStringLiteral("smalldatetime"), QStringLiteral("date"),
                                 QStringLiteral("datetime2")};
    return s.contains(t);
}

bool isIntegerType(const QString& t)
{
    // bit counts as an integer type here, which is why castPattern and variableTypeOf test for bit
    // before calling this.
    static const QSet<QString> s{QStringLiteral("int"), QStringLiteral("integer"), QStringLiteral("smallint"),
                                 QStringLiteral("tinyint"), QStringLiteral("bigint"), QStringLiteral("bit")};
    return s.contains(t);
}

namespace {
bool isRealType(const QString& t)
{
    static const QSet<QString> s{QStringLiteral("float"), QStringLiteral("real"), QStringLiteral("money"),
                                 QStringLiteral("smallmoney"), QStringLiteral("decimal"), QStringLiteral("numeric")};
    return s.contains(t);
}
}  // namespace

bool isKnownColumnType(const QString& t)
{
    // image, varbinary and binary are accepted as column types but have no castPattern mapping, so
    // casting to them ends with *ok false.
    return isCharType(t) || isDateType(t) || isIntegerType(t) || isRealType(t) || t == QLatin1String("image")
        || t == QLatin1String("varbinary") || t == QLatin1String("binary");
}

QString castPattern(const TypeSpec& type, bool* ok)
{
    *ok = true;
    const QString& t = type.name;
    // A bit is 1 for any value other than zero, as the server converts it; Null stays Null.
    if (t == QLatin1String("bit"))
        return QStringLiteral("(CAST($1 AS REAL) <> 0)");
    if (isIntegerType(t))
        return QStringLiteral("CAST($1 AS INTEGER)");
    // Only decimal or numeric with both arguments rounds, to the second argument's places:
    // decimal(10, 2) gives round(CAST($1 AS REAL), 2). With no argument or one argument they fall
    // to the plain REAL cast below.
    if ((t == QLatin1String("decimal") || t == QLatin1String("numeric")) && type.args.size() == 2)
        return QStringLiteral("round(CAST($1 AS REAL), %1)").arg(type.args[1]);
    // date and datetime2 are date types but are not listed here, so they reach the end with *ok
    // false.
    if (isRealType(t) || t == QLatin1String("datetime") || t == QLatin1String("smalldatetime"))
        return QStringLiteral("CAST($1 AS REAL)");
    if (isCharType(t)) {
        // The server cuts to the declared length, 30 when a CAST or CONVERT gives none.
        const bool sized = t != QLatin1String("text") && t != QLatin1String("ntext") && !type.max;
        if (sized)
            return QStringLiteral("substr(CAST($1 AS TEXT), 1, %1)").arg(type.args.empty() ? 30 : type.args[0]);
        return QStringLiteral("CAST($1 AS TEXT)");
    }
    *ok = false;
    return {};
}

VType valueTypeOf(const TypeSpec& type)
{
    // bit is an integer type, so it is a Number here; image and the binary types are Unknown.
    if (isCharType(type.name))
        return VType::Text;
    if (isIntegerType(type.name) || isRealType(type.name) || isDateType(type.name))
        return VType::Number;
    return VType::Unknown;
}

VariableType variableTypeOf(const TypeSpec& type, bool* ok)
{
    *ok = true;
    VariableType v;
    const QString& t = type.name;
    // bit is checked before isIntegerType, which also accepts it, so bit gets its own kind.
    if (t == QLatin1String("bit"))
        v.kind = VariableType::Kind::Bit;
    else if (isIntegerType(t))
        v.kind = VariableType::Kind::Integer;
    else if (isRealType(t))
        v.kind = VariableType::Kind::Real;
    else if (isDateType(t))
        v.kind = VariableType::Kind::Date;
    else if (isCharType(t)) {
        v.kind = VariableType::Kind::Text;
        // A character variable declared without a length holds one character on the server.
        v.length = type.max ? -1 : (type.args.empty() ? 1 : type.args[0]);
    } else
        *ok = false;
    return v;
}

QString mapCollation(const QString& name, const TranslateOptions& options, bool* ok)
{
    *ok = true;
    const QString u = name.toUpper();
    // _CI is tested first, so Latin1_General_CI_AS gives NOCASE, or TR when turkishCollation is
    // set. Names containing _CS or ending in _BIN or _BIN2 give BINARY. Anything else sets *ok
    // false and returns an empty string.
    if (u.contains(QLatin1String("_CI")))
        return options.turkishCollation ? QStringLiteral("TR") : QStringLiteral("NOCASE");
    if (u.contains(QLatin1String("_CS")) || u.endsWith(QLatin1String("_BIN")) || u.endsWith(QLatin1String("_BIN2")))
        return QStringLiteral("BINARY");
    *ok = false;
    return {};
}

}  // namespace tsql::detail
