#include "platform/files/WholeFileWrite.h"

#include <QSaveFile>
#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace platform::files {

namespace {

const FileSystemCalls systemCalls{::write, ::fsync};
std::atomic<const FileSystemCalls*> replacement{nullptr};

const FileSystemCalls& calls()
{
    const FileSystemCalls* replaced = replacement.load(std::memory_order_relaxed);
    return replaced ? *replaced : systemCalls;
}

// A failure as the user reads it: a disk without room is said so in the program's words (the system's text
// would come in the system's language, and Qt tells a write cut part-way as an unknown error).
QString reasonOf(int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return QStringLiteral("disk dolu");
    return qt_error_string(error);
}

// Every byte to the handle. A write that stores a part is followed by one for the rest, whose error then tells
// why the disk took no more.
bool writeAll(int handle, const QByteArray& bytes, QString& reason)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = calls().write(handle, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that stores nothing without an error: the disk takes no more.
            reason = reasonOf(written < 0 ? errno : ENOSPC);
            return false;
        }
        done += written;
    }
    return true;
}

// The data on the disk: Qt syncs the file in commit() but does not look at the result, and a disk that refuses
// the data only then (a network share, a quota) would go unseen.
bool syncedToDisk(int handle, QString& reason)
{
    if (calls().fsync(handle) == 0)
        return true;
    reason = reasonOf(errno);
    return false;
}

// Ends a write that failed: the temporary file goes now rather than when the object does.
void cancel(QSaveFile& file)
{
    file.cancelWriting();
    (void)file.commit();
}

} // namespace

void replaceFileSystemCalls(const FileSystemCalls* replaced)
{
    replacement = replaced;
}

bool writeWhole(QSaveFile& file, const QByteArray& bytes, QString& reason)
{
    reason.clear();
    if (!file.isOpen()) {
        reason = file.errorString();
        return false;
    }
    // Straight to the handle, past Qt's buffer: each failure comes with the system's error number.
    const int handle = file.handle();
    if (handle < 0 || !writeAll(handle, bytes, reason) || !syncedToDisk(handle, reason)) {
        if (reason.isEmpty())
            reason = file.errorString();
        cancel(file);
        return false;
    }
    if (file.commit())
        return true;
    reason = file.errorString();   // the rename over the old file failed: that file is untouched
    return false;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    return writeWhole(file, bytes, reason);
}

} // namespace platform::files
