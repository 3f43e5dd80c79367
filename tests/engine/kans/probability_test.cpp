// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kans/probability.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Checks three things: the chance that a group of n persons shares a birthday, its text as a
// percentage, and the table of chances for 11 up to 60 persons. A chance comes out of BerekenKans
// as a fraction, is multiplied by 100 and goes through ProcTekst with a decimal separator. Fixed
// cases pin the known values and rounding ties, while two reference functions compute the same
// texts along other routes, so that an error in the engine is not repeated in the expectation.
struct ChanceCase {
    const char* name;
    int n;
    const char* text;
};

class KnownChances : public testing::TestWithParam<ChanceCase> {};

TEST_P(KnownChances, ShowAsPublished)
{
    // ProcTekst takes a percentage, not a fraction: for n = 2 the chance is 1/365 = 0.00274, so
    // 0.274 goes in and "0,3 %" comes out.
    EXPECT_EQ(ProcTekst(100.0 * BerekenKans(GetParam().n), ","), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Probability, KnownChances,
    testing::Values(ChanceCase{"two", 2, "0,3 %"}, ChanceCase{"eleven", 11, "14,1 %"},
                    ChanceCase{"last_below_half", 22, "47,6 %"},
                    ChanceCase{"first_above_half", 23, "50,7 %"},
                    ChanceCase{"start_size", 25, "56,9 %"}, ChanceCase{"thirty", 30, "70,6 %"},
                    ChanceCase{"end_of_left_column", 35, "81,4 %"},
                    ChanceCase{"start_of_right_column", 36, "83,2 %"},
                    ChanceCase{"forty", 40, "89,1 %"}, ChanceCase{"fifty", 50, "97,0 %"},
                    ChanceCase{"sixty", 60, "99,4 %"}),
    ParamName());

TEST(Probability, SizesWithoutAPossiblePairGiveExactlyZero)
{
    // INT_MIN catches arithmetic that would overflow on a negative size, and the exact comparison
    // allows no rounding residue from 1 minus a product.
    for (int n : {INT_MIN, -1, 0, 1})
        EXPECT_EQ(BerekenKans(n), 0.0) << n;
}

TEST(Probability, TwoPersonsShareADayOnceIn365)
{
    EXPECT_NEAR(BerekenKans(2), 1.0 / 365.0, 1e-15);
}

TEST(Probability, MoreThan365PersonsAlwaysShare)
{
    EXPECT_EQ(BerekenKans(365 + 1), 1.0);
    EXPECT_EQ(BerekenKans(INT_MAX), 1.0);
    // With 100 persons the chance is about 0.9999997, which still has to stay below 1 although it
    // would print as "100,0 %".
    EXPECT_LT(BerekenKans(100), 1.0);
}

// The value is already a percentage; the separator is passed as a string because it can take more
// than one byte.
struct PercentCase {
    const char* name;
    double value;
    const char* separator;
    const char* text;
};

class PercentTexts : public testing::TestWithParam<PercentCase> {};

TEST_P(PercentTexts, RoundToOneDecimalHalvesAwayFromZero)
{
    EXPECT_EQ(ProcTekst(GetParam().value, GetParam().separator), GetParam().text);
}

// The wide separator's literal is split before the 5, since a hexadecimal escape would otherwise
// swallow that digit. The last two cases show four significant digits at work: 999.94 keeps its
// decimal, 12345.6 becomes 12350.
INSTANTIATE_TEST_SUITE_P(
    Probability, PercentTexts,
    testing::Values(PercentCase{"zero", 0.0, ",", "0,0 %"},
                    PercentCase{"hundred", 100.0, ",", "100,0 %"},
                    PercentCase{"exact_tie_rounds_up", 0.25, ",", "0,3 %"},
                    PercentCase{"exact_tie_above_ten", 12.25, ",", "12,3 %"},
                    PercentCase{"exact_tie_three_quarters", 0.75, ",", "0,8 %"},
                    // 0.15 and 12.35 are stored a little below the half, 0.05 a little above.
                    PercentCase{"stored_below_half", 0.15, ",", "0,1 %"},
                    PercentCase{"stored_below_half_above_ten", 12.35, ",", "12,3 %"},
                    PercentCase{"stored_above_half", 0.05, ",", "0,1 %"},
                    PercentCase{"one_third", 100.0 / 3.0, ",", "33,3 %"},
                    PercentCase{"two_thirds", 200.0 / 3.0, ",", "66,7 %"},
                    PercentCase{"rounds_up_to_hundred", 99.96, ",", "100,0 %"},
                    PercentCase{"point_separator", 50.7297, ".", "50.7 %"},
                    PercentCase{"wide_separator", 1.5, "\xd9\xab",
                                "1\xd9\xab"
                                "5 %"},
                    PercentCase{"negative_tie_away_from_zero", -0.25, ",", "-0,3 %"},
                    PercentCase{"negative_rounding_to_zero", -0.04, ",", "0,0 %"},
                    PercentCase{"no_thousands_separator", 999.94, ",", "999,9 %"},
                    PercentCase{"four_significant_digits", 12345.6, ",", "12350,0 %"}),
    ParamName());

// The exact decimal expansion of a double, rounded half up by hand: a reference that shares no
// arithmetic with ProcTekst.
std::string ReferencePercentText(double x)
{
    // Values here stay below 200, so three digits, the point and 60 decimals fit easily. With that
    // many decimals printf's own rounding happens far behind the second decimal, which decides the
    // outcome.
    char exact[128];
    std::snprintf(exact, sizeof exact, "%.60f", x);
    std::string digits(exact);
    const auto point = digits.find('.');
    // Holds the digits up to the tenth without the point: 50.7297 gives "507".
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, 1);
    if (digits[point + 2] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        // The carry runs left through the nines. For 99.96 "999" becomes "000", and the 1 put in
        // front gives "1000", hence "100,0 %".
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    while (kept.size() > 2 && kept.front() == '0')
        kept.erase(kept.begin());
    return kept.substr(0, kept.size() - 1) + "," + kept.back() + " %";
}

TEST(Probability, PercentTextMatchesTheExactDecimalValue)
{
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> anyPercent(0.0, 100.0);
    for (int i = 0; i < 200000; ++i) {
        const double x = anyPercent(random);
        // An assertion stops at the first mismatch instead of printing thousands, and hexfloat
        // shows the exact double that failed.
        ASSERT_EQ(ProcTekst(x, ","), ReferencePercentText(x)) << std::hexfloat << x;
    }
    // Every value near a half: the ties themselves and their neighbours on both sides.
    for (int hundredths = 5; hundredths < 10000; hundredths += 10) {
        // Runs through 0.05, 0.15 up to 99.95. Most of these cannot be stored exactly, so the
        // stored value itself decides which way it rounds.
        const double tie = hundredths / 100.0;
        for (double x : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 200.0)})
            ASSERT_EQ(ProcTekst(x, ","), ReferencePercentText(x)) << std::hexfloat << x;
    }
}

