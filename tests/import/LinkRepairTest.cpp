// The link repair on embedded databases: old batch registrations re-keyed, imported rows and store visits
// given the ids of their tour lines, sound links left alone, a second run changing nothing, and a failure
// midway leaving every link as it was.
#include "BatchImportTestSupport.h"

#include "import/LinkRepair.h"
#include "import/Md5.h"
#include "platform/db/DbError.h"
#include "platform/text/Cp1254.h"

#include <QPushButton>

using namespace batchtest;

namespace {

class LinkRepair : public BatchFormFixture {
protected:
    void SetUp() override { startForm(); }

    // A tour line handed to the shop already (Shop = 1).
    void addSentLine(int recId, int headerId, const QString& guide, const QDateTime& arrival)
    {
        dm->TavlonDB.execute(QStringLiteral("insert into UrunTurEntg (RecID, EntBaslikId, Grup5, GelisTarihi, Shop) "
                                            "values (:R, :E, :G, :A, 1)"),
                             {{QStringLiteral("R"), recId}, {QStringLiteral("E"), headerId},
                              {QStringLiteral("G"), guide}, {QStringLiteral("A"), arrival}});
    }

    void addFile(const QString& name, const QString& digest)
    {
        dm->MSConnection.execute(QStringLiteral("insert into xFile (FileName, md5) values (:N, :M)"),
                                 {{QStringLiteral("N"), name}, {QStringLiteral("M"), digest}});
    }

    // An imported row of a report of old: tour date `tarih`, guide, and the given links.
    void addImported(const QDateTime& tarih, const QString& guide, const QVariant& tourType,
                     const QVariant& headerId = {}, const QVariant& recId = {})
    {
        dm->MSConnection.execute(
            QStringLiteral("insert into xImport (PartNumber, TurAdi, TurOp, Bolge, Tarih, ServisTarihi, Rehber, "
                           "MagazaSHP, ShpMusTipKodu, UrunTurEntBaslik_Id, UrunTurEntRec_Id) "
                           "values (1, 'PAM', 'PAM', 'ALN', :T, :S, :G, 'M01', :Tip, :H, :R)"),
            {{QStringLiteral("T"), tarih}, {QStringLiteral("S"), tarih}, {QStringLiteral("G"), guide},
             {QStringLiteral("Tip"), tourType}, {QStringLiteral("H"), headerId}, {QStringLiteral("R"), recId}});
    }

    // A stored visit saved from the imported rows above (tour PAM, region ALN, store M01).
    void addVisit(int sira, const QDateTime& tarih, const QString& guide, const QString& tourType,
                  const QVariant& headerId = {})
    {
        dm->MSConnection.execute(
            QStringLiteral("insert into ShpMag (Tur, Tarih, Bolge, Operator, MusTipi, Sira, Magaza, TavTur, TavBolge, "
                           "TavTarih, TavServisTarihi, TavGrup5, UrunTurEntBaslik_Id) "
                           "values ('T1', :T, 'B1', 'OP', :Tip, :Sira, 'M01', 'PAM', 'ALN', :T, :T, :G, :H)"),
            {{QStringLiteral("T"), tarih}, {QStringLiteral("Tip"), tourType}, {QStringLiteral("Sira"), sira},
             {QStringLiteral("G"), guide}, {QStringLiteral("H"), headerId}});
    }

    // Every link column of the three tables, one line per row, for comparing whole states.
    QStringList links()
    {
        QStringList out;
        for (const QString& sql : {QStringLiteral("select FileName, md5 from xFile order by ID"),
                                   QStringLiteral("select Rehber, ShpMusTipKodu, UrunTurEntBaslik_Id, UrunTurEntRec_Id "
                                                  "from xImport order by ID"),
                                   QStringLiteral("select Sira, UrunTurEntBaslik_Id, UrunTurEntRec_Id from ShpMag "
                                                  "order by Sira")}) {
            auto q = shopQuery(sql);
            for (; !q->eof(); q->next()) {
                QStringList cells;
                for (int i = 0; i < q->fieldCount(); ++i)
                    cells << (q->value(i).isNull() ? QStringLiteral("NULL") : q->value(i).toString());
                out << cells.join(QLatin1Char('|'));
            }
        }
        return out;
    }

