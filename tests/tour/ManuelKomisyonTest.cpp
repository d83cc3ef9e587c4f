// The manual commission split: the two passes over hand-made entries, the checks of an entry, the entries
// prepared from a sale's stored rows, and the split stored through the data module.
#include "SaleFixture.h"
#include "support/CaseName.h"
#include "tour/sale/KomisyonBol.h"
#include "tour/sale/ManuelKomisyon.h"

using platform::ui::SilentStop;

namespace tourtest {
namespace {

using tour::KomAlici;
using tour::KomPay;

// Builds a hand-made entry in which `komAlan` takes `oran` % from `nerden`. A rate of 0 sets
// TutarVerili, and only such entries are given `tah` and `hak` by the cases below, as their own
// collected and earned amounts. `gar` is the guarantee flag, "N" unless given.
KomAlici giris(const char* komAlan, const char* nerden, double oran, double tah = 0, double hak = 0,
               const char* gar = "N")
{
    KomAlici g{QString::fromLatin1(komAlan), QString::fromLatin1(nerden), oran, QString::fromLatin1(gar)};
    g.TutarVerili = oran == 0;
    g.TahKomTut = tah;
    g.HakKomTut = hak;
    return g;
}

// One case of the split without a database: the sale's guarantee, net-sales and collected flags,
// the entries in the order typed, and the rows expected in the order the split returns them.
struct PassCase {
    const char* name;
    bool garanti, net, tahsil;
    std::vector<KomAlici> girisler;
    QStringList expected;   // "KomAlan KomTah KomHak" in the order stored
};

// Worked on a turnover of 1000: A at 10 % of Ciro collects 100, B at 20 % of A takes 20, and A
// earns 100 - 20 = 80. An entry given by amounts passes its collected 50 to a sub-receiver at 20
// %, which takes 10 and leaves A 40 - 10 = 30. Rows come back source first whatever the typed
// order, and entries whose source is never reached, or that take from each other, give none.
const PassCase kPassCases[] = {
    {"two levels", false, false, false, {giris("A", "Ciro", 10), giris("B", "A", 20)},
     {QStringLiteral("A 100 80"), QStringLiteral("B 20 20")}},
    {"sub-receiver entered first", false, false, false, {giris("B", "A", 20), giris("A", "Ciro", 10)},
     {QStringLiteral("A 100 80"), QStringLiteral("B 20 20")}},
    {"rate 0 carries its amounts", false, false, false, {giris("A", "Ciro", 0, 50, 40)}, {QStringLiteral("A 50 40")}},
    {"rate 0 under the guarantee and net sales", true, true, false, {giris("A", "Ciro", 0, 50, 40, "Y")},
     {QStringLiteral("A 50 40")}},
    {"rate 0 sub-receiver lowers its source by its earned amount", false, false, false,
     {giris("A", "Ciro", 10), giris("B", "A", 0, 30, 25)}, {QStringLiteral("A 100 75"), QStringLiteral("B 30 25")}},
    {"a sub-receiver of a rate-0 entry takes from its accrued amount", false, false, false,
     {giris("A", "Ciro", 0, 50, 40), giris("B", "A", 20)}, {QStringLiteral("A 50 30"), QStringLiteral("B 10 10")}},
    {"guarantee", true, false, false, {giris("A", "Ciro", 10, 0, 0, "Y")}, {QStringLiteral("A 10 10")}},
    // B takes the difference: a share of A's guaranteed amount; C does not: a share of A's turnover share.
    {"guarantee with sub-receivers", true, false, false,
     {giris("A", "Ciro", 10, 0, 0, "Y"), giris("B", "A", 50, 0, 0, "Y"), giris("C", "A", 10)},
     {QStringLiteral("A 10 -5"), QStringLiteral("B 5 5"), QStringLiteral("C 10 10")}},
    {"a chain entered backwards", false, false, false,
     {giris("C", "B", 50), giris("B", "A", 20), giris("A", "Ciro", 10)},
     {QStringLiteral("A 100 80"), QStringLiteral("B 20 10"), QStringLiteral("C 10 10")}},
    {"two receivers taking from each other get no rows", false, false, false,
     {giris("A", "B", 10), giris("B", "A", 10)}, {}},
    {"net sales leave the credit out", false, true, false, {giris("A", "Ciro", 10)}, {QStringLiteral("A 70 70")}},
    {"net sales leave the credit out also when collected", false, true, true, {giris("A", "Ciro", 10)},
     {QStringLiteral("A 70 70")}},
    {"an entry whose source never comes gets no row", false, false, false,
     {giris("A", "Ciro", 10), giris("C", "Z", 50)}, {QStringLiteral("A 100 100")}},
};

class ManuelPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(ManuelPasses, StoresTheEntriesShares)
{
    const PassCase& c = GetParam();
    // The sale every case splits: a turnover of 1000 with nothing returned, so the return shares
    // checked below must stay 0.
    tour::KomSatis s;
    s.CiroTut = 1000;
    s.CiroiadeTut = 0;
    // Guarantee values are set only for the guarantee cases, so the other cases split the turnover
    // alone.
    if (c.garanti) {
        s.GirYet = 20;
        s.GarHakKont = 5;
        s.GarHakPP = 3;
        s.KontratGarHak = true;
    }
    s.NetSatis = c.net;
    s.Tahsil = c.tahsil;
    // KrdK gives 300 and KrdT 0; the net-sales cases' 70 is 10 % of 1000 less these 300, whether
    // or not the sale is collected.
    s.KrdK = [] { return 300.0; };
    s.KrdT = [] { return 0.0; };
    QStringList rows;
    // Each returned share becomes one "KomAlan KomTah KomHak" line in the returned order, so the
    // comparison also checks the order of the rows.
    for (const KomPay& p : tour::ManuelKomisyonBol(s, c.girisler)) {
        rows << QStringLiteral("%1 %2 %3").arg(p.KomAlan).arg(p.KomTah).arg(p.KomHak);
        EXPECT_EQ(p.KomIadTah, 0);
        EXPECT_EQ(p.KomIadHak, 0);
    }
    EXPECT_EQ(rows, c.expected);
}

// Each instance is named by CaseName from its case, so a failure shows which split broke.
INSTANTIATE_TEST_SUITE_P(Cases, ManuelPasses, ::testing::ValuesIn(kPassCases), testsupport::CaseName());

// Runs the dialog side of the manual split on sale 1 of group A, whose contract has A at 10 % of
// Ciro and B at 20 % of A.
class ManuelKomisyon : public SaleEvents {
protected:
    // Sale 1 split by the contract (A 100/80, B 20/20) and marked as split by hand.
    void splitSaleByHand()
    {
        // The contract's split runs first so ShpSatKom holds A 100/80 and B 20/20; the flag is
        // then written straight to the table and the sale refreshed so the module's row reads 'Y'.
        openSale(1);
        tour::ShpKomisyon_Hesapla(*m);
        exec(QStringLiteral("UPDATE ShpSat SET ManuelKomisyon = 'Y'"));
        m->ShpSat.refresh();
    }
    // Lists the entry table as "KomAlan<Nerden Oran% TahKomTut/HakKomTut KomDov", one line per row
    // from the first.
    QStringList entries()
    {
        QStringList list;
        db::DataSet& e = m->MnlKomMem;
        for (e.first(); !e.eof(); e.next())
            list << QStringLiteral("%1<%2 %3% %4/%5 %6")
                        .arg(text(e, "KomAlan"), text(e, "Nerden"), text(e, "Oran"), text(e, "TahKomTut"),
                             text(e, "HakKomTut"), text(e, "KomDov"));
        return list;
    }
};

TEST_F(ManuelKomisyon, EntriesComeFromThisSalesRowsAndTheContract)
{
    // The same tour's group of the next day has rows of the same receiver for its sale 1.
    exec(QStringLiteral("INSERT INTO ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan, "
                        "TahKomTut, HakKomTut, KomDov) VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 9, 'A', 500, 500, 'EUR')"),
         {{QStringLiteral("D"), kDayB}});
    // The kDayB row of receiver A, with amounts of 500, shares ShpSira 1 with this sale; only the
    // two rows of this sale's date may come back.
    splitSaleByHand();
    EXPECT_EQ(tour::ManuelKomisyonHazirla(*m), 2);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("A<Ciro 10% 100/80 EUR"), QStringLiteral("B<A 20% 20/20 EUR")}));
    // The description column has its list.
    m->MnlKomMem.first();
    // With the entries on their first row, the receivers' list behind the description column must
    // be open.
    EXPECT_TRUE(m->ShopKomAl.isActive());

    // With no commission rows left, preparing yields 0 entries and empties the table instead of
    // keeping the earlier entries.
    exec(QStringLiteral("DELETE FROM ShpSatKom"));
    EXPECT_EQ(tour::ManuelKomisyonHazirla(*m), 0);
    EXPECT_TRUE(entries().isEmpty());
}

