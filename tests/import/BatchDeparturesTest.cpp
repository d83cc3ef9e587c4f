// The departures of one day as the back office sends them, through the batch road ("Dosya Yükle", code
// control, "Shop Kaydet") on the demo folder: guide RA (R002) with tour PAM, one region, operator and tour type,
// 24 adults on every departure. Whatever the order in which the lines arrive, the day is one tour group whose
// header counts each departure's passengers once, every tour line is one store visit marked in the back office,
// and every batch is handed back.
#include "DemoRoadFixture.h"

#include "platform/ui/MessageBox.h"

#include <string>
#include <vector>

namespace {

using demoroad::DemoRoad;

const QDate kDay(2026, 5, 14);
const QString kRA = QStringLiteral("R002");
const QString kRB = QStringLiteral("R003");

// A tour line as one batch sends it: new, or one sent before (same RecID) with its start as it is now.
struct Line {
    int recId;
    QString guide;
    QTime start;
    QString store;
};

// One batch: its header and the lines it holds. A header sent before comes again with its lines.
struct Send {
    int header;
    std::vector<Line> lines;
};

struct Case {
    const char* name;
    std::vector<Send> sends;
    int headerPax;                 // the day's header after the last batch
    std::string visits;            // "<RecId> <store> <guide> <GirYet>" of every store visit, by RecId
};

const Line k0900M1{1, kRA, QTime(9, 0), QStringLiteral("M001")};
const Line k0900M2{2, kRA, QTime(9, 0), QStringLiteral("M002")};
const Line k1500M1{3, kRA, QTime(15, 0), QStringLiteral("M001")};
const Line k1500M2{4, kRA, QTime(15, 0), QStringLiteral("M002")};
const Line k1500M2OfRB{4, kRB, QTime(15, 0), QStringLiteral("M002")};
const Line k1200M5{5, kRA, QTime(12, 0), QStringLiteral("M005")};

Line movedTo(Line l, const QTime& start)
{
    l.start = start;
    return l;
}

const Case kCases[] = {
    {"OneBatchTwoDeparturesAtOneStore", {{501, {k0900M1, k1500M1}}}, 48, "1 M001 R002 24, 3 M001 R002 24"},
    {"DaySentAgainWithANewDeparture", {{501, {k0900M1}}, {501, {k0900M1, k1500M2}}}, 48,
     "1 M001 R002 24, 4 M002 R002 24"},
    {"LaterBatchWithOnlyTheNewDeparture", {{501, {k0900M1}}, {502, {k1500M2}}}, 48, "1 M001 R002 24, 4 M002 R002 24"},
    {"LaterBatchWithAnotherGuidesDeparture", {{501, {k0900M1}}, {502, {k1500M2OfRB}}}, 48,
     "1 M001 R002 24, 4 M002 R003 24"},
    {"DaySentAgainWithTheStartMoved",
     {{501, {k0900M1, k0900M2}}, {501, {movedTo(k0900M1, QTime(10, 0)), movedTo(k0900M2, QTime(10, 0))}}}, 24,
     "1 M001 R002 24, 2 M002 R002 24"},
    {"LaterBatchWithAFurtherLineOfACountedDeparture", {{501, {k0900M1}}, {502, {k0900M2}}}, 24,
     "1 M001 R002 24, 2 M002 R002 24"},
    {"StartMovedThenAFurtherLineAtTheNewStart",
     {{501, {k0900M1}}, {501, {movedTo(k0900M1, QTime(10, 0))}}, {502, {movedTo(k0900M2, QTime(10, 0))}}}, 24,
     "1 M001 R002 24, 2 M002 R002 24"},
    {"ThreeDeparturesSentOneByOne", {{501, {k0900M1}}, {502, {k1200M5}}, {503, {k1500M2}}}, 72,
     "1 M001 R002 24, 4 M002 R002 24, 5 M005 R002 24"},
    {"ThreeDeparturesSentOneByOneAndTheDayAgain",
     {{501, {k0900M1}}, {502, {k1200M5}}, {503, {k1500M2}}, {504, {k0900M1, k1200M5, k1500M2}}}, 72,
     "1 M001 R002 24, 4 M002 R002 24, 5 M005 R002 24"},
};

class BatchDepartures : public DemoRoad, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        start(demoroad::kBatchArguments);
        // Only this case's lines: the demo batch goes.
        dm->TavlonDB.execute(QStringLiteral("delete from UrunTurEntg"));
        dm->TavlonDB.execute(QStringLiteral("delete from ShopEnt"));
        addCrossReference(QStringLiteral("Bolge"), QStringLiteral("ALN"), QStringLiteral("ALN"));
        addCrossReference(QStringLiteral("TurAdi"), QStringLiteral("PAM"), QStringLiteral("PAM"));
        addCrossReference(QStringLiteral("TurOp"), QStringLiteral("PAM"), QStringLiteral("SUNW"));
        for (const QString& code : {kRA, kRB})
            addCrossReference(QStringLiteral("Rehber"), code, code);
        for (const char* store : {"M001", "M002", "M005"})
            addCrossReference(QStringLiteral("Magaza"), QString::fromLatin1(store), QString::fromLatin1(store));
    }

    // The back office hands `send` as batch 1001: its header, and its lines written or brought up to date.
    void handOver(const Send& send)
    {
        dm->TavlonDB.execute(QStringLiteral("insert into ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) "
                                            "values (1001, :H, 'PAM01', 1)"),
                             {{QStringLiteral("H"), send.header}});
        for (const Line& l : send.lines) {
            const db::ParamList values = {{QStringLiteral("R"), l.recId},
                                          {QStringLiteral("G"), l.guide},
                                          {QStringLiteral("T"), QDateTime(kDay, l.start)},
                                          {QStringLiteral("M"), l.store},
                                          {QStringLiteral("H"), send.header}};
            if (scalar(dm->TavlonDB, QStringLiteral("select count(*) from UrunTurEntg where RecID = %1").arg(l.recId)))
                dm->TavlonDB.execute(QStringLiteral("update UrunTurEntg set Grup5 = :G, TurCikisTarih = :T, Magaza = :M, "
                                                    "EntBaslikId = :H where RecID = :R"),
                                     values);
            else
                dm->TavlonDB.execute(QStringLiteral("insert into UrunTurEntg (RecID, GelisTarihi, Grup5, Tur, Bolge, "
                                                    "TurCikisTarih, Gun, Pax, Magaza, EntBaslikId, KatilanPax, Shop) "
                                                    "values (:R, :T, :G, 'PAM', 'ALN', :T, 1, 24, :M, :H, 24, 0)"),
                                     values);
        }
    }

    // "Dosya Yükle" (a header sent before is imported again), the tour type on every row, code control and
    // "Shop Kaydet".
    void importAndSave(const Send& send)
    {
        messages.clear();
        if (headersSent_.contains(send.header))
            messages.answer(platform::ui::MrYes);
        headersSent_.insert(send.header);
        form->btnImportFile->click();
        ASSERT_EQ(form->qryImport().recordCount(), int(send.lines.size())) << messages.texts().join('|').toStdString();
        setTourTypes();
        codeControl();
        ASSERT_TRUE(form->ShopKaydetBTN->isEnabled()) << messages.texts().join('|').toStdString();
        form->ShopKaydetBTN->click();
    }

    std::string visits()
    {
        db::Query q(&dm->MSConnection);
        q.setSql(QStringLiteral("select UrunTurEntRec_Id, Magaza, Rehber, GirYet from ShpMag order by UrunTurEntRec_Id"));
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(q.asInt(QStringLiteral("UrunTurEntRec_Id")))
                       .arg(q.asString(QStringLiteral("Magaza")), q.asString(QStringLiteral("Rehber")))
                       .arg(q.asInt(QStringLiteral("GirYet")));
        return out.join(QStringLiteral(", ")).toStdString();
    }

    QSet<int> headersSent_;
};

