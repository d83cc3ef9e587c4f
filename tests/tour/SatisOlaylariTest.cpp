// A sale's posting events: a new sale's defaults, the credit currency, which changes split the commission
// again, the question before a manual split is given up, and what a posted or deleted sale brings up to
// date through the data module on the embedded engine.
#include "SaleFixture.h"
#include "platform/ui/MessageBoxContent.h"
#include "tour/summary/Ozet.h"

using platform::ui::SilentStop;

namespace tourtest {
namespace {

// Guide R02 is added so that the split table can change Rehber to a second known guide.
class SatisOlaylari : public SaleEvents {
protected:
    SatisOlaylari()
    {
        exec(QStringLiteral("INSERT INTO Rehber (Kodu, Adi) VALUES ('R02', 'Ayşe Demir')"));
        // The Rehber dataset is reopened so that it holds the row inserted straight into the
        // database.
        m->Rehber.close();
        m->Rehber.open();
    }

    // A new sale of visit 1: guide R01, goods group HALI, 1000 in the group operator's currency.
    void appendSale()
    {
        // Only the guide, goods group and turnover are set; the turnover currency comes from the
        // new sale's defaults.
        m->ShpSat.append();
        set(m->ShpSat, "Rehber", QStringLiteral("R01"));
        set(m->ShpSat, "MalGrup", QStringLiteral("HALI"));
        set(m->ShpSat, "CiroTut", 1000);
    }
};

// TUI is added with USD and the TurOp cursor is moved onto it, yet the new sale gets EUR. The
// default therefore does not come from the current TurOp row.
TEST_F(SatisOlaylari, ANewSaleTakesTheGroupOperatorsCurrency)
{
    exec(QStringLiteral("INSERT INTO TurOp (Kodu, Adi, Doviz) VALUES ('TUI', 'Tui', 'USD')"));
    m->TurOp.close();
    m->TurOp.open();
    openGroup();
    ASSERT_TRUE(m->TurOp.locate(QStringLiteral("Kodu"), QStringLiteral("TUI")));   // the cursor elsewhere
    // The flag is raised first so that the test can show append() clears it.
    m->IadeKrediUyarildi = true;

    m->ShpSat.append();
    EXPECT_EQ(text(m->ShpSat, "ManuelKomisyon"), QStringLiteral("N"));
    EXPECT_EQ(text(m->ShpSat, "CiroDov"), QStringLiteral("EUR"));
    EXPECT_FALSE(m->IadeKrediUyarildi);
}

// A credit of 0 leaves a typed KrdDov of GBP as it is, while a credit of 250 replaces it with the
// turnover currency EUR.
TEST_F(SatisOlaylari, ACreditAmountTakesTheTurnoverCurrency)
{
    openGroup();
    m->ShpSat.edit();
    set(m->ShpSat, "KrdDov", QStringLiteral("GBP"));
    set(m->ShpSat, "KrdTut", 0);
    EXPECT_EQ(text(m->ShpSat, "KrdDov"), QStringLiteral("GBP"));
    set(m->ShpSat, "KrdTut", 250);
    EXPECT_EQ(text(m->ShpSat, "KrdDov"), QStringLiteral("EUR"));
}

// One field change on sale 1, with split being the KomisyonYenidenHesapla value expected after the
// post.
struct SplitCase {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> values;
    bool split;
    bool creditBefore = false;   // the sale holds a credit of 250 EUR of 1 July before the edit
};

const QVariant kJul1 = QDateTime(QDate(2026, 7, 1), QTime(0, 0));

// Retyping a stored value does not split: turnover 1000 over 1000 does not, and neither does an
// empty return typed as 0. With creditBefore, a credit moving from 250 to 300 splits, while 250
// again does not.
const SplitCase kSplitCases[] = {
    {"description", {{"Aciklama", QStringLiteral("paket")}}, false},
    {"voucher", {{"Voucher", QStringLiteral("V123")}}, false},
    {"customer name", {{"MusAdi", QStringLiteral("Schmidt")}}, false},
    {"the same turnover typed again", {{"CiroTut", 1000}}, false},
    {"empty returns typed as 0", {{"CiroiadeTut", 0}}, false},
    {"goods group", {{"MalGrup", QStringLiteral("DERI")}}, true},
    {"guide", {{"Rehber", QStringLiteral("R02")}}, true},
    {"turnover", {{"CiroTut", 900}}, true},
    {"returns", {{"CiroiadeTut", 100}}, true},
    {"turnover currency", {{"CiroDov", QStringLiteral("USD")}}, true},
    {"credit amount", {{"KrdTut", 250}, {"KrdTarih", kJul1}}, true},
    {"only the credit amount, same currency", {{"KrdTut", 300}}, true, true},
    {"the same credit amount typed again", {{"KrdTut", 250}}, false, true},
    {"credit currency", {{"KrdDov", QStringLiteral("EUR")}}, true},
    {"manual flag", {{"ManuelKomisyon", QStringLiteral("Y")}}, true},
};

// The whole table runs in one test on one dataset, so each pass restores the seeded rows before
// the next.
TEST_F(SatisOlaylari, ChangedFieldsDecideANewSplit)
{
    recHost.topluHesap = true;   // the after-post handler then leaves the decision as it was made
    openGroup();
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.name);
        // This UPDATE has no WHERE and so gives every sale the credit. The refresh makes the
        // dataset see it.
        if (c.creditBefore) {
            exec(QStringLiteral("UPDATE ShpSat SET KrdTut = 250, KrdDov = 'EUR', KrdTarih = :K"),
                 {{QStringLiteral("K"), kJul1}});
            m->ShpSat.refresh();
        }
        // Sale 1 is located again after each refresh, before editing.
        ASSERT_TRUE(m->ShpSat.locate(QStringLiteral("Sira"), 1));
        m->ShpSat.edit();
        for (const auto& [name, value] : c.values)
            set(m->ShpSat, name, value);
        m->ShpSat.post();
        // False cases follow true ones in the table, so this checks that each post sets the flag
        // either way rather than only raising it.
        EXPECT_EQ(m->KomisyonYenidenHesapla, c.split);
        m->ShpSat.refresh();
        // Every field the table touches is put back to the seeded values, and the refresh then
        // loads them for the next case.
        exec(QStringLiteral("UPDATE ShpSat SET Aciklama = NULL, Voucher = NULL, MusAdi = NULL, MalGrup = 'HALI', "
                            "Rehber = 'R01', CiroTut = 1000, CiroiadeTut = NULL, CiroDov = 'EUR', KrdTut = NULL, "
                            "KrdDov = NULL, KrdTarih = NULL, ManuelKomisyon = NULL"));
        m->ShpSat.refresh();
    }
    // A newly appended sale ends with the flag set.
    appendSale();
    m->ShpSat.post();
    EXPECT_TRUE(m->KomisyonYenidenHesapla);
}

