// Every file the program replaces (the settings file, reports, archives, grid exports, workbooks), written on a
// real full disk: the write fails naming the file, the file keeps every byte it held and no temporary file is
// left beside it. With room again the same write replaces the file.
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
#include <gtest/gtest.h>

namespace {

using testsupport::SmallDisk;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

report::LaidOutReport onePageReport()
{
    using namespace report;
    LaidOutReport laid;
    laid.documentName = QStringLiteral("Hata Listesi");
    laid.page = {mm(100), mm(60), mm(5), mm(5), mm(5), mm(5)};
    DrawItem line;
    line.rect = {0, 0, mm(80), mm(5)};
    line.text = QStringLiteral("Kemer Tur 1 — mağaza bulunamadı");
    laid.pages.push_back(ReportPage{{line}});
    return laid;
}

void exportGrid(const QString& path)
{
    db::MemTable table;
    table.addField("Kod", db::FieldType::String, 10);
    table.open();
    table.append();
    table["Kod"].setAsString(QStringLiteral("ANT"));
    table.post();
    db::GridModel model(table, {{"Kod", "Kod", 60}});
    platform::ui::GridView grid;
    grid.setGridModel(&model);
    platform::ui::exportGridToHtml(grid, path);
}

void saveWorkbook(const QString& path)
{
    platform::xlsx::XlsFile book;
    book.WriteCell(1, 1, QString(), QStringLiteral("Kemer"), platform::xlsx::CellText);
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

class FullDiskFileWrites : public ::testing::TestWithParam<Writer> {};

TEST_P(FullDiskFileWrites, FailNamingTheFileAndKeepItAsItWas)
{
    const Writer& w = GetParam();
    SmallDisk disk(512 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs could be mounted (it takes the super-user)";
    const QString path = disk.file(QString::fromLatin1(w.fileName));
    const QByteArray earlier = "[Start&Stop]\r\nStart=12/12/2026 08:00\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    disk.fill();
    ASSERT_LT(disk.freeBytes(), 4096);
    try {
        w.write(path);
        ADD_FAILURE() << "written on a full disk";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QDir::toNativeSeparators(path))) << e.what();
    }
    EXPECT_EQ(bytesOf(path), earlier);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral(".filler"), QString::fromLatin1(w.fileName)}));

    disk.makeRoom();
    w.write(path);
    EXPECT_NE(bytesOf(path), earlier);
    EXPECT_GT(QFile(path).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryReplacedFile, FullDiskFileWrites,
    ::testing::Values(
        Writer{"SettingsFile", "Shop.INI",
               [](const QString& path) {
                   platform::settings::IniFile(path).writeString(QStringLiteral("Start&Stop"), QStringLiteral("Start"),
                                                                 QStringLiteral("13/12/2026 09:00"));
               }},
        Writer{"ReportArchive", "rapor.raf",
               [](const QString& path) { report::sendToDevice(onePageReport(), report::DeviceType::ArchiveFile, path); }},
        Writer{"RtfReport", "rapor.rtf",
               [](const QString& path) { report::sendToDevice(onePageReport(), report::DeviceType::RtfFile, path); }},
        Writer{"PdfReport", "rapor.pdf",
               [](const QString& path) { report::sendToDevice(onePageReport(), report::DeviceType::PdfFile, path); }},
        Writer{"HtmlReport", "rapor.html", [](const QString& path) { report::writeHtml(onePageReport(), path); }},
        Writer{"GridHtmlExport", "liste.xls", exportGrid},
        Writer{"Workbook", "liste.xlsx", saveWorkbook}),
    [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

} // namespace
