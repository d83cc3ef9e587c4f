#pragma once
// The embedded database files this process has open. Nothing but the engine may open one of them or its
// companions (-wal, -shm, -journal): closing any descriptor of such a file drops every lock the process holds
// on it (POSIX locks belong to the process, not to the descriptor), and another program may then take the
// write-ahead log away from under the engine. Code that reads or writes a file a person named asks first.
#include <QString>

namespace db {

void registerOpenDatabaseFile(const QString& path);
void unregisterOpenDatabaseFile(const QString& path);

// Whether `path` is an open database file of this process or one of its companions.
bool isOpenDatabaseFile(const QString& path);

// Throws a std::runtime_error naming the file when `path` is one (the Turkish message a person is shown).
void refuseOpenDatabaseFile(const QString& path);

} // namespace db