TEST_F(SatisOlaylari, GivingUpTheManualSplitIsConfirmed)
{
    // Sale 1 starts with a manual split.
    exec(QStringLiteral("UPDATE ShpSat SET ManuelKomisyon = 'Y' WHERE Sira = 1"));
    openSale(1);
    m->ShpSat.edit();
    set(m->ShpSat, "ManuelKomisyon", QStringLiteral("N"));
    // The answer is queued before the post asks its question.
    messages.answer(platform::ui::MrNo);
    // Answering No stops the post.
    EXPECT_THROW(m->ShpSat.post(), SilentStop);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Manuel girilmiş kayıtlarınız var değiştirmek istiyormusunuz?"));
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgQuestion);
    EXPECT_EQ(messages.shown()[0].defaultButton, 1);
    // After No, the field is back to Y in the dataset and in the database, and the two seeded
    // commission rows are untouched.
    EXPECT_EQ(text(m->ShpSat, "ManuelKomisyon"), QStringLiteral("Y"));
    EXPECT_EQ(saleValue("ManuelKomisyon").toString(), QStringLiteral("Y"));
    EXPECT_EQ(shares("ShpSatKom").size(), 2);   // the seeded rows

    set(m->ShpSat, "ManuelKomisyon", QStringLiteral("N"));
    // Answering Yes lets the post go on and split the commission again.
    messages.answer(platform::ui::MrYes);
    m->ShpSat.post();
    EXPECT_EQ(saleValue("ManuelKomisyon").toString(), QStringLiteral("N"));
    EXPECT_EQ(shares("ShpSatKom"), (QStringList{QStringLiteral("A 100 80 EUR"), QStringLiteral("B 20 20 EUR")}));
}

