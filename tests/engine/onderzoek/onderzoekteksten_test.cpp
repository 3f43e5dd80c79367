// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/onderzoekteksten.h"

#include "engine/onderzoek/exacte_kans.h"

#include "exact_count.h"
#include "param_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---- The percentage of an exact chance: what it shows, and that it is true ----

// An exact chance teller / noemer, from 0 to 1.
struct Breuk {
    // Teller and noemer are not reduced to lowest terms; comparisons multiply across instead of
    // dividing, so nothing is rounded. The teller may not exceed the noemer, as the differences
    // taken below are unsigned.
    BigUnsigned teller;
    BigUnsigned noemer;
};

// A double's exact binary value.
Breuk Binair(double waarde)
{
    int exponent = 0;
    // For a positive value the mantissa lies in [1/2, 1). A double has 53 significant bits, so
    // scaling by 2^53 gives a whole number without loss: 0.5 becomes 2^52 over 2^53.
    const double mantisse = std::frexp(waarde, &exponent); // waarde = mantisse 2^exponent
    const auto geheel = static_cast<std::uint64_t>(std::ldexp(mantisse, 53));
    // The exponent is taken off the power of the denominator, so a small value gets a larger
    // denominator. It must not exceed 53, which holds for chances from 0 to 1.
    return {BigUnsigned(geheel), Power(BigUnsigned(2), 53 - exponent)};
}

// The complement over the same denominator, 1 - p, still exact.
Breuk Tegen(const Breuk& kans)
{
    return {kans.noemer - kans.teller, kans.noemer};
}

// P(k of n on one day), counted: 1 - ways / W^n.
Breuk ZelfdeDagExact(const Jaar& jaar, int n, int k)
{
    // Whole-number weights let the drawings be counted instead of summed in floating point; this
    // is what makes the result independent of the engine's rounding.
    const std::vector<std::uint32_t> gewichten = IntegerWeights(jaar);
    const BigUnsigned noemer = Power(Total(gewichten), n);
    // The table is indexed by the number of persons: entry n counts the weighted ways in which no
    // day reaches k. For two equal days, n = 2 and k = 2 there are 2 such ways out of 4, so the
    // chance is 2/4.
    return {noemer - WaysWithoutK(gewichten, k, n)[static_cast<std::size_t>(n)], noemer};
}

// P(one of n others on my birthday): sum_i w_i (W^n - (W - w_i)^n) / W^(n + 1).
Breuk MijnVerjaardagExact(const Jaar& jaar, int n)
{
    const std::vector<std::uint32_t> gewichten = IntegerWeights(jaar);
    const BigUnsigned totaal = Total(gewichten);
    const BigUnsigned macht = Power(totaal, n);
    // W^n for the others and one more factor W for my own birthday. Two equal days and one other
    // give 2 * (2 - 1) / 4 = 1/2.
    Breuk kans{0, macht * totaal};
    // My birthday falls on a day in proportion to its weight, and the others miss that day in (W -
    // w)^n ways. A day of weight 0 cannot be my birthday and is skipped.
    for (const std::uint32_t gewicht : gewichten)
        if (gewicht > 0)
            kans.teller += BigUnsigned(gewicht) * (macht - Power(totaal - BigUnsigned(gewicht), n));
    return kans;
}

