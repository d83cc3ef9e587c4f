#pragma once
// SQLite's refusals reported with the error numbers SQL Server gives for the same fault.
#include "platform/db/DbError.h"

namespace db {

DbError sqliteError(int sqliteCode, const QString& message);

} // namespace db
