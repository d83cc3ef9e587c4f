// A batch save that fails after the shop's commit: the back office's commit refused (its disk full; the
// program ended between the two commits leaves the same), or the batch's deletion refused. The user reads
// what is stored; the next save completes the rest, so that every tour line whose visit is stored is marked
// once, no row is stored twice and the batch goes.
#include "FailingCommit.h"
#include "ShopSaveTest.h"

#include <sqlite3.h>

using namespace savetest;

namespace {

const QDateTime kDay = day(10);
const QList<int> kAllLines = {101, 102, 103, 104};

class BackOfficeFailure : public SaveFixture {
protected:
    void SetUp() override
    {
        startForm(true);
        addBatches();
        // Every change of a line's mark is logged: a line marked twice shows twice.
        executeOnBackOfficeFile(QStringLiteral(
            "create table MarkLog (RecID int); "
            "create trigger LogMark after update of Shop on UrunTurEntg when new.Shop = 1 "
            "begin insert into MarkLog (RecID) values (new.RecID); end"));
        addLines(1);
    }

    void TearDown() override
    {
        testsupport::disarmCommitFailure();
        SaveFixture::TearDown();
    }

    // Runs `sql` on the back office's file past the program's statement translation (which has no
    // triggers), with the program's connection to it closed meanwhile.
    void executeOnBackOfficeFile(const QString& sql)
    {
        const QByteArray path = dm->TavlonDB.settings().embeddedFilePath().toUtf8();
        dm->TavlonDB.close();
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.constData(), &file, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(file, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
        sqlite3_close(file);
    }

    // Tour T1 of guides RA (stores M1, M2) and RB (M1), tour T2 of RA (M3): the back office's lines and
    // the part's imported rows.
    void addLines(int part)
    {
        const struct { int recId; const char* tour; const char* guide; const char* store; int pax; } lines[] = {
            {101, "T1", "RA", "M1", 10}, {102, "T1", "RA", "M2", 10}, {103, "T1", "RB", "M1", 6},
            {104, "T2", "RA", "M3", 4}};
        for (const auto& l : lines) {
            const QString tour = QString::fromLatin1(l.tour);
            if (count(dm->TavlonDB, QStringLiteral("UrunTurEntg"), QStringLiteral("RecID = %1").arg(l.recId)) == 0)
                dm->TavlonDB.execute(QStringLiteral("insert into UrunTurEntg (RecID, Grup5, Tur, Bolge, TurCikisTarih, "
                                                    "Gun, Pax, Magaza, EntBaslikId, KatilanPax) "
                                                    "values (:R, :G, :T, 'ANT', :D, 1, :P, :M, 77, 9)"),
                                     {{QStringLiteral("R"), l.recId},
                                      {QStringLiteral("G"), QString::fromLatin1(l.guide)},
                                      {QStringLiteral("T"), tour},
                                      {QStringLiteral("D"), kDay},
                                      {QStringLiteral("P"), l.pax},
                                      {QStringLiteral("M"), QString::fromLatin1(l.store)}});
            ImportRow row{kDay, QStringLiteral("ANT"), QString::fromLatin1(l.guide), tour, tour,
                          QString::fromLatin1(l.store), l.pax};
            row.tourType = QStringLiteral("YAB");
            row.servisTarihi = kDay;
            row.recId = l.recId;
            addRow(part, row);
        }
    }

    // The lines each time their mark was given, in order.
    QList<int> markLog()
    {
        QList<int> out;
        for (const auto& r : backOffice(QStringLiteral("select RecID from MarkLog order by RecID")))
            out << r[QStringLiteral("RecID")].toInt();
        return out;
    }
    int headerPax(const QString& tour)
    {
        return shop(QStringLiteral("select Yet from ShpBas where Tur = '") + tour + QStringLiteral("'"))
            .value(0)
            .value(QStringLiteral("Yet"))
            .toInt();
    }

    // The shop's rows as one clean save of the four lines leaves them.
    void expectShopRowsOfOneSave()
    {
        EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpBas")), 2);
        EXPECT_EQ(headerPax(QStringLiteral("T1")), 16);
        EXPECT_EQ(headerPax(QStringLiteral("T2")), 4);
        const auto visits = shop(QStringLiteral("select UrunTurEntRec_Id from ShpMag order by UrunTurEntRec_Id"));
        QList<int> lines;
        for (const auto& v : visits)
            lines << v[QStringLiteral("UrunTurEntRec_Id")].toInt();
        EXPECT_EQ(lines, kAllLines) << "one visit per line, none twice";
    }

    QString onlyMessage()
    {
        EXPECT_EQ(messages.shown().size(), 1u) << messages.texts().join(QLatin1Char('\n')).toStdString();
        return messages.shown().empty() ? QString() : messages.shown()[0].text;
    }
};

// The second save runs on the same part (the program stayed open) or on the batch imported again under a
// new part (the program was ended between the two commits and started again by the back office).
class MarksNotCommitted : public BackOfficeFailure, public ::testing::WithParamInterface<bool> {};

TEST_P(MarksNotCommitted, NextSaveMarksEveryStoredLineOnceAndHandsTheBatchBack)
{
    const bool importedAgain = GetParam();
    const int refusedBefore = testsupport::refusedCommits();
    testsupport::failNextCommitOf(QStringLiteral("TAVLON.db"));
    save(1);
    ASSERT_EQ(testsupport::refusedCommits(), refusedBefore + 1) << "the back office's commit was reached";

    const QString told = onlyMessage();
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Turlar ve mağaza ziyaretleri kaydedildi (4 yeni mağaza ziyareti), "
                                               "ancak Tavlon veritabanına yazılamadı: tur satırları işaretlenmedi, "
                                               "aktarım silinmedi.")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("database or disk is full"))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("yeniden kaydettiğinizde eksik kalan işlemler tamamlanır.")))
        << told.toStdString();
    // Three sentences on lines of their own: a bare "\r" draws them as one line in the message box.
    EXPECT_FALSE(told.contains(QLatin1Char('\r'))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("\nSorun giderildikten sonra"))) << told.toStdString();
    expectShopRowsOfOneSave();
    EXPECT_TRUE(markLog().isEmpty()) << "the back office's unit was undone";
    EXPECT_EQ(sections(), (QStringList{QStringLiteral("1001"), QStringLiteral("2002")}));
    EXPECT_EQ(programEnds, 0);

    int part = 1;
    if (importedAgain)
        addLines(part = 2);
    messages.clear();
    save(part);

    EXPECT_FALSE(errorListShown);
    EXPECT_EQ(messages.texts(), QStringList{kCompleted});
    EXPECT_EQ(programEnds, 1);
    expectShopRowsOfOneSave();
    EXPECT_EQ(markLog(), kAllLines) << "every stored line marked, once";
    EXPECT_EQ(sections(), QStringList{QStringLiteral("2002")});
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("xImport"),
                    QStringLiteral("PartNumber = %1 and SendShop = 'Y'").arg(part)),
              4);
}

