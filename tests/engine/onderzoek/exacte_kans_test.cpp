// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/geen_zelfde_dag.h"

#include "exact_count.h"
#include "param_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// ---- From which group size k share a day with at least 50 % ----

struct HalfCase {
    const char* name;
    std::function<Jaar()> year;
    int k;
    int expected; // 0: found by the exact counts alone
};

class HalfFrom : public testing::TestWithParam<HalfCase> {};

// The smallest n with 2 ways(n) <= W^n, decided in integers: the exact chance either side of the
// engine's answer, with no rounding at all.
TEST_P(HalfFrom, IsTheSmallestSizeWhoseExactChanceReachesHalf)
{
    const auto [name, makeYear, k, expected] = GetParam();
    const Jaar jaar = makeYear();
    const int found = HelftVanaf(jaar, k);
    if (expected != 0) {
        EXPECT_EQ(found, expected);
    }

    const std::vector<std::uint32_t> weights = IntegerWeights(jaar);
    const std::vector<BigUnsigned> ways = WaysWithoutK(weights, k, found);
    const BigUnsigned total = Total(weights);
    const BigUnsigned two(2);
    BigUnsigned power(1);
    for (int n = 0; n < found; ++n) {
        ASSERT_GT(two * ways[static_cast<std::size_t>(n)], power) << "below half at n = " << n;
        power = power * total;
    }
    EXPECT_LE(two * ways[static_cast<std::size_t>(found)], power);
}

INSTANTIATE_TEST_SUITE_P(
    ExacteKans, HalfFrom,
    testing::Values(
        HalfCase{"days365_pairs", [] { return Jaar(); }, 2, 23},
        HalfCase{"days365_triples", [] { return Jaar(); }, 3, 88},
        HalfCase{"days365_fours", [] { return Jaar(); }, 4, 187},
        HalfCase{"days365_fives", [] { return Jaar(); }, 5, 313},
        // Exactly one half at n = 2: the boundary belongs to the answer.
        HalfCase{"two_days_exactly_half", [] { return Jaar::ZelfGekozen(2); }, 2, 2},
        HalfCase{"quarter_leap_day_pairs", [] { return Jaar(Jaar::Soort::Schrikkel); }, 2, 0},
        HalfCase{"quarter_leap_day_triples", [] { return Jaar(Jaar::Soort::Schrikkel); }, 3, 0},
        HalfCase{"months_triples", [] { return Jaar(Jaar::Soort::Maanden); }, 3, 0},
        HalfCase{"weekdays_fives", [] { return Jaar(Jaar::Soort::Weekdagen); }, 5, 0},
        HalfCase{"days500_triples", [] { return Jaar::ZelfGekozen(500); }, 3, 0},
        HalfCase{"pasted366_triples", [] { return Jaar::EigenVerdeling(MadeUpBirths(366)); }, 3, 0},
        HalfCase{"five_unequal_days_fours", [] { return Jaar::EigenVerdeling(FiveUnequalDays()); },
                 4, 0}),
    ParamName());

