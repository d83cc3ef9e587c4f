// A file device that cannot write its file to the end (a full disk) must say so, and must not leave a cut
// file in place of the one that was there. The process's file-size limit stands in for the full disk.
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

#include "SampleReports.h"
#include "platform/report/ReportDevices.h"
#include "platform/report/ReportError.h"
#include "support/TempDir.h"

using namespace report;
using namespace reporttest;

namespace {

// Files of this process cannot grow beyond `bytes` while it lives; a write past that fails (EFBIG) instead
// of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

} // namespace

TEST(FileDeviceWriteFailure, ACutWriteIsReportedAndTheEarlierFileStays)
{
    ReportRows rows = errorRows(150); // several pages: every format is far above the limit below
    const LaidOutReport laid = HataListesiReport::build(rows, printedAt());
    for (const DeviceType device : {DeviceType::PdfFile, DeviceType::RtfFile, DeviceType::ArchiveFile}) {
        SCOPED_TRACE(deviceTypeName(device).toStdString());
        testsupport::TempDir dir;
        const QString path = dir.file(QStringLiteral("rapor"));
        {
            QFile earlier(path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier file");
        }
        {
            FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.active());
            EXPECT_THROW(sendToDevice(laid, device, path), ReportError);
        }
        EXPECT_EQ(contentOf(path), QByteArray("earlier file"));
        sendToDevice(laid, device, path); // without the limit the same file is written
        EXPECT_GT(QFile(path).size(), 4096);
    }
}
