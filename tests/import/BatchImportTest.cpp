// The batch import of batch mode on embedded databases: headers registered by the digest of their
// identifier, the question for a header imported before, the imported rows with their null rules, and the
// batch identifier bound as an integer.
#include "BatchImportTestSupport.h"

#include "import/BatchImport.h"
#include "import/CodeControl.h"
#include "import/ImportTables.h"
#include "platform/db/DateValue.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/UserActionGuard.h"
#include "support/CaseName.h"

#include <QPushButton>

using namespace batchtest;
using platform::ui::MrCancel;
using platform::ui::MrNo;
using platform::ui::MrYes;

namespace {

// md5("501") and md5("502"): a header is registered under the digest of its identifier's decimal text.
const QString kDigest501 = QStringLiteral("5b69b9cb83065d403869739ae7f0995e");
const QString kDigest502 = QStringLiteral("b5b41fac0361d157d9673ecb926af5ae");

class BatchImport : public BatchFormFixture {
protected:
    // Runs the import as "Dosya Yükle" does: a silent stop ends it quietly. True when it ran to its end.
    bool runImport() { return platform::ui::runUserAction([this] { form->btnImportFileClick(); }); }

    // The batch of the demo's shape: header 501 with two stores, header 502 with one.
    void addTwoHeaderBatch()
    {
        addHeader(1001, 501, QStringLiteral("PAM01"), 1);
        addHeader(1001, 502, QStringLiteral("KAP03"), 2);
        addLine({9001, 501, QStringLiteral("M001"), QStringLiteral("PAM"), QStringLiteral("ALN"),
                 QStringLiteral("R002"), day(2026, 5, 14)});
        addLine({9002, 501, QStringLiteral("M002"), QStringLiteral("PAM"), QStringLiteral("ALN"),
                 QStringLiteral("R002"), day(2026, 5, 14)});
        addLine({9003, 502, QStringLiteral("M005"), QStringLiteral("KAP"), QStringLiteral("SID")});
    }

    QList<int> importedLineIds()
    {
        QList<int> ids;
        auto q = shopQuery(QStringLiteral("select UrunTurEntRec_Id from xImport order by UrunTurEntRec_Id"));
        for (; !q->eof(); q->next())
            ids << q->asInt(QStringLiteral("UrunTurEntRec_Id"));
        return ids;
    }
};

TEST_F(BatchImport, RegistersEveryHeaderAndShowsItsRowsInTheGrid)
{
    startForm();
    addTwoHeaderBatch();
    ASSERT_TRUE(runImport());
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(form->CurrentPartNumber, 1);

    auto files = shopQuery(QStringLiteral("select ID, FileName, md5, username from xFile order by ID"));
    ASSERT_EQ(files->recordCount(), 2);
    EXPECT_EQ(files->asString(QStringLiteral("FileName")), QStringLiteral("501"));
    EXPECT_EQ(files->asString(QStringLiteral("md5")), kDigest501);
    EXPECT_EQ(files->asString(QStringLiteral("username")), dm->UserCode);
    const int firstFileId = files->asInt(QStringLiteral("ID"));
    files->next();
    EXPECT_EQ(files->asString(QStringLiteral("md5")), kDigest502);
    EXPECT_EQ(form->CurrentFileId, files->asInt(QStringLiteral("ID")));

    // Each header's rows carry its own xFile row; the grid shows every row of the part, those of the earlier
    // header re-read when the grid was reopened for the last one.
    EXPECT_EQ(shopCount(QStringLiteral("xImport where FileId = ") + QString::number(firstFileId)), 2);
    db::QueryDataSet& grid = form->qryImport();
    QList<int> shown;
    for (grid.first(); !grid.eof(); grid.next())
        shown << grid.value(QStringLiteral("UrunTurEntRec_Id")).toInt();
    EXPECT_EQ(shown, (QList<int>{9001, 9002, 9003}));
    EXPECT_TRUE(form->btnCodeControl->isEnabled());
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());
}

struct RepeatCase {
    const char* name;
    int answer;
    QList<int> importedLines;
    int registrationsOf501;
};

