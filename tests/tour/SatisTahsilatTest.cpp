// A sale's collection rows: the store's and the receivers' rows due now and on the credit date, the guide
// of each receiver, the pairing of credit and commission rows, and the rewrite as a whole.
#include "SaleFixture.h"
#include "tour/collection/SatisTahsilat.h"

#include <stdexcept>

namespace tourtest {
namespace {

// Calls the collection routines directly on sale 1 and reads back the rows written for its ID.
class SatisTahsilat : public SaleEvents {
protected:
    SatisTahsilat() { recHost.topluHesap = true; }   // the routines on their own, not through the posting events

    QStringList rows() { return collectionRows(saleValue("ID")); }

    // Runs the store's rows first, then the receivers' rows.
    void run()
    {
        tour::MagazaTahsilatHazirla(*m);
        tour::RehberTahsilatHazirla(*m);
    }

    // Copies sale 1's key fields with INSERT … SELECT. The credit table gets no Sira. Commission
    // rows get the current row count plus 10, which grows with each insert, so every added row has
    // its own Sira. TahKomTut is hak times 1.25, so a hak of 80 gives 100. extra is appended to
    // the WHERE clause.
    void addRow(const char* table, const char* komAlan, double hak, const char* extra = "")
    {
        const bool credit = QString::fromLatin1(table) == QLatin1String("ShpSatKrdKom");
        exec(QStringLiteral("INSERT INTO %1 (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, %2 KomAlan, TahKomTut, "
                            "HakKomTut, KomDov, ShpSatID) SELECT Tur, Tarih, Bolge, Operator, MusTipi, Sira, %3 :K, :T, :H, "
                            "'EUR', ID FROM ShpSat WHERE Tarih = :D AND Sira = 1 %4")
                 .arg(QString::fromLatin1(table), credit ? QString() : QStringLiteral("Sira,"),
                      credit ? QString() : QStringLiteral("(select count(*) + 10 from ShpSatKom),"),
                      QString::fromLatin1(extra)),
             {{QStringLiteral("K"), QString::fromLatin1(komAlan)}, {QStringLiteral("T"), hak * 1.25},
              {QStringLiteral("H"), hak}, {QStringLiteral("D"), kDayA}});
    }
};

TEST_F(SatisTahsilat, StoreAndReceiverRowsOfASplitSale)
{
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);
    run();
    const QStringList expected = {QStringLiteral("M  M01 100 EUR H 15/06"), QStringLiteral("R A  80 EUR H 15/06"),
                                  QStringLiteral("R B  20 EUR H 15/06")};
    EXPECT_EQ(rows(), expected);
    // All three rows carry the same group fields, description and visit ID.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tahsilat where IslemSekli = 'S' and OdemeTuru = 'T' and "
                                    "Tur = 'KAP' and Operator = 'SUN' and Bolge = 'ALN' and "
                                    "Aciklama = 'KAP - YAB - HALI' and MgzID = (select ID from ShpMag where "
                                    "Tarih = :D and Sira = 1)"))
                  .toInt(),
              3);
    // A second run gives the same rows, so each run rewrites the rows rather than appending to
    // them.
    run();
    EXPECT_EQ(rows(), expected);
}

TEST_F(SatisTahsilat, ACollectedCreditIsDueOnTheCreditDate)
{
    recHost.netSatHes = true;
    exec(QStringLiteral("UPDATE MagKont SET NetSatHes = 'Y'"));
    exec(QStringLiteral("UPDATE ShpSat SET KrdTut = 300, KrdDov = 'EUR', KrdTarih = :K, ThsTarih = :T"),
         {{QStringLiteral("K"), QDateTime(QDate(2026, 7, 1), QTime(0, 0))},
          {QStringLiteral("T"), QDateTime(QDate(2026, 7, 10), QTime(0, 0))}});
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);
    run();
    // The credit of 300 is 30% of the 1000 turnover. The store's 100 therefore splits into 30 on
    // the credit date and 70 now, A's 80 into 24 and 56, and B's 20 into 6 and 14.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("M  M01 30 EUR E 01/07"), QStringLiteral("M  M01 70 EUR H 15/06"),
                                   QStringLiteral("R A  24 EUR E 01/07"), QStringLiteral("R B  6 EUR E 01/07"),
                                   QStringLiteral("R A  56 EUR H 15/06"), QStringLiteral("R B  14 EUR H 15/06")}));
}

