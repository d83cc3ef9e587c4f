/*
 * Connects the T-SQL translator to an engine. It translates text into a Program and turns a
 * TranslateError into a DbError. A Program of one statement goes straight to the engine's run
 * callback; several steps go through tsql::execute, which hands each step back to the same
 * callback. The Rows of a run are then converted into an ExecResult.
 */
#include "platform/db/Translation.h"

#include "platform/db/DbError.h"

namespace db {

std::shared_ptr<const tsql::Program> translateStatement(tsql::Translator& translator, const tsql::TextKey& sql)
{
    try {
        return translator.translate(sql);
    } catch (const tsql::TranslateError& e) {
        // The error carries number 0, SQLSTATE 42000, the translator's message and the
        // untranslated text.
        throw DbError(ErrorCategory::Translation, 0, QStringLiteral("42000"), QString::fromUtf8(e.what()), sql.text());
    }
}

QStringList translatedStatements(tsql::Translator& translator, const QString& sql)
{
    try {
        return tsql::statementsOf(*translator.translate(sql));
    } catch (const tsql::TranslateError&) {
        // When translation fails, the untranslated text comes back as the only statement.
        return {sql};
    }
}

tsql::Rows runProgram(const tsql::Program& program, ParamView params, const RunTranslated& run)
{
    if (program.isSingleStatement()) {
        // The caller's parameters are bound directly: only ':'-named markers are looked up, by
        // name and position, and any other marker gets nullptr, so it binds as NULL.
        return run(program.steps().front().sql, [&params](const QString& marker, qsizetype position) {
            return marker.startsWith(u':') ? findParamValue(params, marker, position) : nullptr;
        });
    }
    try {
        return tsql::execute(program, markerValues(params), [&run](const QString& s, const QVariantMap& p) {
            // Inside a batch, each step's values arrive as a map from the interpreter, and a
            // marker is found by its name alone.
            return run(s, [&p](const QString& marker, qsizetype) { return findParamValue(p, marker); });
        });
    } catch (const tsql::RunError& e) {
        // A run-time failure keeps RunError's server error number, with SQLSTATE 22018.
        throw DbError(ErrorCategory::Statement, e.serverError(), QStringLiteral("22018"), QString::fromUtf8(e.what()));
    }
}

ExecResult toExecResult(tsql::Rows&& rows)
{
    ExecResult result;
    result.hasResultSet = rows.hasResultSet;
    result.result.columns = std::move(rows.columns);
    result.result.rows = std::move(rows.rows);
    result.result.declaredTypes = std::move(rows.declaredTypes);
    result.rowsAffected = rows.changes;
    return result;
}

} // namespace db
