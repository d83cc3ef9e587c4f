// The writes of a batch save, in their order: a new group's header before its visits with the departures it
// counts, a departure new to an existing header counted before its first visit, each visit's tour line marked
// right after its insert and its group recalculated after that, the part's sent mark and the batch's deletion
// last. What the save reads is left out: reading otherwise or less changes no behaviour.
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

    // The parameters of a write that name what it is about: its tour group, visit, store, tour line, part or
    // batch.
    static QString keyOf(const QString& parameters)
    {
        static const QStringList keys{QStringLiteral("Tur"),       QStringLiteral("Sira"),
                                      QStringLiteral("Magaza"),    QStringLiteral("UrunTurEntRec_Id"),
                                      QStringLiteral("RecId"),     QStringLiteral("PartNumber"),
                                      QStringLiteral("SectionId")};
        QStringList named;
        for (const QString& pair : parameters.split(QStringLiteral(", "))) {
            if (keys.contains(pair.section(QLatin1Char('='), 0, 0)))
                named << pair;
        }
        return named.join(QLatin1Char(' '));
    }

    // "<connection>: <first words of the statement> [<key parameters>]" of every statement the save writes with;
    // the statements of a recalculation of a saved group (while its tour reservation form exists) show as one
    // "recalculation". Reads (select statements) are left out.
    QStringList recordWrites()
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
                const QString text = e.text.simplified();
                if (text.startsWith(QLatin1String("select"), Qt::CaseInsensitive))
                    return;
                sent << who + QStringLiteral(": ") + text.section(QLatin1Char(' '), 0, 5) + QStringLiteral(" [")
                            + keyOf(e.parameters) + QStringLiteral("]");
            });
        }
        save(1);
        dm->MSConnection.setMonitor({});
        dm->TavlonDB.setMonitor({});
        return sent;
    }
};

TEST_F(ShopSaveStatements, BatchSaveWritesInTheirOrder)
{
    // T1: a new group of two visits. T2: a header that exists without visits, and one new visit.
    addLine(101, QStringLiteral("T1"), QStringLiteral("M1"));
    addLine(102, QStringLiteral("T1"), QStringLiteral("M2"));
    addLine(103, QStringLiteral("T2"), QStringLiteral("M1"));
    dm->MSConnection.execute(QStringLiteral("insert into ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Kilit) "
                                            "values ('T2', :D, 'ANT', 'T2', 'YAB', 5, 'N')"),
                             {{QStringLiteral("D"), kDay}});

    const QString insertVisit = QStringLiteral("shop: insert into ShpMag(Tur, Tarih, Bolge, Sira, ");
    const QString markLine = QStringLiteral("back office: Update UrunTurEntg set Shop=1 where isnull(Magaza,'')<>'' ");
    const QString recalculation = QStringLiteral("recalculation");
    const QString recordLine = QStringLiteral("shop: insert into ShpBasKalkis (Tur, Tarih, Bolge, ");
    const QStringList expected = {
        // T1: its header with the departures it counts (left-overs of a deleted group of that key go first),
        // then each visit with its tour line's mark and the group's recalculation.
        QStringLiteral("shop: insert into ShpBas (Tur, Tarih, Bolge, [Tur=T1]"),
        QStringLiteral("shop: delete from ShpBasKalkis where Tur=:Tur and [Tur=T1]"),
        recordLine + QStringLiteral("[Tur=T1 UrunTurEntRec_Id=101]"),
        recordLine + QStringLiteral("[Tur=T1 UrunTurEntRec_Id=102]"),
        insertVisit + QStringLiteral("[Tur=T1 Sira=1 Magaza=M1 UrunTurEntRec_Id=101]"),
        markLine + QStringLiteral("[RecId=101]"),
        recalculation,
        insertVisit + QStringLiteral("[Tur=T1 Sira=2 Magaza=M2 UrunTurEntRec_Id=102]"),
        markLine + QStringLiteral("[RecId=102]"),
        recalculation,
        // T2: its header is there already; the departure is new to it, so its pax are added before its first visit.
        QStringLiteral("shop: update ShpBas set Yet = isnull(Yet,0) [Tur=T2]"),
        recordLine + QStringLiteral("[Tur=T2 UrunTurEntRec_Id=103]"),
        insertVisit + QStringLiteral("[Tur=T2 Sira=1 Magaza=M1 UrunTurEntRec_Id=103]"),
        markLine + QStringLiteral("[RecId=103]"),
        recalculation,
        QStringLiteral("shop: update xImport set SendShop = 'Y' [PartNumber=1]"),
        QStringLiteral("back office: DELETE from ShopEnt where SectionId=:SectionId [SectionId=1001]"),
    };
    EXPECT_EQ(recordWrites().join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 3);
}

} // namespace
