// The back-office reads of the batch import: the question for a header imported before, the tour lines'
// columns, and the lookup of tour lines by arrival date and guide that the link repair uses.
#include "BatchImportTestSupport.h"

#include "import/BatchImportLines.h"
#include "platform/db/DbError.h"
#include "platform/db/dataset/MemTable.h"

using namespace batchtest;

namespace {

class BatchImportLines : public BatchFormFixture {};

TEST_F(BatchImportLines, QuestionNamesTheFirstLineOfTheHeader)
{
    startForm();
    struct Case {
        int header;
        bool hasLine;
        QVariant start;        // TurCikisTarih of the header's only line
        QString expected;
    };
    const QString tail = QStringLiteral(" Daha önce kaydedilmiş. Devam etmek istiyor musunuz?");
    const std::vector<Case> cases = {
        {501, true, day(2026, 5, 14), QStringLiteral("PAM ALN 14/05/2026") + tail},   // midnight: no time
        {502, true, day(2026, 5, 14, 9, 30), QStringLiteral("PAM ALN 14/05/2026 09:30") + tail},
        {503, true, QVariant(), QStringLiteral("PAM ALN ") + tail},                    // null date
        {504, false, QVariant(), QStringLiteral("  ") + tail},                         // no line: empty places
    };
    int recId = 1;
    for (const Case& c : cases) {
        if (c.hasLine)
            addLine({recId++, c.header, QStringLiteral("M001"), QStringLiteral("PAM"), QStringLiteral("ALN"),
                     QStringLiteral("R002"), c.start});
    }
    for (const Case& c : cases)
        EXPECT_EQ(import::AlreadyImportedQuestion(dm->TavlonDB, c.header), c.expected) << c.header;
}

TEST_F(BatchImportLines, TourLineQueryComputesTheServiceDateAndNeedsEveryColumn)
{
    startForm();
    addLine({1, 800, QStringLiteral("M001"), QStringLiteral("PAM"), QStringLiteral("ALN"), QStringLiteral("R1"),
             day(2026, 2, 27), 4});   // day 4 of a tour that starts on 27 February 2026: 2 March
    db::Query lines(&dm->TavlonDB);
    lines.setSql(import::batchTourLinesSql());
    lines.setParam(QStringLiteral("EntBaslikId"), 800);
    lines.open();
    ASSERT_EQ(lines.recordCount(), 1);
    EXPECT_NO_THROW(import::requireColumns(lines, import::batchTourLineColumns()));
    EXPECT_EQ(lines.asDateTime(QStringLiteral("ServisTarihi")), day(2026, 3, 2));

    // A table that lacks a column of the list fails, naming the column.
    db::Query partial(&dm->TavlonDB);
    partial.setSql(QStringLiteral("select RecID, Tur from UrunTurEntg"));
    partial.open();
    try {
        import::requireColumns(partial, import::batchTourLineColumns());
        FAIL() << "no error for the missing columns";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ServisTarihi"))) << e.message().toStdString();
    }
}

// The link repair's lookup: lines that arrived on the row's date (its time ignored) for the row's guide.
TEST_F(BatchImportLines, FindsLinesByArrivalDateAndGuide)
{
    startForm();
    const QString guide = QStringLiteral("R'1");   // a quote in the value is data, not SQL
    auto line = [&](int recId, const QDateTime& arrival, const QString& grup5) {
        TourLine l{recId, 900 + recId, QStringLiteral("M001")};
        l.grup5 = grup5;
        l.gelisTarihi = arrival;
        addLine(l);
    };
    line(1, day(2026, 5, 10), guide);
    line(2, day(2026, 5, 10), guide);
    line(3, day(2026, 5, 10), QStringLiteral("R2"));        // another guide
    line(4, day(2026, 5, 11), guide);                        // another day
    line(5, day(2026, 5, 10, 12, 0), guide);                 // the same day at noon: not the date itself

    db::MemTable shpFileUpd;
    shpFileUpd.addField(QStringLiteral("Tarih"), db::FieldType::DateTime);
    shpFileUpd.addField(QStringLiteral("Rehber"), db::FieldType::String, 100);
    shpFileUpd.open();
    shpFileUpd.append();
    shpFileUpd.field(QStringLiteral("Tarih")).setValue(day(2026, 5, 10, 15, 45));
    shpFileUpd.field(QStringLiteral("Rehber")).setValue(guide);
    shpFileUpd.post();

    db::Query TavEntCtrl(&dm->TavlonDB);
    EXPECT_EQ(import::FindBatchLinesByArrival(TavEntCtrl, shpFileUpd), 2);
    EXPECT_EQ(TavEntCtrl.recNo(), 0);
    EXPECT_TRUE(TavEntCtrl.isOpen());
    EXPECT_EQ(TavEntCtrl.asString(QStringLiteral("Grup5")), guide);

    shpFileUpd.edit();
    shpFileUpd.field(QStringLiteral("Rehber")).setValue(QStringLiteral("R2"));
    shpFileUpd.post();
    EXPECT_EQ(import::FindBatchLinesByArrival(TavEntCtrl, shpFileUpd), 1);
    EXPECT_EQ(TavEntCtrl.asInt(QStringLiteral("RecId")), 3);
}

} // namespace
