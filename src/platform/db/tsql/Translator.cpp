// T-SQL -> SQLite: tokens (Lexer) -> syntax structure (Parser) -> SQLite text and steps (Rewriter).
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

void fillParameters(std::vector<Step>& steps)
{
    for (Step& s : steps) {
        if (!s.sql.isEmpty())
            s.params = parameterNames(s.sql);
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

std::shared_ptr<const Program> Translator::translate(const QString& tsql)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_cache.constFind(tsql);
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
    m_cache.insert(tsql, program);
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
