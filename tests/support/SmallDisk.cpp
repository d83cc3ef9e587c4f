/*
 * Mounts a size-limited tmpfs over the temporary folder, so that writes there meet a real full
 * disk. Mounting needs the rights to do so, and mounted_ records whether it worked. showFile
 * bind-mounts outside files into it, fill() pads it with a filler file, and makeRoom() deletes
 * that file.
 */
#include "support/SmallDisk.h"

#include <QFile>
#include <QStorageInfo>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

namespace {

const QString kFiller = QStringLiteral(".filler");

} // namespace

SmallDisk::SmallDisk(qint64 bytes)
{
    const QByteArray where = QFile::encodeName(dir_.path());
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    mounted_ = ::mount("tezmar-small-disk", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    // The bind mounts lie inside the tmpfs, so they are detached before it.
    for (const QString& shown : shownFiles_)
        ::umount2(QFile::encodeName(shown).constData(), MNT_DETACH);
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

bool SmallDisk::showFile(const QString& source, const QString& name)
{
    const QString target = file(name);
    QFile placeholder(target);
    if (!placeholder.open(QIODevice::WriteOnly))
        return false;
    placeholder.close();
    // A bind mount needs an existing file at the target, hence the empty placeholder.
    if (::mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(), nullptr, MS_BIND,
                nullptr) != 0)
        return false;
    shownFiles_ << target;
    return true;
}

void SmallDisk::fill(qint64 leaving)
{
    const int fd = ::open(QFile::encodeName(file(kFiller)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return;
    // Large pieces first, then ever smaller ones, until not one byte more fits.
    static const char zeros[64 * 1024] = {};
    // The pieces go 65536, 32768, and so on down to 1 byte, so the disk ends up full to the last
    // byte.
    for (size_t piece = sizeof zeros; piece > 0; piece /= 2) {
        while (::write(fd, zeros, piece) == ssize_t(piece)) {
        }
    }
    // The room asked for is given back from the filler's end.
    struct stat filled = {};
    if (leaving > 0 && ::fstat(fd, &filled) == 0)
        (void)::ftruncate(fd, std::max<off_t>(0, filled.st_size - off_t(leaving)));
    ::close(fd);
}

void SmallDisk::makeRoom()
{
    QFile::remove(file(kFiller));
}

qint64 SmallDisk::freeBytes() const
{
    return QStorageInfo(dir_.path()).bytesFree();
}

} // namespace testsupport