TEST_F(SatisTahsilat, TwoContractsOfTheDayChargeTheStoreOnce)
{
    // The operator's contract lists the receiver under two goods-group rows of HALI.
    addOperatorContract("26SUN", 1, "A", 10);
    addOperatorContract("26SUN", 2, "A", 10);
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);
    run();
    // The store still gets one row of 100, and A gets one row of 100 instead of two.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("M  M01 100 EUR H 15/06"), QStringLiteral("R A  100 EUR H 15/06")}));
}

TEST_F(SatisTahsilat, ReceiversGetTheirGuideAndAtMostTenCharacters)
{
    exec(QStringLiteral("UPDATE ShpSat SET Rehber = 'R01', BilSatReh = 'R02', DigerReh = 'R03' WHERE Tarih = :D AND Sira = 1"),
         {{QStringLiteral("D"), kDayA}});
    // The seeded shares are removed so that only the four rows below exist.
    exec(QStringLiteral("DELETE FROM ShpSatKom"));
    addRow("ShpSatKom", "TUR", 10);
    addRow("ShpSatKom", "OTEL", 20);
    addRow("ShpSatKom", "SEF", 30);
    addRow("ShpSatKom", "ACENTAPAYLARI", 40);
    openSale(1);
    tour::RehberTahsilatHazirla(*m);
    // TUR, OTEL and SEF take the guide of Rehber, BilSatReh and DigerReh respectively.
    // ACENTAPAYLARI is cut to ten characters and gets no guide.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("R ACENTAPAYL  40 EUR H 15/06"), QStringLiteral("R OTEL R02 20 EUR H 15/06"),
                                   QStringLiteral("R SEF R03 30 EUR H 15/06"), QStringLiteral("R TUR R01 10 EUR H 15/06")}));
}

TEST_F(SatisTahsilat, CreditRowsArePairedWithTheirReceiver)
{
    exec(QStringLiteral("DELETE FROM ShpSatKom"));
    exec(QStringLiteral("UPDATE ShpSat SET KrdTarih = :K"), {{QStringLiteral("K"), QDateTime(QDate(2026, 7, 1), QTime(0, 0))}});
    addRow("ShpSatKom", "A", 80);
    addRow("ShpSatKom", "B", 20);
    addRow("ShpSatKrdKom", "B", 6);
    addRow("ShpSatKrdKom", "A", 24);
    addRow("ShpSatKrdKom", "C", 5);   // no commission row of its own
    openSale(1);
    tour::RehberTahsilatHazirla(*m);
    // Credit rows come first. The amount due now is the commission less the credit: A gets 80 − 24
    // = 56 and B gets 20 − 6 = 14. C, having no commission row, gets only its credit row.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("R A  24 EUR E 01/07"), QStringLiteral("R B  6 EUR E 01/07"),
                                   QStringLiteral("R C  5 EUR E 01/07"), QStringLiteral("R A  56 EUR H 15/06"),
                                   QStringLiteral("R B  14 EUR H 15/06")}));
}

TEST_F(SatisTahsilat, WithoutCommissionRowsTheStoreOwesNothing)
{
    exec(QStringLiteral("DELETE FROM ShpSatKom"));
    openSale(1);
    run();
    // With no commission rows, the store's row is 0 with no currency.
    EXPECT_EQ(rows(), QStringList{QStringLiteral("M  M01 0  H 15/06")});
}

TEST_F(SatisTahsilat, AFailedRewriteKeepsTheOldRows)
{
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);
    run();
    const QStringList before = rows();
    // Doubling the shares means a completed rewrite would give different rows.
    exec(QStringLiteral("UPDATE ShpSatKom SET HakKomTut = HakKomTut * 2"));
    int posted = 0;
    // The throw happens on the second written row, partway through the rewrite.
    m->qryTahsilat.afterPost = [&posted](db::DataSet&) {
        if (++posted == 2)
            throw std::runtime_error("disk full");
    };
    EXPECT_THROW(tour::RehberTahsilatHazirla(*m), std::runtime_error);
    // The earlier rows are all intact, so the failed rewrite is undone as a whole.
    EXPECT_EQ(rows(), before);
}

} // namespace
} // namespace tourtest