// Whether a text tells the truth about the exact chance: "0 %" and "100 %" only for exactly 0
// and 1; "minder dan 0,000001 %" below 1e-8, "meer dan 99,999999 %" above 1 - 1e-8; "net onder
// 50 %" below 1/2 by at most 5e-9; digits within half their last place of the chance, never
// showing 0, 50 or 100 for a chance that has not reached it.
testing::AssertionResult Klopt(std::string tekst, const Breuk& kans)
{
    const BigUnsigned& p = kans.teller;
    const BigUnsigned& n = kans.noemer;
    const BigUnsigned twee(2);
    // The limit 0,000001 % is a chance of 1e-8. Multiplying by 10^8 compares against it in whole
    // numbers.
    const BigUnsigned honderdMiljoen(100'000'000);
    // The text is a copy, so the point can become a comma and one set of comparisons serves both
    // decimal signs. A failure message therefore shows the comma form.
    std::replace(tekst.begin(), tekst.end(), '.', ',');
    const auto fout = [&tekst] { return testing::AssertionFailure() << "'" << tekst << "'"; };
    // The fixed texts come before the digits, from the strictest down: first the two exact ends,
    // then a refusal of other texts for a chance of exactly 0 or 1. The later branches can rely on
    // a chance strictly between them.
    if (tekst == "0 %")
        return p.IsZero() ? testing::AssertionSuccess() : fout() << " for a chance above 0";
    if (tekst == "100 %")
        return p == n ? testing::AssertionSuccess() : fout() << " for a chance below 1";
    if (p.IsZero() || p == n)
        return fout() << " for a chance of exactly " << (p.IsZero() ? 0 : 1);
    // Strict on purpose: a chance of exactly 1e-8 can still be shown as 0,000001 %, so the words
    // are refused there. The same holds for the distance from 1 in the next case.
    if (tekst == "minder dan 0,000001 %")
        return p * honderdMiljoen < n ? testing::AssertionSuccess() : fout() << " for 1e-8 or more";
    if (tekst == "meer dan 99,999999 %")
        return (n - p) * honderdMiljoen < n ? testing::AssertionSuccess()
                                            : fout() << " at 1e-8 or more from 1";
    // The gap to one half is (n - 2p) / 2n, so this bound means at most 5e-9, which is half of the
    // sixth decimal of a percentage. Testing 2p < n first keeps the unsigned subtraction from
    // going below zero.
    if (tekst == "net onder 50 %")
        return twee * p < n && (n - twee * p) * honderdMiljoen <= n
                   ? testing::AssertionSuccess()
                   : fout() << " for a chance not just below 1/2";
    // "49,998 %": the chance times 100 * 10^decimals lies within 1/2 of the digits.
    if (!tekst.ends_with(" %"))
        return fout() << " is no percentage";
    // Drops the blank and the percent sign, leaving digits with at most one comma to be removed:
    // "49,998" has 3 decimals and becomes 49998.
    std::string cijfers = tekst.substr(0, tekst.size() - 2);
    const std::size_t komma = cijfers.find(',');
    const int decimalen =
        komma == std::string::npos ? 0 : static_cast<int>(cijfers.size() - komma - 1);
    if (komma != std::string::npos)
        cijfers.erase(komma, 1);
    // Must come before the conversion, since std::stoull throws when it finds no digits. A second
    // comma or a minus sign is also caught here.
    if (cijfers.empty() || cijfers.find_first_not_of("0123456789") != std::string::npos)
        return fout() << " is no percentage";
    const BigUnsigned getal(std::stoull(cijfers));
    // Ten to the number of decimals shown, so that getal / schaal is the percentage: 49998 / 1000
    // = 49,998.
    const BigUnsigned schaal = Power(BigUnsigned(10), decimalen);
    // The next three checks are stricter than rounding. A chance of 0.49999 rounds to 50,00 %, but
    // that would read as half reached, so it is refused although the digits are close enough.
    if (getal.IsZero())
        return fout() << " shows 0 for a chance above 0";
    if (getal == BigUnsigned(100) * schaal)
        return fout() << " shows 100 for a chance below 1";
    if (getal == BigUnsigned(50) * schaal && twee * p < n)
        return fout() << " shows 50 for a chance below 1/2";
    // Tests |100 * schaal * p / n - getal| <= 1/2, multiplied by 2n to stay in whole numbers.
    // "50,73 %" gives 5073 with scale 100, so the chance must lie from 0.50725 to 0.50735. Because
    // getal is at least 1 by now, 2 * getal - 1 cannot go below zero.
    const BigUnsigned tweemaal = twee * BigUnsigned(100) * schaal * p;
    if (tweemaal < (twee * getal - BigUnsigned(1)) * n ||
        tweemaal > (twee * getal + BigUnsigned(1)) * n)
        return fout() << " is more than half its last digit off";
    return testing::AssertionSuccess();
}

// A chance as the engine hands it over, and its exact value.
struct Kans {
    // The engine's doubles, which are turned into text, next to the fraction that text is judged
    // by.
    ExacteKans kans;
    Breuk exact;
};

// A chance of exactly this binary value, not certain or impossible; 1 - kans is exact in double
// from 1/2 up.
Kans Waarde(double kans)
{
    // The two flags are false because the value is neither certain nor impossible; the text has to
    // follow from the numbers.
    return {{kans, 1.0 - kans, false, false}, Binair(kans)};
}
// A chance whose distance from 1 has exactly this binary value.
Kans VanafEen(double tegenkans)
{
    // For distances too small to survive in 1 - x: 1.0 - 1e-17 is exactly 1.0 in double. The
    // complement therefore stays the leading value, and the exact chance is derived from it.
    return {{1.0 - tegenkans, tegenkans, false, false}, Tegen(Binair(tegenkans))};
}
Kans ZelfdeDag(const Jaar& jaar, int n, int k)
{
    // Two separate routes to the same chance: the engine's floating-point calculation and the
    // count in whole numbers.
    return {ExacteKansZelfdeDag(jaar, n, k), ZelfdeDagExact(jaar, n, k)};
}
Kans MijnVerjaardag(const Jaar& jaar, int n)
{
    return {ExacteKansOpMijnVerjaardag(jaar, n), MijnVerjaardagExact(jaar, n)};
}

