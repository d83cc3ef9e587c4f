// Two programs on one embedded shop database, and the file picker listing the database's folder in one of
// them: the picker must not touch the database files, or the first program loses its locks and the second,
// when it exits, takes the write-ahead log away from under it. The test binary runs itself as the other
// program (the OtherProgramChild test below).
#include "core/MainDM.h"
#include "platform/db/Query.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ModalDialog.h"
#include "support/TempDir.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the other program on the folder's shop database: "insert" adds a row, "count" writes the number of
// rows to `out`. Gives its exit code.
int runOtherProgram(const QString& folder, const QString& action, const QString& out = {})
{
    QProcess p;
    testsupport::startTestProgram(p, QStringLiteral("OtherProgramChild.*"),
                                  {{QStringLiteral("TEZMAR_PICKER_FOLDER"), folder},
                                   {QStringLiteral("TEZMAR_PICKER_ACTION"), action},
                                   {QStringLiteral("TEZMAR_PICKER_OUT"), out}});
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitCode();
}

int rowsSeenByOtherProgram(const testsupport::TempDir& dir)
{
    const QString out = dir.file(QStringLiteral("count.txt"));
    if (runOtherProgram(dir.path(), QStringLiteral("count"), out) != 0)
        return -1;
    QFile f(out);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : -1;
}

// Shows the program's file picker on `folder` and lets it list the folder completely before it is cancelled.
void listFolderInThePicker(const QString& folder)
{
    bool listed = false;
    platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
        auto* picker = qobject_cast<QFileDialog*>(&dialog);
        if (!picker)
            return int(QDialog::Rejected);
        auto* model = picker->findChild<QFileSystemModel*>();
        if (!model)
            return int(QDialog::Rejected);
        picker->setDirectory(folder);
        dialog.show();
        // The model lists the folder and gathers each file's details in a thread of its own.
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && model->rowCount(model->index(folder)) < 3)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        listed = model->rowCount(model->index(folder)) >= 3;
        const QModelIndex parent = model->index(folder);
        for (int row = 0; row < model->rowCount(parent); ++row) {
            model->data(model->index(row, 0, parent), Qt::DecorationRole);
            model->data(model->index(row, 2, parent), Qt::DisplayRole);
        }
        QDeadlineTimer settle(1500);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        dialog.hide();
        return int(QDialog::Rejected);
    });
    platform::ui::FileDialogOptions options;
    options.filter = QStringLiteral("Tüm dosyalar|*");
    // Started from the program's folder, the picker opens in it.
    const QString startedIn = QDir::currentPath();
    QDir::setCurrent(folder);
    EXPECT_TRUE(platform::ui::chooseFile(options, nullptr).isEmpty());
    QDir::setCurrent(startedIn);
    EXPECT_TRUE(listed) << "the picker did not list " << folder.toStdString();
}

TEST(DatabaseFolderPicker, AnotherProgramExitingAfterThePickerLosesNothing)
{
    testsupport::TempDir dir;
    core::TmDM dm({}, dir.path());
    dm.TestBaglanti(false);
    dm.MSConnection.execute(QStringLiteral("create table Kayit (N int)"));
    dm.MSConnection.execute(QStringLiteral("insert into Kayit (N) values (1)"));
    ASSERT_TRUE(QFile::exists(dir.file(QStringLiteral("ZEVA_SHOP.db-wal"))));

    listFolderInThePicker(dir.path());

    // The other program saves a row and exits while this one still has the database open.
    ASSERT_EQ(runOtherProgram(dir.path(), QStringLiteral("insert")), 0);
    // A row saved afterwards is there for every program.
    dm.MSConnection.execute(QStringLiteral("insert into Kayit (N) values (3)"));
    EXPECT_EQ(rowsSeenByOtherProgram(dir), 3);
    dm.MSConnection.close();
    EXPECT_EQ(rowsSeenByOtherProgram(dir), 3);
}

TEST(OtherProgramChild, WorksOnTheShopDatabase)
{
    const QString folder = qEnvironmentVariable("TEZMAR_PICKER_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the other program of AnotherProgramExitingAfterThePickerLosesNothing";
    db::ConnectionSettings s;
    s.database = core::TmDM::defaultShopDatabase();
    s.folder = folder;
    db::Connection c(QStringLiteral("other program"));
    c.setStoredSettings(s);
    if (qEnvironmentVariable("TEZMAR_PICKER_ACTION") == QLatin1String("insert")) {
        c.execute(QStringLiteral("insert into Kayit (N) values (2)"));
        return;
    }
    db::Query q(&c);
    q.setSql(QStringLiteral("select count(*) as N from Kayit"));
    q.open();
    QFile out(qEnvironmentVariable("TEZMAR_PICKER_OUT"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::number(q.asInt(QStringLiteral("N"))));
}

} // namespace
