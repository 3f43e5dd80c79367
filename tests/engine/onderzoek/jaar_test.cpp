// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/jaar.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

// Checks how a year names its days, which chance each day has, and how a 32-bit random state is
// turned into a day. The naming suites share their case type and the year builders. The drawing
// suites do not sample: they count exactly how many of the 2^32 states lead to each day and
// compare that with the day's share. This constant is that number of states and needs 64 bits, as
// it is one more than the largest state. The last two tests follow the random source itself, step
// by step.
constexpr std::uint64_t kStates = std::uint64_t{1} << 32;

// Births per day with some days at 0, as small integers so that shares can be checked exactly.
std::vector<double> BirthsWithGaps(int days)
{
    std::vector<double> births;
    // Nonzero values lie between 300 and 510 and are whole numbers, so turning them into integers
    // later loses nothing. Both 365 and 366 days give 40 days without births, the last of them day
    // 360.
    for (int day = 1; day <= days; ++day)
        births.push_back(day % 9 == 0 ? 0.0 : 300.0 + (day * 53) % 211);
    return births;
}

// Used for the short names and for the names in full. The day may lie outside the year, in which
// case the label is empty.
struct NameCase {
    const char* name;
    std::function<Jaar()> year;
    int day;
    const char* label;
};

class DayNames : public testing::TestWithParam<NameCase> {};

TEST_P(DayNames, NameEachDayAsTheYearCallsIt)
{
    EXPECT_EQ(GetParam().year().DagNaam(GetParam().day), GetParam().label);
}

// Builders rather than finished years, shared by the suites below: each test makes its own year
// when it runs.
const auto days365 = [] { return Jaar(); };
const auto days366 = [] { return Jaar(Jaar::Soort::Dagen366); };
const auto quarterLeapDay = [] { return Jaar(Jaar::Soort::Schrikkel); };
const auto pasted365 = [] { return Jaar::EigenVerdeling(BirthsWithGaps(365)); };
const auto pasted366 = [] { return Jaar::EigenVerdeling(BirthsWithGaps(366)); };

