#include "platform/files/WholeFileWrite.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace platform::files {

namespace {

// The data on the disk: Qt syncs the file in commit() but does not look at the result, and a disk that refuses
// the data only then (a network share, a quota) would go unseen.
bool syncedToDisk(QSaveFile& file, QString& reason)
{
#ifdef Q_OS_UNIX
    const int handle = file.handle();
    if (handle >= 0 && ::fsync(handle) != 0) {
        reason = qt_error_string(errno);
        return false;
    }
#else
    Q_UNUSED(file);
    Q_UNUSED(reason);
#endif
    return true;
}

// Ends a write that failed: the temporary file goes now rather than when the object does.
void cancel(QSaveFile& file)
{
    file.cancelWriting();
    (void)file.commit();
}

} // namespace

bool commitWhole(QSaveFile& file, QString& reason)
{
    reason.clear();
    if (!file.isOpen()) {
        reason = file.errorString();
        return false;
    }
    // A write that failed earlier leaves its error on the file; flush() writes what is still buffered.
    if (file.error() == QFileDevice::NoError && file.flush() && syncedToDisk(file, reason)) {
        if (file.commit())
            return true;
        reason = file.errorString();   // the rename over the old file failed: that file is untouched
        return false;
    }
    // cancelWriting() puts its own text in place of the system's: the reason is taken before.
    if (reason.isEmpty())
        reason = file.errorString();
    cancel(file);
    return false;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        reason = file.errorString();
        cancel(file);
        return false;
    }
    return commitWhole(file, reason);
}

} // namespace platform::files
