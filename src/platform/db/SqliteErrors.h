#pragma once
// SQLite's refusals reported with the error numbers SQL Server gives for the same fault.
#include "platform/db/DbError.h"

namespace db {

// A fault of the database file itself (a full disk, an input/output error, a damaged file, no right to
// write) is told in the program's words naming `filePath`, when one is given, with SQLite's text after it.
DbError sqliteError(int sqliteCode, const QString& message, const QString& filePath = {});

// The program's words for a fault of the database file or its disk, naming `filePath` with SQLite's text after
// it; empty when `sqliteCode` is no such fault.
QString storageFaultText(int sqliteCode, const QString& message, const QString& filePath);

} // namespace db