TEST_F(SatisOlaylari, APostedSaleBringsItsVisitSummariesAndCollectionRowsUpToDate)
{
    openGroup();
    appendSale();
    // Posting gives the new sale its ID and the next Sira.
    m->ShpSat.post();

    const QVariant id = m->ShpSat.field(QStringLiteral("ID")).value();
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(m->ShpSat.field(QStringLiteral("Sira")).asInteger(), 4);   // after the group's three sales
    EXPECT_EQ(shares("ShpSatKom", 4), (QStringList{QStringLiteral("A 100 80 EUR"), QStringLiteral("B 20 20 EUR")}));
    EXPECT_EQ(saleValue("KomTut", 4).toDouble(), 100);
    // The visit's commission total follows its sales (the other two have none).
    EXPECT_EQ(scalar(QStringLiteral("select KomTut from ShpMag where Tarih = :D and Sira = 1")).toDouble(), 100);
    EXPECT_EQ(text(m->ShpSat, "Sira"), QStringLiteral("4"));   // still on the new sale
    // The goods-group summary holds the new sale.
    ASSERT_TRUE(m->Shpicm.locate(QStringLiteral("MalGrup;CiroDov"), {QStringLiteral("HALI"), QStringLiteral("EUR")}));
    EXPECT_EQ(m->Shpicm.field(QStringLiteral("KomTop")).asFloat(), 100);
    // The receivers' rows add up to the store's row: 80 + 20 = 100.
    const QStringList expected = {QStringLiteral("M  M01 100 EUR H 15/06"), QStringLiteral("R A  80 EUR H 15/06"),
                                  QStringLiteral("R B  20 EUR H 15/06")};
    EXPECT_EQ(collectionRows(id), expected);

    // A change that splits again, and back: the same rows as before.
    m->ShpSat.edit();
    set(m->ShpSat, "CiroTut", 2000);
    m->ShpSat.post();
    EXPECT_EQ(shares("ShpSatKom", 4), (QStringList{QStringLiteral("A 200 160 EUR"), QStringLiteral("B 40 40 EUR")}));
    EXPECT_EQ(collectionRows(id), (QStringList{QStringLiteral("M  M01 200 EUR H 15/06"), QStringLiteral("R A  160 EUR H 15/06"),
                                               QStringLiteral("R B  40 EUR H 15/06")}));
    m->ShpSat.edit();
    set(m->ShpSat, "CiroTut", 1000);
    m->ShpSat.post();
    EXPECT_EQ(shares("ShpSatKom", 4), (QStringList{QStringLiteral("A 100 80 EUR"), QStringLiteral("B 20 20 EUR")}));
    EXPECT_EQ(collectionRows(id), expected);
    EXPECT_EQ(scalar(QStringLiteral("select KomTut from ShpMag where Tarih = :D and Sira = 1")).toDouble(), 100);
}

TEST_F(SatisOlaylari, AFailingCheckKeepsTheVisitsNoSaleShares)
{
    // A no-sale share for day A, which a written sale is expected to clear.
    exec(QStringLiteral("INSERT INTO SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, KomAlan) "
                        "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 'M01', 'R01', 'A')"),
         {{QStringLiteral("D"), kDayA}});
    const QString count = QStringLiteral("select count(*) from SatisYokKom where Tarih = :D");
    recHost.topluHesap = true;
    openSale(1);
    m->ShpSat.edit();
    set(m->ShpSat, "MalGrup", QStringLiteral("YOK"));
    // The unknown goods group stops the post, and the no-sale row stays.
    EXPECT_THROW(m->ShpSat.post(), SilentStop);
    EXPECT_EQ(scalar(count).toInt(), 1);
    set(m->ShpSat, "MalGrup", QStringLiteral("DERI"));
    // Once the sale is written, the day's no-sale rows are gone.
    m->ShpSat.post();
    EXPECT_EQ(scalar(count).toInt(), 0);
}

