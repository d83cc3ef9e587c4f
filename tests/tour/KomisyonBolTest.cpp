// The commission split of a sale as a plain function: the first-level cases (guarantee, net-sales rule,
// collected credit), the second-level pass and the credit part, each case with hand-computed amounts.
#include "tour/sale/KomisyonBol.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using tour::KomAlici;
using tour::KomBolum;
using tour::KomPay;
using tour::KomSatis;

// These are the expected values of one row of KomBolum::Komisyon. The rows are compared in the
// order the split returns them.
struct Beklenen {
    const char* KomAlan;
    double KomTah, KomHak, KomIadTah, KomIadHak;
};
struct BeklenenKredi {
    const char* KomAlan;
    double TahKomTut, HakKomTut;   // NorKomTah and NorKomHak, as stored
};

// The defaults give a plain sale: a turnover of 1000, no returns, no guarantee, no net-sales rule
// and no credit.
struct Girdi {
    double CiroTut = 1000, CiroiadeTut = 0;
    int GirYet = 0;
    double GarHakKont = 0, GarHakPP = 0;
    bool GarHak = false, Net = false, Tahsil = false;
    double KrdK = 0, KrdT = 0;
};

struct BolCase {
    const char* name;
    Girdi in;
    std::vector<KomAlici> birinci;
    std::vector<KomAlici> ikinci;
    std::vector<Beklenen> komisyon;
    std::vector<BeklenenKredi> kredi;
    double toplam;
};

// This builds a first-level receiver, whose source is the turnover ("Ciro").
KomAlici ciro(const char* code, double oran, const char* gar = "")
{
    return {QString::fromLatin1(code), QStringLiteral("Ciro"), oran, QString::fromLatin1(gar)};
}
// This builds a second-level receiver, which takes its rate of the share of the receiver coded by
// from.
KomAlici alt(const char* code, const char* from, double oran, const char* gar = "")
{
    return {QString::fromLatin1(code), QString::fromLatin1(from), oran, QString::fromLatin1(gar)};
}

// Guarantee: 20 entering adults at 5 guaranteed against 3 sold per adult, so Gar = 100.
Girdi garanti(Girdi in)
{
    in.GirYet = 20;
    in.GarHakKont = 5;
    in.GarHakPP = 3;
    in.GarHak = true;
    return in;
}