class BatchImportRepeat : public BatchImport, public ::testing::WithParamInterface<RepeatCase> {};

// Header 501 was imported before: the question names its first line; only No skips it.
TEST_P(BatchImportRepeat, AsksForAHeaderRegisteredBefore)
{
    startForm();
    addTwoHeaderBatch();
    dm->MSConnection.execute(QStringLiteral("insert into xFile (FileName, md5, username) values ('501', :M, 'ADMIN')"),
                             {{QStringLiteral("M"), kDigest501}});
    messages.answer(GetParam().answer);
    ASSERT_TRUE(runImport());

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("PAM ALN 14/05/2026 Daha önce kaydedilmiş. Devam etmek istiyor musunuz?"));
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgQuestion);
    EXPECT_EQ(importedLineIds(), GetParam().importedLines);
    EXPECT_EQ(shopCount(QStringLiteral("xFile where md5 = '") + kDigest501 + QLatin1Char('\'')),
              GetParam().registrationsOf501);
    EXPECT_EQ(shopCount(QStringLiteral("xFile where md5 = '") + kDigest502 + QLatin1Char('\'')), 1);
    EXPECT_EQ(form->qryImport().recordCount(), GetParam().importedLines.size());
}

INSTANTIATE_TEST_SUITE_P(Answers, BatchImportRepeat,
                         ::testing::Values(RepeatCase{"No", MrNo, {9003}, 1},
                                           RepeatCase{"Yes", MrYes, {9001, 9002, 9003}, 2},
                                           RepeatCase{"CloseBox", MrCancel, {9001, 9002, 9003}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchImport, WritesEachStoreLineWithTheNullRules)
{
    startForm();
    addHeader(1001, 700, QStringLiteral("TUR07"), QVariant());   // tour reservation sequence unknown
    // Day 3 of a tour that starts on 10 May at 09:30, Pax 0, no participating pax and no arrival date.
    addLine({1, 700, QStringLiteral("M010"), QStringLiteral("KAP"), QStringLiteral("SID"), QStringLiteral("R9"),
             day(2026, 5, 10, 9, 30), 3, 0, QVariant(), QVariant()});
    addLine({2, 700, QVariant()});                  // no store: not imported
    addLine({3, 700, QStringLiteral("")});          // empty store: not imported
    addLine({4, 700, QStringLiteral(" ")});         // blank store: empty as the server compares it
    ASSERT_TRUE(runImport());

    auto row = shopQuery(QStringLiteral("select * from xImport"));
    ASSERT_EQ(row->recordCount(), 1);
    auto value = [&row](const char* column) { return row->value(QString::fromLatin1(column)); };
    EXPECT_EQ(value("PartNumber").toInt(), form->CurrentPartNumber);
    EXPECT_EQ(value("FileId").toInt(), form->CurrentFileId);
    EXPECT_EQ(value("Bolge").toString(), QStringLiteral("SID"));
    EXPECT_EQ(value("Rehber").toString(), QStringLiteral("R9"));
    EXPECT_EQ(value("TurAdi").toString(), QStringLiteral("KAP"));
    EXPECT_EQ(value("TurOp").toString(), QStringLiteral("KAP"));   // the tour code stands for the operator
    EXPECT_EQ(value("Magaza").toString(), QStringLiteral("M010"));
    EXPECT_EQ(row->asDateTime(QStringLiteral("Tarih")), day(2026, 5, 10, 9, 30));   // the start with its time
    EXPECT_EQ(row->asDateTime(QStringLiteral("ServisTarihi")), day(2026, 5, 12, 9, 30));
    EXPECT_TRUE(row->isNull(QStringLiteral("Yet")));                // Pax 0
    EXPECT_EQ(value("KatilanPax").toInt(), 0);                       // null arrives as 0
    EXPECT_FALSE(row->isNull(QStringLiteral("KatilanPax")));
    EXPECT_EQ(row->asDateTime(QStringLiteral("GelisTarihi")).date(), QDate(1899, 12, 30));   // the zero date
    EXPECT_TRUE(row->isNull(QStringLiteral("TurRezSira")));          // stays null
    EXPECT_EQ(value("AnaUrun").toString(), QStringLiteral("TUR07"));
    EXPECT_EQ(value("SendShop").toString(), QStringLiteral("N"));
    EXPECT_EQ(value("UrunTurEntBaslik_Id").toInt(), 700);
    EXPECT_EQ(value("UrunTurEntRec_Id").toInt(), 1);
    for (const char* stillNull : {"Coc", "Beb", "BolgeSHP", "RehberSHP", "TurAdiSHP", "TurOpSHP", "MagazaSHP",
                                  "ShpMusTipKodu"})
        EXPECT_TRUE(row->isNull(QString::fromLatin1(stillNull))) << stillNull;
}

TEST_F(BatchImport, NullTextsAreStoredAsTheEmptyTextsTheyReadAsAndCanBeCrossReferenced)
{
    startForm();
    addHeader(1001, 720, QVariant(), QVariant());   // no main product
    TourLine line{5, 720, QStringLiteral("M010")};
    line.tur = QVariant();
    line.bolge = QVariant();
    line.grup5 = QVariant();
    addLine(line);
    ASSERT_TRUE(runImport());

    auto row = shopQuery(QStringLiteral("select * from xImport"));
    ASSERT_EQ(row->recordCount(), 1);
    for (const char* column : {"Bolge", "Rehber", "TurAdi", "TurOp", "AnaUrun"}) {
        const QVariant v = row->value(QString::fromLatin1(column));
        EXPECT_FALSE(v.isNull()) << column;
        EXPECT_EQ(v.toString(), QString()) << column;
    }

    // The empty guide is a value like any other: a cross-reference of the empty text gives it its code.
    dm->MSConnection.execute(QStringLiteral("insert into xMatch (Type, FileValue, SHPValue) values ('Rehber', '', 'R00001')"));
    import::fillCodes(dm->qryTemp, form->CurrentPartNumber);
    EXPECT_EQ(shopQuery(QStringLiteral("select RehberSHP from xImport"))->asString(QStringLiteral("RehberSHP")),
              QStringLiteral("R00001"));
}

TEST_F(BatchImport, CopiesPaxAndTheTourReservationSequenceWhenGiven)
{
    startForm();
    addHeader(1001, 710, QStringLiteral("PAM01"), 4);
    addLine({11, 710, QStringLiteral("M001")});
    ASSERT_TRUE(runImport());
    auto row = shopQuery(QStringLiteral("select Yet, KatilanPax, TurRezSira, ServisTarihi, GelisTarihi from xImport"));
    ASSERT_EQ(row->recordCount(), 1);
    EXPECT_EQ(row->value(QStringLiteral("Yet")).toInt(), 20);
    EXPECT_EQ(row->value(QStringLiteral("KatilanPax")).toInt(), 18);
    EXPECT_EQ(row->value(QStringLiteral("TurRezSira")).toInt(), 4);
    EXPECT_EQ(row->asDateTime(QStringLiteral("ServisTarihi")), day(2026, 5, 10));   // day 1 is the start date
    EXPECT_EQ(row->asDateTime(QStringLiteral("GelisTarihi")), day(2026, 5, 8));
}

TEST_F(BatchImport, HeaderWithoutStoreLinesIsRegisteredWithoutRows)
{
    startForm();
    addHeader(1001, 720, QStringLiteral("PAM01"), 1);
    addLine({21, 720, QVariant()});
    ASSERT_TRUE(runImport());
    EXPECT_EQ(shopCount(QStringLiteral("xFile where FileName = '720'")), 1);
    EXPECT_EQ(shopCount(QStringLiteral("xImport")), 0);
    EXPECT_FALSE(form->btnCodeControl->isEnabled());
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());
    EXPECT_TRUE(import::AllRowsHaveTourType(form->qryImport()));   // a part with no rows
}

// Code control and the save work on the part of the last run: a later run that brings no rows of its own
// (its header without a store, the earlier header skipped) disables both, so that the new, empty part is
// never saved as a completed batch, which would delete the batch in the back office with nothing saved.
TEST_F(BatchImport, RunWithoutRowsOfItsOwnDisablesCodeControlAndTheSave)
{
    startForm();
    addHeader(1001, 501, QStringLiteral("PAM01"), 1);
    addLine({9001, 501, QStringLiteral("M001")});
    ASSERT_TRUE(runImport());
    ASSERT_TRUE(form->btnCodeControl->isEnabled());
    form->ShopKaydetBTN->setEnabled(true);   // as a code control that found every code leaves it

    // Header 501 skipped: the grid still shows part 1's row, but the running part 2 has none.
    messages.answer(MrNo);
    ASSERT_TRUE(runImport());
    EXPECT_EQ(form->CurrentPartNumber, 2);
    EXPECT_EQ(form->qryImport().recordCount(), 1);
    EXPECT_FALSE(form->btnCodeControl->isEnabled());
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());

    // A header without a store: the new part 3 is shown, empty.
    addHeader(1001, 502, QStringLiteral("KAP03"), 2);
    addLine({9002, 502, QVariant()});
    messages.answer(MrNo);                    // header 501 is not imported again
    ASSERT_TRUE(runImport());
    EXPECT_EQ(form->CurrentPartNumber, 3);
    EXPECT_EQ(form->qryImport().recordCount(), 0);
    EXPECT_FALSE(form->btnCodeControl->isEnabled());
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());
}

