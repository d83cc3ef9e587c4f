// The import of a batch is one unit: a failure midway (a trigger that refuses a row, a disk that fills up)
// leaves no row, no registration and no part number used up, and the form keeps the part it showed. The
// questions for headers registered before are asked as always, before anything is written.
#include "BatchImportTestSupport.h"

#include "import/ImportTables.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "support/DatabaseFileSql.h"
#include "support/FullDisk.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

using namespace batchtest;

namespace {

// Header 501 with two store lines, header 502 with one.
void addTwoHeaderBatch(BatchForm& b)
{
    b.addHeader(1001, 501, QStringLiteral("PAM01"), 1);
    b.addHeader(1001, 502, QStringLiteral("KAP03"), 2);
    b.addLine({9001, 501, QStringLiteral("M001")});
    b.addLine({9002, 501, QStringLiteral("M002")});
    b.addLine({9003, 502, QStringLiteral("M005"), QStringLiteral("KAP"), QStringLiteral("SID")});
}

void runImport(BatchForm& b)
{
    b.form->btnImportFile->click();
}

int gridRows(BatchForm& b)
{
    db::QueryDataSet& grid = b.form->qryImport();
    return grid.isActive() ? grid.recordCount() : 0;
}

// The third row of a part (header 502's, after both rows of header 501) is refused, as by a full disk.
void refuseThirdRowOfAPart(BatchForm& b)
{
    testsupport::executeOnDatabaseFile(b.dm->MSConnection.settings().embeddedFilePath(),
                                       "CREATE TRIGGER refuse_third_row BEFORE INSERT ON xImport "
                                       "WHEN (SELECT count(*) FROM xImport WHERE PartNumber = NEW.PartNumber) >= 2 "
                                       "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
}

void allowEveryRow(BatchForm& b)
{
    testsupport::executeOnDatabaseFile(b.dm->MSConnection.settings().embeddedFilePath(),
                                       "DROP TRIGGER refuse_third_row");
}

class BatchImportUnit : public BatchFormFixture {};

TEST_F(BatchImportUnit, RefusedRowMidwayLeavesNothingAndUsesNoPartNumber)
{
    startForm();
    addTwoHeaderBatch(*this);
    refuseThirdRowOfAPart(*this);
    runImport(*this);

    ASSERT_EQ(messages.shown().size(), 1u) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("database or disk is full")))
        << messages.shown()[0].text.toStdString();
    EXPECT_EQ(shopCount(QStringLiteral("xImport")), 0);
    EXPECT_EQ(shopCount(QStringLiteral("xFile")), 0);
    EXPECT_EQ(form->CurrentPartNumber, 0);
    EXPECT_EQ(form->CurrentFileId, 0);
    EXPECT_EQ(gridRows(*this), 0);
    EXPECT_FALSE(form->btnCodeControl->isEnabled());
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // With room again the batch imports whole under the number the failed run drew, and no header is asked
    // about: none was registered.
    allowEveryRow(*this);
    runImport(*this);
    EXPECT_EQ(messages.shown().size(), 1u) << messages.texts().join('|').toStdString();
    EXPECT_EQ(shopCount(QStringLiteral("xFile")), 2);
    EXPECT_EQ(shopCount(QStringLiteral("xImport where PartNumber = 1")), 3);
    EXPECT_EQ(form->CurrentPartNumber, 1);
    EXPECT_EQ(gridRows(*this), 3);
    EXPECT_TRUE(form->btnCodeControl->isEnabled());
}

// The same batch again, both headers answered Yes: the failed run leaves the first part as it was, shown.
TEST_F(BatchImportUnit, FailedRunAfterAnImportKeepsTheEarlierPartShown)
{
    startForm();
    addTwoHeaderBatch(*this);
    runImport(*this);
    ASSERT_EQ(form->CurrentPartNumber, 1);
    ASSERT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();
    const int lastFileId = form->CurrentFileId;
    refuseThirdRowOfAPart(*this);
    messages.answer(platform::ui::MrYes);
    messages.answer(platform::ui::MrYes);
    runImport(*this);

    // Both questions, in the batch's order, then the failure.
    ASSERT_EQ(messages.shown().size(), 3u) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("PAM ALN ")));
    EXPECT_TRUE(messages.shown()[1].text.startsWith(QStringLiteral("KAP SID ")));
    EXPECT_TRUE(messages.shown()[2].text.contains(QStringLiteral("database or disk is full")));
    EXPECT_EQ(shopCount(QStringLiteral("xImport")), 3);
    EXPECT_EQ(shopCount(QStringLiteral("xFile")), 2);
    EXPECT_EQ(form->CurrentPartNumber, 1);
    EXPECT_EQ(form->CurrentFileId, lastFileId);
    EXPECT_EQ(gridRows(*this), 3);   // part 1, as the database holds it
    EXPECT_FALSE(form->btnCodeControl->isEnabled());
    EXPECT_EQ(import::drawPartNumber(form->qryGen()), 2);   // the failed run's number was not used up
}

