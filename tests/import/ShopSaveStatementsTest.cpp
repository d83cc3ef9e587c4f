// The statements a batch save sends, in their order: the group's counts before its header, each visit's
// existence test before its insert and its tour line's mark after it, the sent mark and the batch deletion
// last; each inserted visit's group recalculated right after its insert (and mark); the sequence numbers of
// a group are read at most once, not once per visit.
#include "ShopSaveTest.h"

#include "tour/forms/TurRezForm.h"

using namespace savetest;

namespace {

const QDateTime kDay = day(10);

class ShopSaveStatements : public SaveFixture {
protected:
    void SetUp() override
    {
        startForm(true);
        dm->TavlonDB.execute(QStringLiteral("insert into ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) "
                                            "values (1001, 77, 'ANA1', 12)"));
    }

    void addLine(int recId, const QString& tour, const QString& store)
    {
        dm->TavlonDB.execute(QStringLiteral("insert into UrunTurEntg (RecID, Grup5, Tur, Bolge, TurCikisTarih, Gun, Pax, "
                                            "Magaza, EntBaslikId, KatilanPax) values (:R, 'RA', :T, 'ANT', :D, 1, 5, :M, "
                                            "77, 5)"),
                             {{QStringLiteral("R"), recId},
                              {QStringLiteral("T"), tour},
                              {QStringLiteral("D"), kDay},
                              {QStringLiteral("M"), store}});
        ImportRow row{kDay, QStringLiteral("ANT"), QStringLiteral("RA"), tour, tour, store, 5};
        row.tourType = QStringLiteral("YAB");
        row.servisTarihi = kDay;
        row.recId = recId;
        addRow(1, row);
    }

    // "<connection>: <first words of the statement>" of every statement the save sends; the statements of
    // a recalculation of a saved group (while its tour reservation form exists) show as one "recalculation".
    QStringList recordSave()
    {
        QStringList sent;
        bool recalculating = false;
        for (db::Connection* c : {&dm->MSConnection, &dm->TavlonDB}) {
            const QString who = c == &dm->MSConnection ? QStringLiteral("shop") : QStringLiteral("back office");
            c->setMonitor([&sent, &recalculating, who](const db::MonitorEvent& e) {
                if (e.kind != db::MonitorEvent::Statement)
                    return;
                if (tour::TurRezForm) {
                    if (!recalculating)
                        sent << QStringLiteral("recalculation");
                    recalculating = true;
                    return;
                }
                recalculating = false;
                sent << who + QStringLiteral(": ") + e.text.simplified().section(QLatin1Char(' '), 0, 5);
            });
        }
        save(1);
        dm->MSConnection.setMonitor({});
        dm->TavlonDB.setMonitor({});
        return sent;
    }
};

TEST_F(ShopSaveStatements, BatchSaveSendsItsStatementsInTheirOrder)
{
    // T1: a new group of two visits. T2: a header that exists without visits, and one new visit.
    addLine(101, QStringLiteral("T1"), QStringLiteral("M1"));
    addLine(102, QStringLiteral("T1"), QStringLiteral("M2"));
    addLine(103, QStringLiteral("T2"), QStringLiteral("M1"));
    dm->MSConnection.execute(QStringLiteral("insert into ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Kilit) "
                                            "values ('T2', :D, 'ANT', 'T2', 'YAB', 5, 'N')"),
                             {{QStringLiteral("D"), kDay}});

    const QString groups = QStringLiteral("shop: SELECT min(Y.Tarih) Tarih, Y.BolgeSHP, Y.RehberSHP, Y.TurAdiSHP,");
    const QString groupOfTheDay = QStringLiteral("shop: select Tarih from ShpBas where Tur=:Tur");
    const QString details = QStringLiteral("shop: select xi.Tarih, xi.BolgeSHP, xi.RehberSHP, xi.TurAdiSHP, xi.TurOpSHP,");
    const QString countHeader = QStringLiteral("shop: Select Count(*) SAY from ShpBas where");
    const QString countVisits = QStringLiteral("shop: Select Count(*) SAY from ShpMag where");
    const QString insertHeader = QStringLiteral("shop: insert into ShpBas (Tur, Tarih, Bolge,");
    const QString sequenceNumbers = QStringLiteral("shop: select Sira from ShpMag where Tur=:Tur");
    const QString insertVisit = QStringLiteral("shop: insert into ShpMag(Tur, Tarih, Bolge, Sira,");
    const QString markLine = QStringLiteral("back office: Update UrunTurEntg set Shop=1 where isnull(Magaza,'')<>''");
    const QString recalculation = QStringLiteral("recalculation");
    const QStringList expected = {
        groups,
        // T1: no group stored for its day, no header yet, so it is inserted; the group's numbers are read
        // once, at its first insert.
        groupOfTheDay, details, countHeader, insertHeader,
        countVisits, sequenceNumbers, insertVisit, markLine, recalculation,
        countVisits, insertVisit, markLine, recalculation,
        // T2: the lock test, the first visit's test for the pax, the count of the group's visits (none: no
        // numbers to read), then its visit.
        groupOfTheDay, details, countHeader, countHeader, countVisits, countVisits,
        countVisits, insertVisit, markLine, recalculation,
        QStringLiteral("shop: update xImport set SendShop = 'Y'"),
        QStringLiteral("back office: DELETE from ShopEnt where SectionId=:SectionId"),
    };
    EXPECT_EQ(recordSave().join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 3);
}

} // namespace
