// Shares of a guarantee among the no-sale receivers, in the order the contract lists them.
#include "tour/collection/TahsilatGarantiPay.h"

#include <gtest/gtest.h>

using tour::TKom;

namespace {

// One list of receivers and, entry by entry, the share (Tutar) and the amount still owed (Kalan)
// expected after 1000 is divided.
struct PayCase {
    const char* name;
    std::vector<TKom> receivers;               // KomAlan, Nerden, Oran
    std::vector<std::pair<double, double>> expected;   // Tutar, Kalan per receiver
};

// Builds a receiver from its code, its source and its rate; the amounts are left to the routine.
TKom kom(const char* alan, const char* nerden, double oran)
{
    TKom k;
    k.KomAlan = QString::fromLatin1(alan);
    k.Nerden = QString::fromLatin1(nerden);
    k.Oran = oran;
    return k;
}

class GarantiPay : public ::testing::TestWithParam<PayCase> {};

TEST_P(GarantiPay, SharesOfAGuaranteeOf1000)
{
    std::vector<TKom> receivers = GetParam().receivers;
    // Fills in Tutar and Kalan of every entry in place.
    tour::GarantiPaylariniHesapla(receivers, 1000);
    ASSERT_EQ(receivers.size(), GetParam().expected.size());
    for (size_t i = 0; i < receivers.size(); ++i) {
        EXPECT_DOUBLE_EQ(receivers[i].Tutar, GetParam().expected[i].first) << "share of entry " << i;
        EXPECT_DOUBLE_EQ(receivers[i].Kalan, GetParam().expected[i].second) << "amount owed to entry " << i;
    }
}

// In ChainOfThree, A takes 10 % of 1000 = 100. B takes 50 % of A's 100 = 50, leaving A owed 50. C
// takes 20 % of B's 50 = 10, leaving B owed 40. Entries are handled in list order, so a
// sub-receiver listed before its source finds no share yet.
INSTANTIATE_TEST_SUITE_P(
    Receivers, GarantiPay,
    ::testing::Values(
        PayCase{"SubReceiverTakesPartOfItsSource",
                {kom("A", "Ciro", 10), kom("B", "A", 50)}, {{100, 50}, {50, 50}}},
        PayCase{"SubReceiverBeforeItsSourceGetsNothing",
                {kom("B", "A", 50), kom("A", "Ciro", 10)}, {{0, 0}, {100, 100}}},
        PayCase{"SourceWhollyTakenKeepsItsWholeShare",
                {kom("A", "Ciro", 10), kom("B", "A", 100)}, {{100, 100}, {100, 100}}},
        PayCase{"TwoSubReceiversReduceTheSameSource",
                {kom("A", "Ciro", 20), kom("B", "A", 25), kom("C", "A", 25)}, {{200, 100}, {50, 50}, {50, 50}}},
        PayCase{"ChainOfThree",
                {kom("A", "Ciro", 10), kom("B", "A", 50), kom("C", "B", 20)}, {{100, 50}, {50, 40}, {10, 10}}},
        PayCase{"UnknownSourceGivesNothing", {kom("X", "Z", 30)}, {{0, 0}}},
        PayCase{"SourceNameIsComparedExactly", {kom("A", "ciro", 10)}, {{0, 0}}},
        PayCase{"FirstOfTwoEqualSourcesIsUsed",
                {kom("A", "Ciro", 10), kom("A", "Ciro", 20), kom("B", "A", 50)},
                {{100, 50}, {200, 200}, {50, 50}}}),
    [](const ::testing::TestParamInfo<PayCase>& info) { return std::string(info.param.name); });

} // namespace
