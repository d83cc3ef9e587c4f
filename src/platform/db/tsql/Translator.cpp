// T-SQL -> SQLite: tokens (Lexer) -> syntax structure (Parser) -> SQLite text and steps (Rewriter).
//
// What the translation does (each has a row in the table test):
// - [Name] and "Name" become SQLite names (quoted only where SQLite needs it); N'text' becomes 'text';
//   dbo. and tempdb.. prefixes go; #tmp becomes "#tmp" and CREATE TABLE #tmp a TEMP table.
// - Table hints (WITH (NOLOCK), (NOLOCK), ROWLOCK, INDEX(...) ...) after a table or its alias are dropped.
// - TOP n / TOP (n) of any SELECT becomes LIMIT at the end of that SELECT, after its ORDER BY and before a
//   trailing comment; in one SELECT of a UNION the SELECT is wrapped so that the limit stays its own.
//   ORDER BY ... OFFSET n ROWS FETCH NEXT m ROWS ONLY becomes LIMIT m OFFSET n.
// - Name = expression items of a select list become expression AS Name.
// - OUTPUT inserted.* (INSERT, UPDATE) and OUTPUT deleted.* (DELETE) become RETURNING.
// - DELETE t WHERE ... gets its FROM; UPDATE t SET t.col = ... loses the table prefix.
// - Functions go through the table in Mappings.cpp (isnull -> ifnull, len -> length(rtrim()), getdate() -> the
//   day number of now, ...); CAST/CONVERT map their target type; object_id('x') and object_id('tempdb..#x')
//   become a look-up in sqlite_master / sqlite_temp_master that is NULL when the table is absent.
// - A scalar sub-select that may give several rows counts them and fails with the server's error 512 when
//   there are more than one (SQLite would take the first): see Rewriter::checkSingleRow.
// - "+": see Tsql.h. Text-valued isnull/coalesce/ltrim/... calls and text "+" over a column get COLLATE TR,
//   since the server compares their result by the column's collation (isnull(Turop,'') = '').
// - A date written as a text ('03/05/2024', '3/5/24', '2024-03-05') in a comparison is refused (see Tsql.h).
// - DDL: see RewriterDdl.cpp. SELECT ... INTO t becomes CREATE [TEMP] TABLE t AS SELECT.
// - Batches: statements follow each other with or without ";" (even "12update"); DECLARE, SET @v =,
//   SELECT @v = ..., IF/ELSE and BEGIN/END become steps of the Program; variables stay in the SQLite text as
//   parameters @v. SET NOCOUNT and the script settings ANSI_NULLS/QUOTED_IDENTIFIER/... ON are no-ops.
// Everything else (UPDATE ... FROM, APPLY, window functions, EXEC, transactions, unknown functions or hints, GO)
// fails with TranslateError naming the construct and quoting the statement.
#include "platform/db/tsql/Lexer.h"
#include "platform/db/tsql/Parser.h"
#include "platform/db/tsql/Rewriter.h"
#include "platform/db/tsql/Tsql.h"

#include <QRegularExpression>
#include <QSet>

namespace tsql {

namespace {

// The parameter names that one SQLite statement uses, in order of first appearance.
QStringList parameterNames(const QString& sql)
{
    QStringList names;
    QSet<QString> seen;
    for (const detail::Token& t : detail::tokenize(sql)) {
        QString name;
        if (t.kind == detail::TokKind::Param)
            name = QLatin1Char(':') + t.value;
        else if (t.kind == detail::TokKind::Variable)
            name = QLatin1Char('@') + t.value;
        else
            continue;
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

constexpr int maxCachedPrograms = 4096;

void fillParameters(std::vector<Step>& steps)
{
    for (Step& s : steps) {
        if (!s.sql.isEmpty())
            s.params = parameterNames(s.sql);
        s.sqlKey = TextKey(s.sql);
        fillParameters(s.thenSteps);
        fillParameters(s.elseSteps);
    }
}

}  // namespace

TranslateError::TranslateError(const QString& reason, const QString& statement)
    : std::runtime_error(
        (QStringLiteral("T-SQL not translated: ") + reason + QStringLiteral("\nStatement: ") + statement).toStdString()),
      m_reason(reason), m_statement(statement)
{
}

Translator::Translator(TranslateOptions options) : m_options(options) {}

std::shared_ptr<const Program> Translator::translate(const TextKey& key)
{
    const QString& tsql = key.text();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return it.value();
    }
    const QVector<detail::Token> tokens = detail::tokenize(tsql);
    detail::Parser parser(tokens, tsql);
    std::vector<detail::StmtP> statements = parser.parseBatch();
    detail::Rewriter rewriter(tokens, tsql, m_options, parser.variables());
    std::vector<Step> steps = rewriter.lower(statements);
    fillParameters(steps);
    auto program = std::make_shared<const Program>(tsql, std::move(steps));
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_cache.size() >= maxCachedPrograms)   // a program that splices values into its texts must not grow it forever
        m_cache.clear();
    m_cache.insert(key, program);
    return program;
}

QStringList splitBatches(const QString& script)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList batches;
    QStringList current;
    const auto flush = [&] {
        const QString b = current.join(u'\n');
        if (!b.trimmed().isEmpty())
            batches << b;
        current.clear();
    };
    for (const QString& line : script.split(lineBreak)) {
        if (line.trimmed().compare(QLatin1String("GO"), Qt::CaseInsensitive) == 0)
            flush();
        else
            current << line;
    }
    flush();
    return batches;
}

}  // namespace tsql
