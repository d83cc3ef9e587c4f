// The demo batch whose tours start at 10:30: saved, its groups recalculated twice, then sent again by the back
// office with the start moved to 15:00 the same day and saved again. A tour group is one day's group, so
// every count stays that of one save, worked out by hand from the demo data (src/demo/data), while the
// imported rows and the store visits keep the back office's start with its time:
//   - groups: Pamukkale (lines 9001, 9002) and Kapadokya (9003, 9005; 9004 names no store): 2;
//   - store visits: one per line with a store: 4; pax 24 + 18 = 42;
//   - no-sale shares: Halı Sarayı's guarantee goes to ACENTA, REHBER and SOFOR once for each of the store's
//     two contracts of the season (the no-sale list reads every contract, whatever its operator: 6 rows),
//     Oniks Dünyası's to ACENTA and REHBER (2); Deri Dünyası and Çini Atölyesi have no guarantee: 8;
//   - pre-payment rows: only Deri Dünyası has terms: 1;
//   - collection rows: Halı Sarayı the fee, the guarantee and three shares (5), Deri Dünyası the fee (1),
//     Oniks Dünyası the fee, the guarantee and two shares (4), Çini Atölyesi the fee (1): 11.
#include "DemoRoadFixture.h"

#include "platform/ui/MessageBox.h"

#include <string>

namespace {

using demoroad::DemoRoad;

const QString kOneSave = QStringLiteral("groups 2, visits 4, pax 42, no-sale shares 8, pre-payments 1, collections 11");

// The days the demo batch's tours start on: Pamukkale (lines 9001, 9002) and Kapadokya (9003 to 9005).
const QDate kPamukkaleDay(2026, 5, 14);
const QDate kKapadokyaDay(2026, 5, 13);

class DemoTimeOfDay : public DemoRoad {
protected:
    // Every tour line of the demo batch starts on its day at `start`.
    void setStartTime(const QTime& start)
    {
        const struct { int header; QDate day; } starts[] = {{501, kPamukkaleDay}, {502, kKapadokyaDay}};
        for (const auto& s : starts)
            dm->TavlonDB.execute(QStringLiteral("update UrunTurEntg set TurCikisTarih = :T where EntBaslikId = :H"),
                                 {{QStringLiteral("T"), QDateTime(s.day, start)}, {QStringLiteral("H"), s.header}});
    }

    // Tour line `recId` of the demo batch starts at `start` on its day.
    void setLineStart(int recId, const QDateTime& start)
    {
        dm->TavlonDB.execute(QStringLiteral("update UrunTurEntg set TurCikisTarih = :T where RecID = :R"),
                             {{QStringLiteral("T"), start}, {QStringLiteral("R"), recId}});
    }

    // The back office sends the demo batch again: both headers are in ShopEnt once more.
    void sendBatchAgain()
    {
        dm->TavlonDB.execute(QStringLiteral("insert into ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) "
                                            "values (1001, 501, 'PAM01', 1)"));
        dm->TavlonDB.execute(QStringLiteral("insert into ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) "
                                            "values (1001, 502, 'KAP03', NULL)"));
    }