    // The fixture: header 501 (lines 9001, 9002 of guide R002 arriving 08/05/2026), header 502 (line 9003 of
    // guide R007); an old registration of 501's arrival, one of no known batch, one registered as today;
    // imported rows of R002 without links (one without tour type), one of R007 already linked, one of a
    // guide the back office does not know; visits of R002 unlinked and linked.
    void addBrokenAndSoundLinks()
    {
        addSentLine(9001, 501, QStringLiteral("R002"), day(2026, 5, 8));
        addSentLine(9002, 501, QStringLiteral("R002"), day(2026, 5, 8));
        addSentLine(9003, 502, QStringLiteral("R007"), day(2026, 5, 9));
        const QString oldKey = QStringLiteral("08/05/2026_R002");
        addFile(oldKey, import::MD5Hex(text::encodeCp1254(oldKey)));
        addFile(QStringLiteral("01/01/2020_R999"), import::MD5Hex("01/01/2020_R999"));
        addFile(QStringLiteral("502"), import::MD5Hex("502"));

        addImported(day(2026, 5, 8), QStringLiteral("R002"), QStringLiteral("GRP"));
        addImported(day(2026, 5, 8), QStringLiteral("R002"), QVariant());
        addImported(day(2026, 5, 9), QStringLiteral("R007"), QStringLiteral("IND"), 502, 9003);
        addImported(day(2026, 5, 8), QStringLiteral("R404"), QStringLiteral("GRP"));

        addVisit(1, day(2026, 5, 8), QStringLiteral("R002"), QStringLiteral("GRP"));
        addVisit(2, day(2026, 5, 9), QStringLiteral("R007"), QStringLiteral("IND"), 777);
    }
};

TEST_F(LinkRepair, RepairsBrokenLinksLeavesSoundOnesAndEndsWithItsMessage)
{
    addBrokenAndSoundLinks();
    form->Button1->click();

    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("işlem tamamlandı.")});
    EXPECT_EQ(links(), (QStringList{
                           // The old registration of 501 takes its header id and that id's digest.
                           QStringLiteral("501|") + import::MD5Hex("501"),
                           QStringLiteral("01/01/2020_R999|") + import::MD5Hex("01/01/2020_R999"),
                           QStringLiteral("502|") + import::MD5Hex("502"),
                           // Rows of R002 take the first line found; the row without a tour type takes the
                           // visit's; the linked row of R007 is written with the ids it had; R404 is untouched.
                           QStringLiteral("R002|GRP|501|9001"),
                           QStringLiteral("R002|GRP|501|9001"),
                           QStringLiteral("R007|IND|502|9003"),
                           QStringLiteral("R404|GRP|NULL|NULL"),
                           // The unlinked visit takes its imported row's ids; the linked one keeps its own.
                           QStringLiteral("1|501|9001"),
                           QStringLiteral("2|777|NULL"),
                       }));
}

TEST_F(LinkRepair, IsHiddenAndASecondRunChangesNothing)
{
    EXPECT_FALSE(form->Button1->isVisibleTo(form.get()));
    addBrokenAndSoundLinks();
    import::RepairLinks(*dm);
    const QStringList afterFirst = links();
    import::RepairLinks(*dm);
    EXPECT_EQ(links(), afterFirst);
}

TEST_F(LinkRepair, AFailureMidwayLeavesEveryLinkAsItWas)
{
    addBrokenAndSoundLinks();
    const QStringList before = links();
    // The store visits' update is the last step: by then the registrations and imported rows are written.
    dm->MSConnection.setMonitor([](const db::MonitorEvent& e) {
        if (e.kind == db::MonitorEvent::Statement && e.text.startsWith(QStringLiteral("UPDATE ShpMag")))
            throw db::DbError(db::ErrorCategory::Statement, 0, {}, QStringLiteral("injected"));
    });
    EXPECT_THROW(import::RepairLinks(*dm), db::DbError);
    dm->MSConnection.setMonitor({});
    EXPECT_EQ(links(), before);

    // Through the button the failure is shown by the standard handler and no completion message follows.
    dm->MSConnection.setMonitor([](const db::MonitorEvent& e) {
        if (e.kind == db::MonitorEvent::Statement && e.text.startsWith(QStringLiteral("UPDATE xImport")))
            throw db::DbError(db::ErrorCategory::Statement, 0, {}, QStringLiteral("injected"));
    });
    form->Button1->click();
    dm->MSConnection.setMonitor({});
    EXPECT_FALSE(messages.texts().contains(QStringLiteral("işlem tamamlandı.")));
    EXPECT_EQ(links(), before);
}

} // namespace
