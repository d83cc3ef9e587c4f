// Every file the program replaces (the settings file, reports, archives, grid exports, workbooks), written on a
// real full disk, full from the start or filled part-way by the write itself: the write fails naming the file
// and the disk being full, the file keeps every byte it held and no temporary file is left beside it. With room
// again the same write replaces the file.
#include "platform/db/dataset/MemTable.h"
#include "platform/report/HtmlOutput.h"
#include "platform/report/ReportDevices.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/GridHtmlExport.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/xlsx/XlsFile.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

namespace {

using testsupport::SmallDisk;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// A report of many pages, whose every file is far larger than a disk's page.
report::LaidOutReport longReport()
{
    using namespace report;
    LaidOutReport laid;
    laid.documentName = QStringLiteral("Hata Listesi");
    laid.page = {mm(100), mm(160), mm(5), mm(5), mm(5), mm(5)};
    for (int p = 0; p < 30; ++p) {
        ReportPage page;
        for (int i = 0; i < 30; ++i) {
            DrawItem line;
            line.rect = {0, mm(5) * i, mm(80), mm(5)};
            line.text = QStringLiteral("Kemer Tur %1 — mağaza %2 bulunamadı").arg(p).arg(i * 7919);
            page.items.push_back(line);
        }
        laid.pages.push_back(page);
    }
    return laid;
}

void exportGrid(const QString& path)
{
    db::MemTable table;
    table.addField("Kod", db::FieldType::String, 10);
    table.open();
    for (int i = 0; i < 2000; ++i) {
        table.append();
        table["Kod"].setAsString(QStringLiteral("ANT%1").arg(i * 7919));
        table.post();
    }
    db::GridModel model(table, {{"Kod", "Kod", 60}});
    platform::ui::GridView grid;
    grid.setGridModel(&model);
    platform::ui::exportGridToHtml(grid, path);
}

void saveWorkbook(const QString& path)
{
    platform::xlsx::XlsFile book;
    for (int row = 1; row <= 4000; ++row)
        book.WriteCell(row, 1, QString(), QStringLiteral("Kemer %1").arg(quint64(row) * 2654435761u), platform::xlsx::CellText);
    book.save(path);
}

struct Writer {
    const char* name;
    const char* fileName;
    std::function<void(const QString& path)> write;   // throws when it cannot write
};

void PrintTo(const Writer& w, std::ostream* os)
{
    *os << w.name;
}

// How full the disk is when the write starts: with no room at all, or with room for half of the file, which the
// write itself then fills.
enum class FillLevel { Full, PartWay };

void PrintTo(FillLevel level, std::ostream* os)
{
    *os << (level == FillLevel::Full ? "full" : "part-way");
}

class FullDiskFileWrites : public ::testing::TestWithParam<std::tuple<Writer, FillLevel>> {};

TEST_P(FullDiskFileWrites, FailNamingTheFileAndTheFullDiskAndKeepItAsItWas)
{
    const auto& [w, level] = GetParam();
    SmallDisk disk(4 * 1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs could be mounted (it takes the super-user)";
    const QString path = disk.file(QString::fromLatin1(w.fileName));
    const QByteArray earlier = "[Start&Stop]\r\nStart=12/12/2026 08:00\r\n";
    const auto writeEarlier = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    };
    if (level == FillLevel::PartWay) {
        w.write(path);   // the file's size, on a disk with room
        const qint64 size = QFile(path).size();
        ASSERT_GT(size, 4 * 4096) << "too small to fill a disk part-way";
        QFile::remove(path);
        writeEarlier();
        disk.fill(size / 2);
        ASSERT_GT(disk.freeBytes(), 4096);
    } else {
        writeEarlier();
        disk.fill();
        ASSERT_LT(disk.freeBytes(), 4096);
    }
    try {
        w.write(path);
        ADD_FAILURE() << "written on a full disk";
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << e.what();
        EXPECT_TRUE(message.contains(QStringLiteral("disk dolu"))) << e.what();
    }
    EXPECT_EQ(bytesOf(path), earlier);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral(".filler"), QString::fromLatin1(w.fileName)}));

    disk.makeRoom();
    w.write(path);
    EXPECT_NE(bytesOf(path), earlier);
    EXPECT_GT(QFile(path).size(), 0);
}

// A long value: the settings file grows far beyond a disk's page.
const QString kLongSetting = QString(20000, QLatin1Char('x'));

INSTANTIATE_TEST_SUITE_P(
    EveryReplacedFile, FullDiskFileWrites,
    ::testing::Combine(
        ::testing::Values(
            Writer{"SettingsFile", "Shop.INI",
                   [](const QString& path) {
                       platform::settings::IniFile(path).writeString(QStringLiteral("Start&Stop"),
                                                                     QStringLiteral("Start"), kLongSetting);
                   }},
            Writer{"ReportArchive", "rapor.raf",
                   [](const QString& path) { report::sendToDevice(longReport(), report::DeviceType::ArchiveFile, path); }},
            Writer{"RtfReport", "rapor.rtf",
                   [](const QString& path) { report::sendToDevice(longReport(), report::DeviceType::RtfFile, path); }},
            Writer{"PdfReport", "rapor.pdf",
                   [](const QString& path) { report::sendToDevice(longReport(), report::DeviceType::PdfFile, path); }},
            Writer{"HtmlReport", "rapor.html", [](const QString& path) { report::writeHtml(longReport(), path); }},
            Writer{"GridHtmlExport", "liste.xls", exportGrid},
            Writer{"Workbook", "liste.xlsx", saveWorkbook}),
        ::testing::Values(FillLevel::Full, FillLevel::PartWay)),
    [](const ::testing::TestParamInfo<std::tuple<Writer, FillLevel>>& info) {
        return std::string(std::get<0>(info.param).name)
               + (std::get<1>(info.param) == FillLevel::Full ? "_Full" : "_PartWay");
    });

} // namespace
