// The built program as the user starts it: a copy beside the demo's settings file and databases, run
// offscreen in file mode and in batch mode (also with Qt's own options among the back office's positional
// arguments). It reaches its main window with the report previewer registered, Qt's texts in Turkish and
// captions as they are set, and ends cleanly when the window is closed. The demo tool, run twice, keeps
// what was saved in the folder.
#include "demo/DemoData.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/TempDir.h"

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
        const QString expected = QStringLiteral("shown: Tezmar; mode: %1; previewer: yes; qt texts: Turkish; "
                                                "caption suffix: none")
                                     .arg(QString::fromLatin1(c.mode));
        EXPECT_TRUE(run.out.contains(expected)) << run.out.toStdString();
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