// At 10,000 days and k = 5 the answer lies far beyond 1000 persons; the saddle-point integral,
// an independent method, confirms the chances either side.
TEST(ExacteKans, HalfFromInTenThousandDaysLiesBeyondAThousand)
{
    const int found = HelftVanaf(Jaar::ZelfGekozen(10'000), 5);
    EXPECT_GT(found, 1000);
    EXPECT_LE(GeenZelfdeDagZadelpunt(10'000, 5, found), 0.5);
    EXPECT_GT(GeenZelfdeDagZadelpunt(10'000, 5, found - 1), 0.5);
}

// ---- Someone has my birthday ----

// 2 sum_i w_i (W^n - (W - w_i)^n) >= W^(n+1): P(someone of n has my birthday) >= 1/2, exactly.
bool MyBirthdayReachesHalf(const std::vector<std::uint32_t>& weights, int n)
{
    std::map<std::uint32_t, std::uint32_t> daysOfWeight;
    for (const std::uint32_t weight : weights)
        ++daysOfWeight[weight];
    const BigUnsigned total = Total(weights);
    const BigUnsigned totalPower = Power(total, n);
    BigUnsigned sum(0);
    for (const auto& [weight, days] : daysOfWeight)
        sum += BigUnsigned(std::uint64_t{weight} * days) *
               (totalPower - Power(total - BigUnsigned(weight), n));
    return BigUnsigned(2) * sum >= totalPower * total;
}

struct MineCase {
    const char* name;
    std::function<Jaar()> year;
    int expected; // 0: found by the exact comparison alone
};

class MineHalfFrom : public testing::TestWithParam<MineCase> {};

TEST_P(MineHalfFrom, IsTheSmallestNumberOfOthersWhoseExactChanceReachesHalf)
{
    const Jaar jaar = GetParam().year();
    const int found = HelftVanafMijnVerjaardag(jaar);
    if (GetParam().expected != 0) {
        EXPECT_EQ(found, GetParam().expected);
    }
    const std::vector<std::uint32_t> weights = IntegerWeights(jaar);
    EXPECT_TRUE(MyBirthdayReachesHalf(weights, found));
    EXPECT_FALSE(MyBirthdayReachesHalf(weights, found - 1));
}

INSTANTIATE_TEST_SUITE_P(
    ExacteKans, MineHalfFrom,
    testing::Values(
        MineCase{"days365", [] { return Jaar(); }, 253},
        MineCase{"two_days_exactly_half", [] { return Jaar::ZelfGekozen(2); }, 1},
        MineCase{"months", [] { return Jaar(Jaar::Soort::Maanden); }, 8},
        MineCase{"quarter_leap_day", [] { return Jaar(Jaar::Soort::Schrikkel); }, 0},
        MineCase{"days1000", [] { return Jaar::ZelfGekozen(1000); }, 0},
        MineCase{"pasted366", [] { return Jaar::EigenVerdeling(MadeUpBirths(366)); }, 0},
        MineCase{"five_unequal_days", [] { return Jaar::EigenVerdeling(FiveUnequalDays()); }, 0}),
    ParamName());

TEST(ExacteKans, MyBirthdayChanceMatchesTheExactSum)
{
    // Weights 1 to 5: sum_i (w_i / 15) (1 - ((15 - w_i) / 15)^n).
    const Jaar jaar = Jaar::EigenVerdeling(FiveUnequalDays());
    for (const int n : {0, 1, 2, 7, 30, 200}) {
        double exact = 0.0;
        for (int weight = 1; weight <= 5; ++weight) {
            const BigUnsigned power = Power(BigUnsigned(15), n);
            const double stays = Ratio(Power(BigUnsigned(15u - weight), n), power);
            exact += weight / 15.0 * (1.0 - stays);
        }
        EXPECT_NEAR(KansOpMijnVerjaardag(jaar, n), exact, 1e-15) << n;
    }
    EXPECT_NEAR(KansOpMijnVerjaardag(Jaar(), 23), 1.0 - std::pow(364.0 / 365.0, 23), 1e-15);
    EXPECT_EQ(KansOpMijnVerjaardag(Jaar(), 0), 0.0);
}

// ---- Close to certain: the distance from 1 as computed, and what makes a chance certain ----

// Where the chance is 1 in double, its distance from 1 still has the accuracy of the method;
// certain and impossible come from the question, not from the rounded value.
TEST(ExacteKans, TheDistanceFromOneKeepsItsDigitsWhereTheChanceRoundsToOne)
{
    const auto relatief = [](double waarde, double exact) { return std::fabs(waarde / exact - 1); };

    // No pair among 153 of 365: 365! / (212! 365^153), about 4.9e-17.
    BigUnsigned zonder(1);
    for (std::uint64_t vrij = 365; vrij > 212; --vrij)
        zonder = zonder * BigUnsigned(vrij);
    const ExacteKans paar = ExacteKansZelfdeDag(Jaar(), 153, 2);
    EXPECT_EQ(paar.kans, 1.0);
    EXPECT_LT(relatief(paar.tegenkans, Ratio(zonder, Power(BigUnsigned(365), 153))), 1e-12);
    EXPECT_FALSE(paar.zeker);
    EXPECT_TRUE(ExacteKansZelfdeDag(Jaar(), 366, 2).zeker);
    EXPECT_TRUE(ExacteKansZelfdeDag(Jaar(), 1, 2).onmogelijk);
    EXPECT_FALSE(ExacteKansZelfdeDag(Jaar(), 2, 2).onmogelijk);

    // Five unequal days, all with three of 15 persons: 15! / 3!^5 * 1 2 3 4 5^3 / 15^15.
    const Jaar vijf = Jaar::EigenVerdeling(FiveUnequalDays());
    BigUnsigned manieren(1);
    for (std::uint64_t i = 2; i <= 15; ++i)
        manieren = manieren * BigUnsigned(i);
    const ExacteKans vol = ExacteKansZelfdeDag(vijf, 15, 4);
    EXPECT_LT(relatief(vol.tegenkans, Ratio(manieren * Power(BigUnsigned(120), 3),
                                            Power(BigUnsigned(6), 5) * Power(BigUnsigned(15), 15))),
              1e-12);
    EXPECT_FALSE(vol.zeker);
    EXPECT_TRUE(ExacteKansZelfdeDag(vijf, 16, 4).zeker);

    // Nobody of 253 others on my weekday: (6 / 7)^253, about 1.1e-17.
    const ExacteKans weekdag = ExacteKansOpMijnVerjaardag(Jaar(Jaar::Soort::Weekdagen), 253);
    EXPECT_EQ(weekdag.kans, 1.0);
    EXPECT_LT(
        relatief(weekdag.tegenkans, Ratio(Power(BigUnsigned(6), 253), Power(BigUnsigned(7), 253))),
        1e-12);
    EXPECT_FALSE(weekdag.zeker);
    // Weights 1 to 5 of 15: sum_i (w_i / 15) ((15 - w_i) / 15)^600, about 1e-18.
    BigUnsigned som(0);
    for (std::uint32_t gewicht = 1; gewicht <= 5; ++gewicht)
        som += BigUnsigned(gewicht) * Power(BigUnsigned(15 - gewicht), 600);
    const ExacteKans ongelijk = ExacteKansOpMijnVerjaardag(vijf, 600);
    EXPECT_NEAR(ongelijk.kans, 1.0, 1e-15);
    EXPECT_LT(relatief(ongelijk.tegenkans, Ratio(som, Power(BigUnsigned(15), 601))), 1e-12);
    EXPECT_FALSE(ongelijk.zeker);
    EXPECT_TRUE(ExacteKansOpMijnVerjaardag(Jaar(), 0).onmogelijk);

    // One day that can be drawn: anyone else has my birthday.
    std::vector<double> gewichten(365, 0.0);
    gewichten[100] = 3.0;
    EXPECT_TRUE(ExacteKansOpMijnVerjaardag(Jaar::EigenVerdeling(gewichten), 1).zeker);
}

// ---- The first k on one day ----

struct FirstCase {
    const char* name;
    std::function<Jaar()> year;
    int k;
};

class FirstShared : public testing::TestWithParam<FirstCase> {};

// Each P(T = t) and E[T] = sum_t P(T > t) against the exact fractions, summed over every t up to
// the largest T possible.
TEST_P(FirstShared, DistributionAndExpectationMatchTheExactFractions)
{
    const Jaar jaar = GetParam().year();
    const int k = GetParam().k;
    const EersteGedeeldeVerdeling verdeling = EersteGedeelde(jaar, k);

    const std::vector<std::uint32_t> weights = IntegerWeights(jaar);
    const int most = jaar.MogelijkeDagen() * (k - 1) + 1;
    const std::vector<BigUnsigned> ways = WaysWithoutK(weights, k, most);
    const BigUnsigned total = Total(weights);
    // E[T] = sum_t ways(t) / W^t = (sum_t ways(t) W^(most - t)) / W^most.
    BigUnsigned numerator(0);
    std::vector<double> notYet;
    BigUnsigned power(1);
    for (int t = 0; t <= most; ++t) {
        notYet.push_back(Ratio(ways[static_cast<std::size_t>(t)], power));
        power = power * total;
    }
    for (int t = 0; t <= most; ++t)
        numerator = numerator * total + ways[static_cast<std::size_t>(t)];
    const double expectation = Ratio(numerator, Power(total, most));
    EXPECT_NEAR(verdeling.verwachting / expectation, 1.0, 1e-14);

    ASSERT_EQ(verdeling.kansen.size(), verdeling.nogNiet.size());
    for (std::size_t t = 0; t < verdeling.kansen.size(); ++t) {
        const double before = t == 0 ? 1.0 : notYet[t - 1];
        EXPECT_NEAR(verdeling.kansen[t], before - notYet[t], 1e-14) << "t = " << t;
        EXPECT_NEAR(verdeling.nogNiet[t], notYet[t], 1e-14) << "t = " << t;
    }
    // Listed up to the first t whose tail is below the limit, and no further.
    const std::size_t last = verdeling.nogNiet.size() - 1;
    EXPECT_LT(verdeling.nogNiet[last], onderzoek::kStaart);
    if (last > 0) {
        EXPECT_GE(verdeling.nogNiet[last - 1], onderzoek::kStaart);
    }
    EXPECT_EQ(verdeling.mediaan, HelftVanaf(jaar, k));
}

INSTANTIATE_TEST_SUITE_P(
    ExacteKans, FirstShared,
    testing::Values(
        FirstCase{"days365_pairs", [] { return Jaar(); }, 2},
        FirstCase{"days365_triples", [] { return Jaar(); }, 3},
        FirstCase{"quarter_leap_day_pairs", [] { return Jaar(Jaar::Soort::Schrikkel); }, 2},
        FirstCase{"weekdays_fives", [] { return Jaar(Jaar::Soort::Weekdagen); }, 5},
        FirstCase{"pasted366_pairs", [] { return Jaar::EigenVerdeling(MadeUpBirths(366)); }, 2},
        FirstCase{"five_unequal_days_triples",
                  [] { return Jaar::EigenVerdeling(FiveUnequalDays()); }, 3}),
    ParamName());

TEST(ExacteKans, FirstPairIn365DaysComesAfter24Point6166OnAverage)
{
    const EersteGedeeldeVerdeling verdeling = EersteGedeelde(Jaar(), 2);
    EXPECT_NEAR(verdeling.verwachting, 24.6166, 0.5e-4);
    EXPECT_EQ(verdeling.mediaan, 23);
    EXPECT_EQ(verdeling.kansen[0], 0.0);
    EXPECT_EQ(verdeling.kansen[1], 0.0);
    EXPECT_NEAR(verdeling.kansen[2], 1.0 / 365.0, 1e-15);
}

// Where the tail runs past m + 1 and into the saddle-point region, the listed chances still add
// up to one and the expectation is their mean.
TEST(ExacteKans, ManyDaysAndFivesSumToOne)
{
    for (const int m : {500, 2000, 10'000}) {
        const EersteGedeeldeVerdeling verdeling = EersteGedeelde(Jaar::ZelfGekozen(m), 5);
        double sum = 0.0;
        double mean = 0.0;
        for (std::size_t t = 0; t < verdeling.kansen.size(); ++t) {
            sum += verdeling.kansen[t];
            mean += static_cast<double>(t) * verdeling.kansen[t];
            ASSERT_GE(verdeling.kansen[t], -1e-15) << "m = " << m << ", t = " << t;
        }
        EXPECT_NEAR(sum, 1.0, 2e-12) << "m = " << m;
        EXPECT_NEAR(mean / verdeling.verwachting, 1.0, 1e-9) << "m = " << m;
        EXPECT_GT(verdeling.kansen.size(), static_cast<std::size_t>(m) / 2) << "m = " << m;
    }
}

TEST(ExacteKans, OneDayWithAllBirthsDecidesEverything)
{
    std::vector<double> weights(365, 0.0);
    weights[100] = 1.0;
    const Jaar jaar = Jaar::EigenVerdeling(weights);
    EXPECT_EQ(KansZelfdeDag(jaar, 2, 3), 0.0);
    EXPECT_EQ(KansZelfdeDag(jaar, 3, 3), 1.0);
    EXPECT_EQ(HelftVanaf(jaar, 3), 3);
    EXPECT_EQ(HelftVanafMijnVerjaardag(jaar), 1);
    const EersteGedeeldeVerdeling verdeling = EersteGedeelde(jaar, 3);
    EXPECT_EQ(verdeling.verwachting, 3.0);
    ASSERT_EQ(verdeling.kansen.size(), 4u);
    EXPECT_EQ(verdeling.kansen[3], 1.0);
}

TEST(ExacteKans, TrivialAndPigeonholeCasesAreExact)
{
    EXPECT_EQ(KansZelfdeDag(Jaar(), 0, 2), 0.0);
    EXPECT_EQ(KansZelfdeDag(Jaar(), 4, 5), 0.0);
    EXPECT_EQ(KansZelfdeDag(Jaar(), 366, 2), 1.0);
    EXPECT_EQ(KansZelfdeDag(Jaar(Jaar::Soort::Maanden), 49, 5), 1.0);
    EXPECT_GT(1.0 - KansZelfdeDag(Jaar(Jaar::Soort::Maanden), 48, 5), 0.0);
    EXPECT_EQ(KansZelfdeDag(Jaar::ZelfGekozen(10'000), 1000, 2),
              KansZelfdeDagReeks(Jaar::ZelfGekozen(10'000), 1000, 2)[1000]);
    EXPECT_THROW(KansZelfdeDag(Jaar(), 10, 1), std::invalid_argument);
    EXPECT_THROW(KansZelfdeDag(Jaar(), 10, 6), std::invalid_argument);
    EXPECT_THROW(HelftVanaf(Jaar(), 1), std::invalid_argument);
}

} // namespace
