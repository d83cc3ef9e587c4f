#pragma once
// What both engines that speak SQLite do with the translator: translate a statement with errors reported as
// database errors, list the statements really sent, and turn the batch's rows into a result.
#include "platform/db/ResultSet.h"
#include "platform/db/tsql/Tsql.h"

namespace db {

std::shared_ptr<const tsql::Program> translateStatement(tsql::Translator& translator, const QString& sql);
QStringList translatedStatements(tsql::Translator& translator, const QString& sql);
ExecResult toExecResult(tsql::Rows&& rows);
// Runs a translated batch; a failure of the batch itself (not of a statement) becomes a DbError too.
tsql::Rows runProgram(const tsql::Program& program, const QVariantMap& params, const tsql::RunStatement& run);

} // namespace db
