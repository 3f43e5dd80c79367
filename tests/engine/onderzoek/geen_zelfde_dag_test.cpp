// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/geen_zelfde_dag.h"

#include "exact_count.h"
#include "param_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Compares the computed chance that n persons have no day shared by k of them with references
// obtained another way. The parameterised suite counts the ways in big integers and checks the
// GeenZelfdeDag object, the series and the single-value function together. Where exact counting
// costs too much, a product formula or the saddle-point integral is the reference instead. The
// last two tests pin the largest n that still has a chance, once for equal days and once for a
// year with days of chance 0.
struct ExactCase {
    const char* name;
    std::function<Jaar()> year;
    int k;
    int most; // n from 0 to most is compared
};

class AgainstExactCounts : public testing::TestWithParam<ExactCase> {};

// Every Q(n) against the exact fraction ways / W^n, relative to its size: also in the far tail,
// where a method that only kept absolute precision would be off by orders of magnitude.
TEST_P(AgainstExactCounts, EveryValueMatchesTheExactFraction)
{
    const Jaar jaar = GetParam().year();
    const int k = GetParam().k;
    const int most = GetParam().most;
    // The weights must be whole numbers here, since both the count of ways and W^n are built from
    // them without rounding.
    const std::vector<std::uint32_t> weights = IntegerWeights(jaar);
    BigUnsigned total(0);
    for (const std::uint32_t weight : weights)
        total += BigUnsigned(weight);

    const std::vector<BigUnsigned> ways = WaysWithoutK(weights, k, most);
    // One object answers for n = 0, 1, 2, ... in turn, while the series below is computed in a
    // single call; both are held against the same fraction.
    GeenZelfdeDag geen(jaar, k);
    const std::vector<double> series = KansZelfdeDagReeks(jaar, most, k);
    // W^n for the current n, starting at W^0 = 1, so that n = 0 compares with ways[0] / 1.
    BigUnsigned totalPower(1);
    for (int n = 0; n <= most; ++n) {
        const double exact = Ratio(ways[static_cast<std::size_t>(n)], totalPower);
        const double computed = geen.Kans(n);
        // Past the pigeonhole limit the exact value is 0 and cannot be divided by, and near 1e-308
        // a double loses digits. Below 1e-290 it is therefore enough that the computed value is
        // tiny too.
        if (exact > 1e-290) {
            EXPECT_NEAR(computed / exact, 1.0, 1e-12) << "n = " << n << ", exact " << exact;
        } else {
            EXPECT_LE(computed, 1e-290) << "n = " << n;
        }
        // The series holds the complement, the chance that some day is shared by k, so its error
        // is measured absolutely.
        EXPECT_NEAR(series[static_cast<std::size_t>(n)], 1.0 - exact, 1e-13) << "n = " << n;
        // A single-value call must give the very same double as the series, not just a close one.
        // Sampling every 29th n and the last keeps the repeated work small.
        if (n % 29 == 0 || n == most) {
            EXPECT_EQ(KansZelfdeDag(jaar, n, k), series[static_cast<std::size_t>(n)]) << n;
        }
        // Multiplied after the comparisons, so that the next round finds W^(n+1) beside ways[n+1].
        totalPower = totalPower * total;
    }
}

// Cases named to_pigeonhole run past m (k-1), where the chance becomes exactly 0: 12 months with k
// = 5 hold 48 persons, so n = 49 and 50 must give 0.
INSTANTIATE_TEST_SUITE_P(
    GeenZelfdeDag, AgainstExactCounts,
    testing::Values(
        ExactCase{"days365_pairs_to_pigeonhole", [] { return Jaar(); }, 2, 367},
        ExactCase{"days365_triples", [] { return Jaar(); }, 3, 200},
        ExactCase{"days365_fives", [] { return Jaar(); }, 5, 330},
        ExactCase{"days366_fours", [] { return Jaar(Jaar::Soort::Dagen366); }, 4, 230},
        ExactCase{"quarter_leap_day_pairs", [] { return Jaar(Jaar::Soort::Schrikkel); }, 2, 367},
        ExactCase{"quarter_leap_day_triples", [] { return Jaar(Jaar::Soort::Schrikkel); }, 3, 130},
        ExactCase{"months_fives_to_pigeonhole", [] { return Jaar(Jaar::Soort::Maanden); }, 5, 50},
        ExactCase{"weekdays_triples", [] { return Jaar(Jaar::Soort::Weekdagen); }, 3, 16},
        ExactCase{"two_days_pairs", [] { return Jaar::ZelfGekozen(2); }, 2, 4},
        ExactCase{"days400_fives_past_m_plus_one", [] { return Jaar::ZelfGekozen(400); }, 5, 450},
        ExactCase{"days1000_triples", [] { return Jaar::ZelfGekozen(1000); }, 3, 150},
        ExactCase{"pasted365_pairs", [] { return Jaar::EigenVerdeling(MadeUpBirths(365)); }, 2, 90},
        ExactCase{"pasted366_fours", [] { return Jaar::EigenVerdeling(MadeUpBirths(366)); }, 4,
                  150},
        ExactCase{"five_unequal_days_triples_to_pigeonhole",
                  [] { return Jaar::EigenVerdeling(FiveUnequalDays()); }, 3, 12}),
    ParamName());

