#include "core/LorLibFiles.h"

#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A second opening of the file, as another program would hold it.
class Holder {
public:
    explicit Holder(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDWR)) {}
    ~Holder() { ::close(fd_); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool flockExclusive() { return ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    bool flockShared() { return ::flock(fd_, LOCK_SH | LOCK_NB) == 0; }
    // A classic POSIX record lock over part of the file.
    bool recordLock(short type, off_t start, off_t length)
    {
        struct flock range = {};
        range.l_type = type;
        range.l_whence = SEEK_SET;
        range.l_start = start;
        range.l_len = length;
        return ::fcntl(fd_, F_SETLK, &range) == 0;
    }

private:
    int fd_;
};

QString makeFile(const testsupport::TempDir& dir)
{
    const QString path = dir.file(QStringLiteral("export.xls"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("0123456789");
    return path;
}

} // namespace

TEST(FileInUse, FalseWithoutAFileAndForAFreeFile)
{
    testsupport::TempDir dir;
    EXPECT_FALSE(core::FileInUse(dir.file(QStringLiteral("missing.xls"))));
    EXPECT_FALSE(core::FileInUse(dir.path()));   // a folder is no file
    const QString path = makeFile(dir);
    EXPECT_FALSE(core::FileInUse(path));
    // The check leaves no lock behind.
    Holder other(path);
    EXPECT_TRUE(other.flockExclusive());
}

TEST(FileInUse, TrueWhileAnotherOpeningHoldsALock)
{
    testsupport::TempDir dir;
    const QString path = makeFile(dir);
    {
        Holder other(path);
        ASSERT_TRUE(other.flockExclusive());
        EXPECT_TRUE(core::FileInUse(path));
    }
    {
        Holder other(path);
        ASSERT_TRUE(other.flockShared());
        EXPECT_TRUE(core::FileInUse(path));
    }
    {
        Holder other(path);
        ASSERT_TRUE(other.recordLock(F_RDLCK, 4, 2));   // a read lock on a few bytes
        EXPECT_TRUE(core::FileInUse(path));
    }
    EXPECT_FALSE(core::FileInUse(path));   // free again once the holders closed it
}