TEST_P(BatchDepartures, EveryTourLineIsOneVisitAndEveryDepartureCountsOnce)
{
    const Case& c = GetParam();
    int sent = 0;
    for (const Send& send : c.sends) {
        SCOPED_TRACE(::testing::Message() << "batch " << sent + 1 << " (header " << send.header << ")");
        handOver(send);
        importAndSave(send);
        ASSERT_EQ(programEnds, ++sent) << messages.texts().join('|').toStdString();
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("Tezmar işlemi tamamlandı.")));
        EXPECT_EQ(scalar(dm->TavlonDB, QStringLiteral("select count(*) from ShopEnt")), 0) << "the batch is handed back";
        EXPECT_EQ(scalar(dm->TavlonDB, QStringLiteral("select count(*) from UrunTurEntg where isnull(Shop,0) <> 1")), 0)
            << "every tour line sent so far is marked";
    }
    EXPECT_EQ(scalar(dm->MSConnection, QStringLiteral("select count(*) from ShpBas")), 1) << "one group for the day";
    EXPECT_EQ(scalar(dm->MSConnection, QStringLiteral("select Yet from ShpBas where Tur = 'PAM'")), c.headerPax);
    EXPECT_EQ(visits(), c.visits);
    EXPECT_EQ(scalar(dm->MSConnection, QStringLiteral("select count(distinct Sira) from ShpMag")),
              scalar(dm->MSConnection, QStringLiteral("select count(*) from ShpMag")))
        << "each visit its own number";
}

INSTANTIATE_TEST_SUITE_P(DaysOfTheBackOffice, BatchDepartures, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
