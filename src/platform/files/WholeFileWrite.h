#pragma once
// A file the program replaces (settings, reports, archives, workbooks) is written all or nothing: the new
// content in full, or the file as it was. QSaveFile's commit() alone does not promise that: Qt 6.4's commit()
// reports success after its last flush failed (a full disk) and puts the cut temporary file in place of the old
// one.
#include <QString>

class QByteArray;
class QSaveFile;

namespace platform::files {

// Ends a write through `file`, opened for writing: flushes it and checks that every byte written reached the
// disk, then commits. On any failure (also of a write before, which the caller did not check) the write is
// cancelled, the temporary file goes and the file that was there stays as it was; `reason` is then the
// system's text of the failure. Gives true when the new content replaced the file.
[[nodiscard]] bool commitWhole(QSaveFile& file, QString& reason);

// Replaces the file at `path` with `bytes` through commitWhole; gives false and the reason when it cannot.
[[nodiscard]] bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& reason);

} // namespace platform::files
