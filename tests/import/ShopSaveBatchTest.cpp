// The save in command-line mode: the tour type of each row, one visit per tour line with the back-office
// columns, the lock test, and the batch handed back to the back office.
#include "ShopSaveTest.h"

using namespace savetest;

namespace {

const QDateTime kDay = day(10);
const QDateTime kService = day(11);

class ShopSaveBatch : public SaveFixture {
protected:
    void SetUp() override
    {
        startForm(true);
        addBatches();
    }

    // A tour line of the batch and its imported row.
    void addLine(int part, int recId, const QString& tour, const QString& guide, const QString& store, int pax,
                 QVariant turRezSira = 12)
    {
        if (!lineExists(recId))
            dm->TavlonDB.execute(QStringLiteral("insert into UrunTurEntg (RecID, Grup5, Tur, Bolge, TurCikisTarih, Gun, "
                                                "Pax, Magaza, EntBaslikId, KatilanPax) "
                                                "values (:R, :G, :T, 'ANT', :D, 2, :P, :M, 77, 9)"),
                                 {{QStringLiteral("R"), recId},
                                  {QStringLiteral("G"), guide},
                                  {QStringLiteral("T"), tour},
                                  {QStringLiteral("D"), start_},
                                  {QStringLiteral("P"), pax},
                                  {QStringLiteral("M"), store}});
        ImportRow row{start_, QStringLiteral("ANT"), guide, tour, tour, store, pax};
        row.tourType = QStringLiteral("YAB");
        row.servisTarihi = service_;
        row.recId = recId;
        row.turRezSira = turRezSira;
        row.katilanPax = 9;
        addRow(part, row);
    }

    // The tour start and the service date of the lines added next.
    QDateTime start_ = kDay;
    QDateTime service_ = kService;

    bool lineExists(int recId)
    {
        return count(dm->TavlonDB, QStringLiteral("UrunTurEntg"), QStringLiteral("RecID = %1").arg(recId)) > 0;
    }

    void addLockedHeader(const QString& tour, int yet)
    {
        dm->MSConnection.execute(QStringLiteral("insert into ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Kilit) "
                                                "values (:T, :D, 'ANT', :T, 'YAB', :Y, 'Y')"),
                                 {{QStringLiteral("T"), tour}, {QStringLiteral("D"), kDay}, {QStringLiteral("Y"), yet}});
    }

    int headerPax(const QString& tour)
    {
        return shop(QStringLiteral("select Yet from ShpBas where Tur = '") + tour + QStringLiteral("'"))
            .value(0)
            .value(QStringLiteral("Yet"))
            .toInt();
    }
    QList<int> markedLines()
    {
        QList<int> out;
        for (const auto& r : backOffice(QStringLiteral("select RecID from UrunTurEntg where Shop = 1 order by RecID")))
            out << r[QStringLiteral("RecID")].toInt();
        return out;
    }

    // A group of two guides: RA with two stores, RB with one; RB's line has no tour reservation sequence.
    void addTwoGuideGroup(int part)
    {
        addLine(part, 101, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
        addLine(part, 102, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M2"), 10);
        addLine(part, 103, QStringLiteral("T1"), QStringLiteral("RB"), QStringLiteral("M1"), 6, QVariant());
    }
};

TEST_F(ShopSaveBatch, TwoGuidesInOneGroup)
{
    addTwoGuideGroup(1);
    save(1);

    const auto h = shop(QStringLiteral("select * from ShpBas"));
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0]["Yet"].toInt(), 16) << "the first guide's pax, then the second guide's added";
    EXPECT_EQ(h[0]["MusTipi"].toString(), QStringLiteral("YAB"));
    EXPECT_EQ(h[0]["Operator"].toString(), QStringLiteral("T1"));