// The questions come before anything is written: a header named twice in the batch is still asked about
// the second time, as registered by its first import in the same run; only No skips it.
TEST_F(BatchImportUnit, HeaderTwiceInTheBatchIsAskedAboutTheSecondTime)
{
    struct Case {
        int answer;
        int rows, registrations;
    };
    for (const Case c : {Case{platform::ui::MrNo, 2, 1}, Case{platform::ui::MrYes, 4, 2}}) {
        BatchForm b;
        b.startForm();
        b.addHeader(1001, 501, QStringLiteral("PAM01"), 1);
        b.addHeader(1001, 501, QStringLiteral("PAM01"), 1);
        b.addLine({9001, 501, QStringLiteral("M001")});
        b.addLine({9002, 501, QStringLiteral("M002")});
        b.messages.answer(c.answer);
        runImport(b);
        ASSERT_EQ(b.messages.shown().size(), 1u) << b.messages.texts().join('|').toStdString();
        EXPECT_TRUE(b.messages.shown()[0].text.startsWith(QStringLiteral("PAM ALN ")));
        EXPECT_EQ(b.shopCount(QStringLiteral("xImport where PartNumber = 1")), c.rows) << c.answer;
        EXPECT_EQ(b.shopCount(QStringLiteral("xFile")), c.registrations) << c.answer;
        EXPECT_EQ(gridRows(b), c.rows) << c.answer;
    }
}

// A full disk at the batch's first start keeps the import tables from being made: the import tells the disk's
// fault naming the shop database's file, not a missing table, until there is room; then it makes the tables and
// imports the batch.
TEST(BatchImportFullDisk, ImportTablesNotMadeAtStartAreMadeByTheImport)
{
    testsupport::FullDisk disk;
    BatchForm b;
    b.startForm(QStringLiteral("1001"), [&] {
        addTwoHeaderBatch(b);
        disk.fill();
    });
    const QString diskFull = QStringLiteral("Veritabanı dosyasına yazılamadı, disk dolu: ")
                             + QDir::toNativeSeparators(b.dm->MSConnection.settings().embeddedFilePath());
    ASSERT_EQ(b.messages.shown().size(), 1u) << b.messages.texts().join('|').toStdString();
    EXPECT_TRUE(b.messages.shown()[0].text.startsWith(diskFull)) << b.messages.shown()[0].text.toStdString();

    runImport(b);
    ASSERT_EQ(b.messages.shown().size(), 2u) << b.messages.texts().join('|').toStdString();
    EXPECT_TRUE(b.messages.shown()[1].text.startsWith(diskFull)) << b.messages.shown()[1].text.toStdString();

    disk.makeRoom();
    runImport(b);
    EXPECT_EQ(b.messages.shown().size(), 2u) << b.messages.texts().join('|').toStdString();
    EXPECT_EQ(b.shopCount(QStringLiteral("xImport")), 3);
    EXPECT_EQ(gridRows(b), 3);
    EXPECT_TRUE(b.form->btnCodeControl->isEnabled());
}

// The disk fills up after each number of writes in turn, until the import has room enough: every run
// leaves either the whole part and its registrations or nothing, with the program's message naming the file.
TEST(BatchImportFullDisk, DiskFillingUpAtAnyWriteLeavesAllOrNothing)
{
    testsupport::FullDisk disk;
    for (int writes = 0;; ++writes) {
        ASSERT_LT(writes, 200) << "the import never had room enough";
        BatchForm b;
        b.startForm();
        addTwoHeaderBatch(b);
        disk.fill(writes);
        runImport(b);
        disk.makeRoom();
        const int rows = b.shopCount(QStringLiteral("xImport"));
        if (rows == 3) {
            EXPECT_TRUE(b.messages.shown().empty()) << b.messages.texts().join('|').toStdString();
            EXPECT_EQ(b.shopCount(QStringLiteral("xFile")), 2);
            EXPECT_EQ(b.form->CurrentPartNumber, 1);
            break;
        }
        EXPECT_EQ(rows, 0) << writes << " writes";
        EXPECT_EQ(b.shopCount(QStringLiteral("xFile")), 0) << writes << " writes";
        EXPECT_EQ(b.form->CurrentPartNumber, 0) << writes << " writes";
        EXPECT_EQ(import::drawPartNumber(b.form->qryGen()), 1) << writes << " writes";
        const QString file = QDir::toNativeSeparators(b.dm->MSConnection.settings().embeddedFilePath());
        ASSERT_EQ(b.messages.shown().size(), 1u) << writes << " writes";
        EXPECT_TRUE(b.messages.shown()[0].text.startsWith(
            QStringLiteral("Veritabanı dosyasına yazılamadı, disk dolu: ") + file))
            << b.messages.shown()[0].text.toStdString();
    }
}

} // namespace
