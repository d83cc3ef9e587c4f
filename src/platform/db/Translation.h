#pragma once
// What both engines that speak SQLite do with the translator: translate a statement with errors reported as
// database errors, list the statements really sent, and turn the batch's rows into a result.
#include "platform/db/ResultSet.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/tsql/Tsql.h"

namespace db {

std::shared_ptr<const tsql::Program> translateStatement(tsql::Translator& translator, const tsql::TextKey& sql);
QStringList translatedStatements(tsql::Translator& translator, const QString& sql);
ExecResult toExecResult(tsql::Rows&& rows);
// Runs one SQLite statement of a translation, its markers bound through `valueOf`.
using RunTranslated = std::function<tsql::Rows(const QString& sqliteSql, const MarkerValue& valueOf)>;
// Runs a translated batch with the caller's parameters (named without ':', any case). A single statement
// binds them directly; a batch with variables or control flow runs through the interpreter. A failure of
// the batch itself (not of a statement) becomes a DbError too.
tsql::Rows runProgram(const tsql::Program& program, ParamView params, const RunTranslated& run);

} // namespace db