// Worked example, "two levels on 1000": A gets 10% of 1000 = 100, B gets 20% of A's 100 = 20, and
// A keeps 80. With returns of 200, the base of 800 gives A 80, B 16 and A keeps 64, while the
// returns give 20, 4 and 16. In each case here, toplam equals the sum of the first-level
// receivers' KomTah.
const BolCase kCases[] = {
    {"two levels on 1000", {}, {ciro("A", 10)}, {alt("B", "A", 20)},
     {{"A", 100, 80, 0, 0}, {"B", 20, 20, 0, 0}}, {}, 100},
    {"two levels with returns 200", {1000, 200}, {ciro("A", 10)}, {alt("B", "A", 20)},
     {{"A", 80, 64, 20, 16}, {"B", 16, 16, 4, 4}}, {}, 80},
    {"guarantee case earns the guarantee, no return commission", garanti({1000, 200}), {ciro("A", 10, "Y")}, {},
     {{"A", 10, 10, 0, 0}}, {}, 10},
    {"guarantee met by the sales: sales share", [] { Girdi g = garanti({}); g.GarHakPP = 5; return g; }(),
     {ciro("A", 10, "Y")}, {}, {{"A", 100, 100, 0, 0}}, {}, 100},
    {"receiver without the guarantee flag: sales share", garanti({}), {ciro("A", 10, "N")}, {},
     {{"A", 100, 100, 0, 0}}, {}, 100},
    {"contract without guarantee: sales share", [] { Girdi g = garanti({}); g.GarHak = false; return g; }(),
     {ciro("A", 10, "Y")}, {}, {{"A", 100, 100, 0, 0}}, {}, 100},
    {"net sales, credit 300 not collected", {1000, 0, 0, 0, 0, false, true, false, 300, 999},
     {ciro("A", 10)}, {}, {{"A", 70, 70, 0, 0}}, {}, 70},
    {"net sales, credit 300 collected", {1000, 0, 0, 0, 0, false, true, true, 999, 300},
     {ciro("A", 10)}, {alt("B", "A", 20)}, {{"A", 100, 80, 0, 0}, {"B", 20, 20, 0, 0}},
     {{"A", 30, 24}, {"B", 6, 6}}, 100},
    {"collected credit without the net-sales rule: no credit rows", {1000, 0, 0, 0, 0, false, false, true, 300, 300},
     {ciro("A", 10)}, {}, {{"A", 100, 100, 0, 0}}, {}, 100},
    {"net sales with returns, not collected: returns and credit leave the base",
     {1000, 100, 0, 0, 0, false, true, false, 300, 0}, {ciro("A", 10)}, {}, {{"A", 60, 60, 10, 10}}, {}, 60},
    // Kept as the rule stands: in the guarantee case a collected credit carries the guarantee share.
    {"guarantee, net sales, collected: credit rows of the guarantee share",
     [] { Girdi g = garanti({}); g.Net = true; g.Tahsil = true; g.KrdT = 300; return g; }(), {ciro("A", 10, "Y")},
     {}, {{"A", 10, 10, 0, 0}}, {{"A", 10, 10}}, 10},
    // No amount is rounded: 7.5 % of 222.22 is 16.6665, and 12.5 % of that 2.0833125.
    {"unrounded shares of 333.33 with returns 111.11", {333.33, 111.11}, {ciro("A", 7.5)}, {alt("B", "A", 12.5)},
     {{"A", 16.6665, 14.5831875, 8.33325, 7.29159375}, {"B", 2.0833125, 2.0833125, 1.04165625, 1.04165625}}, {},
     16.6665},
    {"sub-receiver listed before its source", {}, {ciro("Z", 10)}, {alt("Y", "X", 20), alt("X", "Z", 50)},
     {{"Z", 100, 50, 0, 0}, {"X", 50, 40, 0, 0}, {"Y", 10, 10, 0, 0}}, {}, 100},
    {"orphan sub-receiver gets no row", {}, {ciro("A", 10)}, {alt("Q", "NONE", 50), alt("B", "A", 20)},
     {{"A", 100, 80, 0, 0}, {"B", 20, 20, 0, 0}}, {}, 100},
    {"source codes match exactly", {}, {ciro("A", 10)}, {alt("B", "a", 20)}, {{"A", 100, 100, 0, 0}}, {}, 100},
    {"two first-level receivers, one sub-receiver each", {1000, 200}, {ciro("A", 10), ciro("C", 5)},
     {alt("B", "A", 50), alt("D", "C", 10)},
     {{"A", 80, 40, 20, 10}, {"C", 40, 36, 10, 9}, {"B", 40, 40, 10, 10}, {"D", 4, 4, 1, 1}}, {}, 120},
    // Under the guarantee a sub-receiver that takes the difference gets its rate of the source's guarantee
    // share; one that does not, its rate of the source's sales share.
    {"guaranteed sub-receiver of a guaranteed receiver", garanti({}), {ciro("A", 10, "Y")}, {alt("B", "A", 50, "Y")},
     {{"A", 10, 5, 0, 0}, {"B", 5, 5, 0, 0}}, {}, 10},
    {"sub-receiver without the flag under a guaranteed receiver", garanti({}), {ciro("A", 10, "Y")},
     {alt("B", "A", 50, "N")}, {{"A", 10, -40, 0, 0}, {"B", 50, 50, 0, 0}}, {}, 10},
    // The guaranteed sub-receiver's earned return commission comes from what its source still earns.
    {"guaranteed sub-receiver after another", garanti({1000, 200}), {ciro("A", 10, "N")},
     {alt("B1", "A", 50, "N"), alt("B2", "A", 50, "Y")},
     {{"A", 80, 0, 20, 0}, {"B1", 40, 40, 10, 10}, {"B2", 40, 40, 10, 5}}, {}, 80},
};

// Each BolCase runs as its own test, and CaseName derives the test's name from the case.
class KomisyonBolCases : public ::testing::TestWithParam<BolCase> {};