// One edit of entry B: the fields typed, the message expected when the post is refused, and B's
// rate and earned amount read back afterwards.
struct EntryCase {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> values;   // typed into entry B (B<A 20%, 20/20)
    QString message;                                         // empty: accepted
    double oran, hak;                                        // B's rate and earned amount afterwards
};

// A typed rate clears the earned amount and a typed earned amount clears the rate; when both are
// typed the rate is kept. The refused cases leave B at 20 % with 20 earned.
const EntryCase kEntryCases[] = {
    {"rate typed", {{"Oran", 30}}, {}, 30, 0},
    {"earned amount typed", {{"HakKomTut", 15}}, {}, 0, 15},
    {"both typed: the rate stays", {{"Oran", 30}, {"HakKomTut", 15}}, {}, 30, 0},
    {"guarantee flag only", {{"GarFarkAlir", QStringLiteral("Y")}}, {}, 20, 20},
    {"receiver equal to its source", {{"Nerden", QStringLiteral("B")}},
     QStringLiteral("Komisyon alan ile kaynağı aynı olamaz. Kontrol ediniz."), 20, 20},
    {"both codes empty", {{"KomAlan", QVariant()}, {"Nerden", QVariant()}},
     QStringLiteral("Komisyon alan ile kaynağı aynı olamaz. Kontrol ediniz."), 20, 20},
    {"reverse pair of another entry", {{"KomAlan", QStringLiteral("Ciro")}, {"Nerden", QStringLiteral("A")}},
     QStringLiteral("Komisyon alanlar birbirlerine fiyat referansı olamazlar"), 20, 20},
};