// One day that can be drawn, all other days without births.
Jaar EenMogelijkeDag()
{
    // Index 155 is day 156, as days count from 1. Being the sole positive weight, its size doesn't
    // matter: it is drawn with chance 7/7.
    std::vector<double> gewichten(365, 0.0);
    gewichten[155] = 7.0;
    return Jaar::EigenVerdeling(gewichten);
}

// A chance built on demand and the text it should give. The decimal sign defaults to a comma, so
// an entry names it just where it wants a point.
struct KansCase {
    const char* name;
    std::function<Kans()> kans;
    const char* tekst;
    const char* decimaalteken = ",";
};

class ExactChanceTexts : public testing::TestWithParam<KansCase> {};

// Two independent checks: the text equals the one written in the table, and that text is true of
// the exact chance. A mistaken expectation copied from the engine's output would pass the first
// but not the second.
TEST_P(ExactChanceTexts, ShowTheDecimalsTheChanceNeedsAndTellTheTruth)
{
    const Kans kans = GetParam().kans();
    const std::string tekst = KansTekst(kans.kans, GetParam().decimaalteken);
    EXPECT_EQ(tekst, GetParam().tekst);
    EXPECT_TRUE(Klopt(tekst, kans.exact));
}

// Certain and impossible follow from counting: k persons must share a day from (k - 1) * days + 1
// persons on. So 366 persons in 365 days give "100 %", and 365 persons don't, even though the
// double already reads 1.
INSTANTIATE_TEST_SUITE_P(
    Onderzoekteksten, ExactChanceTexts,
    testing::Values(
        // The normal range: two decimals.
        KansCase{"pair_of_23", [] { return ZelfdeDag(Jaar(), 23, 2); }, "50,73 %"},
        KansCase{"pair_of_23_with_a_point", [] { return ZelfdeDag(Jaar(), 23, 2); }, "50.73 %",
                 "."},
        KansCase{"two_decimals_round_up", [] { return Waarde(0.123456); }, "12,35 %"},
        KansCase{"just_below_the_two_decimals", [] { return Waarde(0.99994); }, "99,99 %"},
        // Impossible and certain, as the question decides, not as the double rounds.
        KansCase{"fewer_persons_than_must_share", [] { return ZelfdeDag(Jaar(), 1, 2); }, "0 %"},
        KansCase{"no_others", [] { return MijnVerjaardag(Jaar(), 0); }, "0 %"},
        KansCase{"more_persons_than_room", [] { return ZelfdeDag(Jaar(), 366, 2); }, "100 %"},
        KansCase{"all_days_full_is_not_certain", [] { return ZelfdeDag(Jaar(), 365, 2); },
                 "meer dan 99,999999 %"},
        KansCase{"pair_of_153_rounds_to_one_in_double", [] { return ZelfdeDag(Jaar(), 153, 2); },
                 "meer dan 99,999999 %"},
        KansCase{"weekday_of_253_others_rounds_to_one_in_double",
                 [] { return MijnVerjaardag(Jaar(Jaar::Soort::Weekdagen), 253); },
                 "meer dan 99,999999 %"},
        KansCase{"distance_from_one_below_the_double_steps", [] { return VanafEen(1e-17); },
                 "meer dan 99,999999 %"},
        KansCase{"five_unequal_days_all_full",
                 [] { return ZelfdeDag(Jaar::EigenVerdeling(FiveUnequalDays()), 15, 4); },
                 "99,93 %"},
        KansCase{"five_unequal_days_no_room",
                 [] { return ZelfdeDag(Jaar::EigenVerdeling(FiveUnequalDays()), 16, 4); }, "100 %"},
        KansCase{"one_day_that_can_be_drawn_mine",
                 [] { return MijnVerjaardag(EenMogelijkeDag(), 1); }, "100 %"},
        KansCase{"one_day_that_can_be_drawn_pair",
                 [] { return ZelfdeDag(EenMogelijkeDag(), 2, 2); }, "100 %"},
        // Small chances: two significant digits, at most six decimals.
        KansCase{"small_keeps_two_digits", [] { return Waarde(0.0000123); }, "0,0012 %"},
        KansCase{"small_rounds_its_second_digit", [] { return Waarde(0.0000126); }, "0,0013 %"},
        KansCase{"five_of_thirty", [] { return ZelfdeDag(Jaar(), 30, 5); }, "0,00076 %"},
        KansCase{"chance_1e_minus_6", [] { return Waarde(1e-6); }, "0,00010 %"},
        KansCase{"smallest_shown", [] { return Waarde(0.000000123); }, "0,000012 %"},
        KansCase{"chance_1e_minus_7", [] { return Waarde(1e-7); }, "0,000010 %"},
        KansCase{"four_of_four", [] { return ZelfdeDag(Jaar(), 4, 4); }, "0,000002 %"},
        KansCase{"chance_1e_minus_8", [] { return Waarde(1e-8); }, "0,000001 %"},
        KansCase{"chance_just_below_1e_minus_8", [] { return Waarde(0.99e-8); },
                 "minder dan 0,000001 %"},
        KansCase{"chance_1e_minus_9", [] { return Waarde(1e-9); }, "minder dan 0,000001 %"},
        KansCase{"five_of_five", [] { return ZelfdeDag(Jaar(), 5, 5); }, "minder dan 0,000001 %"},
        KansCase{"beyond_six_decimals", [] { return Waarde(1e-12); }, "minder dan 0,000001 %"},
        KansCase{"chance_too_small_for_a_double",
                 [] {
                     // The chance has become 0.0 in double while the flags say it is not
                     // impossible. The text must then say "minder dan" rather than "0 %", and the
                     // exact side keeps 1e-17 to judge it by.
                     return Kans{{0.0, 1.0, false, false}, Binair(1e-17)};
                 },
                 "minder dan 0,000001 %"},
        KansCase{"five_of_five_in_10000_days",
                 [] { return ZelfdeDag(Jaar::ZelfGekozen(10'000), 5, 5); },
                 "minder dan 0,000001 %"},
        KansCase{"beyond_six_decimals_with_a_point", [] { return Waarde(1e-12); },
                 "minder dan 0.000001 %", "."},
        // Close to certain: two significant digits of the distance, at most six decimals.
        KansCase{"close_to_certain", [] { return Waarde(0.9999966); }, "99,99966 %"},
        KansCase{"one_minus_1e_minus_6", [] { return VanafEen(1e-6); }, "99,99990 %"},
        KansCase{"one_minus_1e_minus_7", [] { return VanafEen(1e-7); }, "99,999990 %"},
        KansCase{"one_minus_2e_minus_8", [] { return VanafEen(2.1e-8); }, "99,999998 %"},
        KansCase{"one_minus_1e_minus_8", [] { return VanafEen(1e-8); }, "99,999999 %"},
        KansCase{"others_of_26_on_one_of_two_days",
                 [] { return MijnVerjaardag(Jaar::ZelfGekozen(2), 26); }, "99,999999 %"},
        KansCase{"others_of_27_on_one_of_two_days",
                 [] { return MijnVerjaardag(Jaar::ZelfGekozen(2), 27); }, "meer dan 99,999999 %"},
        // 1000! / 1000^1000 is below the smallest chance kept, 1e-300: given as 0, not certain.
        KansCase{"pair_of_1000_in_1000_days",
                 [] {
                     // With as many persons as days, a drawing without a shared day is an ordering
                     // of the 1000 days, so there are 1000! of them.
                     BigUnsigned zonder(1);
                     // The counter is unsigned and stops at 0, after the factor 1.
                     for (std::uint64_t vrij = 1000; vrij > 0; --vrij)
                         zonder = zonder * BigUnsigned(vrij);
                     const BigUnsigned alle = Power(BigUnsigned(1000), 1000);
                     // The exact chance is (1000^1000 - 1000!) / 1000^1000, slightly below 1. The
                     // engine's complement of 0 must not be taken for certainty.
                     return Kans{ExacteKansZelfdeDag(Jaar::ZelfGekozen(1000), 1000, 2),
                                 {alle - zonder, alle}};
                 },
                 "meer dan 99,999999 %"},
        KansCase{"one_minus_just_below_1e_minus_8", [] { return VanafEen(0.99e-8); },
                 "meer dan 99,999999 %"},
        KansCase{"one_minus_1e_minus_9", [] { return VanafEen(1e-9); }, "meer dan 99,999999 %"},
        KansCase{"beyond_six_decimals_below_certain", [] { return Waarde(1 - 1e-12); },
                 "meer dan 99,999999 %"},
        // Around 50 %: a chance below it never reads as reached.
        KansCase{"half_exactly", [] { return MijnVerjaardag(Jaar::ZelfGekozen(2), 1); }, "50,00 %"},
        KansCase{"fours_of_17_in_months",
                 [] { return ZelfdeDag(Jaar(Jaar::Soort::Maanden), 17, 4); }, "49,998 %"},
        KansCase{"fours_of_18_in_months",
                 [] { return ZelfdeDag(Jaar(Jaar::Soort::Maanden), 18, 4); }, "57,72 %"},
        KansCase{"just_below_half", [] { return Waarde(0.4999); }, "49,99 %"},
        KansCase{"closer_below_half", [] { return Waarde(0.499999); }, "49,9999 %"},
        KansCase{"just_above_half", [] { return Waarde(0.50004); }, "50,00 %"},
        KansCase{"below_half_beyond_six_decimals", [] { return Waarde(0.4999999999); },
                 "net onder 50 %"}),
    ParamName());

// Every setting of a few small years, and the ends of 365 days, against the exact counts: no
// text says more than the chance is.
TEST(Onderzoekteksten, EveryExactChanceTextIsTrue)
{
    // Checks the groups of 0 to tot persons for one year and one k. It doesn't call
    // ZelfdeDagExact, which would build the table of ways anew for each size.
    const auto zelfdeDag = [](const Jaar& jaar, int k, int tot) {
        const std::vector<std::uint32_t> gewichten = IntegerWeights(jaar);
        const BigUnsigned totaal = Total(gewichten);
        // One table up to tot serves the whole loop, entry n belonging to n persons.
        const std::vector<BigUnsigned> manieren = WaysWithoutK(gewichten, k, tot);
        BigUnsigned macht(1);
        // The power of W moves along with n in the loop header, starting from W^0 = 1. At n = 0
        // the chance is (1 - 1) / 1, so the text must be "0 %".
        for (int n = 0; n <= tot; ++n, macht = macht * totaal)
            EXPECT_TRUE(Klopt(KansTekst(ExacteKansZelfdeDag(jaar, n, k), ","),
                              {macht - manieren[static_cast<std::size_t>(n)], macht}))
                << jaar.AantalDagen() << " days, k = " << k << ", n = " << n;
    };
    // The same for my birthday, with 0 to tot others. The powers are carried from one n to the
    // next, which keeps runs of up to 1000 others affordable.
    const auto mijnVerjaardag = [](const Jaar& jaar, int tot) {
        const std::vector<std::uint32_t> gewichten = IntegerWeights(jaar);
        const BigUnsigned totaal = Total(gewichten);
        BigUnsigned macht(1);
        // One running power per day, starting at 1 for n = 0.
        std::vector<BigUnsigned> zonder(gewichten.size(), BigUnsigned(1)); // (W - w_i)^n
        for (int n = 0; n <= tot; ++n) {
            Breuk kans{0, macht * totaal};
            for (std::size_t dag = 0; dag < gewichten.size(); ++dag) {
                if (gewichten[dag] == 0)
                    continue;
                // The order matters: the power for n is used first and raised to n + 1 in the next
                // line. The other way round, the sum would mix W^n with (W - w)^(n + 1).
                kans.teller += BigUnsigned(gewichten[dag]) * (macht - zonder[dag]);
                zonder[dag] = zonder[dag] * (totaal - BigUnsigned(gewichten[dag]));
            }
            // Can be raised before the check, because kans already holds the denominator for this
            // n.
            macht = macht * totaal;
            EXPECT_TRUE(Klopt(KansTekst(ExacteKansOpMijnVerjaardag(jaar, n), ","), kans))
                << jaar.AantalDagen() << " days, my birthday, n = " << n;
        }
    };
    // Small years, where the exact counts stay cheap and the ends are soon reached.
    for (int dagen = Jaar::kMinDagen; dagen <= 12; ++dagen) {
        // The upper limit (k - 1) * dagen + 1 is the first size at which sharing is certain: 12
        // days and k = 3 give 25. The runs thus go from "0 %" up to and including "100 %".
        for (int k = onderzoek::kMinK; k <= onderzoek::kMaxK; ++k)
            zelfdeDag(Jaar::ZelfGekozen(dagen), k, (k - 1) * dagen + 1);
        // 300 others go well past the last text in digits: in 12 equal days the chance that nobody
        // matches, (11/12)^n, drops below 1e-8 from n = 212 on.
        mijnVerjaardag(Jaar::ZelfGekozen(dagen), 300);
    }
    // Days of unequal weight, so that a formula which holds just for equal days would show up
    // here.
    const Jaar vijf = Jaar::EigenVerdeling(FiveUnequalDays());
    for (int k = onderzoek::kMinK; k <= onderzoek::kMaxK; ++k)
        zelfdeDag(vijf, k, (k - 1) * 5 + 1);
    mijnVerjaardag(vijf, 300);
    // With a single possible day the chance jumps from 0 with no others to 1 with one other, with
    // nothing between.
    mijnVerjaardag(EenMogelijkeDag(), 3);
    // Goes far beyond 253 others, where the chance already rounds to 1 in double although it is
    // not certain.
    mijnVerjaardag(Jaar(Jaar::Soort::Weekdagen), 1000);
    // For 365 days the limits again lie one past the last uncertain size: 366 for pairs and 2 *
    // 365 + 1 = 731 for threes. The leap year has one more possible day, hence 367.
    zelfdeDag(Jaar(), 2, 366);
    zelfdeDag(Jaar(), 3, 731);
    zelfdeDag(Jaar(Jaar::Soort::Schrikkel), 2, 367);
    // Small groups for larger k, where the chances are tiny and the texts use their extra decimals
    // or "minder dan".
    zelfdeDag(Jaar(), 4, 12);
    zelfdeDag(Jaar(), 5, 12);
    zelfdeDag(Jaar::ZelfGekozen(10'000), 5, 8);
}

// ---- A counted percentage: one decimal, never 0,0 or 100,0 unless none or all ----

struct GeteldCase {
    const char* name;
    // Must lie from 0 to groepen, and groepen must be above 0, as it is the denominator of the
    // exact fraction.
    std::int64_t gunstig;
    std::int64_t groepen;
    const char* tekst;
};

class CountedPercentages : public testing::TestWithParam<GeteldCase> {};

TEST_P(CountedPercentages, ShowOneDecimalAndNeverAnEndNotReached)
{
    // The names bind in the order in which GeteldCase declares its members, so reordering those
    // would mix up the values here.
    const auto [name, gunstig, groepen, verwacht] = GetParam();
    const std::string tekst = GeteldProcentTekst(gunstig, groepen, ",");
    EXPECT_EQ(tekst, verwacht);
    // A count of none or all is written "0,0 %" or "100,0 %", while Klopt accepts the exact ends
    // just as "0 %" and "100 %". Translating them makes Klopt demand that the count really is none
    // or all.
    EXPECT_TRUE(Klopt(tekst == "0,0 %"     ? "0 %"
                      : tekst == "100,0 %" ? "100 %"
                                           : tekst,
                      {BigUnsigned(static_cast<std::uint64_t>(gunstig)),
                       BigUnsigned(static_cast<std::uint64_t>(groepen))}));
}

// One decimal unless that would round to an end: 1 of 2000 is 0,05 % and rounds up to "0,1 %", but
// 1999 of 2000 is 99,95 %, would round to 100,0, and so gets a second decimal.
INSTANTIATE_TEST_SUITE_P(
    Onderzoekteksten, CountedPercentages,
    testing::Values(GeteldCase{"none", 0, 10'000, "0,0 %"},
                    GeteldCase{"all", 10'000, 10'000, "100,0 %"},
                    GeteldCase{"half", 1, 2, "50,0 %"},
                    GeteldCase{"rounds_up_to_one_decimal", 2, 3, "66,7 %"},
                    GeteldCase{"smallest_one_decimal_shows", 1, 2000, "0,1 %"},
                    GeteldCase{"one_of_ten_thousand", 1, 10'000, "0,01 %"},
                    GeteldCase{"one_of_three_million", 1, 3'000'000, "0,00003 %"},
                    GeteldCase{"all_but_one_of_two_thousand", 1999, 2000, "99,95 %"},
                    GeteldCase{"all_but_one_of_ten_thousand", 9999, 10'000, "99,99 %"},
                    GeteldCase{"all_but_three_of_a_million", 999'997, 1'000'000, "99,9997 %"},
                    GeteldCase{"largest_one_decimal_shows", 1998, 2000, "99,9 %"}),
    ParamName());

TEST(Onderzoekteksten, EveryCountedPercentageIsTrue)
{
    // Up to 12 groups, each count is tried. From 13 on the inner loop jumps from 3 to the last
    // four counts, so for 2500 groups it tries 0 to 3 and 2497 to 2500, the counts next to the
    // ends.
    for (std::int64_t groepen = 1; groepen <= 2500; ++groepen)
        for (std::int64_t gunstig = 0; gunstig <= groepen; ++gunstig) {
            std::string tekst = GeteldProcentTekst(gunstig, groepen, ",");
            if (tekst == "0,0 %" || tekst == "100,0 %")
                tekst = tekst == "0,0 %" ? "0 %" : "100 %";
            // An assertion rather than an expectation: it ends the test at the first false text
            // instead of reporting thousands of them.
            ASSERT_TRUE(Klopt(tekst, {BigUnsigned(static_cast<std::uint64_t>(gunstig)),
                                      BigUnsigned(static_cast<std::uint64_t>(groepen))}))
                << gunstig << " of " << groepen;
            // Far from the ends, two decimals are as many as one: skip them.
            if (gunstig == 3 && groepen > 12)
                gunstig = groepen - 4;
        }
}

TEST(Onderzoekteksten, FromWhichSizeHalf)
{
    // The flag chooses between counting persons and counting the others around me; both nouns have
    // a singular form for 1.
    EXPECT_EQ(HelftVanafTekst(23, false), "50 % vanaf 23 personen");
    EXPECT_EQ(HelftVanafTekst(253, true), "50 % vanaf 253 anderen");
    EXPECT_EQ(HelftVanafTekst(1, true), "50 % vanaf 1 andere");
    EXPECT_EQ(HelftVanafTekst(1, false), "50 % vanaf 1 persoon");
    EXPECT_EQ(MediaanTekst(23), "50 % na hoogstens 23 personen");
    EXPECT_EQ(MediaanTekst(1), "50 % na hoogstens 1 persoon");
}

TEST(Onderzoekteksten, NumbersAndWords)
{
    EXPECT_EQ(DecimaalTekst(24.6166, 1, ","), "24,6");
    // Without decimals the comma goes as well, and the value is rounded, not cut: 24.6166 gives
    // 25.
    EXPECT_EQ(DecimaalTekst(24.6166, 0, ","), "25");
    EXPECT_EQ(Getalwoord(2), "twee");
    EXPECT_EQ(Getalwoord(5), "vijf");
    // Above five the number stays in digits.
    EXPECT_EQ(Getalwoord(6), "6");
    EXPECT_EQ(Eenheid(Jaar(Jaar::Soort::Maanden)), "maand");
    EXPECT_EQ(Eenheid(Jaar(Jaar::Soort::Weekdagen)), "weekdag");
    EXPECT_EQ(Eenheid(Jaar::ZelfGekozen(150)), "dag");
}

TEST(Onderzoekteksten, PersonsAndTheirSharedDayInWords)
{
    // The last two are joined by "en", the earlier ones by a comma, and a single person gets the
    // singular noun.
    EXPECT_EQ(PersonenTekst({7}), "persoon 7");
    EXPECT_EQ(PersonenTekst({3, 17}), "personen 3 en 17");
    EXPECT_EQ(PersonenTekst({3, 17, 40}), "personen 3, 17 en 40");
    // The same day number gives another date in another year: day 157 is 6 June with 365 days, but
    // 5 June once 29 February has its own number.
    EXPECT_EQ(GedeeldeDagTekst({157, {3, 17, 40}}, Jaar()), "personen 3, 17 en 40 op 6 juni");
    EXPECT_EQ(GedeeldeDagTekst({157, {3, 17, 40}}, Jaar(Jaar::Soort::Dagen366)),
              "personen 3, 17 en 40 op 5 juni");
    // The units count from 1 as well: weekday 1 is Monday and month 3 is March. Months take "in"
    // where days take "op", and a self-chosen year has no dates, just a day number.
    EXPECT_EQ(GedeeldeDagTekst({1, {2, 9}}, Jaar(Jaar::Soort::Weekdagen)),
              "personen 2 en 9 op maandag");
    EXPECT_EQ(GedeeldeDagTekst({3, {1, 4}}, Jaar(Jaar::Soort::Maanden)),
              "personen 1 en 4 in maart");
    EXPECT_EQ(GedeeldeDagTekst({17, {5, 6}}, Jaar::ZelfGekozen(50)), "personen 5 en 6 op dag 17");
}

TEST(Onderzoekteksten, TheKindsOfYear)
{
    EXPECT_EQ(SoortTekst(Jaar::Soort::ZelfGekozen), "zelf gekozen aantal dagen");
    EXPECT_EQ(SoortTekst(Jaar::Soort::EigenVerdeling), "eigen verdeling");
}

TEST(Onderzoekteksten, AGroupInWordsNamesThreeDaysAndCountsTheRest)
{
    const Jaar jaar;
    // Persons are numbered from 1 by their place in the list. Day 156 is named before day 1, so
    // the days are not sorted by number, and day 9 is left out because one person alone doesn't
    // share it.
    EXPECT_EQ(GroepTekst(12, BekijkGroep({156, 1, 1, 156, 9, 156}, 2), jaar),
              "Groep 12: personen 1, 4 en 6 op 5 juni, personen 2 en 3 op 1 januari");
    // Five shared days: three are named and the other two counted.
    EXPECT_EQ(GroepTekst(3, BekijkGroep({1, 1, 2, 2, 3, 3, 4, 4, 5, 5}, 2), jaar),
              "Groep 3: personen 1 en 2 op 1 januari, personen 3 en 4 op 2 januari, personen 5 en 6 op "
              "3 januari en nog 2 dagen");
    EXPECT_EQ(GroepTekst(3, BekijkGroep({1, 1, 2, 2, 3, 3, 4, 4}, 2), Jaar(Jaar::Soort::Maanden)),
              "Groep 3: personen 1 en 2 in januari, personen 3 en 4 in februari, personen 5 en 6 "
              "in maart en nog 1 maand");
    // Two persons in month 1 are not enough when k is 3. The sentence names the unit and the
    // number that was asked for.
    EXPECT_EQ(GroepTekst(7, BekijkGroep({1, 1, 2}, 3), Jaar(Jaar::Soort::Maanden)),
              "Groep 7: geen maand met drie of meer personen");
    EXPECT_EQ(GroepTekst(1, BekijkGroep({1, 2}, 2), Jaar(Jaar::Soort::Weekdagen)),
              "Groep 1: geen weekdag met twee of meer personen");
    // A day with hundreds of persons names five.
    std::vector<std::int32_t> allen(500, 1);
    // The limit on persons is separate from the one on days: five are named and 500 - 5 = 495
    // counted.
    EXPECT_EQ(GroepTekst(1, BekijkGroep(allen, 2), Jaar::ZelfGekozen(2)),
              "Groep 1: personen 1, 2, 3, 4, 5 en nog 495 op dag 1");
}

TEST(Onderzoekteksten, MyBirthdayAndTheFirstSharedDayInWords)
{
    // In this year 29 February is day 60 (31 + 29), so it can be a birthday.
    const Jaar jaar(Jaar::Soort::Dagen366);
    // The middle list contains day 60, yet the text says nobody else: the sentence follows the
    // last list, the persons who match, and does not search the birthdays again.
    EXPECT_EQ(MijnVerjaardagTekst(5, {60, {3, 60, 9}, {}}, jaar),
              "Groep 5: ik ben jarig op 29 februari; niemand anders");
    EXPECT_EQ(MijnVerjaardagTekst(5, {60, {3, 60, 9}, {2}}, jaar),
              "Groep 5: ik ben jarig op 29 februari; persoon 2 ook");
    EXPECT_EQ(MijnVerjaardagTekst(6, {3, {}, {17, 80}}, Jaar(Jaar::Soort::Maanden)),
              "Groep 6: ik ben jarig in maart; personen 17 en 80 ook");
    EXPECT_EQ(MijnVerjaardagTekst(6, {1, {}, {1, 2, 3, 4, 5, 6, 7, 8}}, Jaar::ZelfGekozen(2)),
              "Groep 6: ik ben jarig op dag 1; personen 1, 2, 3, 4, 5 en nog 3 ook");
    // The number of persons is the length of the list of birthdays, four here; the last two of
    // them share day 156.
    EXPECT_EQ(EersteGedeeldeTekst(12, {{5, 9, 156, 156}, 156, {3, 4}}, Jaar()),
              "Keer 12: na 4 personen, personen 3 en 4 op 5 juni");
    EXPECT_EQ(KlasTekst(BekijkGroep({60, 3, 60}, 2), jaar),
              "Klas van 3: personen 1 en 3 op 29 februari");
    EXPECT_EQ(KlasTekst(BekijkGroep({1, 2}, 2), jaar), "Klas van 2: niemand deelt een verjaardag");
}

TEST(Onderzoekteksten, WhereARunStands)
{
    // Without groups there is no percentage to give, so 0 of 0 gets a sentence of its own.
    EXPECT_EQ(OnderzoekVerloopTekst(0, 0, {0.5, 0.5}, ","), "Nog geen groepen getrokken");
    const ExacteKans kans = ExacteKansZelfdeDag(Jaar(), 23, 2);
    // 130 of 250 is 52,0 %. The 95 % band reaches about 6 percentage points either side of 50,73
    // %, so this lies inside.
    EXPECT_EQ(OnderzoekVerloopTekst(250, 130, kans, ","),
              "Na 250 groepen: 52,0 % gunstig; exacte kans 50,73 %; binnen de band");
    // With 1000 groups the band has narrowed to about 3 points, which puts 60,0 % outside.
    EXPECT_EQ(OnderzoekVerloopTekst(1000, 600, kans, ","),
              "Na 1.000 groepen: 60,0 % gunstig; exacte kans 50,73 %; buiten de band");
    // After a single group the band is so wide that even 100,0 % lies within it.
    EXPECT_EQ(OnderzoekVerloopTekst(1, 1, kans, ","),
              "Na 1 groep: 100,0 % gunstig; exacte kans 50,73 %; binnen de band");
    EXPECT_EQ(EersteGedeeldeVerloopTekst(1000, 24.8, 24.6166, ","),
              "Na 1.000 keer: gemiddeld 24,8 personen; verwacht 24,6");
    EXPECT_EQ(EersteGedeeldeVerloopTekst(0, 0, 24.6166, ","),
              "Nog geen keer getrokken; verwacht 24,6 personen");
    // The singular follows the number of favourable groups, not the total.
    EXPECT_EQ(GroepenSamenvatting(1, 2, ","), "1 gunstige groep van 2, 50,0 %");
}

TEST(Onderzoekteksten, MessagesQuoteTheTextShort)
{
    // The message repeats the rejected input, gives the permitted range and names the value that
    // stays in force.
    EXPECT_EQ(onderzoekteksten::PersonenFout("2000", 23),
              "'2000' is geen geldig aantal personen: kies 1 tot en met 1.000; het blijft 23");
    EXPECT_EQ(onderzoekteksten::DagenFout("-5", 150),
              "'-5' is geen geldig aantal dagen: kies 2 tot en met 10.000; het blijft 150");
    // Cut at 40 bytes, not inside the two bytes of an é.
    const std::string lang = std::string(39, 'x') + "ééé";
    // The first é takes bytes 40 and 41, so a cut at 40 would split it; it is dropped whole and 39
    // letters remain. The 44 bytes compared are the quote, 39 letters, three bytes of "…" and the
    // closing quote.
    EXPECT_EQ(onderzoekteksten::PersonenFout(lang, 23).substr(0, 44),
              "'" + std::string(39, 'x') + "…'");
}

} // namespace
