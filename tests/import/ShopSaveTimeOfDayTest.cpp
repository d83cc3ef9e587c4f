// A tour group is one day's group: the save finds the group stored for the imported rows' day whatever its
// time of day, also a group stored with its tour's start time as batches once were, and keeps a new group
// under its day.
#include "ShopSaveTest.h"

using namespace savetest;

namespace {

const QDateTime kStoredStart = QDateTime(QDate(2026, 5, 10), QTime(10, 30));

class ShopSaveTimeOfDay : public SaveFixture, public ::testing::WithParamInterface<QTime> {
protected:
    void SetUp() override
    {
        startForm(true);
        addBatches();
    }

    // A tour line of tour T1 and its imported row dated 10/05/2026 at the case's time.
    void addLine(int recId, const QString& guide, const QString& store, int pax)
    {
        dm->TavlonDB.execute(QStringLiteral("insert into UrunTurEntg (RecID, Grup5, Tur, Bolge, TurCikisTarih, Gun, Pax, "
                                            "Magaza, EntBaslikId) values (:R, :G, 'T1', 'ANT', :D, 1, :P, :M, 77)"),
                             {{QStringLiteral("R"), recId}, {QStringLiteral("G"), guide},
                              {QStringLiteral("D"), imported()}, {QStringLiteral("P"), pax},
                              {QStringLiteral("M"), store}});
        ImportRow row{imported(), QStringLiteral("ANT"), guide, QStringLiteral("T1"), QStringLiteral("T1"), store, pax};
        row.tourType = QStringLiteral("YAB");
        row.servisTarihi = imported();
        row.recId = recId;
        addRow(1, row);
    }
    QDateTime imported() const { return QDateTime(kStoredStart.date(), GetParam()); }

    QList<QDateTime> dates(const QString& table)
    {
        QList<QDateTime> out;
        for (const auto& r : shop(QStringLiteral("select Tarih from ") + table + QStringLiteral(" order by Tarih")))
            out << r[QStringLiteral("Tarih")].toDateTime();
        return out;
    }
};

TEST_P(ShopSaveTimeOfDay, GroupStoredWithAStartTimeTakesTheVisitsOfItsDay)
{
    // Stored by an earlier save: the group at 10:30 with guide RA's 10 adults and the visits of lines 101
    // and 102, whose marks were lost.
    dm->MSConnection.execute(QStringLiteral("insert into ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Kilit) "
                                            "values ('T1', :D, 'ANT', 'T1', 'YAB', 10, 'N')"),
                             {{QStringLiteral("D"), kStoredStart}});
    int sira = 0;
    for (const auto& [recId, store] : {std::pair{101, "M1"}, std::pair{102, "M2"}})
        dm->MSConnection.execute(QStringLiteral("insert into ShpMag (Tur, Tarih, Bolge, Sira, Operator, MusTipi, Magaza, "
                                                "Rehber, GirYet, TavServisTarihi, UrunTurEntRec_Id) values ('T1', :D, "
                                                "'ANT', :S, 'T1', 'YAB', :M, 'RA', 10, :D, :R)"),
                                 {{QStringLiteral("D"), kStoredStart}, {QStringLiteral("S"), ++sira},
                                  {QStringLiteral("M"), QString::fromLatin1(store)}, {QStringLiteral("R"), recId}});
    // The batch again, with a further guide.
    addLine(101, QStringLiteral("RA"), QStringLiteral("M1"), 10);
    addLine(102, QStringLiteral("RA"), QStringLiteral("M2"), 10);
    addLine(103, QStringLiteral("RB"), QStringLiteral("M3"), 6);
    save(1);

    EXPECT_EQ(messages.texts(), QStringList{kCompleted});
    EXPECT_EQ(dates(QStringLiteral("ShpBas")), QList<QDateTime>{kStoredStart}) << "no second group of the day";
    EXPECT_EQ(dates(QStringLiteral("ShpMag")), (QList<QDateTime>{kStoredStart, kStoredStart, kStoredStart}))
        << "the further guide's visit joins the stored group; no visit twice";
    EXPECT_EQ(shop(QStringLiteral("select Yet from ShpBas")).value(0).value(QStringLiteral("Yet")).toInt(), 16)
        << "RA's pax counted by the earlier save, RB's now";
    EXPECT_EQ(count(dm->TavlonDB, QStringLiteral("UrunTurEntg"), QStringLiteral("Shop = 1")), 3);
}

TEST_P(ShopSaveTimeOfDay, NewGroupIsKeptUnderItsDay)
{
    addLine(101, QStringLiteral("RA"), QStringLiteral("M1"), 10);
    save(1);
    const QDateTime day(kStoredStart.date(), QTime(0, 0));
    EXPECT_EQ(dates(QStringLiteral("ShpBas")), QList<QDateTime>{day});
    EXPECT_EQ(dates(QStringLiteral("ShpMag")), QList<QDateTime>{day});
}

// Rows imported as their day (as the batch import writes them), or with a time (rows imported before).
INSTANTIATE_TEST_SUITE_P(ImportedAt, ShopSaveTimeOfDay, ::testing::Values(QTime(0, 0), QTime(15, 0)),
                         [](const auto& info) { return info.param.toString(QStringLiteral("'At'hhmm")).toStdString(); });

} // namespace
