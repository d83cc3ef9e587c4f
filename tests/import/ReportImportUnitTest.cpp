// The import of a report is one unit: a failure midway (here a trigger that refuses a row, as a full disk
// does) leaves no row, no registration and no part number used up, and the form keeps the part it showed.
#include "import/ImportTables.h"
#include "platform/ui/GridModel.h"
#include "support/DatabaseFileSql.h"
#include "support/FullDisk.h"
#include "ReportImportTestSupport.h"

#include <QApplication>
#include <QDir>

namespace {

using namespace reportimporttest;

// Runs `sql` on the shop database's file: the program's translator takes no triggers.
void executeOnFile(core::TmDM& dm, const char* sql)
{
    testsupport::executeOnDatabaseFile(dm.MSConnection.settings().embeddedFilePath(), sql);
}

// The fourth row of a part is refused, as by a disk that fills up while the rows are written.
void refuseFourthRowOfAPart(core::TmDM& dm)
{
    executeOnFile(dm, "CREATE TRIGGER refuse_fourth_row BEFORE INSERT ON xImport "
                      "WHEN (SELECT count(*) FROM xImport WHERE PartNumber = NEW.PartNumber) >= 3 "
                      "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
}

TEST(ReportImportUnit, FailureMidwayLeavesNothingAndUsesNoPartNumber)
{
    ReportImportBench bench;
    refuseFourthRowOfAPart(bench.dm());
    bench.importFile(sampleReportPath());   // six rows: two tour operators, three stores

    ASSERT_EQ(bench.messages.shown().size(), 1u) << bench.messages.texts().join('|').toStdString();
    EXPECT_TRUE(bench.messages.shown()[0].text.contains(QStringLiteral("database or disk is full")))
        << bench.messages.shown()[0].text.toStdString();
    EXPECT_EQ(bench.count(QStringLiteral("xImport")), 0);
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), 0);
    EXPECT_EQ(bench.form().CurrentPartNumber, 0);
    EXPECT_EQ(bench.form().CurrentFileId, 0);
    EXPECT_EQ(bench.form().importGridModel().rowCount(), 0);
    EXPECT_FALSE(bench.form().btnCodeControl->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Once the disk has room again the same file imports whole, under the part number the failed run drew,
    // and without the question of a file imported before.
    executeOnFile(bench.dm(), "DROP TRIGGER refuse_fourth_row");
    bench.importFile(sampleReportPath());
    EXPECT_EQ(bench.messages.shown().size(), 1u) << bench.messages.texts().join('|').toStdString();
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), 1);
    EXPECT_EQ(bench.rowsOfPart(1).size(), 6);
    EXPECT_EQ(bench.form().CurrentPartNumber, 1);
    EXPECT_EQ(bench.form().importGridModel().rowCount(), 6);
    EXPECT_TRUE(bench.form().btnCodeControl->isEnabled());
}

TEST(ReportImportUnit, FailedRunAfterAnImportKeepsTheEarlierPartShown)
{
    ReportImportBench bench;
    bench.importFile(sampleReportPath());
    ASSERT_EQ(bench.form().CurrentPartNumber, 1);
    const int firstFileId = bench.form().CurrentFileId;
    refuseFourthRowOfAPart(bench.dm());
    bench.messages.answer(platform::ui::MrYes);   // the same file again
    bench.importFile(sampleReportPath());

    EXPECT_EQ(bench.messages.shown().size(), 2u) << bench.messages.texts().join('|').toStdString();
    EXPECT_EQ(bench.count(QStringLiteral("xImport")), 6);
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), 1);
    EXPECT_EQ(bench.form().CurrentPartNumber, 1);
    EXPECT_EQ(bench.form().CurrentFileId, firstFileId);
    EXPECT_EQ(bench.form().importGridModel().rowCount(), 6);   // part 1, as the database holds it
    EXPECT_FALSE(bench.form().btnCodeControl->isEnabled());
    db::Query gen(&bench.dm().MSConnection);
    EXPECT_EQ(import::drawPartNumber(gen), 2);   // the failed run's number was not used up
}

// The disk fills up after each number of writes in turn, until the import has room enough: every run
// leaves either the whole part and its registration or nothing, with the program's message naming the file.
TEST(ReportImportUnit, DiskFillingUpAtAnyWriteLeavesAllOrNothing)
{
    testsupport::FullDisk disk;
    for (int writes = 0;; ++writes) {
        ASSERT_LT(writes, 200) << "the import never had room enough";
        ReportImportBench bench;
        disk.fill(writes);
        bench.importFile(sampleReportPath());
        disk.makeRoom();
        const int rows = bench.count(QStringLiteral("xImport"));
        if (rows == 6) {
            EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
            EXPECT_EQ(bench.count(QStringLiteral("xFile")), 1);
            break;
        }
        EXPECT_EQ(rows, 0) << writes << " writes";
        EXPECT_EQ(bench.count(QStringLiteral("xFile")), 0) << writes << " writes";
        EXPECT_EQ(bench.form().CurrentPartNumber, 0) << writes << " writes";
        db::Query gen(&bench.dm().MSConnection);
        EXPECT_EQ(import::drawPartNumber(gen), 1) << writes << " writes";
        const QString file = QDir::toNativeSeparators(bench.dm().MSConnection.settings().embeddedFilePath());
        ASSERT_EQ(bench.messages.shown().size(), 1u) << writes << " writes";
        EXPECT_TRUE(bench.messages.shown()[0].text.startsWith(
            QStringLiteral("Veritabanı dosyasına yazılamadı, disk dolu: ") + file))
            << bench.messages.shown()[0].text.toStdString();
    }
}

} // namespace