INSTANTIATE_TEST_SUITE_P(SecondSave, MarksNotCommitted, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BatchImportedAgain" : "SamePart"; });

TEST_F(BackOfficeFailure, RefusedBatchDeletionIsCompletedByTheNextSave)
{
    executeOnBackOfficeFile(QStringLiteral("create trigger KeepBatch before delete on ShopEnt "
                                           "begin select raise(abort, 'database or disk is full'); end"));
    save(1);

    const QString told = onlyMessage();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Turlar, mağaza ziyaretleri ve tur satırlarının işaretleri "
                                               "kaydedildi, ancak aktarım Tavlon veritabanından silinemedi.")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("yeniden kaydettiğinizde eksik kalan işlemler tamamlanır.")))
        << told.toStdString();
    // Three sentences on lines of their own: a bare "\r" draws them as one line in the message box.
    EXPECT_FALSE(told.contains(QLatin1Char('\r'))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("\nSorun giderildikten sonra"))) << told.toStdString();
    EXPECT_EQ(markLog(), kAllLines);
    EXPECT_EQ(sections(), (QStringList{QStringLiteral("1001"), QStringLiteral("2002")}));
    EXPECT_EQ(programEnds, 0);

    executeOnBackOfficeFile(QStringLiteral("drop trigger KeepBatch"));
    messages.clear();
    save(1);
    EXPECT_EQ(messages.texts(), QStringList{kCompleted});
    EXPECT_EQ(programEnds, 1);
    expectShopRowsOfOneSave();
    EXPECT_EQ(markLog(), kAllLines) << "no line marked again";
    EXPECT_EQ(sections(), QStringList{QStringLiteral("2002")});
}

} // namespace
