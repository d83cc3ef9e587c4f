/*
 * Covers the device layer around sendToDevice. It checks the mapping between device names and
 * DeviceType, and screen output through a registered previewer callback. It checks that each file
 * device writes its format, seen by its first bytes, and that the printer device throws
 * ReportError when there is no default printer. The screen previewer is a registration that lasts
 * beyond one call, so the screen test removes it before and after use.
 */
#include <QFile>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include "SampleReports.h"
#include "platform/report/ReportArchive.h"
#include "platform/report/ReportDevices.h"
#include "platform/report/ReportError.h"
#include "support/TempDir.h"

using namespace report;
using namespace reporttest;

TEST(ReportDevices, NamesOfTheDeviceTypes)
{
    const struct {
        const char* name;
        DeviceType type;
    } cases[] = {{"Screen", DeviceType::Screen},
                 {"Printer", DeviceType::Printer},
                 {"ArchiveFile", DeviceType::ArchiveFile},
                 {"RTFFile", DeviceType::RtfFile},
                 {"PDFFile", DeviceType::PdfFile}};
    for (const auto& c : cases) {
        // Both directions are checked for each of the five names.
        EXPECT_EQ(deviceTypeFromName(QString::fromLatin1(c.name)), c.type) << c.name;
        EXPECT_EQ(deviceTypeName(c.type), QString::fromLatin1(c.name));
    }
    // An unknown name maps to no device type.
    EXPECT_EQ(deviceTypeFromName(QStringLiteral("HTMLFile")), std::nullopt);
}

TEST(ReportDevices, ScreenGoesToTheRegisteredPreviewerAndFailsWithoutOne)
{
    ReportRows rows = errorRows(2);
    const LaidOutReport laid = HataListesiReport::build(rows, printedAt());
    // Removes any previewer left registered, so Screen must fail.
    unregisterScreenPreviewer();
    EXPECT_THROW(sendToDevice(laid, DeviceType::Screen), ReportError);

    QList<LaidOutReport> shown;
    // The callback captures shown by reference, so it is removed (next lines) before shown goes
    // out of scope.
    registerScreenPreviewer([&](const LaidOutReport& r) { shown << r; });
    sendToDevice(laid, DeviceType::Screen);
    unregisterScreenPreviewer();
    ASSERT_EQ(shown.size(), 1);
    // The previewer receives a report equal to the one sent.
    EXPECT_EQ(shown[0], laid);
    EXPECT_FALSE(hasScreenPreviewer());
}

TEST(ReportDevices, FileDevicesWriteTheirFormatIntoTheGivenFile)
{
    testsupport::TempDir dir;
    ReportRows rows = errorRows(2);
    const LaidOutReport laid = HataListesiReport::build(rows, printedAt());
    const struct {
        DeviceType device;
        const char* file;
        QByteArray start;
    } cases[] = {{DeviceType::ArchiveFile, "r.raf", QByteArray("TZRA")},
                 {DeviceType::RtfFile, "r.rtf", QByteArray("{\\rtf1")},
                 {DeviceType::PdfFile, "r.pdf", QByteArray("%PDF-")}};
    for (const auto& c : cases) {
        const QString path = dir.file(QString::fromLatin1(c.file));
        sendToDevice(laid, c.device, path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        // The file's first bytes must equal the format's magic, e.g. "%PDF-" for PDF.
        EXPECT_TRUE(file.read(c.start.size()) == c.start) << c.file;
        // A file device without a path throws instead of writing.
        EXPECT_THROW(sendToDevice(laid, c.device, QString()), ReportError) << c.file;
    }
    // The archive device's file reads back as the same report.
    EXPECT_EQ(readArchive(dir.file(QStringLiteral("r.raf"))), laid);
}

TEST(ReportDevices, PrinterWithoutAnyPrinterFailsInsteadOfPrintingNowhere)
{
    // With a default printer present, the call would print, so the test only runs on machines
    // without one.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    ReportRows rows = errorRows(1);
    EXPECT_THROW(sendToDevice(HataListesiReport::build(rows, printedAt()), DeviceType::Printer), ReportError);
}
