#pragma once
#include <QString>

namespace core {

// Whether another program holds the file. False when no file exists at `path`. Otherwise the file is opened
// for reading and writing and an exclusive lock is tried without waiting, both as a whole-file lock
// (flock) and as a record lock over the whole file (an open-file-description lock, which conflicts with
// the POSIX record locks of other processes too); True when the opening or either lock fails. Linux has no
// share modes, so a program that opens the file without locking it is not seen. The locks are released at
// once.
bool FileInUse(const QString& path);

} // namespace core