    const auto v = shop(QStringLiteral("select * from ShpMag order by Sira"));
    ASSERT_EQ(v.size(), 3);
    const struct { int rec; const char* guide; const char* store; int pax; } expected[] = {
        {101, "RA", "M1", 10}, {102, "RA", "M2", 10}, {103, "RB", "M1", 6}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].rec);
        EXPECT_EQ(v[i]["Sira"].toInt(), i + 1);
        EXPECT_EQ(v[i]["UrunTurEntRec_Id"].toInt(), expected[i].rec);
        EXPECT_EQ(v[i]["UrunTurEntBaslik_Id"].toInt(), 77);
        EXPECT_EQ(v[i]["Rehber"].toString(), QString::fromLatin1(expected[i].guide));
        EXPECT_EQ(v[i]["Magaza"].toString(), QString::fromLatin1(expected[i].store));
        EXPECT_EQ(v[i]["GirYet"].toInt(), expected[i].pax) << "each visit enters with its tour line's pax";
        EXPECT_EQ(v[i]["MusTipi"].toString(), QStringLiteral("YAB"));
        EXPECT_EQ(v[i]["TavTur"].toString(), QStringLiteral("T1"));
        EXPECT_EQ(v[i]["TavBolge"].toString(), QStringLiteral("ANT"));
        EXPECT_EQ(v[i]["TavTarih"].toDateTime(), kDay);
        EXPECT_EQ(v[i]["TavGrup5"].toString(), QString::fromLatin1(expected[i].guide));
        EXPECT_EQ(v[i]["TavGelisTarihi"].toDateTime(), kDay.addDays(-2));
        EXPECT_EQ(v[i]["TavServisTarihi"].toDateTime(), kService);
        EXPECT_EQ(v[i]["TavKatilanPax"].toInt(), 9);
        EXPECT_EQ(v[i]["AnaUrun"].toString(), QStringLiteral("ANA1"));
    }
    EXPECT_EQ(v[0]["TurRezSira"], QVariant(12));
    EXPECT_TRUE(v[2]["TurRezSira"].isNull()) << "a tour line without TurRezSira stores NULL";
}

// Two tour lines of one guide with the same pax on one day: at one start they are one departure visiting two
// stores, at two starts two departures whose passengers add up. Either way they make the one group of the
// day, and each visit keeps its line's start as the back office gave it.
TEST_F(ShopSaveBatch, DeparturesOfADayCountTheirPassengersApart)
{
    const struct {
        const char* name;
        QTime first, second;
        int groupPax;
    } cases[] = {
        {"one departure", QTime(9, 0), QTime(9, 0), 10},
        {"two departures", QTime(9, 0), QTime(15, 0), 20},
        {"two departures, the first at midnight", QTime(0, 0), QTime(15, 0), 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dm->MSConnection.execute(QStringLiteral("delete from ShpMag; delete from ShpBas; delete from xImport"));
        dm->TavlonDB.execute(QStringLiteral("delete from UrunTurEntg"));
        const QDateTime first(kDay.date(), c.first), second(kDay.date(), c.second);
        start_ = first;
        addLine(1, 101, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
        start_ = second;
        addLine(1, 102, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M2"), 10);
        save(1);

        const auto h = shop(QStringLiteral("select Tarih, Yet from ShpBas"));
        ASSERT_EQ(h.size(), 1);
        EXPECT_EQ(h[0]["Tarih"].toDateTime(), kDay) << "the group is kept under its day";
        EXPECT_EQ(h[0]["Yet"].toInt(), c.groupPax);
        const auto v = shop(QStringLiteral("select Tarih, TavTarih from ShpMag order by UrunTurEntRec_Id"));
        ASSERT_EQ(v.size(), 2);
        EXPECT_EQ(v[0]["Tarih"].toDateTime(), kDay);
        EXPECT_EQ(v[0]["TavTarih"].toDateTime(), first);
        EXPECT_EQ(v[1]["TavTarih"].toDateTime(), second);
    }
}

TEST_F(ShopSaveBatch, ServiceDateWithATimeFindsTheVisitsTheFirstGuideStored)
{
    // A tour that starts at a given hour: its service dates carry that time.
    for (const QTime start : {QTime(0, 0), QTime(8, 30)}) {
        SCOPED_TRACE(start.toString().toStdString());
        dm->MSConnection.execute(QStringLiteral("delete from ShpMag; delete from ShpBas; delete from xImport"));
        service_ = QDateTime(kService.date(), start);
        addTwoGuideGroup(1);
        save(1);
        EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 3) << "the second guide inserts nothing again";
        EXPECT_EQ(headerPax(QStringLiteral("T1")), 16);
    }
}

// A visit stored before without its tour line, for the same group, guide and store, is the line's visit (kept,
// not stored again) when its service date falls on the line's service day, from its first moment to its last;
// one of the day before or after is another visit. Either way the line is marked: its visit is stored.
TEST_F(ShopSaveBatch, AStoredVisitIsTheLinesWhenItsServiceDateFallsOnTheSameDay)
{
    const QDate serviceDay = kService.date();
    const struct {
        QDateTime stored;
        bool sameVisit;
    } cases[] = {
        {serviceDay.startOfDay(), true},
        {QDateTime(serviceDay, QTime(23, 59, 59)), true},
        {serviceDay.addDays(1).startOfDay(), false},
        {QDateTime(serviceDay.addDays(-1), QTime(23, 59, 59)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString(Qt::ISODate).toStdString());
        dm->MSConnection.execute(QStringLiteral("delete from ShpMag; delete from ShpBas; delete from xImport"));
        dm->TavlonDB.execute(QStringLiteral("update UrunTurEntg set Shop = NULL"));
        dm->MSConnection.execute(QStringLiteral("insert into ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Kilit) "
                                                "values ('T1', :D, 'ANT', 'T1', 'YAB', 10, 'N')"),
                                 {{QStringLiteral("D"), kDay}});
        dm->MSConnection.execute(QStringLiteral("insert into ShpMag (Tur, Tarih, Bolge, Sira, Operator, MusTipi, Magaza, "
                                                "Rehber, GirYet, TavServisTarihi) "
                                                "values ('T1', :D, 'ANT', 1, 'T1', 'YAB', 'M1', 'RA', 10, :S)"),
                                 {{QStringLiteral("D"), kDay}, {QStringLiteral("S"), c.stored}});
        service_ = QDateTime(serviceDay, QTime(8, 30));
        addLine(1, 301, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
        save(1);
        EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), c.sameVisit ? 1 : 2);
        EXPECT_EQ(markedLines(), QList<int>{301}) << "a line is marked with its visit, found or new";
    }
}

TEST_F(ShopSaveBatch, BatchWithoutErrorsIsHandedBackAndTheProgramEnds)
{
    addTwoGuideGroup(1);
    addLine(1, 104, QStringLiteral("T2"), QStringLiteral("RA"), QStringLiteral("M3"), 4);
    addLine(2, 105, QStringLiteral("T2"), QStringLiteral("RA"), QStringLiteral("M4"), 4);   // another part
    save(1);

    EXPECT_FALSE(errorListShown);
    EXPECT_EQ(markedLines(), (QList<int>{101, 102, 103, 104})) << "every inserted visit's tour line";
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("xImport"), QStringLiteral("PartNumber = 1 and SendShop = 'Y'")), 4);
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("xImport"), QStringLiteral("PartNumber = 2 and SendShop = 'N'")), 1);
    EXPECT_EQ(sections(), QStringList{QStringLiteral("2002")}) << "only the batch of this SectionId is deleted";
    EXPECT_EQ(messages.texts(), QStringList{kCompleted});
    EXPECT_EQ(programEnds, 1);
}

