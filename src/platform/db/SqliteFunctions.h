#pragma once
struct sqlite3;

namespace db {

// Registers on a SQLite connection what the translated statements rely on: the collation "TR" (Turkish
// case-insensitive, trailing blanks ignored), `like` under the same rules (with ESCAPE), Turkish
// `upper`/`lower`, and `getdate()` as a day number.
void registerSqliteFunctions(sqlite3* db);

} // namespace db
