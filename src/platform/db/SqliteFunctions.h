#pragma once
struct sqlite3;

namespace db {

// Registers on a SQLite connection what the translated statements rely on: the collation "TR" (Turkish
// case-insensitive, trailing blanks ignored), `like` under the same rules (with ESCAPE), Turkish
// `upper`/`lower`, `getdate()` as a day number, and the single-row check of scalar sub-selects.
void registerSqliteFunctions(sqlite3* db);
// Only the single-row check of scalar sub-selects (error 512).
void registerSingleRowCheck(sqlite3* db);

} // namespace db