// Day 60 tells the calendars apart: 1 March in a year of 365 days and 29 February in one of 366,
// also when the year comes from pasted births. From there on the dates shift by one. Chosen days
// have no calendar and keep a number, even when there are 365 of them.
INSTANTIATE_TEST_SUITE_P(
    Jaar, DayNames,
    testing::Values(
        NameCase{"days365_first", days365, 1, "1 jan"},
        NameCase{"days365_day60_is_march", days365, 60, "1 maa"},
        NameCase{"days365_last", days365, 365, "31 dec"},
        NameCase{"days365_past_the_end", days365, 366, ""},
        NameCase{"days366_before_leap_day", days366, 59, "28 feb"},
        NameCase{"days366_leap_day", days366, 60, "29 feb"},
        NameCase{"days366_after_leap_day", days366, 61, "1 maa"},
        NameCase{"days366_june_shifted", days366, 157, "5 jun"},
        NameCase{"days366_last", days366, 366, "31 dec"},
        NameCase{"quarter_leap_day_leap_day", quarterLeapDay, 60, "29 feb"},
        NameCase{"quarter_leap_day_last", quarterLeapDay, 366, "31 dec"},
        NameCase{"pasted365_day60", pasted365, 60, "1 maa"},
        NameCase{"pasted366_day60", pasted366, 60, "29 feb"},
        NameCase{"pasted366_last", pasted366, 366, "31 dec"},
        NameCase{"months_first", [] { return Jaar(Jaar::Soort::Maanden); }, 1, "januari"},
        NameCase{"months_last", [] { return Jaar(Jaar::Soort::Maanden); }, 12, "december"},
        NameCase{"weekdays_first", [] { return Jaar(Jaar::Soort::Weekdagen); }, 1, "maandag"},
        NameCase{"weekdays_last", [] { return Jaar(Jaar::Soort::Weekdagen); }, 7, "zondag"},
        NameCase{"weekdays_none_before_monday", [] { return Jaar(Jaar::Soort::Weekdagen); }, 0, ""},
        NameCase{"chosen_days_by_number", [] { return Jaar::ZelfGekozen(365); }, 17, "dag 17"},
        NameCase{"chosen_days_last", [] { return Jaar::ZelfGekozen(10'000); }, 10'000,
                 "dag 10000"}),
    ParamName());

// As a sentence that is read out says a day: the month in full.
class DaysSaid : public testing::TestWithParam<NameCase> {};

TEST_P(DaysSaid, SayEachDayWithTheMonthInFull)
{
    EXPECT_EQ(GetParam().year().DagVoluit(GetParam().day), GetParam().label);
}

// The months and weekdays are already full words, and chosen days keep their number, so these
// kinds read the same here as in the short form.
INSTANTIATE_TEST_SUITE_P(
    Jaar, DaysSaid,
    testing::Values(
        NameCase{"days365_first", days365, 1, "1 januari"},
        NameCase{"days365_day60_is_march", days365, 60, "1 maart"},
        NameCase{"days365_past_the_end", days365, 366, ""},
        NameCase{"days366_leap_day", days366, 60, "29 februari"},
        NameCase{"days366_june_shifted", days366, 157, "5 juni"},
        NameCase{"quarter_leap_day_leap_day", quarterLeapDay, 60, "29 februari"},
        NameCase{"pasted365_day60", pasted365, 60, "1 maart"},
        NameCase{"pasted366_last", pasted366, 366, "31 december"},
        NameCase{"months_as_named", [] { return Jaar(Jaar::Soort::Maanden); }, 5, "mei"},
        NameCase{"weekdays_as_named", [] { return Jaar(Jaar::Soort::Weekdagen); }, 7, "zondag"},
        NameCase{"chosen_days_by_number", [] { return Jaar::ZelfGekozen(365); }, 17, "dag 17"}),
    ParamName());

TEST(Jaar, DescriptionsNameTheKindAndItsSize)
{
    EXPECT_EQ(Jaar().Omschrijving(), "365 dagen");
    EXPECT_EQ(Jaar(Jaar::Soort::Dagen366).Omschrijving(), "366 dagen");
    EXPECT_EQ(Jaar(Jaar::Soort::Schrikkel).Omschrijving(),
              "365¼ dagen (29 februari eens in de vier jaar)");
    EXPECT_EQ(Jaar(Jaar::Soort::Maanden).Omschrijving(), "12 maanden");
    EXPECT_EQ(Jaar(Jaar::Soort::Weekdagen).Omschrijving(), "7 weekdagen");
    // The size is written with a point for thousands here, whereas the name of a single day, such
    // as "dag 10000", has none.
    EXPECT_EQ(Jaar::ZelfGekozen(1000).Omschrijving(), "1.000 dagen");
    EXPECT_EQ(pasted366().Omschrijving(), "eigen verdeling (366 dagen)");
}

TEST(Jaar, TheQuarterLeapDayIsAQuarterAsLikely)
{
    const Jaar jaar(Jaar::Soort::Schrikkel);
    EXPECT_EQ(jaar.AantalDagen(), 366);
    EXPECT_FALSE(jaar.GelijkeKansen());
    // Four years have 4 * 365 + 1 = 1461 days, in which 29 February occurs once and each other
    // date four times.
    EXPECT_DOUBLE_EQ(jaar.Kans(60), 1.0 / 1461.0);
    EXPECT_DOUBLE_EQ(jaar.Kans(59), 4.0 / 1461.0);
    EXPECT_DOUBLE_EQ(jaar.Kans(61), 4.0 / 1461.0);
    const std::vector<double> kansen = jaar.Kansen();
    // The sum of 366 rounded quotients need not be exactly 1, hence the small tolerance.
    EXPECT_NEAR(std::accumulate(kansen.begin(), kansen.end(), 0.0), 1.0, 1e-14);
}

TEST(Jaar, PastedBirthsBecomeChances)
{
    const std::vector<double> births = BirthsWithGaps(365);
    const double total = std::accumulate(births.begin(), births.end(), 0.0);
    const Jaar jaar = Jaar::EigenVerdeling(births);
    EXPECT_EQ(jaar.soort(), Jaar::Soort::EigenVerdeling);
    EXPECT_FALSE(jaar.GelijkeKansen());
    EXPECT_EQ(jaar.MogelijkeDagen(), 365 - 40); // every ninth day has none
    for (int day = 1; day <= 365; ++day)
        EXPECT_DOUBLE_EQ(jaar.Kans(day), births[static_cast<std::size_t>(day - 1)] / total);
    // Days outside the year have chance 0 and are no error, at both ends.
    EXPECT_EQ(jaar.Kans(0), 0.0);
    EXPECT_EQ(jaar.Kans(366), 0.0);
}

TEST(Jaar, EqualDaysShareTheChance)
{
    const Jaar jaar = Jaar::ZelfGekozen(10'000);
    EXPECT_TRUE(jaar.GelijkeKansen());
    EXPECT_EQ(jaar.MogelijkeDagen(), 10'000);
    // Exact equality is justified: 1 / 10,000 rounded once is the same double as the literal.
    EXPECT_EQ(jaar.Kans(1), 1e-4);
    EXPECT_EQ(jaar.Kans(10'000), 1e-4);
    EXPECT_EQ(Jaar(Jaar::Soort::Weekdagen).Kans(3), 1.0 / 7.0);
}

TEST(Jaar, RefusesYearsThatCannotBeDrawn)
{
    // The number of chosen days must lie from 2 to 10,000; the two values just outside are tried.
    EXPECT_THROW(Jaar::ZelfGekozen(1), std::invalid_argument);
    EXPECT_THROW(Jaar::ZelfGekozen(10'001), std::invalid_argument);
    // These two kinds need a number of days or a list of births as well, so the kind alone cannot
    // make a year. They have to be built with ZelfGekozen(days) and EigenVerdeling(births).
    EXPECT_THROW(Jaar{Jaar::Soort::ZelfGekozen}, std::invalid_argument);
    EXPECT_THROW(Jaar{Jaar::Soort::EigenVerdeling}, std::invalid_argument);
    EXPECT_THROW(Jaar::EigenVerdeling(std::vector<double>(364, 1.0)), std::invalid_argument);
    // With a total of 0 there is no share to compute, so a list of zeros is refused although each
    // value is valid on its own.
    EXPECT_THROW(Jaar::EigenVerdeling(std::vector<double>(365, 0.0)), std::invalid_argument);
    std::vector<double> negative(365, 1.0);
    // The total stays positive at 363, so checking the sum alone would not find this value.
    negative[10] = -1.0;
    EXPECT_THROW(Jaar::EigenVerdeling(negative), std::invalid_argument);
    std::vector<double> notANumber(366, 1.0);
    // Comparisons with NaN are false, so a test for values below 0 would let it through.
    notANumber[0] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Jaar::EigenVerdeling(notANumber), std::invalid_argument);
}

TEST(Jaar, CalendarOf366DaysPutsTheLeapDayAt60)
{
    EXPECT_EQ(jaar::Dagnummer366(1, 1), 1);
    EXPECT_EQ(jaar::Dagnummer366(2, 29), 60);
    EXPECT_EQ(jaar::Dagnummer366(3, 1), 61);
    EXPECT_EQ(jaar::Dagnummer366(6, 5), 157);
    EXPECT_EQ(jaar::Dagnummer366(12, 31), 366);
    // A date that does not exist gives 0, which is never a valid day number; this holds for a day
    // too high, a month too high and day 0.
    EXPECT_EQ(jaar::Dagnummer366(2, 30), 0);
    EXPECT_EQ(jaar::Dagnummer366(13, 1), 0);
    EXPECT_EQ(jaar::Dagnummer366(4, 0), 0);
}

// The 32-bit states of the random source that each day takes, counted exactly: the mapping from
// state to day never goes down, so each day's states run from the first state of that day to the
// first of the next, which a binary search finds in 32 steps.
std::vector<std::uint64_t> StatesPerDay(const Jaar& jaar)
{
    // Finds the lowest state whose day is at least the given one. It relies on DagVan never going
    // down as the state rises; otherwise halving the range could discard the answer.
    const auto firstStateFrom = [&jaar](int day) {
        std::uint64_t low = 0;
        std::uint64_t high = kStates; // the answer lies in [low, high]
        while (low < high) {
            const std::uint64_t middle = low + (high - low) / 2;
            // The middle is always below high and so below 2^32, which makes the cast to 32 bits
            // lossless.
            if (jaar.DagVan(static_cast<std::uint32_t>(middle)) >= day)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    std::vector<std::uint64_t> counts;
    std::uint64_t first = 0;
    for (int day = 1; day <= jaar.AantalDagen(); ++day) {
        // For the last day no state reaches day + 1, so the search ends at 2^32 itself, the end of
        // that day's states.
        const std::uint64_t next = firstStateFrom(day + 1);
        counts.push_back(next - first);
        // Grens(day) must be the first state that no longer belongs to the day, so it is an
        // exclusive upper bound. EXPECT is used because a fatal ASSERT can only stand in a
        // function that returns void.
        EXPECT_EQ(jaar.Grens(day), next) << "day " << day;
        first = next;
    }
    // Together the days must use up the states completely, with none left after the last day.
    EXPECT_EQ(first, kStates);
    return counts;
}

struct EqualCase {
    const char* name;
    std::function<Jaar()> year;
};

class EqualDraws : public testing::TestWithParam<EqualCase> {};

TEST_P(EqualDraws, EveryDayTakesItsShareOfTheStatesRoundedOnce)
{
    const Jaar jaar = GetParam().year();
    const std::uint64_t m = static_cast<std::uint64_t>(jaar.AantalDagen());
    const std::vector<std::uint64_t> counts = StatesPerDay(jaar);
    for (std::uint64_t day = 1; day <= m; ++day) {
        // Day d is drawn from the states s with floor(s m / 2^32) = d - 1: from
        // ceil((d-1) 2^32 / m) up to ceil(d 2^32 / m).
        const std::uint64_t expected =
            (day * kStates + m - 1) / m - ((day - 1) * kStates + m - 1) / m;
        // With three days the boundaries are 0, 1431655766, 2863311531 and 4294967296, so the
        // counts are 1431655766, 1431655765 and 1431655765.
        ASSERT_EQ(counts[day - 1], expected) << "day " << day;
        // Equal days can differ by at most one state, since 2^32 is not divisible by most numbers
        // of days.
        ASSERT_GE(counts[day - 1], kStates / m);
        ASSERT_LE(counts[day - 1], kStates / m + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jaar, EqualDraws,
    testing::Values(EqualCase{"days365", days365}, EqualCase{"days366", days366},
                    EqualCase{"months", [] { return Jaar(Jaar::Soort::Maanden); }},
                    EqualCase{"weekdays", [] { return Jaar(Jaar::Soort::Weekdagen); }},
                    EqualCase{"two_days", [] { return Jaar::ZelfGekozen(2); }},
                    EqualCase{"three_days", [] { return Jaar::ZelfGekozen(3); }},
                    EqualCase{"ten_thousand_days", [] { return Jaar::ZelfGekozen(10'000); }}),
    ParamName());

struct WeightedCase {
    const char* name;
    std::function<Jaar()> year;
};

class WeightedDraws : public testing::TestWithParam<WeightedCase> {};

// Every day's number of states is its exact share w / W of 2^32 to within one state, as rounding
// each boundary to the nearest state allows; a day of weight 0 gets none.
TEST_P(WeightedDraws, EveryDayTakesItsWeightsShareOfTheStates)
{
    const Jaar jaar = GetParam().year();
    const std::vector<std::uint64_t> counts = StatesPerDay(jaar);
    // The weights in these cases are whole numbers, so their sum W is exact in integers.
    std::uint64_t total = 0;
    for (const double weight : jaar.Gewichten())
        total += static_cast<std::uint64_t>(weight);
    for (std::size_t day = 0; day < counts.size(); ++day) {
        const auto weight = static_cast<std::uint64_t>(jaar.Gewichten()[day]);
        // Multiplies both sides by W to avoid a division: the count is within one state of w 2^32
        // / W exactly when these products differ by less than W. With W at most 365,001 in these
        // cases they fit easily in 64 bits.
        const std::uint64_t scaledCount = counts[day] * total;
        const std::uint64_t scaledShare = weight * kStates;
        // Subtracts the smaller from the larger, because an unsigned difference below 0 would wrap
        // around to a huge number.
        const std::uint64_t distance =
            scaledCount > scaledShare ? scaledCount - scaledShare : scaledShare - scaledCount;
        ASSERT_LT(distance, total) << "day " << day + 1;
        // The opposite matters as well: a rare day must stay reachable. Weight 1 among 365 days of
        // 1,000 has a share of 1 / 365,001, still about 11,767 states.
        if (weight == 0)
            ASSERT_EQ(counts[day], 0u) << "day " << day + 1;
        else
            ASSERT_GT(counts[day], 0u) << "day " << day + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Jaar, WeightedDraws,
                         testing::Values(WeightedCase{"quarter_leap_day", quarterLeapDay},
                                         WeightedCase{"pasted365_with_empty_days", pasted365},
                                         WeightedCase{"pasted366_with_empty_days", pasted366},
                                         WeightedCase{"one_day_has_all",
                                                      [] {
                                                          std::vector<double> weights(365, 0.0);
                                                          // Index 200 is day 201, which must receive all 2^32
                                                          // states; the empty days before and after it get
                                                          // none.
                                                          weights[200] = 7.0;
                                                          return Jaar::EigenVerdeling(weights);
                                                      }},
                                         WeightedCase{"last_day_rare",
                                                      [] {
                                                          std::vector<double> weights(366, 1000.0);
                                                          weights[365] = 1.0;
                                                          return Jaar::EigenVerdeling(weights);
                                                      }}),
                         ParamName());

TEST(Jaar, The365DayYearDrawsAsTheExperimentDoes)
{
    // Two separate sources with the same seed, so both sides see the same random sequence without
    // one advancing the other.
    Toevalsbron experiment([] { return 1234u; });
    Toevalsbron year([] { return 1234u; });
    experiment.Zaai();
    year.Zaai();
    const Jaar jaar;
    // Comparing draw by draw also covers the number of steps: if one side used more of them per
    // day, the two would soon drift apart.
    for (int i = 0; i < 10'000; ++i)
        ASSERT_EQ(jaar.TrekDag(year), experiment.TrekDag());
}

TEST(Jaar, AWeightedDrawTakesOneStepAndFollowsTheBoundaries)
{
    const Jaar jaar(Jaar::Soort::Schrikkel);
    Toevalsbron draws([] { return 99u; });
    Toevalsbron steps([] { return 99u; });
    draws.Zaai();
    steps.Zaai();
    for (int i = 0; i < 10'000; ++i) {
        // This source is moved by hand and shows the state that the draw in the next line should
        // use.
        const std::uint32_t state = steps.Stap();
        const int day = jaar.TrekDag(draws);
        // Equal states after the draw prove that it took exactly one step, also for a year with
        // unequal days.
        ASSERT_EQ(draws.Zaad(), state);
        // Day d owns the states from Grens(d - 1) up to but not including Grens(d). For day 1 this
        // reads Grens(0), the lower end of the range.
        ASSERT_LT(state, jaar.Grens(day));
        ASSERT_GE(state, jaar.Grens(day - 1));
    }
}

} // namespace
