#include "core/LorLibFiles.h"

#include "platform/db/OpenDatabaseFiles.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace core {

bool FileInUse(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    // Opening and closing an open database file here would drop this process's locks on it.
    if (db::isOpenDatabaseFile(path))
        return true;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return true;
    bool inUse = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!inUse) {
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;   // l_start 0 and l_len 0: the whole file
        inUse = ::fcntl(fd, F_OFD_SETLK, &whole) != 0;
    }
    ::close(fd);   // releases both locks
    return inUse;
}

} // namespace core