// k = 2 has the product formula m (m-1) ... (m-n+1) / m^n, cheap enough for 10,000 days.
TEST(GeenZelfdeDag, PairsInTenThousandDaysMatchTheProduct)
{
    constexpr int m = 10'000;
    GeenZelfdeDag geen(Jaar::ZelfGekozen(m), 2);
    BigUnsigned ways(1);
    BigUnsigned power(1);
    for (int n = 0; n <= 1000; ++n) {
        const double exact = Ratio(ways, power);
        EXPECT_NEAR(geen.Kans(n) / exact, 1.0, 1e-12) << "n = " << n;
        // The next person has m - n free days left: at n = 0 the factor is 10,000, at n = 1 it is
        // 9,999. Both products are updated after the comparison because they belong to n + 1.
        ways = ways * BigUnsigned(static_cast<std::uint64_t>(m - n));
        power = power * BigUnsigned(m);
    }
}

// Where no exact count is affordable (10,000 days, k = 5), the recurrence and the saddle-point
// integral, which share nothing but the year, must agree; and at 365 days the day-by-day method
// and the saddle point.
struct OverlapCase {
    const char* name;
    int m;
    int k;
    int n;
};

class MethodsAgree : public testing::TestWithParam<OverlapCase> {};

TEST_P(MethodsAgree, SaddlePointMatchesTheOtherMethod)
{
    // The binding follows the order in which OverlapCase declares its fields; reordering those
    // would silently swap m, k and n.
    const auto [name, m, k, n] = GetParam();
    GeenZelfdeDag geen(Jaar::ZelfGekozen(m), k);
    const double other = geen.Kans(n);
    // Stops before the division below, which would say nothing with a zero or nearly vanished
    // denominator.
    ASSERT_GT(other, 1e-290);
    EXPECT_NEAR(GeenZelfdeDagZadelpunt(m, k, n) / other, 1.0, 1e-11);
}

// Each n stays below m (k-1), the full year: 7 days with k = 5 hold 28 persons, and the nearest
// case asks for 27.
INSTANTIATE_TEST_SUITE_P(GeenZelfdeDag, MethodsAgree,
                         testing::Values(OverlapCase{"days10000_fives_few", 10'000, 5, 100},
                                         OverlapCase{"days10000_fives_median", 10'000, 5, 4108},
                                         OverlapCase{"days10000_fives_tail", 10'000, 5, 9000},
                                         OverlapCase{"days10000_fives_m_plus_one", 10'000, 5,
                                                     10'001},
                                         OverlapCase{"days10000_pairs", 10'000, 2, 200},
                                         OverlapCase{"days365_triples_early", 365, 3, 40},
                                         OverlapCase{"days365_triples_past_m", 365, 3, 500},
                                         OverlapCase{"days365_fives_near_full", 365, 5, 1300},
                                         // Few days: few points, and the one at pi counts.
                                         OverlapCase{"weekdays_fives_half", 7, 5, 17},
                                         OverlapCase{"weekdays_fives_near_full", 7, 5, 27},
                                         OverlapCase{"months_triples", 12, 3, 20},
                                         OverlapCase{"two_days_fives", 2, 5, 5}),
                         ParamName());

// Every day holding k - 1 persons: n! / ((k-1)!^m m^n), the one n the saddle point cannot reach.
TEST(GeenZelfdeDag, FullYearHasItsClosedForm)
{
    // 14 persons, 7 days, two on each: 14! / (2^7 7^14).
    const double exact = 87178291200.0 / (128.0 * 678223072849.0);
    EXPECT_NEAR(GeenZelfdeDagZadelpunt(7, 3, 14) / exact, 1.0, 1e-13);
    GeenZelfdeDag geen(Jaar(Jaar::Soort::Weekdagen), 3);
    EXPECT_NEAR(geen.Kans(14) / exact, 1.0, 1e-13);
    // A fifteenth person must be the third on some day, so the answer is exactly 0 and needs no
    // tolerance.
    EXPECT_EQ(geen.Kans(15), 0.0);
    EXPECT_EQ(geen.Grens(), 14);
}

TEST(GeenZelfdeDag, DaysWithoutChanceLowerTheBound)
{
    GeenZelfdeDag geen(Jaar::EigenVerdeling(FiveUnequalDays()), 3);
    // Five days have a chance above 0 and each takes at most two persons, hence 5 * 2 = 10. The
    // days with weight 0 must not count.
    EXPECT_EQ(geen.Grens(), 10);
    EXPECT_GT(geen.Kans(10), 0.0);
    EXPECT_EQ(geen.Kans(11), 0.0);
    // The complement of an impossible event has to be exactly 1, without rounding residue.
    EXPECT_EQ(KansZelfdeDag(Jaar::EigenVerdeling(FiveUnequalDays()), 11, 3), 1.0);
}

} // namespace