TEST_F(ManuelKomisyon, EntryChecks)
{
    splitSaleByHand();
    // One sale serves every case: preparing again at the top of each pass resets the entries to
    // B<A 20 %, 20/20, and clearing the messages lets each case see only its own.
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ASSERT_EQ(tour::ManuelKomisyonHazirla(*m), 2);
        db::DataSet& e = m->MnlKomMem;
        ASSERT_TRUE(e.locate(QStringLiteral("KomAlan"), QStringLiteral("B")));
        e.edit();
        for (const auto& [name, value] : c.values)
            set(e, name, value);
        if (c.message.isEmpty()) {
            e.post();
            EXPECT_TRUE(messages.shown().empty());
        } else {
            // A refused post stops silently after its one message and drops the edit, so the typed
            // values never reach the row.
            EXPECT_THROW(e.post(), SilentStop);
            EXPECT_EQ(messages.texts(), QStringList{c.message});
            EXPECT_EQ(e.state(), db::DataSetState::Browse);   // the edit given up
        }
        // B is found again by its source A, which each refused case leaves in place.
        ASSERT_TRUE(e.locate(QStringLiteral("Nerden"), QStringLiteral("A")));
        EXPECT_EQ(e.field(QStringLiteral("Oran")).asFloat(), c.oran);
        EXPECT_EQ(e.field(QStringLiteral("HakKomTut")).asFloat(), c.hak);
    }
}

TEST_F(ManuelKomisyon, TheSplitReplacesTheContractsRowsWithTheEntries)
{
    // Returns of 100 make the base 900, and together with the dated credit they give the
    // contract's split rows in ShpIadKom, which the manual split has to remove.
    exec(QStringLiteral("UPDATE ShpSat SET CiroiadeTut = 100, KrdTut = 50, KrdDov = 'EUR', KrdTarih = :K, ThsTarih = :K"),
         {{QStringLiteral("K"), QDateTime(QDate(2026, 7, 1), QTime(0, 0))}});
    recHost.netSatHes = true;   // the contract's rule is off: no credit part
    splitSaleByHand();
    ASSERT_FALSE(shares("ShpIadKom").isEmpty());
    ASSERT_EQ(tour::ManuelKomisyonHazirla(*m), 2);
    ASSERT_TRUE(m->MnlKomMem.locate(QStringLiteral("KomAlan"), QStringLiteral("A")));
    m->MnlKomMem.edit();
    set(m->MnlKomMem, "Oran", 5);
    m->MnlKomMem.post();

    tour::ShpManuel_Komisyon_Hesapla(*m);
    // 5 % of 900, and B 20 % of that.
    const QStringList expected = {QStringLiteral("A 45 36 EUR"), QStringLiteral("B 9 9 EUR")};
    EXPECT_EQ(shares("ShpSatKom"), expected);
    EXPECT_TRUE(shares("ShpIadKom").isEmpty());
    EXPECT_TRUE(shares("ShpSatKrdKom").isEmpty());
    // KomTut is A's collected 45, not the sum of both receivers' collected amounts (54).
    EXPECT_EQ(saleValue("KomTut").toDouble(), 45);
    EXPECT_EQ(m->ShpSatKom.recordCount(), 2);   // no rows of before the split left in the dataset

    // A second run gives the same two rows: the split replaces the sale's rows rather than adding
    // to them.
    tour::ShpManuel_Komisyon_Hesapla(*m);
    EXPECT_EQ(shares("ShpSatKom"), expected);
    EXPECT_EQ(m->ShpSatKom.recordCount(), 2);
}

