// The stored commission split of a sale: the rows of the three commission tables, the sale's total, the
// contract it reads, its failures and their reports, and the transaction around it.
#include "SaleFixture.h"

#include <stdexcept>

namespace tourtest {
namespace {

using KomisyonHesapla = SaleEvents;

TEST_F(KomisyonHesapla, ReplacesTheSalesRowsWithTheContractsShares)
{
    // The fixture contract gives A 10% of a turnover of 1000 and gives B 20% of A's share, which
    // makes 100 and 80 for A and 20 for B, the same as KomisyonBol's first case.
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);

    const QStringList expected = {QStringLiteral("A 100 80 EUR"), QStringLiteral("B 20 20 EUR")};
    EXPECT_EQ(shares("ShpSatKom"), expected);
    EXPECT_TRUE(shares("ShpIadKom").isEmpty());
    EXPECT_TRUE(shares("ShpSatKrdKom").isEmpty());
    // The sale's total is A's 100, the first-level share, and it is not 120.
    EXPECT_EQ(saleValue("KomTut").toDouble(), 100);
    EXPECT_EQ(saleValue("KomDov").toString(), QStringLiteral("EUR"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ShpSatKom where ShpSatID = (select ID from ShpSat where "
                                    "Tarih = :D and Sira = 1)"))
                  .toInt(),
              2);
    // Other sales and the other group keep their rows.
    EXPECT_EQ(shares("ShpSatKom", 2), QStringList{QStringLiteral("ACENTA 40 0 ")});
    EXPECT_EQ(scalar(QStringLiteral("select KomAlan from ShpSatKom where Tarih = :D"), kDayB).toString(),
              QStringLiteral("SOFOR"));
    // The sale's detail shows the new rows.
    EXPECT_EQ(m->ShpSatKom.recordCount(), 2);

    // Running the split a second time gives the same rows, so it replaces the sale's rows rather
    // than adding to them.
    tour::ShpKomisyon_Hesapla(*m);
    EXPECT_EQ(shares("ShpSatKom"), expected);
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct Sira) from ShpSatKom where Tarih = :D")).toInt(), 3);
}

TEST_F(KomisyonHesapla, ReturnsGetTheirOwnCommissionRows)
{
    // With returns of 200 the base is 800, and the 200 get rows of their own in ShpIadKom.
    exec(QStringLiteral("UPDATE ShpSat SET CiroiadeTut = 200"));
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);

    EXPECT_EQ(shares("ShpSatKom"), (QStringList{QStringLiteral("A 80 64 EUR"), QStringLiteral("B 16 16 EUR")}));
    EXPECT_EQ(shares("ShpIadKom"), (QStringList{QStringLiteral("A 20 16 EUR"), QStringLiteral("B 4 4 EUR")}));
    EXPECT_EQ(saleValue("KomTut").toDouble(), 80);
}

// The shares are stored as computed: 7.5 % of 333.33 is 24.99975, and 20 % of that 4.99995.
TEST_F(KomisyonHesapla, StoresTheSharesUnrounded)
{
    // A keeps 24.99975 − 4.99995 = 19.9998.
    exec(QStringLiteral("UPDATE MagKontKom SET Oran = 7.5 WHERE KomAlan = 'A'"));
    exec(QStringLiteral("UPDATE ShpSat SET CiroTut = 333.33"));
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);

    // This reads one stored amount of sale 1's row for the given receiver.
    const auto amount = [this](const char* column, const char* komAlan) {
        return scalar(QStringLiteral("select %1 from ShpSatKom where Tarih = :D and ShpSira = 1 and KomAlan = '%2'")
                          .arg(QString::fromLatin1(column), QString::fromLatin1(komAlan)))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(amount("TahKomTut", "A"), 24.99975);
    EXPECT_DOUBLE_EQ(amount("HakKomTut", "A"), 19.9998);
    EXPECT_DOUBLE_EQ(amount("TahKomTut", "B"), 4.99995);
    EXPECT_DOUBLE_EQ(amount("HakKomTut", "B"), 4.99995);
    EXPECT_DOUBLE_EQ(saleValue("KomTut").toDouble(), 24.99975);
}

