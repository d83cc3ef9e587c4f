// The saved tour groups get their amounts: after the save of the demo report and of the demo batch, every
// store visit carries the foot-in fee, guarantee and commission its store's contract gives it, with its
// no-sale shares, pre-payment row and collection rows. The expected values are worked out by hand from the
// demo contracts (src/demo/data/shop_demo.sql).
#include "DemoRoadFixture.h"

#include "platform/ui/MessageBox.h"

namespace {

using demoroad::DemoRoad;

class DemoAmounts : public DemoRoad {
protected:
    // One visit of a saved group, by store (the demo groups visit each store once).
    QVariant visitValue(const QString& op, const QString& store, const QString& column)
    {
        return value(QStringLiteral("select %1 from ShpMag where Operator = '%2' and Magaza = '%3'")
                         .arg(column, op, store));
    }

    QVariant value(const QString& sql)
    {
        db::Query q(&dm->MSConnection);
        q.setSql(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0);
    }

    // The collection rows of a visit as "Islem/IslemSekli/KodTuru/Kod or receiver=amount currency", in the
    // order written.
    QStringList collectionRows(const QString& op, const QString& store)
    {
        db::Query q(&dm->MSConnection);
        q.setSql(QStringLiteral("select t.Islem, t.IslemSekli, t.KodTuru, t.Kod, t.KomisyonAlan, t.Tutar, t.Doviz, "
                                "t.CevTutar, t.ShpSatId from tahsilat t join ShpMag m on m.ID = t.MgzID "
                                "where m.Operator = :Op and m.Magaza = :M order by t.ID"));
        q.setParam(QStringLiteral("Op"), op);
        q.setParam(QStringLiteral("M"), store);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            EXPECT_EQ(q.asFloat(QStringLiteral("CevTutar")), q.asFloat(QStringLiteral("Tutar")));
            EXPECT_EQ(q.asInt(QStringLiteral("ShpSatId")), -1);
            const QString party = q.asString(QStringLiteral("KodTuru")) == QLatin1String("M")
                ? q.asString(QStringLiteral("Kod"))
                : q.asString(QStringLiteral("KomisyonAlan"));
            out << QStringLiteral("%1/%2/%3/%4=%5 %6")
                       .arg(q.asString(QStringLiteral("Islem")), q.asString(QStringLiteral("IslemSekli")),
                            q.asString(QStringLiteral("KodTuru")), party)
                       .arg(q.asFloat(QStringLiteral("Tutar")))
                       .arg(q.asString(QStringLiteral("Doviz")));
        }
        return out;
    }
};