// An earned amount typed over the rate makes the entry one without a rate: read back from the entry table, it
// carries its own amounts, and its source earns that much less.
TEST_F(ManuelKomisyon, AnEntryWithoutARateCarriesItsOwnAmounts)
{
    splitSaleByHand();
    ASSERT_EQ(tour::ManuelKomisyonHazirla(*m), 2);
    ASSERT_TRUE(m->MnlKomMem.locate(QStringLiteral("KomAlan"), QStringLiteral("B")));
    m->MnlKomMem.edit();
    set(m->MnlKomMem, "TahKomTut", 25);
    set(m->MnlKomMem, "HakKomTut", 15);
    m->MnlKomMem.post();
    // Amounts typed over a rated entry clear its rate on post, so the entry is one given by
    // amounts.
    ASSERT_EQ(m->MnlKomMem.field(QStringLiteral("Oran")).asFloat(), 0);

    // A keeps its 10 % of 1000 collected, 100, and earns 100 - 15 = 85; B carries the 25/15 typed.
    tour::ShpManuel_Komisyon_Hesapla(*m);
    EXPECT_EQ(shares("ShpSatKom"), (QStringList{QStringLiteral("A 100 85 EUR"), QStringLiteral("B 25 15 EUR")}));
    EXPECT_EQ(saleValue("KomTut").toDouble(), 100);
}

TEST_F(ManuelKomisyon, WithoutAContractTheSaleKeepsNoRowsAndATotalOfZero)
{
    splitSaleByHand();
    ASSERT_EQ(tour::ManuelKomisyonHazirla(*m), 2);
    recHost.topluHesap = true;
    m->HataListesiModu = true;   // the store visit's own check lists its error
    // With batch and error-list modes on and every contract deleted, the split still runs through:
    // no rows, KomTut 0, and the sale's currency left as EUR.
    exec(QStringLiteral("DELETE FROM MagKont"));
    tour::ShpManuel_Komisyon_Hesapla(*m);
    EXPECT_TRUE(shares("ShpSatKom").isEmpty());
    EXPECT_EQ(saleValue("KomTut").toDouble(), 0);
    EXPECT_EQ(saleValue("KomDov").toString(), QStringLiteral("EUR"));
}

TEST_F(ManuelKomisyon, AnEditedSaleSplitByHandIsSplitFromTheDialogsEntries)
{
    splitSaleByHand();
    ASSERT_EQ(tour::ManuelKomisyonHazirla(*m), 2);
    recHost.mnlKomOnay = true;   // the dialog was closed with OK
    m->ShpSat.edit();
    set(m->ShpSat, "CiroTut", 2000);
    m->ShpSat.post();
    // Posting the edited sale asks the host once to prepare the entries; with the dialog
    // confirmed, the 2000 turnover is split by the entries: A 200/160, B 40/40.
    EXPECT_EQ(recHost.manuelKomHazirla, 1);
    EXPECT_EQ(shares("ShpSatKom"), (QStringList{QStringLiteral("A 200 160 EUR"), QStringLiteral("B 40 40 EUR")}));

    // Not confirmed: the sale goes back to the contract's split once the question is answered Yes.
    recHost.mnlKomOnay = false;
    messages.answer(platform::ui::MrYes);
    m->ShpSat.edit();
    set(m->ShpSat, "CiroTut", 1000);
    m->ShpSat.post();
    // The second post asks again; unconfirmed and answered Yes, the flag goes back to 'N' and the
    // contract splits the 1000.
    EXPECT_EQ(recHost.manuelKomHazirla, 2);
    EXPECT_EQ(saleValue("ManuelKomisyon").toString(), QStringLiteral("N"));
    EXPECT_EQ(shares("ShpSatKom"), (QStringList{QStringLiteral("A 100 80 EUR"), QStringLiteral("B 20 20 EUR")}));
}

} // namespace
} // namespace tourtest