TEST_F(SatisOlaylari, InBatchModeANewSaleInErrorIsWrittenWithItsKey)
{
    m->HataListesiModu = true;
    m->KomisyonYenidenHesapla = true;   // left over from an earlier post
    recHost.topluHesap = true;
    openGroup();
    appendSale();
    set(m->ShpSat, "Rehber", QVariant());
    // In batch mode this post does not throw.
    m->ShpSat.post();
    ASSERT_EQ(errors.rows.size(), 1u);
    EXPECT_EQ(errors.rows[0].Aciklama, QStringLiteral("Rehber kodu boş geçilemez."));
    EXPECT_FALSE(m->KomisyonYenidenHesapla);
    // The sale is written with its visit number 1, Sira 4 after the three seeded sales, store M01
    // and the default ManuelKomisyon of N.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ShpSat where Tarih = :D and Tur = 'KAP' and MgzSira = 1 "
                                    "and Sira = 4 and Magaza = 'M01' and ManuelKomisyon = 'N'"))
                  .toInt(),
              1);
}

TEST_F(SatisOlaylari, ASaleWithoutAStoreVisitIsRefused)
{
    // A group header for 20 June with no store visit under it.
    exec(QStringLiteral("INSERT INTO ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet) "
                        "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 5)"),
         {{QStringLiteral("D"), QDateTime(QDate(2026, 6, 20), QTime(0, 0))}});
    openGroup(QDateTime(QDate(2026, 6, 20), QTime(0, 0)));
    ASSERT_TRUE(m->ShpMag.isEmpty());
    appendSale();
    // Without a store visit, the post is refused.
    EXPECT_THROW(m->ShpSat.post(), SilentStop);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Mağaza Bilgileri Boş Olamaz. Lütfen Kontrol Ediniz.")});
    // The refusal selects the Magaza column.
    EXPECT_EQ(recHost.columns, QStringList{QStringLiteral("Magaza")});
    EXPECT_EQ(m->ShpSat.state(), db::DataSetState::Browse);   // the new sale was given up
    // Nothing is written for that day.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ShpSat where Tarih = :D"),
                     QDateTime(QDate(2026, 6, 20), QTime(0, 0)))
                  .toInt(),
              0);
}

TEST_F(SatisOlaylari, TheSalesGridKeepsItsPositionOutsideBatchMode)
{
    openSale(1);
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch);
        m->HataListesiModu = batch;
        // The counter is reset on each pass so that each post is counted on its own.
        recHost.shopGridKept = 0;
        m->ShpSat.edit();
        set(m->ShpSat, "Aciklama", batch ? QStringLiteral("toplu") : QStringLiteral("ekran"));
        m->ShpSat.post();
        // Only the on-screen post asks for the grid position to be kept.
        EXPECT_EQ(recHost.shopGridKept, batch ? 0 : 1);
        EXPECT_EQ(text(m->ShpSat, "Sira"), QStringLiteral("1"));   // still on the same sale
    }
}

TEST_F(SatisOlaylari, DeletingASaleRecomputesItsVisitFromTheRest)
{
    // Sale 1 holds 100 and sale 2 holds 40, both in visit 1.
    exec(QStringLiteral("UPDATE ShpSat SET KomTut = 100 WHERE Sira = 1"));
    exec(QStringLiteral("UPDATE ShpSat SET KomTut = 40 WHERE Sira = 2"));
    openGroup();
    ASSERT_TRUE(m->ShpSat.locate(QStringLiteral("Sira"), 2));
    m->ShpSat.remove();
    // Once sale 2 is deleted, the visit total comes from sale 1 alone: 100, with the 40 no longer
    // counted.
    EXPECT_EQ(scalar(QStringLiteral("select KomTut from ShpMag where Tarih = :D and Sira = 1")).toDouble(), 100);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ShpSat where Tarih = :D and MgzSira = 1")).toInt(), 1);
}

} // namespace
} // namespace tourtest