TEST_F(ShopSaveBatch, BatchIdentifierIsAValueNeverPartOfTheStatement)
{
    addLine(1, 101, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
    form->SectionId = QStringLiteral("1001 or 1=1");
    save(1);
    EXPECT_EQ(sections(), (QStringList{QStringLiteral("1001"), QStringLiteral("2002")})) << "no batch matches that text";
    // The batch is not deleted: the save fails instead of reporting it handed back, and the program stays.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("1001 or 1=1")));
    EXPECT_FALSE(completionShown());
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(markedLines(), QList<int>{101}) << "what was saved before stays saved";
}

TEST_F(ShopSaveBatch, LockedGroupStopsTheVisitsAndKeepsTheBatch)
{
    addLine(1, 201, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
    addLine(1, 202, QStringLiteral("T2"), QStringLiteral("RA"), QStringLiteral("M1"), 8);
    addLine(1, 203, QStringLiteral("T3"), QStringLiteral("RA"), QStringLiteral("M1"), 7);
    addLockedHeader(QStringLiteral("T2"), 5);
    save(1);

    ASSERT_TRUE(errorListShown);
    ASSERT_EQ(shownErrors.size(), 1u);
    EXPECT_EQ(shownErrors[0].aciklama, kLocked);
    EXPECT_EQ(shownErrors[0].tur, QStringLiteral("T2"));
    EXPECT_EQ(shownErrors[0].bolge, QStringLiteral("ANT"));
    EXPECT_EQ(shownErrors[0].turop, QStringLiteral("T2"));
    EXPECT_EQ(shownErrors[0].musTipi, QStringLiteral("YAB"));
    EXPECT_EQ(shownErrors[0].tarih, kDay);

    const auto v = shop(QStringLiteral("select Tur from ShpMag"));
    ASSERT_EQ(v.size(), 1) << "no visits for the locked group or any later group";
    EXPECT_EQ(v[0]["Tur"].toString(), QStringLiteral("T1"));
    EXPECT_EQ(headerPax(QStringLiteral("T2")), 5) << "no pax after the error";
    EXPECT_EQ(headerPax(QStringLiteral("T3")), 7) << "a later group's new header is still inserted";
    EXPECT_EQ(markedLines(), QList<int>{201});
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("xImport"), QStringLiteral("SendShop = 'Y'")), 0);
    EXPECT_EQ(sections(), (QStringList{QStringLiteral("1001"), QStringLiteral("2002")}));
    EXPECT_TRUE(messages.shown().empty()) << "no completion message";
    EXPECT_EQ(programEnds, 0) << "the program stays open";
}

