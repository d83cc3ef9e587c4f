// The whole-file writer with the system's write and sync calls replaced, so that a disk fails as real ones
// rarely do on demand: a sync refused after every byte was written, a write cut part-way, an interrupted or a
// short write. A failure keeps the earlier file byte for byte, leaves no temporary file and says why (a full disk
// in the program's words); a write that merely needs several calls stores everything.
#include "platform/files/WholeFileWrite.h"

#include "support/CaseName.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::files::FileSystemCalls;

// What the replaced calls do; function pointers carry no state, so the test program has one.
struct Script {
    int failingErrno = 0;          // the error of a refused call
    bool syncFails = false;
    qsizetype writeCut = -1;       // a write stores at most this many bytes in all, then fails; -1: no limit
    qsizetype piece = 0;           // each write stores at most this many bytes; 0: all it is given
    int interruptions = 0;         // writes that fail with EINTR before any other
    qsizetype written = 0;
    int syncs = 0;
} script;

ssize_t scriptedWrite(int handle, const void* data, size_t size)
{
    if (script.interruptions > 0) {
        --script.interruptions;
        errno = EINTR;
        return -1;
    }
    size_t allowed = size;
    if (script.piece > 0)
        allowed = std::min(allowed, size_t(script.piece));
    if (script.writeCut >= 0) {
        const qsizetype room = script.writeCut - script.written;
        if (room <= 0) {
            errno = script.failingErrno;
            return -1;
        }
        allowed = std::min(allowed, size_t(room));
    }
    const ssize_t n = ::write(handle, data, allowed);
    if (n > 0)
        script.written += n;
    return n;
}

int scriptedSync(int handle)
{
    ++script.syncs;
    if (script.syncFails) {
        errno = script.failingErrno;
        return -1;
    }
    return ::fsync(handle);
}

const FileSystemCalls kScripted{scriptedWrite, scriptedSync};

struct WriteCase {
    const char* name;
    Script script;
    bool stored;
    const char* reason;   // the failure's reason when not the system's own text of the error
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

const WriteCase kCases[] = {
    {"sync refused by the device", {.failingErrno = EIO, .syncFails = true}, false, nullptr},
    {"sync refused on a full share", {.failingErrno = ENOSPC, .syncFails = true}, false, "disk dolu"},
    {"disk full part way", {.failingErrno = ENOSPC, .writeCut = 5000}, false, "disk dolu"},
    {"quota reached part way", {.failingErrno = EDQUOT, .writeCut = 70000}, false, "disk dolu"},
    {"disk full from the start", {.failingErrno = ENOSPC, .writeCut = 0}, false, "disk dolu"},
    {"file size limit part way", {.failingErrno = EFBIG, .writeCut = 5000}, false, nullptr},
    {"interrupted writes", {.interruptions = 3}, true, nullptr},
    {"short writes", {.piece = 4093}, true, nullptr},
};

class WholeFileWriteFailure : public ::testing::TestWithParam<WriteCase> {
protected:
    void TearDown() override { platform::files::replaceFileSystemCalls(nullptr); }
};

TEST_P(WholeFileWriteFailure, StoresAllOrKeepsTheEarlierFileAndSaysWhy)
{
    const WriteCase& c = GetParam();
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("rapor.rtf"));
    const QByteArray earlier = "earlier file";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    QByteArray content;
    for (int i = 0; content.size() < 100000; ++i)
        content += QByteArray::number(i) + ' ';

    script = c.script;
    platform::files::replaceFileSystemCalls(&kScripted);
    QString reason;
    const bool stored = platform::files::writeWholeFile(path, content, reason);
    platform::files::replaceFileSystemCalls(nullptr);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("rapor.rtf")})
        << "a temporary file was left";
    if (c.stored) {
        EXPECT_TRUE(stored) << reason.toStdString();
        EXPECT_EQ(f.readAll(), content);
        EXPECT_EQ(script.syncs, 1);
        return;
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(f.readAll(), earlier);
    const QString expected =
        c.reason ? QString::fromUtf8(c.reason) : qt_error_string(c.script.failingErrno);
    EXPECT_EQ(reason, expected);
}

INSTANTIATE_TEST_SUITE_P(Calls, WholeFileWriteFailure, ::testing::ValuesIn(kCases), testsupport::CaseName());

} // namespace
