#pragma once
// A real small disk for tests of a full disk: a tmpfs of a given size mounted on a fresh folder while the object
// lives. Mounting needs the super-user (as the tests run in CI); where it is refused, mounted() is false and the
// test is skipped.
#include "support/TempDir.h"

#include <QString>
#include <QStringList>

namespace testsupport {

class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.file(name); }

    // Shows the file `source` of another disk as `name` on this one (a bind mount, taking none of its room).
    bool showFile(const QString& source, const QString& name);

    // A filler file takes every byte the disk has left but `leaving` (rounded to the disk's pages); makeRoom()
    // removes it.
    void fill(qint64 leaving = 0);
    void makeRoom();
    // The bytes the disk has left.
    qint64 freeBytes() const;

private:
    TempDir dir_;   // unmounted before it is removed
    bool mounted_ = false;
    QStringList shownFiles_;
};

} // namespace testsupport
