// The built program as the user starts it: a copy beside the demo's settings file and databases, run
// offscreen in file mode and in batch mode (also with Qt's own options among the back office's positional
// arguments). It reaches its main window with the report previewer registered, Qt's texts in Turkish and
// captions as they are set, and ends cleanly when the window is closed. The demo tool, run twice, keeps
// what was saved in the folder. Started on a full disk it tells each write it cannot do in Turkish, naming the
// file, and leaves its settings file as it was.
#include "demo/DemoData.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct ProcessRun {
    int exitCode = -1;
    bool finished = false;
    QString out;
};

ProcessRun runProcess(const QString& program, const QStringList& arguments, bool closeWhenShown = false)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (closeWhenShown)
        env.insert(QStringLiteral("TEZMAR_CLOSE_WHEN_SHOWN"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    ProcessRun run;
    run.finished = p.waitForFinished(120000);
    if (!run.finished) {
        p.kill();
        p.waitForFinished();
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return run;
}

class ProgramProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::prepareDemoFolder(dir.path());
        program = dir.file(QStringLiteral("tezmar"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEZMAR_PROGRAM), program));
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    testsupport::TempDir dir;
    QString program;
};

QStringList batchArguments()
{
    return {QStringLiteral("x"),          QStringLiteral("y"),     QStringLiteral("1"), QStringLiteral("(embedded)"),
            QStringLiteral("TAVLON"),     QStringLiteral("0"),     QStringLiteral("x"), QStringLiteral("y"),
            QStringLiteral("(embedded)"), QStringLiteral("ZEVA_SHOP"), QString::number(demo::kDemoSectionId)};
}

TEST_F(ProgramProcess, ReachesItsMainWindowAndEndsCleanly)
{
    // Qt's own options in the places the back office leaves unused (1, 7 and 8).
    QStringList withQtOptions = batchArguments();
    withQtOptions[0] = QStringLiteral("-reverse");
    withQtOptions[6] = QStringLiteral("-style");
    withQtOptions[7] = QStringLiteral("fusion");
    const struct { const char* name; QStringList arguments; const char* mode; } cases[] = {
        {"file mode", {}, "file"},
        {"batch mode", batchArguments(), "batch"},
        {"batch mode with Qt's options among the arguments", withQtOptions, "batch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun run = runProcess(program, c.arguments, true);
        ASSERT_TRUE(run.finished) << run.out.toStdString();
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
        // The C library's numbers in C conventions, whatever the locale the test runs in.
        const QString expected = QStringLiteral("shown: Tezmar; mode: %1; previewer: yes; qt texts: Turkish; "
                                                "caption suffix: none; numbers: 1500.5")
                                     .arg(QString::fromLatin1(c.mode));
        EXPECT_TRUE(run.out.contains(expected)) << run.out.toStdString();
    }
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// The program's folder on a disk with no room left, in file mode and in batch mode: the start and the end stamp
// cannot be written to the settings file, nor the databases opened (no room for their shared memory). Each is
// told in the program's words naming its file; the settings file keeps every byte, nothing is left beside it.
TEST(ProgramOnAFullDisk, TellsWhatItCannotWriteAndKeepsItsSettingsFile)
{
    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {{"file mode", {}}, {"batch mode", batchArguments()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::SmallDisk disk(16 * 1024 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << "no tmpfs could be mounted (it takes the super-user)";
        ASSERT_TRUE(demo::prepareDemoFolder(disk.path()));
        ASSERT_TRUE(disk.showFile(QStringLiteral(TEZMAR_PROGRAM), QStringLiteral("tezmar")));
        const QString settings = disk.file(QStringLiteral("Shop.INI"));
        const QByteArray settingsBefore = bytesOf(settings);
        ASSERT_TRUE(settingsBefore.contains("[DB Settings]"));
        const QStringList filesBefore = QDir(disk.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        disk.fill();

        const ProcessRun run = runProcess(disk.file(QStringLiteral("tezmar")), c.arguments, true);
        ASSERT_TRUE(run.finished) << run.out.toStdString();
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
        const QString settingsMessage =
            QStringLiteral("message: Ayar dosyasına yazılamadı: %1 (").arg(QDir::toNativeSeparators(settings));
        EXPECT_EQ(run.out.count(settingsMessage), 2) << run.out.toStdString();   // the start and the end stamp
        const QString shopMessage = QStringLiteral("message: Veritabanı dosyasına yazılamadı, disk dolu: %1")
                                        .arg(QDir::toNativeSeparators(disk.file(demo::kShopDatabase + ".db")));
        EXPECT_TRUE(run.out.contains(shopMessage)) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("message: disk I/O error"))) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("no such table"))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("shown: Tezmar"))) << run.out.toStdString();

        disk.makeRoom();
        EXPECT_EQ(bytesOf(settings), settingsBefore);
        QStringList filesAfter = QDir(disk.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        filesAfter.removeAll(QStringLiteral("tezmar.log"));
        EXPECT_EQ(filesAfter, filesBefore);
    }
}

TEST_F(ProgramProcess, TheDemoToolKeepsAFolderWithASavedVisitUnlessAskedForANewOne)
{
    const QString tool = QStringLiteral(TEZMAR_DEMO_TOOL);
    db::ConnectionSettings s;
    s.server = QStringLiteral("(embedded)");
    s.database = demo::kShopDatabase;
    s.folder = dir.path();
    const auto savedVisits = [&] {
        db::Connection shop(QStringLiteral("shop"));
        shop.setStoredSettings(s);
        db::Query q(&shop);
        q.setSql(QStringLiteral("select count(*) N from ShpMag where Tur = 'T1'"));
        q.open();
        return q.asInt(QStringLiteral("N"));
    };
    {
        db::Connection shop(QStringLiteral("shop"));
        shop.setStoredSettings(s);
        shop.execute(QStringLiteral("insert into ShpMag (Tur, Tarih, Bolge, Sira, Operator, MusTipi, Magaza) "
                                    "values ('T1', :D, 'ANT', 1, 'T1', 'YAB', 'M1')"),
                     {{QStringLiteral("D"), QDateTime(QDate(2026, 5, 10), QTime(0, 0))}});
    }
    ASSERT_EQ(savedVisits(), 1);

    for (int run = 1; run <= 2; ++run) {
        const ProcessRun kept = runProcess(tool, {dir.path()});
        EXPECT_EQ(kept.exitCode, 0) << kept.out.toStdString();
        EXPECT_EQ(savedVisits(), 1) << "run " << run;
    }
    const ProcessRun fresh = runProcess(tool, {QStringLiteral("--new"), dir.path()});
    EXPECT_EQ(fresh.exitCode, 0) << fresh.out.toStdString();
    EXPECT_EQ(savedVisits(), 0);
}

} // namespace
