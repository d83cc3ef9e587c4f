// No reader or writer of a file a person names opens the open shop database's files: opening and closing
// one of them would drop this program's locks on the database.
#include "core/LorLibFiles.h"
#include "core/MainDM.h"
#include "import/ReportImportFile.h"
#include "platform/db/dataset/TextDataSet.h"
#include "platform/report/PdfOutput.h"
#include "platform/report/ReportArchive.h"
#include "platform/report/RtfOutput.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Operation {
    const char* name;
    std::function<void(const QString&)> run;
};

const Operation operations[] = {
    {"report text", [](const QString& p) { db::TextDataSet t; t.setFileName(p); t.open(); }},
    {"report digest", [](const QString& p) { import::reportFileDigest(p); }},
    {"archive read", [](const QString& p) { report::readArchive(p); }},
    {"archive write", [](const QString& p) { report::writeArchive(report::LaidOutReport{}, p); }},
    {"RTF write", [](const QString& p) { report::writeRtf(report::LaidOutReport{}, p); }},
    {"PDF write", [](const QString& p) { report::writePdf(report::LaidOutReport{{}, {}, {report::ReportPage{}}}, p); }},
};

TEST(DatabaseFilesUntouched, ReadersAndWritersRefuseTheOpenDatabasesFiles)
{
    testsupport::TempDir dir;
    core::TmDM dm({}, dir.path());
    dm.MSConnection.execute(QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('YAB', 'Yabancı')"));
    const QStringList files = {
        dir.file(QStringLiteral("ZEVA_SHOP.db")),
        dir.file(QStringLiteral("ZEVA_SHOP.db-wal")),
        dir.file(QStringLiteral("ZEVA_SHOP.db-shm")),
        dir.path() + QStringLiteral("/./ZEVA_SHOP.db"),   // another spelling of the same file
    };
    for (const QString& file : files) {
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        const qint64 size = QFileInfo(file).size();
        const QDateTime modified = QFileInfo(file).lastModified();
        for (const Operation& op : operations) {
            try {
                op.run(file);
                ADD_FAILURE() << op.name << " went through on " << file.toStdString();
            } catch (const std::exception& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("açık veritabanı dosyası")))
                    << op.name << ": " << e.what();
            }
        }
        // The export's in-use check takes it for a file in use without opening it.
        EXPECT_TRUE(core::FileInUse(file)) << file.toStdString();
        EXPECT_EQ(QFileInfo(file).size(), size) << file.toStdString();
        EXPECT_EQ(QFileInfo(file).lastModified(), modified) << file.toStdString();
    }
    // The database works on, and once it is closed its files are files like any other.
    EXPECT_EQ(dm.MSConnection.execute(QStringLiteral("delete from ShopMusTip")).rowsAffected, 1);
    dm.MSConnection.close();
    db::TextDataSet text;
    text.setFileName(files.first());
    text.open();
    EXPECT_FALSE(core::FileInUse(files.first()));
}

} // namespace