// No ShopEnt row for the batch: a silent stop that still consumes a part number.
TEST_F(BatchImport, BatchWithoutRowsStopsSilently)
{
    startForm();
    addHeader(1002, 730, QStringLiteral("PAM01"), 1);   // another batch
    addLine({31, 730, QStringLiteral("M001")});
    EXPECT_FALSE(runImport());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(shopCount(QStringLiteral("xFile")), 0);
    EXPECT_EQ(shopCount(QStringLiteral("xImport")), 0);
    EXPECT_FALSE(form->btnCodeControl->isEnabled());
    EXPECT_EQ(import::drawPartNumber(form->qryGen()), 2);
}

// The batch identifier comes from the command line: it is bound as an integer, and any other text is
// reported before anything is drawn, registered or imported.
class BatchImportBadIdentifier : public BatchImport, public ::testing::WithParamInterface<const char*> {};

TEST_P(BatchImportBadIdentifier, IsReportedAndImportsNothing)
{
    const QString sectionId = QString::fromUtf8(GetParam());
    startForm(sectionId);
    addTwoHeaderBatch();
    EXPECT_FALSE(runImport());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    EXPECT_EQ(messages.shown()[0].text, import::invalidBatchIdentifierMessage(sectionId));
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("\"") + sectionId + QStringLiteral("\"")));
    EXPECT_EQ(shopCount(QStringLiteral("xFile")), 0);
    EXPECT_EQ(shopCount(QStringLiteral("xImport")), 0);
    EXPECT_EQ(import::drawPartNumber(form->qryGen()), 1);   // no part number was drawn
    EXPECT_EQ(dm->TavlonDB.execute(QStringLiteral("select count(*) from ShopEnt")).result.rows[0][0].toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Texts, BatchImportBadIdentifier,
                         ::testing::Values("", "abc", "1001 or 1=1", "1001;delete from ShopEnt", "12.5", "1e3",
                                           "0x10", "2147483648"),
                         [](const auto& info) { return "Text_" + testsupport::nameOf(info.param); });

TEST(BatchIdentifier, ParsesDecimalIntegersOnly)
{
    const std::vector<std::pair<QString, std::optional<int>>> cases = {
        {QStringLiteral("1001"), 1001},    {QStringLiteral(" 42 "), 42}, {QStringLiteral("-3"), -3},
        {QStringLiteral("+7"), 7},         {QStringLiteral("007"), 7},   {QStringLiteral("2147483647"), 2147483647},
        {QStringLiteral(""), std::nullopt}, {QStringLiteral(" "), std::nullopt},
        {QStringLiteral("1 2"), std::nullopt}, {QStringLiteral("١٢"), std::nullopt},   // Arabic-Indic digits
        {QStringLiteral("2147483648"), std::nullopt}, {QStringLiteral("1001'"), std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(import::parseBatchIdentifier(text), expected) << text.toStdString();
}

} // namespace