TEST_F(KomisyonHesapla, NetSalesLeaveAnOpenCreditOutAndGiveACollectedOneRowsOfItsOwn)
{
    // The rule must be on both in the form's host and in the contract.
    recHost.netSatHes = true;
    exec(QStringLiteral("UPDATE MagKont SET NetSatHes = 'Y'"));
    // The credit is not yet collected, so its 300 leave the base: 700 gives A 70, B 14 and A keeps
    // 56.
    exec(QStringLiteral("UPDATE ShpSat SET KrdTut = 300, KrdDov = 'EUR', KrdTarih = :K"),
         {{QStringLiteral("K"), QDateTime(QDate(2026, 7, 1), QTime(0, 0))}});
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);
    EXPECT_EQ(shares("ShpSatKom"), (QStringList{QStringLiteral("A 70 56 EUR"), QStringLiteral("B 14 14 EUR")}));
    EXPECT_TRUE(shares("ShpSatKrdKom").isEmpty());

    const QDateTime collected(QDate(2026, 7, 10), QTime(0, 0));
    // Once ThsTarih is set, the credit counts as collected. The base is the whole 1000 again, and
    // the credit gets rows of its own: 10% of 300 = 30, B 6, A keeps 24.
    exec(QStringLiteral("UPDATE ShpSat SET ThsTarih = :T"), {{QStringLiteral("T"), collected}});
    // The dataset is refreshed so that it sees the collection date written behind it.
    m->ShpSat.refresh();
    tour::ShpKomisyon_Hesapla(*m);
    EXPECT_EQ(shares("ShpSatKom"), (QStringList{QStringLiteral("A 100 80 EUR"), QStringLiteral("B 20 20 EUR")}));
    EXPECT_EQ(shares("ShpSatKrdKom"), (QStringList{QStringLiteral("A 30 24 EUR"), QStringLiteral("B 6 6 EUR")}));
    // The credit rows carry the sale's key columns and its ID.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ShpSatKrdKom where Tarih = :D and ShpSira = 1 and "
                                    "ShpSatID is not null and Operator = 'SUN' and MusTipi = 'YAB'"))
                  .toInt(),
              2);
    EXPECT_EQ(db::variantToDateTime(scalar(QStringLiteral("select max(ThsTarih) from ShpSatKrdKom where Tarih = :D"))),
              collected);
    // The form's rule off: no credit rows, the whole turnover is the base.
    recHost.netSatHes = false;
    tour::ShpKomisyon_Hesapla(*m);
    EXPECT_TRUE(shares("ShpSatKrdKom").isEmpty());
}

TEST_F(KomisyonHesapla, TheOperatorsOwnContractWins)
{
    addOperatorContract("26SUN", 7, "SUNPAY", 5);
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);
    // The operator's contract alone decides the split: its single receiver at 5% of 1000 replaces
    // the store contract's A and B.
    EXPECT_EQ(shares("ShpSatKom"), QStringList{QStringLiteral("SUNPAY 50 50 EUR")});
}

struct FailureCase {
    const char* name;
    const char* setUp;     // a statement that takes away what the split needs
    const char* message;
    // The sale's post re-posts its store visit, whose own check refuses a store without a contract (with the
    // same text): on screen the split then stops as a whole and the old rows stay; in batch mode the visit's
    // error is listed before the sale's.
    bool visitRefuses;
};

// Only the missing contract also makes the store visit's own check refuse.
const FailureCase kFailures[] = {
    {"no contract", "DELETE FROM MagKont WHERE Magaza = 'M01'", "M01 Mağazası için kontrat bulunamadı.", true},
    {"goods group not in the contract", "DELETE FROM MagKontMal", "M01 Kontratında HALI Mal / Grubu bulunamadı.",
     false},
    {"no first-level receiver", "UPDATE MagKontKom SET KomKes = 'N' WHERE Nerden = 'Ciro'",
     "M01 Kontratında HALI Mal / Grubu için komisyon alan bulunamadı.", false},
};

