#pragma once
// A connect that failed, told as a user acts on it: the server and database tried, why in the program's
// language (server not found, nothing listening, no answer in time, login refused), then the driver's own text.
#include "platform/db/ConnectionSettings.h"
#include "platform/db/DbError.h"
#include "platform/db/OdbcDiagnostics.h"

namespace db {

// Why the connect failed, read from the driver's diagnostic records of it; empty when they do not tell.
QString connectFailureReason(const QVector<OdbcDiagRecord>& records, const ConnectionSettings& settings);

// The connection failure of `settings`, with `reason` (may be empty) and the driver's text of `cause`.
DbError connectionFailure(const ConnectionSettings& settings, const DbError& cause, const QString& reason);

// A connect refused before anything was sent, for `fault` (in the program's language).
DbError connectionRefusedBeforeSending(const ConnectionSettings& settings, const QString& fault);

} // namespace db