// The report's SUNWAVE group: 5 adults and 1 child enter each of the three stores (file mode gives every
// visit the group's pax).
TEST_F(DemoAmounts, ReportGroupVisitsCarryTheirContractsAmounts)
{
    saveReport();
    ASSERT_TRUE(messages.texts().contains(QStringLiteral("Tezmar işlemi tamamlandı.")))
        << messages.texts().join('|').toStdString();
    const QString op = QStringLiteral("SUNW");

    // Halı Sarayı: fee band 1-20 at 2 EUR: 5 x 2 = 10; guarantee 4 EUR per adult: 20; no sales, so the
    // "Ciro" receivers 10 % and 5 % of the guarantee make the commission 2 + 1 = 3.
    EXPECT_DOUBLE_EQ(visitValue(op, "M001", "AyBasTut").toDouble(), 10.0);
    EXPECT_EQ(visitValue(op, "M001", "AyBasDov").toString(), QStringLiteral("EUR"));
    EXPECT_EQ(visitValue(op, "M001", "AyBasPax").toInt(), 5);
    EXPECT_DOUBLE_EQ(visitValue(op, "M001", "GarHakKont").toDouble(), 4.0);
    EXPECT_EQ(visitValue(op, "M001", "GarHakDov").toString(), QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(visitValue(op, "M001", "KomTut").toDouble(), 3.0);
    EXPECT_EQ(visitValue(op, "M001", "KomDov").toString(), QStringLiteral("EUR"));
    // The store owes the fee and the guarantee; the guide's 1 is shared with the driver (20 %: 0.2).
    EXPECT_EQ(collectionRows(op, "M001"),
              (QStringList{"B/A/M/M001=10 EUR", "B/G/M/M001=20 EUR", "A/G/R/ACENTA=2 EUR", "A/G/R/REHBER=0.8 EUR",
                           "A/G/R/SOFOR=0.2 EUR"}));

    // Deri Dünyası: no band, the contract's 1.5 EUR: 7.5; no guarantee right; pre-payment 150 EUR with the
    // foot-in fee deducted.
    EXPECT_DOUBLE_EQ(visitValue(op, "M002", "AyBasTut").toDouble(), 7.5);
    EXPECT_EQ(visitValue(op, "M002", "GarHes").toString(), QStringLiteral("N"));
    EXPECT_TRUE(visitValue(op, "M002", "GarHakKont").isNull());
    EXPECT_EQ(collectionRows(op, "M002"), (QStringList{"B/A/M/M002=7.5 EUR"}));
    EXPECT_DOUBLE_EQ(value("select OnOdeTut from OnOdeme where Operator = 'SUNW' and Magaza = 'M002'").toDouble(), 150.0);
    EXPECT_EQ(value("select OnOdeDov from OnOdeme where Operator = 'SUNW' and Magaza = 'M002'").toString(),
              QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(value("select AyBasTut from OnOdeme where Operator = 'SUNW' and Magaza = 'M002'").toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(value("select KomTutar from OnOdeme where Operator = 'SUNW' and Magaza = 'M002'").toDouble(), 0.0);
    EXPECT_EQ(value("select count(*) from OnOdeme").toInt(), 3);   // one per group's Deri Dünyası visit

    // Pamukkale Tekstil: no foot-in fee; guarantee 2 EUR per adult: 10, of which the agency's 7 %: 0.7.
    EXPECT_TRUE(visitValue(op, "M007", "AyBasTut").isNull());
    EXPECT_DOUBLE_EQ(visitValue(op, "M007", "GarHakKont").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(visitValue(op, "M007", "KomTut").toDouble(), 0.7);
    EXPECT_EQ(collectionRows(op, "M007"), (QStringList{"B/G/M/M007=10 EUR", "A/G/R/ACENTA=0.7 EUR"}));
    EXPECT_EQ(value("select count(*) from SatisYokKom where Operator = 'SUNW' and Magaza = 'M007'").toInt(), 1);
    EXPECT_DOUBLE_EQ(
        value("select HakEdisTut from SatisYokKom where Operator = 'SUNW' and Magaza = 'M007' and KomAlan = 'ACENTA'")
            .toDouble(),
        0.7);
    EXPECT_DOUBLE_EQ(
        value("select GarTutar from SatisYokKom where Operator = 'SUNW' and Magaza = 'M007'").toDouble(), 10.0);

    // The first visit was posted again for each later one: its rows were replaced, not added, and it
    // carries the user of its last post.
    EXPECT_EQ(visitValue(op, "M001", "ChgUser").toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(value("select count(*) from ShpMag where ChgDate is null").toInt(), 0);
}

// The batch's Pamukkale group (24 adults per tour line, guide R002) and Kapadokya group (18 adults).
TEST_F(DemoAmounts, BatchGroupVisitsCarryTheirContractsAmounts)
{
    saveBatch();
    ASSERT_EQ(programEnds, 1) << messages.texts().join('|').toStdString();
    const QString op = QStringLiteral("SUNW");

    // Halı Sarayı: 24 adults fall in the band from 21 on, 1.5 EUR each: 36; guarantee 4 x 24 = 96, commission
    // 9.6 + 4.8 = 14.4; the driver takes 20 % of the guide's 4.8.
    EXPECT_DOUBLE_EQ(visitValue(op, "M001", "AyBasTut").toDouble(), 36.0);
    EXPECT_EQ(visitValue(op, "M001", "AyBasPax").toInt(), 24);
    EXPECT_DOUBLE_EQ(visitValue(op, "M001", "KomTut").toDouble(), 14.4);
    EXPECT_EQ(collectionRows(op, "M001"), (QStringList{"B/A/M/M001=36 EUR", "B/G/M/M001=96 EUR",
                                                       "A/G/R/ACENTA=9.6 EUR", "A/G/R/REHBER=3.84 EUR",
                                                       "A/G/R/SOFOR=0.96 EUR"}));

    // Deri Dünyası: 24 x 1.5 = 36 and the pre-payment row.
    EXPECT_DOUBLE_EQ(visitValue(op, "M002", "AyBasTut").toDouble(), 36.0);
    EXPECT_DOUBLE_EQ(value("select AyBasTut from OnOdeme where Magaza = 'M002'").toDouble(), 36.0);

    // Oniks Dünyası, a dollar contract without bands: 18 x 2 USD = 36 USD; guarantee 6 x 18 = 108 USD,
    // commission 10.8 + 5.4 = 16.2 USD, and the two no-sale shares.
    EXPECT_DOUBLE_EQ(visitValue(op, "M005", "AyBasTut").toDouble(), 36.0);
    EXPECT_EQ(visitValue(op, "M005", "AyBasDov").toString(), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(visitValue(op, "M005", "KomTut").toDouble(), 16.2);
    EXPECT_EQ(visitValue(op, "M005", "KomDov").toString(), QStringLiteral("USD"));
    EXPECT_EQ(collectionRows(op, "M005"), (QStringList{"B/A/M/M005=36 USD", "B/G/M/M005=108 USD",
                                                       "A/G/R/ACENTA=10.8 USD", "A/G/R/REHBER=5.4 USD"}));
    EXPECT_DOUBLE_EQ(value("select HakEdisTut from SatisYokKom where Magaza = 'M005' and KomAlan = 'ACENTA'").toDouble(),
                     10.8);
    EXPECT_DOUBLE_EQ(value("select HakEdisTut from SatisYokKom where Magaza = 'M005' and KomAlan = 'REHBER'").toDouble(),
                     5.4);

    // Çini Atölyesi: 18 x 1 EUR, no guarantee.
    EXPECT_DOUBLE_EQ(visitValue(op, "M006", "AyBasTut").toDouble(), 18.0);
    EXPECT_EQ(collectionRows(op, "M006"), (QStringList{"B/A/M/M006=18 EUR"}));
}

// Unattended batch mode: the boxes of the save are only those the rules call for. A sale of the Pamukkale
// group falls due today, so every reading of the group's sales shows the credit notice. Moving to the visit
// already current reads nothing: 2 readings in the recalculation after the first visit (opening, its post),
// 6 after the second (opening, the first visit's post, moving to the second, its post, and the closing
// check's moves back to the first visit and on to the second).
TEST_F(DemoAmounts, BatchSaveShowsOnlyTheBoxesTheRulesCallFor)
{
    start(demoroad::kBatchArguments);
    dm->MSConnection.execute(
        QStringLiteral("insert into ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza, Rehber, "
                       "MalGrup, CiroTut, CiroDov, KrdTut, KrdDov, KrdTarih) values ('PAM', :D, 'ALN', 'SUNW', "
                       "'YAB', 1, 1, 'M001', 'R002', 'HALI', 1000, 'EUR', 200, 'EUR', :Today)"),
        {{QStringLiteral("D"), QDateTime(QDate(2026, 5, 14), QTime(0, 0))},
         {QStringLiteral("Today"), QDateTime(QDate::currentDate(), QTime(0, 0))}});
    form->btnImportFile->click();
    prepareBatchRows();
    codeControl();
    messages.clear();
    form->ShopKaydetBTN->click();

    const QString notice = QStringLiteral("M001 mağazasında  200 EUR tutarındaki HALI alışverişi için belirtilen  "
                                          "kredi vadesi dolmuştur.");
    QStringList expected;
    for (int i = 0; i < 2 + 6; ++i)
        expected << notice;
    expected << QStringLiteral("Tezmar işlemi tamamlandı.");
    EXPECT_EQ(messages.texts(), expected);
    EXPECT_EQ(messages.unscriptedCount(), int(expected.size()));
    EXPECT_EQ(programEnds, 1);
    // The visit with the sale has its turnover per adult instead of a guarantee commission.
    EXPECT_NEAR(value("select GarHakPP from ShpMag where Magaza = 'M001'").toDouble(), 1000.0 / 24, 1e-9);
}

} // namespace