TEST_F(KomisyonHesapla, FailuresLeaveTheSaleWithoutCommissionAndSayWhy)
{
    for (const bool batch : {false, true}) {
        for (const FailureCase& c : kFailures) {
            SCOPED_TRACE(testing::Message() << c.name << (batch ? " in batch mode" : " on screen"));
            // Each round rebuilds a minimal contract for M01, with one goods group HALI and
            // receiver A at 10%. Only then does the case's statement take one piece away.
            exec(QStringLiteral("DELETE FROM MagKontKom"));
            exec(QStringLiteral("DELETE FROM MagKontMal"));
            exec(QStringLiteral("DELETE FROM MagKont WHERE Magaza = 'M01'"));
            exec(QStringLiteral("INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, GarHak, RecNo) "
                                "VALUES ('M01', '2026', :B, :E, 'N', 1)"),
                 {{QStringLiteral("B"), QDateTime(QDate(2026, 1, 1), QTime(0, 0))},
                  {QStringLiteral("E"), QDateTime(QDate(2026, 12, 31), QTime(0, 0))}});
            exec(QStringLiteral("INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu) "
                                "VALUES ('M01', '2026', 1, 'YAB', 'HALI')"));
            exec(QStringLiteral("INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, KomKes, Nerden, Oran) "
                                "VALUES ('M01', '2026', 1, 'A', 'Y', 'Ciro', 10)"));
            // A total of 55 is set in advance, so a failure that zeroes it, or one that leaves it,
            // can be told apart.
            exec(QStringLiteral("UPDATE ShpSat SET KomTut = 55, KomDov = 'EUR'"));
            exec(QString::fromUtf8(c.setUp));
            m->HataListesiModu = batch;
            errors.rows.clear();
            messages.clear();
            recHost.shopColumns.clear();
            openSale(1);
            const QString message = QString::fromUtf8(c.message);
            // The SilentStop escapes from the split, so the old rows and the total of 55 stay, and
            // only the visit's message was shown.
            if (!batch && c.visitRefuses) {
                const QStringList before = shares("ShpSatKom");
                EXPECT_THROW(tour::ShpKomisyon_Hesapla(*m), platform::ui::SilentStop);
                EXPECT_EQ(messages.texts(), QStringList{message});
                EXPECT_EQ(shares("ShpSatKom"), before);
                EXPECT_EQ(saleValue("KomTut").toDouble(), 55);
                continue;
            }

            // In every other round the split returns normally, after removing the old rows and
            // clearing the total and currency.
            tour::ShpKomisyon_Hesapla(*m);

            EXPECT_TRUE(shares("ShpSatKom").isEmpty());
            EXPECT_EQ(saleValue("KomTut").toDouble(), 0);
            EXPECT_TRUE(saleValue("KomDov").isNull());
            EXPECT_EQ(m->ShpSat.state(), db::DataSetState::Browse);
            if (batch) {
                // When the visit refuses, its error row comes first, so the sale's own error is
                // always the last row.
                ASSERT_EQ(errors.rows.size(), c.visitRefuses ? 2u : 1u);
                EXPECT_EQ(errors.rows.back().Aciklama, message);
                EXPECT_EQ(errors.rows.back().MalGrup, QStringLiteral("HALI"));
                EXPECT_TRUE(messages.shown().empty());
            } else {
                EXPECT_EQ(messages.texts(), QStringList{message});
                ASSERT_EQ(messages.shown().size(), 1u);
                EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgWarning);
                EXPECT_TRUE(errors.rows.empty());
            }
            // Each reported failure leaves exactly the column Rehber recorded by the host.
            EXPECT_EQ(recHost.shopColumns, QStringList{QStringLiteral("Rehber")});
        }
    }
}

TEST_F(KomisyonHesapla, NoContractWhileLeavingTheFormIsSilent)
{
    exec(QStringLiteral("DELETE FROM MagKont"));
    // While the form is being left, a missing contract clears the commission with no message and
    // records no column.
    recHost.cikisFocus = true;
    openSale(1);
    tour::ShpKomisyon_Hesapla(*m);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(recHost.shopColumns.isEmpty());
    EXPECT_TRUE(shares("ShpSatKom").isEmpty());
    EXPECT_EQ(saleValue("KomTut").toDouble(), 0);
}

