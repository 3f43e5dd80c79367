// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/birthday.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the labels of days, the random source and its seed from the clock against values worked
// out apart from them: fixed tables, a walk through the calendar and 64-bit arithmetic. A
// Toevalsbron takes its seed from a function passed in, so its draws can be repeated here. Zaai
// comes before the draws; after it TrekDag, Stap and Overslaan move the one state that Zaad reads.
struct LabelCase {
    const char* name;
    int day;
    const char* label;
};

class DayLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(DayLabels, NameDayAndMonth)
{
    EXPECT_EQ(DagTekst(GetParam().day), GetParam().label);
}

// The cases stand at the edges of months: 31 + 28 = 59 is 28 feb, so 60 is 1 maa and the year has
// no leap day. The last case fixes that a day past the year is neither refused nor wrapped: 366 -
// 334 = 32 gives "32 dec".
INSTANTIATE_TEST_SUITE_P(Birthday, DayLabels,
                         testing::Values(LabelCase{"first_day", 1, "1 jan"},
                                         LabelCase{"end_of_january", 31, "31 jan"},
                                         LabelCase{"start_of_february", 32, "1 feb"},
                                         LabelCase{"end_of_february", 59, "28 feb"},
                                         LabelCase{"start_of_march", 60, "1 maa"},
                                         LabelCase{"in_may", 140, "20 mei"},
                                         LabelCase{"end_of_october", 304, "31 okt"},
                                         LabelCase{"end_of_november", 334, "30 nov"},
                                         LabelCase{"start_of_december", 335, "1 dec"},
                                         LabelCase{"last_day", 365, "31 dec"},
                                         LabelCase{"past_the_year_counts_on", 366, "32 dec"}),
                         ParamName());

TEST(Birthday, EveryDayOfTheYearHasItsOwnLabel)
{
    // Walk the calendar month by month, independently of the month table.
    const std::array<std::pair<int, const char*>, 12> months{{{31, "jan"},
                                                              {28, "feb"},
                                                              {31, "maa"},
                                                              {30, "apr"},
                                                              {31, "mei"},
                                                              {30, "jun"},
                                                              {31, "jul"},
                                                              {31, "aug"},
                                                              {30, "sep"},
                                                              {31, "okt"},
                                                              {30, "nov"},
                                                              {31, "dec"}}};
    // Counts on through the months without a reset, so 1 feb is day 32.
    int day = 0;
    std::set<std::string> seen;
    for (const auto& [length, name] : months) {
        for (int dayOfMonth = 1; dayOfMonth <= length; ++dayOfMonth) {
            ++day;
            const std::string expected = std::to_string(dayOfMonth) + " " + name;
            EXPECT_EQ(DagTekst(day), expected);
            seen.insert(expected);
        }
    }
    // Guards the test's own month lengths; a slip there would shift the labels it expects.
    EXPECT_EQ(day, 365);
    // A set drops duplicates, so 365 entries mean that no two days share a label.
    EXPECT_EQ(seen.size(), 365u);
    EXPECT_EQ(seen.count("29 feb"), 0u);
}

// A sentence that is read out says the month in full, for the same day as the grid's label.
TEST(Birthday, EveryDaySaidInFullIsItsLabelWithTheWholeMonth)
{
    EXPECT_EQ(DagVoluit(1), "1 januari");
    EXPECT_EQ(DagVoluit(59), "28 februari");
    EXPECT_EQ(DagVoluit(60), "1 maart");
    EXPECT_EQ(DagVoluit(156), "5 juni");
    EXPECT_EQ(DagVoluit(365), "31 december");
    for (int day = 1; day <= 365; ++day) {
        const std::string label = DagTekst(day);
        const std::string said = DagVoluit(day);
        // The part up to and including the space is the day's number and must be equal in both.
        // After it the short month must begin the full one: "5 jun" and "5 juni" share "5 ", and
        // "juni" starts with "jun".
        const auto space = label.find(' ');
        EXPECT_EQ(said.substr(0, space + 1), label.substr(0, space + 1)) << day;
        EXPECT_TRUE(said.substr(space + 1).starts_with(label.substr(space + 1))) << said;
    }
}

TEST(Birthday, DrawFollowsTheCongruentialSequence)
{
    Toevalsbron source([] { return 0u; });
    source.Zaai();
    // Worked out by hand: seed' = seed * 134775813 + 1 (mod 2^32), day = (seed' * 365) >> 32, + 1.
    const std::vector<std::pair<int, std::uint32_t>> expected{
        {1, 1u}, {12, 134775814u}, {315, 3698175007u}, {74, 870078620u}, {100, 1172187917u}};
    // The order of the pairs matters, as each draw goes on from the seed the one before it left.
    // The seed in a pair is the state after its draw: 134775814 * 365 = 49193172110, whose high
    // half is 11, so the day is 12.
    for (const auto& [day, seed] : expected) {
        EXPECT_EQ(source.TrekDag(), day);
        EXPECT_EQ(source.Zaad(), seed);
    }
}

