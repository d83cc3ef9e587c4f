// The report import while another program holds the shop database's write lock: taken before the import or
// as its scratch table is made, it waits once, as long as QueryTimeout says, and then tells the lock with
// nothing stored; and a part stored before the lock was taken stays told as stored, with the import's last steps
// done, when only the clean-up after it meets the lock.
#include "platform/ui/GridModel.h"
#include "ReportImportTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

using namespace reportimporttest;

const QString kLockMessage = QStringLiteral("Veritabanı başka bir program tarafından kilitli tutuluyor");

// The bench's shop connection waits `seconds` for a lock; `other` is another program's connection to its file.
void waitAtMost(ReportImportBench& bench, int seconds, db::Connection& other)
{
    db::ConnectionSettings s = bench.dm().MSConnection.settings();
    s.queryTimeoutSeconds = seconds;
    bench.dm().MSConnection.configure(s);
    other.setStoredSettings(s);
    other.open();
}

// Takes the write lock on the file and keeps it until the transaction ends.
void takeWriteLock(db::Connection& other)
{
    other.beginTransaction();
    other.execute(QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('KLT', 'Kilit')"));
}

TEST(ReportImportLock, ALockTakenBeforeThePartIsStoredIsWaitedForOnceAndStoresNothing)
{
    enum class Taken { BeforeTheImport, AsTheScratchTableIsMade };
    const struct {
        const char* name;
        Taken taken;
    } cases[] = {
        {"before the import", Taken::BeforeTheImport},
        // The scratch table is made all the same (it does not need the file's lock); the import's unit, which
        // begins next, meets the lock.
        {"as the scratch table is made", Taken::AsTheScratchTableIsMade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportImportBench bench;
        db::Connection other(QStringLiteral("other program"));
        constexpr int timeout = 2;
        waitAtMost(bench, timeout, other);
        bool taken = false;
        if (c.taken == Taken::BeforeTheImport) {
            takeWriteLock(other);
            taken = true;
        } else {
            bench.dm().MSConnection.setMonitor([&](const db::MonitorEvent& e) {
                if (e.kind == db::MonitorEvent::Statement && !taken
                    && e.text.startsWith(QStringLiteral("create table #tmp"))) {
                    takeWriteLock(other);
                    taken = true;
                }
            });
        }

        QElapsedTimer clock;
        clock.start();
        bench.importFile(sampleReportPath());
        const qint64 waited = clock.elapsed();
        bench.dm().MSConnection.setMonitor({});
        other.rollback();

        ASSERT_TRUE(taken);
        ASSERT_EQ(bench.messages.shown().size(), 1u) << bench.messages.texts().join('|').toStdString();
        EXPECT_TRUE(bench.messages.shown()[0].text.startsWith(kLockMessage))
            << bench.messages.shown()[0].text.toStdString();
        EXPECT_GE(waited, timeout * 1000 - 100);
        EXPECT_LT(waited, 2 * timeout * 1000) << "waited for the lock more than once";
        EXPECT_EQ(bench.count(QStringLiteral("xImport")), 0);
        EXPECT_EQ(bench.count(QStringLiteral("xFile")), 0);
        EXPECT_EQ(bench.form().CurrentPartNumber, 0);
        EXPECT_FALSE(bench.form().btnCodeControl->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // Once the lock is gone the same report imports whole.
        bench.importFile(sampleReportPath());
        EXPECT_EQ(bench.messages.shown().size(), 1u) << bench.messages.texts().join('|').toStdString();
        EXPECT_EQ(bench.rowsOfPart(1).size(), 6);
    }
}

TEST(ReportImportLock, ALockTakenAfterThePartIsStoredLeavesItToldAsStored)
{
    ReportImportBench bench;
    db::Connection other(QStringLiteral("other program"));
    waitAtMost(bench, 1, other);
    // The other program takes the lock the moment the import, its part committed, drops its scratch table.
    int dropsAtTheEnd = 0;
    bench.dm().MSConnection.setMonitor([&](const db::MonitorEvent& e) {
        if (e.kind == db::MonitorEvent::Statement
            && e.text == QStringLiteral(" if object_id('tempdb..#tmp') IS NOT NULL drop table #tmp ")
            && dropsAtTheEnd++ == 0)
            takeWriteLock(other);
    });

    bench.importFile(sampleReportPath());
    bench.dm().MSConnection.setMonitor({});
    other.rollback();

    ASSERT_EQ(dropsAtTheEnd, 1);
    EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
    EXPECT_EQ(bench.rowsOfPart(1).size(), 6);
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), 1);
    EXPECT_EQ(bench.form().CurrentPartNumber, 1);
    EXPECT_EQ(bench.form().importGridModel().rowCount(), 6);
    EXPECT_TRUE(bench.form().btnCodeControl->isEnabled());
    EXPECT_FALSE(bench.form().ShopKaydetBTN->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The scratch table left behind does not reach the next import: its sums are its own.
    bench.messages.answer(platform::ui::MrYes);   // the same file again
    bench.importFile(sampleReportPath());
    EXPECT_EQ(bench.messages.shown().size(), 1u) << bench.messages.texts().join('|').toStdString();
    EXPECT_EQ(bench.rowsOfPart(2).size(), 6);
    const QList<ImportedRow> first = bench.rowsOfPart(1);
    const QList<ImportedRow> second = bench.rowsOfPart(2);
    for (qsizetype i = 0; i < first.size() && i < second.size(); ++i) {
        EXPECT_EQ(second[i].adults, first[i].adults) << i;
        EXPECT_EQ(second[i].children, first[i].children) << i;
    }
}

} // namespace