TEST_F(KomisyonHesapla, DuringARecalculationAFailureOnlySetsTheTotal)
{
    exec(QStringLiteral("DELETE FROM MagKont"));
    recHost.topluHesap = true;
    openSale(1);
    // The sale is put in edit mode before the call, as a recalculation finds it.
    m->ShpSat.edit();
    tour::ShpKomisyon_Hesapla(*m);
    EXPECT_EQ(m->ShpSat.state(), db::DataSetState::Edit);
    // Only the edit buffer's total changes, to 0. The sale stays in Edit and nothing is posted, so
    // the stored total is still NULL.
    EXPECT_EQ(m->ShpSat.field(QStringLiteral("KomTut")).asFloat(), 0);
    EXPECT_TRUE(saleValue("KomTut").isNull());
}

TEST_F(KomisyonHesapla, AFailureAfterTheDeleteKeepsTheOldRows)
{
    openSale(1);
    int posted = 0;
    // The second inserted row fails after the old rows were deleted.
    m->ShpSatKom.afterPost = [&posted](db::DataSet&) {
        if (++posted == 2)
            throw std::runtime_error("disk full");
    };
    EXPECT_THROW(tour::ShpKomisyon_Hesapla(*m), std::runtime_error);

    // The old rows are back, the total is not written, and the sale is again in Browse, so the
    // delete and the inserts are undone together.
    EXPECT_EQ(shares("ShpSatKom"), (QStringList{QStringLiteral("ACENTA 100 0 "), QStringLiteral("REHBER 50 0 ")}));
    EXPECT_TRUE(saleValue("KomTut").isNull());
    EXPECT_EQ(m->ShpSat.state(), db::DataSetState::Browse);
    EXPECT_EQ(m->ShpSatKom.recordCount(), 2);
}

// A credit in another currency (only old rows can have one: the checks refuse it on a new post) is converted
// at the credit date while open and at the collection date once collected.
TEST_F(KomisyonHesapla, ACreditInAnotherCurrencyIsConvertedAtItsOwnDate)
{
    // These are USD rates of bank 1 on the credit date and on the collection date.
    for (const auto& [day, rate] : {std::pair{QDate(2026, 7, 1), 0.9}, std::pair{QDate(2026, 7, 10), 0.8}})
        exec(QStringLiteral("INSERT INTO Doviz (Tarih, BankNo, DA_USD) VALUES (:T, 1, :R)"),
             {{QStringLiteral("T"), QDateTime(day, QTime(0, 0))}, {QStringLiteral("R"), rate}});
    recHost.netSatHes = true;
    recHost.topluHesap = true;   // the recalculation of the stored sale, in batch mode
    m->HataListesiModu = true;
    exec(QStringLiteral("UPDATE MagKont SET NetSatHes = 'Y'"));
    exec(QStringLiteral("UPDATE ShpSat SET KrdTut = 300, KrdDov = 'USD', KrdTarih = :K"),
         {{QStringLiteral("K"), QDateTime(QDate(2026, 7, 1), QTime(0, 0))}});
    openSale(1);
    m->ShpSat.edit();
    tour::ShpKomisyon_Hesapla(*m);
    // 300 USD at 0.9 is 270 EUR left out of the base.
    EXPECT_EQ(shares("ShpSatKom"), (QStringList{QStringLiteral("A 73 58.4 EUR"), QStringLiteral("B 14.6 14.6 EUR")}));

    m->ShpSat.edit();
    // The collection date is set only in the edit buffer. The split reads it from there without a
    // post.
    m->ShpSat.field(QStringLiteral("ThsTarih")).setAsDateTime(QDateTime(QDate(2026, 7, 10), QTime(0, 0)));
    tour::ShpKomisyon_Hesapla(*m);
    // At 0.8 the collected credit is 240 EUR.
    EXPECT_EQ(shares("ShpSatKrdKom"), (QStringList{QStringLiteral("A 24 19.2 EUR"), QStringLiteral("B 4.8 4.8 EUR")}));
}

} // namespace
} // namespace tourtest
