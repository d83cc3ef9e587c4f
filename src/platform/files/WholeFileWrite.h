#pragma once
// A file the program replaces (settings, reports, archives, workbooks, a mail's body) is written all or
// nothing: the new content in full, or the file as it was. QSaveFile's commit() alone does not promise that:
// Qt 6.4's commit() reports success after its last flush failed (a full disk) and puts the cut temporary file in
// place of the old one; and a write that fills the disk part-way is told by Qt without a reason.
#include <QString>

#include <cstddef>
#include <sys/types.h>

class QByteArray;
class QSaveFile;

namespace platform::files {

// Writes `bytes` into `file`, opened for writing with nothing written yet, makes sure they reached the disk and
// commits. On any failure the write is cancelled, the temporary file goes and the file that was there stays as
// it was; `reason` is then the failure as a user reads it ("disk dolu" for a disk with no room, whatever the
// language of the system, else the system's text). Gives true when the new content replaced the file.
[[nodiscard]] bool writeWhole(QSaveFile& file, const QByteArray& bytes, QString& reason);

// Replaces the file at `path` with `bytes` through writeWhole; gives false and the reason when it cannot.
[[nodiscard]] bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& reason);

// The system's calls that the writer makes on the file's handle. Tests put others in their place (until called
// again with nullptr) to make a disk fail where a real one rarely does; `calls` must outlive their use.
struct FileSystemCalls {
    ssize_t (*write)(int handle, const void* data, size_t size);
    int (*fsync)(int handle);
};
void replaceFileSystemCalls(const FileSystemCalls* calls);

} // namespace platform::files