TEST_P(KomisyonBolCases, SharesAsComputedByHand)
{
    const BolCase& c = GetParam();
    KomSatis s;
    s.CiroTut = c.in.CiroTut;
    s.CiroiadeTut = c.in.CiroiadeTut;
    s.GirYet = c.in.GirYet;
    s.GarHakKont = c.in.GarHakKont;
    s.GarHakPP = c.in.GarHakPP;
    s.KontratGarHak = c.in.GarHak;
    s.NetSatis = c.in.Net;
    s.Tahsil = c.in.Tahsil;
    // The credit amounts are supplied as callbacks rather than values. This lets the split ask for
    // a conversion only when it needs one, as the last test counts.
    s.KrdK = [&c] { return c.in.KrdK; };
    s.KrdT = [&c] { return c.in.KrdT; };

    // The lower-level KomisyonBol is a plain function of the sale and the two receiver lists, so
    // no database is involved here.
    const KomBolum b = tour::KomisyonBol(s, c.birinci, c.ikinci);
    ASSERT_EQ(b.Komisyon.size(), c.komisyon.size());
    for (size_t i = 0; i < c.komisyon.size(); ++i) {
        const KomPay& p = b.Komisyon[i];
        const Beklenen& e = c.komisyon[i];
        SCOPED_TRACE(e.KomAlan);
        EXPECT_EQ(p.KomAlan, QString::fromLatin1(e.KomAlan));
        EXPECT_NEAR(p.KomTah, e.KomTah, 1e-9);
        EXPECT_NEAR(p.KomHak, e.KomHak, 1e-9);
        EXPECT_NEAR(p.KomIadTah, e.KomIadTah, 1e-9);
        EXPECT_NEAR(p.KomIadHak, e.KomIadHak, 1e-9);
    }
    ASSERT_EQ(b.Kredi.size(), c.kredi.size());
    for (size_t i = 0; i < c.kredi.size(); ++i) {
        SCOPED_TRACE(c.kredi[i].KomAlan);
        EXPECT_EQ(b.Kredi[i].KomAlan, QString::fromLatin1(c.kredi[i].KomAlan));
        EXPECT_NEAR(b.Kredi[i].NorKomTah, c.kredi[i].TahKomTut, 1e-9);
        EXPECT_NEAR(b.Kredi[i].NorKomHak, c.kredi[i].HakKomTut, 1e-9);
    }
    EXPECT_NEAR(tour::KomisyonToplami(b.Komisyon), c.toplam, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, KomisyonBolCases, ::testing::ValuesIn(kCases),
                         testsupport::CaseName());

// The credit conversions read exchange rates: each is asked only by the cases that use it.
TEST(KomisyonBol, AsksForTheCreditConversionOnlyWhereACaseUsesIt)
{
    struct Case {
        bool garanti, net, tahsil;
        int krdK, krdT;
    };
    // For example, {false, true, false, 1, 0} means net sales with an open credit, which asks KrdK
    // once and KrdT never. The guarantee case with an open credit asks KrdK twice, once per
    // receiver.
    const Case cases[] = {
        {false, false, false, 0, 0}, {false, false, true, 0, 0}, {false, true, false, 1, 0},
        {false, true, true, 0, 1},   {true, true, false, 2, 0},  {true, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.garanti << c.net << c.tahsil);
        int krdK = 0;
        int krdT = 0;
        // Value-initialising the sale leaves every amount at zero and every flag off. This
        // includes GarHakPP, so in the guarantee cases the sales never meet the guarantee.
        KomSatis s = {};
        s.CiroTut = 1000;
        if (c.garanti) {
            s.GirYet = 20;
            s.GarHakKont = 5;
            s.KontratGarHak = true;
        }
        s.NetSatis = c.net;
        s.Tahsil = c.tahsil;
        s.KrdK = [&krdK] { ++krdK; return 100.0; };
        s.KrdT = [&krdT] { ++krdT; return 100.0; };
        // The guarantee cases have two receivers, so a conversion per receiver counts twice.
        std::vector<KomAlici> birinci = {ciro("A", 10, c.garanti ? "Y" : "")};
        if (c.garanti)
            birinci.push_back(ciro("B", 5, "Y"));
        tour::KomisyonBol(s, birinci, {});
        EXPECT_EQ(krdK, c.krdK);
        EXPECT_EQ(krdT, c.krdT);
    }
}

} // namespace