    // "<RecId> <dd/MM hh:mm>, ..." of every imported row of `part` with its start, and of every stored visit
    // with the start of its tour line as the back office gave it (`TavTarih`), by tour line.
    std::string importedStarts(int part)
    {
        return startsOf(QStringLiteral("select UrunTurEntRec_Id RecId, Tarih Start from xImport where PartNumber = %1 "
                                       "order by UrunTurEntRec_Id").arg(part));
    }
    std::string visitStarts()
    {
        return startsOf(QStringLiteral("select UrunTurEntRec_Id RecId, TavTarih Start from ShpMag "
                                       "order by UrunTurEntRec_Id"));
    }
    std::string startsOf(const QString& sql)
    {
        db::Query q(&dm->MSConnection);
        q.setSql(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << QStringLiteral("%1 %2").arg(q.asInt(QStringLiteral("RecId")))
                       .arg(q.asDateTime(QStringLiteral("Start")).toString(QStringLiteral("dd/MM hh:mm")));
        return out.join(QStringLiteral(", ")).toStdString();
    }

    // "Dosya Yükle", the tour type YAB on every row (the first time also the cross-references of the batch's
    // codes), code control and "Shop Kaydet".
    void importAndSave(bool firstTime)
    {
        form->btnImportFile->click();
        db::QueryDataSet& rows = form->qryImport();
        ASSERT_EQ(rows.recordCount(), 4) << messages.texts().join('|').toStdString();
        if (firstTime)
            prepareBatchRows();
        else
            setTourTypes();
        codeControl();
        ASSERT_TRUE(form->ShopKaydetBTN->isEnabled()) << messages.texts().join('|').toStdString();
        form->ShopKaydetBTN->click();
    }

    void recalculateEveryGroup()
    {
        db::Query groups(&dm->MSConnection);
        groups.setSql(QStringLiteral("select Tur, Bolge, Tarih, Operator, MusTipi from ShpBas"));
        groups.open();
        for (groups.first(); !groups.eof(); groups.next())
            form->RecalcGroupCommissions(groups.asString(QStringLiteral("Tur")), groups.asString(QStringLiteral("Bolge")),
                                         groups.asDateTime(QStringLiteral("Tarih")),
                                         groups.asString(QStringLiteral("Operator")),
                                         groups.asString(QStringLiteral("MusTipi")));
    }

    QString counts()
    {
        db::Connection& shop = dm->MSConnection;
        return QStringLiteral("groups %1, visits %2, pax %3, no-sale shares %4, pre-payments %5, collections %6")
            .arg(scalar(shop, QStringLiteral("select count(*) from ShpBas")))
            .arg(scalar(shop, QStringLiteral("select count(*) from ShpMag")))
            .arg(scalar(shop, QStringLiteral("select sum(Yet) from ShpBas")))
            .arg(scalar(shop, QStringLiteral("select count(*) from SatisYokKom")))
            .arg(scalar(shop, QStringLiteral("select count(*) from OnOdeme")))
            .arg(scalar(shop, QStringLiteral("select count(*) from tahsilat")));
    }
};

TEST_F(DemoTimeOfDay, RecalculatedAndSentAgainWithAnotherStartTimeTheGroupsCountOnce)
{
    start(demoroad::kBatchArguments);
    setStartTime(QTime(10, 30));
    importAndSave(true);
    ASSERT_EQ(programEnds, 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(counts().toStdString(), kOneSave.toStdString());
    const std::string firstStarts = "9001 14/05 10:30, 9002 14/05 10:30, 9003 13/05 10:30, 9005 13/05 10:30";
    EXPECT_EQ(importedStarts(form->CurrentPartNumber), firstStarts);
    EXPECT_EQ(visitStarts(), firstStarts);
    db::Query dates(&dm->MSConnection);
    dates.setSql(QStringLiteral("select Tarih from ShpBas union all select Tarih from ShpMag"));
    dates.open();
    for (dates.first(); !dates.eof(); dates.next())
        EXPECT_EQ(dates.asDateTime(QStringLiteral("Tarih")).toString(QStringLiteral("hh:mm")).toStdString(), "00:00")
            << "a group is kept under its day";

    recalculateEveryGroup();
    recalculateEveryGroup();
    EXPECT_EQ(counts().toStdString(), kOneSave.toStdString()) << "a recalculation replaces the visits' rows";

    // The back office hands the same batch again, its tours now starting at 15:00; both headers are confirmed.
    sendBatchAgain();
    setStartTime(QTime(15, 0));
    messages.clear();
    messages.answer({platform::ui::MrYes, platform::ui::MrYes});
    importAndSave(false);
    EXPECT_TRUE(messages.texts().value(0).contains(QStringLiteral("Daha önce kaydedilmiş")))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(programEnds, 2) << messages.texts().join('|').toStdString();
    EXPECT_EQ(counts().toStdString(), kOneSave.toStdString());
    EXPECT_EQ(scalar(dm->TavlonDB, QStringLiteral("select count(*) from UrunTurEntg where Shop = 1")), 4);
    EXPECT_EQ(scalar(dm->TavlonDB, QStringLiteral("select count(*) from ShopEnt")), 0);
    EXPECT_EQ(importedStarts(form->CurrentPartNumber),
              "9001 14/05 15:00, 9002 14/05 15:00, 9003 13/05 15:00, 9005 13/05 15:00");
    EXPECT_EQ(visitStarts(), firstStarts) << "the visits stored by the first save are kept as they were";
}

// Lines 9001 and 9002 are guide R002's Pamukkale tour with 24 adults each. At one start they are one
// departure visiting two stores (24 travelled, as every other demo test has it); at 09:00 and 15:00 they are
// two departures of the day's one group, 48 adults. Sent again with both moved by an hour, the batch finds its
// group and visits and counts nothing twice.
TEST_F(DemoTimeOfDay, TwoDeparturesOfADayCountTheirPassengersApart)
{
    start(demoroad::kBatchArguments);
    setLineStart(9001, QDateTime(kPamukkaleDay, QTime(9, 0)));
    setLineStart(9002, QDateTime(kPamukkaleDay, QTime(15, 0)));
    importAndSave(true);
    ASSERT_EQ(programEnds, 1) << messages.texts().join('|').toStdString();

    const QString twoDepartures =
        QStringLiteral("groups 2, visits 4, pax 66, no-sale shares 8, pre-payments 1, collections 11");
    EXPECT_EQ(counts().toStdString(), twoDepartures.toStdString());
    EXPECT_EQ(scalar(dm->MSConnection, QStringLiteral("select Yet from ShpBas where Tur = 'PAM'")), 48);
    const std::string firstStarts = "9001 14/05 09:00, 9002 14/05 15:00, 9003 13/05 00:00, 9005 13/05 00:00";
    EXPECT_EQ(importedStarts(form->CurrentPartNumber), firstStarts);
    EXPECT_EQ(visitStarts(), firstStarts);
    db::Query groupDates(&dm->MSConnection);
    groupDates.setSql(QStringLiteral("select distinct Tarih from ShpBas where Tur = 'PAM' union "
                                     "select distinct Tarih from ShpMag where Tur = 'PAM'"));
    groupDates.open();
    ASSERT_EQ(groupDates.recordCount(), 1) << "one group, its visits under its date";
    EXPECT_EQ(groupDates.asDateTime(QStringLiteral("Tarih")), kPamukkaleDay.startOfDay()) << "kept under its day";

    sendBatchAgain();
    setLineStart(9001, QDateTime(kPamukkaleDay, QTime(10, 0)));
    setLineStart(9002, QDateTime(kPamukkaleDay, QTime(16, 0)));
    messages.clear();
    messages.answer({platform::ui::MrYes, platform::ui::MrYes});
    importAndSave(false);
    EXPECT_EQ(programEnds, 2) << messages.texts().join('|').toStdString();
    EXPECT_EQ(counts().toStdString(), twoDepartures.toStdString());
    EXPECT_EQ(visitStarts(), firstStarts);
    EXPECT_EQ(scalar(dm->TavlonDB, QStringLiteral("select count(*) from ShopEnt")), 0);
}

} // namespace