TEST(Birthday, DrawOverAnyNumberOfDaysScalesTheSameStep)
{
    // Four sources start from the same seed and each keeps its own state, so they can be compared
    // step by step. The one called steps draws no day and only supplies the seed that the others
    // must have reached.
    const auto seeded = [] {
        Toevalsbron source([] { return 20261215u; });
        source.Zaai();
        return source;
    };
    Toevalsbron days365 = seeded();
    Toevalsbron scaled365 = seeded();
    Toevalsbron scaled10000 = seeded();
    Toevalsbron steps = seeded();
    for (int i = 0; i < 1000; ++i) {
        // Held in 64 bits, because seed * 10'000 does not fit in 32 and would lose the high half
        // that gives the day.
        const std::uint64_t seed = steps.Stap();
        // The high half of seed * days, plus one, worked out here in 64 bits.
        const auto expected365 = static_cast<int>((seed * 365u) >> 32) + 1;
        const auto expected10000 = static_cast<int>((seed * 10'000u) >> 32) + 1;
        ASSERT_EQ(days365.TrekDag(), expected365);
        ASSERT_EQ(scaled365.TrekDag(365), expected365);
        ASSERT_EQ(scaled10000.TrekDag(10'000), expected10000);
        // The number of days scales only the result: the state moves on by one step, whatever
        // range was asked for.
        ASSERT_EQ(scaled10000.Zaad(), seed);
    }
}

TEST(Birthday, SkippingStepsLandsWhereSteppingDoes)
{
    // A count of 0 must leave the seed alone; the larger counts must land where that many single
    // steps do.
    for (const std::uint64_t count : {0ull, 1ull, 2ull, 3ull, 23ull, 1000ull, 65'537ull}) {
        Toevalsbron stepped([] { return 987'654'321u; });
        Toevalsbron skipped([] { return 987'654'321u; });
        stepped.Zaai();
        skipped.Zaai();
        for (std::uint64_t i = 0; i < count; ++i)
            stepped.Stap();
        skipped.Overslaan(count);
        EXPECT_EQ(skipped.Zaad(), stepped.Zaad()) << count << " steps";
    }
    // The sequence has period 2^32: a whole period, and one step more, are known without
    // stepping.
    Toevalsbron source([] { return 42u; });
    source.Zaai();
    // A whole period lands on the seed it started from, so the next skip starts from 42 again.
    source.Overslaan(std::uint64_t{1} << 32);
    EXPECT_EQ(source.Zaad(), 42u);
    source.Overslaan((std::uint64_t{1} << 32) + 1);
    // Unsigned arithmetic wraps modulo 2^32 just as the step does: 42 * 134775813 + 1 =
    // 5660584147, which leaves 1365616851.
    EXPECT_EQ(source.Zaad(), 42u * 134775813u + 1u);
}

TEST(Birthday, TheClockIsReadOnlyWhenSeeding)
{
    int reads = 0;
    // The counter is captured by reference, so the test sees the reads made inside the source.
    Toevalsbron source([&reads] {
        ++reads;
        return 45'296'789u; // 12:34:56.789 UTC
    });
    // Making a source must not read the clock yet; Zaai does so once, and the hundred draws after
    // it add no read.
    EXPECT_EQ(reads, 0);
    source.Zaai();
    EXPECT_EQ(source.Zaad(), 45'296'789u);
    for (int i = 0; i < 100; ++i)
        source.TrekDag();
    EXPECT_EQ(reads, 1);
}

TEST(Birthday, RunsSeededInTheSameMillisecondDrawAlike)
{
    Toevalsbron first([] { return 1234u; });
    Toevalsbron second([] { return 1234u; });
    first.Zaai();
    second.Zaai();
    // A seed below 2^32 makes the high half of seed * 365 at most 364, so the day, one higher,
    // stays within 1 to 365.
    for (int i = 0; i < 1000; ++i) {
        const int day = first.TrekDag();
        ASSERT_EQ(day, second.TrekDag());
        ASSERT_GE(day, 1);
        ASSERT_LE(day, 365);
    }
}

struct ClockCase {
    const char* name;
    std::chrono::sys_days day;
    std::chrono::milliseconds time; // since midnight UTC
    std::uint32_t seed;
};

class ClockSeeds : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockSeeds, CountMillisecondsSinceMidnightUtc)
{
    EXPECT_EQ(MillisecondenVanDeDag(GetParam().day + GetParam().time), GetParam().seed);
}

using namespace std::chrono;
using namespace std::chrono_literals;
// The afternoon is 43'200'000 + 2'040'000 + 56'000 + 789 = 45'296'789. Before 1970 the time point
// is negative, so the day must be rounded down: rounding towards zero would count from the next
// midnight and not give 20:17 as 73'020'000.
INSTANTIATE_TEST_SUITE_P(
    Birthday, ClockSeeds,
    testing::Values(ClockCase{"afternoon", 2026y / December / 15, 12h + 34min + 56s + 789ms,
                              45'296'789u},
                    ClockCase{"midnight", 2026y / December / 15, 0ms, 0u},
                    ClockCase{"last_millisecond", 2026y / December / 15, 24h - 1ms, 86'399'999u},
                    ClockCase{"before_1970", 1969y / July / 20, 20h + 17min, 73'020'000u}),
    ParamName());

TEST(Birthday, SystemClockGivesMillisecondsOfTheDay)
{
    // The real clock's value is not known beforehand, so only the range is checked: a day's last
    // millisecond is 86'399'999.
    EXPECT_LT(MillisecondenSindsMiddernacht(), 86'400'000u);
}

} // namespace