// P(n) from the opposite side, in extended precision and descending order: the chance that all
// n birthdays differ is the product of (365 - i) / 365 for i = 0 .. n - 1.
long double IndependentChance(int n)
{
    long double allDiffer = 1.0L;
    // From 366 persons on, the factor for i = 365 is zero, which makes the chance exactly 1.
    for (int i = 0; i < n; ++i)
        allDiffer *= (365.0L - i) / 365.0L;
    return 1.0L - allDiffer;
}

std::string IndependentPercentText(int n)
{
    // Counts tenths of a percent: 0.507297 becomes 507.297, which rounds to 507 and is written as
    // "50,7 %".
    const long double tenths = IndependentChance(n) * 1000.0L;
    // Far from a rounding edge, extended precision decides the tenth without doubt.
    const long double fraction = tenths - std::floor(tenths);
    EXPECT_GT(std::fabs(fraction - 0.5L), 1e-9L) << "n = " << n << " lies on a rounding edge";
    const auto rounded = static_cast<long long>(std::floor(tenths + 0.5L));
    return std::to_string(rounded / 10) + "," + std::to_string(rounded % 10) + " %";
}

TEST(Probability, ChanceTableMatchesAnIndependentComputation)
{
    const TextTable table = VulKansTabel(",");
    ASSERT_EQ(table.columns(), 5);
    // One heading row and 25 sizes per half: 11 to 35 on the left, 36 to 60 on the right. A cell
    // is addressed by column first, then row.
    ASSERT_EQ(table.rows(), 26);
    EXPECT_EQ(table.cell(0, 0), "aantal");
    EXPECT_EQ(table.cell(1, 0), "kans");
    EXPECT_EQ(table.cell(3, 0), "aantal");
    EXPECT_EQ(table.cell(4, 0), "kans");
    for (int row = 0; row < 26; ++row)
        EXPECT_EQ(table.cell(2, row), "") << "spacer column, row " << row;
    for (int row = 1; row < 26; ++row) {
        EXPECT_EQ(table.cell(0, row), std::to_string(row + 10));
        EXPECT_EQ(table.cell(3, row), std::to_string(row + 35));
        EXPECT_EQ(table.cell(1, row), IndependentPercentText(row + 10)) << "n = " << row + 10;
        EXPECT_EQ(table.cell(4, row), IndependentPercentText(row + 35)) << "n = " << row + 35;
    }
}

TEST(Probability, ChanceTableUsesTheGivenSeparator)
{
    const TextTable table = VulKansTabel(".");
    EXPECT_EQ(table.cell(1, 13), "50.7 %"); // n = 23
    EXPECT_EQ(table.cell(4, 25), "99.4 %"); // n = 60
}

} // namespace