TEST_F(ShopSaveBatch, FailurePartWayThroughAGuideAndTheRetryGiveTheRowsOfOneCleanSave)
{
    // RA's second store code is too long for ShpMag.Magaza: the server refuses that visit after RA's header
    // and first visit were written.
    addLine(1, 101, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
    addLine(1, 102, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M2"), 10);
    addLine(1, 103, QStringLiteral("T1"), QStringLiteral("RB"), QStringLiteral("M1"), 6);
    dm->MSConnection.execute(QStringLiteral("update xImport set MagazaSHP = 'MAGAZA7' where UrunTurEntRec_Id = 102"));
    save(1);

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpBas")), 0) << "no header counts pax of unstored visits";
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 0);
    EXPECT_TRUE(markedLines().isEmpty()) << "no tour line is marked for a visit that was not stored";
    EXPECT_EQ(programEnds, 0);

    dm->MSConnection.execute(QStringLiteral("update xImport set MagazaSHP = 'M2' where MagazaSHP = 'MAGAZA7'"));
    messages.clear();
    save(1);
    EXPECT_EQ(headerPax(QStringLiteral("T1")), 16) << "each guide's pax counted once";
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 3);
    EXPECT_EQ(markedLines(), (QList<int>{101, 102, 103}));
    EXPECT_EQ(messages.texts(), QStringList{kCompleted});
    EXPECT_EQ(programEnds, 1);
}

TEST_F(ShopSaveBatch, SavingTheBatchAgainDoesNotCountSavedPaxTwice)
{
    addLine(1, 201, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
    addLine(1, 202, QStringLiteral("T2"), QStringLiteral("RA"), QStringLiteral("M1"), 8);
    addLine(1, 203, QStringLiteral("T3"), QStringLiteral("RA"), QStringLiteral("M1"), 7);
    addLockedHeader(QStringLiteral("T2"), 5);
    save(1);
    ASSERT_EQ(headerPax(QStringLiteral("T1")), 10);
    ASSERT_EQ(headerPax(QStringLiteral("T3")), 7) << "the later group's header is inserted with its pax";

    // Unlocked, the batch is imported and saved again under a new part.
    dm->MSConnection.execute(QStringLiteral("update ShpBas set Kilit = 'N'"));
    addLine(2, 201, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
    addLine(2, 202, QStringLiteral("T2"), QStringLiteral("RA"), QStringLiteral("M1"), 8);
    addLine(2, 203, QStringLiteral("T3"), QStringLiteral("RA"), QStringLiteral("M1"), 7);
    save(2);

    EXPECT_FALSE(errorListShown);
    EXPECT_EQ(headerPax(QStringLiteral("T1")), 10) << "the group saved by the first run keeps its pax";
    EXPECT_EQ(headerPax(QStringLiteral("T2")), 13) << "the departure the lock held back is counted now, once";
    EXPECT_EQ(headerPax(QStringLiteral("T3")), 7) << "the header inserted by the first run holds the departure already";
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 3);
    EXPECT_EQ(markedLines(), (QList<int>{201, 202, 203}));
    EXPECT_EQ(programEnds, 1);
}

// A store visit deleted in the tour screens is stored again from its tour line when the day comes again, but
// its departure's pax, which the header holds, are not added a second time.
TEST_F(ShopSaveBatch, DeletedVisitIsStoredAgainWithoutCountingItsDepartureAgain)
{
    addLine(1, 101, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
    save(1);
    dm->MSConnection.execute(QStringLiteral("delete from ShpMag"));
    addLine(2, 101, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
    save(2);
    EXPECT_EQ(headerPax(QStringLiteral("T1")), 10);
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 1);
}

// A group deleted with its header leaves the departures it counted behind: the day sent again is a new group
// that counts them anew.
TEST_F(ShopSaveBatch, DeletedGroupIsCountedAnewWhenItsDayComesAgain)
{
    addLine(1, 101, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
    addLine(1, 102, QStringLiteral("T1"), QStringLiteral("RB"), QStringLiteral("M2"), 6);
    save(1);
    ASSERT_EQ(headerPax(QStringLiteral("T1")), 16);
    dm->MSConnection.execute(QStringLiteral("delete from ShpMag; delete from ShpBas"));
    addLine(2, 101, QStringLiteral("T1"), QStringLiteral("RA"), QStringLiteral("M1"), 10);
    addLine(2, 102, QStringLiteral("T1"), QStringLiteral("RB"), QStringLiteral("M2"), 6);
    save(2);
    EXPECT_EQ(headerPax(QStringLiteral("T1")), 16);
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 2);
}

} // namespace
