// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/trekking.h"

#include "engine/experiment/experiment.h"
#include "engine/onderzoek/exacte_kans.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

// Checks the drawing of birthdays and the finding of shared days, first on hand-written groups,
// then on drawn ones. The drawn tests start several sources from one seed, so that two routes to
// the same result see the same days. Comparing the results shows whether the routes agree, and
// comparing Zaad() afterwards shows whether they left the source in the same state. The last two
// tests hold large seeded samples against the exact chances and expectation, so a change in how
// many draws a call takes shifts the samples of the calls after it.
Toevalsbron Seeded(std::uint32_t seed)
{
    Toevalsbron source([seed] { return seed; });
    source.Zaai();
    return source;
}

// Ten days hold most births: a year far from equal, so that a draw that ignored the weights
// would show.
Jaar TenBusyDays()
{
    // The ten days of weight 200 are 0, 30, up to 270. Together they hold 2000 of the total weight
    // 2354, about 85 percent; 354 other days have weight 1.
    std::vector<double> weights(365, 1.0);
    for (int day = 0; day < 10; ++day)
        weights[static_cast<std::size_t>(day * 30)] = 200.0;
    // One day has no weight at all, which also covers a day that must not be drawn. Index 300 is
    // just past the last busy day, 270, so it takes nothing from the ten.
    weights[300] = 0.0;
    return Jaar::EigenVerdeling(weights);
}

// Persons count from 1: day 5 is held by persons 1, 3 and 6. Day 3 occurs once and is therefore
// not listed.
TEST(Trekking, AGroupListsEachSharedDayWithItsPersonsInOrder)
{
    const Groep pairs = BekijkGroep({5, 17, 5, 3, 17, 5}, 2);
    EXPECT_EQ(pairs.grootsteAantal, 3);
    EXPECT_TRUE(pairs.Gunstig());
    EXPECT_EQ(pairs.gedeeld, (std::vector<GedeeldeDag>{{5, {1, 3, 6}}, {17, {2, 5}}}));

    const Groep triples = BekijkGroep({5, 17, 5, 3, 17, 5}, 3);
    EXPECT_EQ(triples.gedeeld, (std::vector<GedeeldeDag>{{5, {1, 3, 6}}}));
    // With k at 4 no day qualifies, yet grootsteAantal stays 3: it is the largest number on one
    // day, whatever k asks.
    EXPECT_FALSE(BekijkGroep({5, 17, 5, 3, 17, 5}, 4).Gunstig());
    EXPECT_EQ(BekijkGroep({5, 17, 5, 3, 17, 5}, 4).grootsteAantal, 3);
}

TEST(Trekking, SharedDaysFollowTheirFirstPersonNotTheCalendar)
{
    // Person 1 has day 300 and person 2 has day 2, so 300 is listed first; sorting by day would
    // swap them.
    const Groep groep = BekijkGroep({300, 2, 300, 2, 9}, 2);
    EXPECT_EQ(groep.gedeeld, (std::vector<GedeeldeDag>{{300, {1, 3}}, {2, {2, 4}}}));
}

TEST(Trekking, AnEmptyGroupSharesNothing)
{
    const Groep groep = BekijkGroep({}, 2);
    EXPECT_EQ(groep.grootsteAantal, 0);
    EXPECT_FALSE(groep.Gunstig());
    // A group of nobody must take no draw, so the source still shows the seed it was sown with.
    Toevalsbron source = Seeded(7);
    EXPECT_TRUE(TrekGroep(Jaar(), source, 0, 2).dagen.empty());
    EXPECT_EQ(source.Zaad(), 7u);
}

TEST(Trekking, AGroupDrawsItsPersonsInTurn)
{
    const Jaar jaar(Jaar::Soort::Schrikkel);
    Toevalsbron source = Seeded(2026);
    Toevalsbron twin = Seeded(2026);
    const Groep groep = TrekGroep(jaar, source, 40, 2);
    ASSERT_EQ(groep.dagen.size(), 40u);
    for (const int dag : groep.dagen)
        EXPECT_EQ(dag, jaar.TrekDag(twin));
    // Equal days alone would not reveal an extra draw after the last person; the equal state does.
    EXPECT_EQ(source.Zaad(), twin.Zaad());
    Toevalsbron again = Seeded(2026);
    EXPECT_EQ(TrekGroep(jaar, again, 40, 2), groep);
}

// Here n is the group size and k how many must share a day. The year is a function, so the Jaar is
// built when the test runs, not when the cases are registered.
struct BatchCase {
    const char* name;
    std::function<Jaar()> year;
    int n;
    int k;
};

class GroupBatches : public testing::TestWithParam<BatchCase> {};

// A batch counts what the single draws find and leaves the source where they do, also when it
// skips the rest of a decided group.
TEST_P(GroupBatches, CountWhatTheSingleDrawsFind)
{
    const auto [name, makeYear, n, k] = GetParam();
    const Jaar jaar = makeYear();
    constexpr int kGroups = 300;

    // The three sources are not sown again between the stages below, so each stage starts where
    // the former one ended. A stage that takes a draw too many also upsets the next.
    Toevalsbron single = Seeded(424242);
    Toevalsbron batch = Seeded(424242);
    Toevalsbron perGroup = Seeded(424242);
    std::int64_t favourable = 0;
    std::vector<bool> outcomes;
    for (int g = 0; g < kGroups; ++g) {
        outcomes.push_back(TrekGroep(jaar, single, n, k).Gunstig());
        favourable += outcomes.back() ? 1 : 0;
    }
    EXPECT_EQ(TelGunstigeGroepen(jaar, batch, n, k, kGroups), favourable);
    EXPECT_EQ(batch.Zaad(), single.Zaad());
    EXPECT_EQ(GunstigPerGroep(jaar, perGroup, n, k, kGroups), outcomes);
    EXPECT_EQ(perGroup.Zaad(), single.Zaad());

    std::int64_t mine = 0;
    outcomes.clear();
    for (int g = 0; g < kGroups; ++g) {
        outcomes.push_back(TrekMijnVerjaardag(jaar, single, n).Gunstig());
        mine += outcomes.back() ? 1 : 0;
    }
    EXPECT_EQ(TelMijnVerjaardag(jaar, batch, n, kGroups), mine);
    EXPECT_EQ(batch.Zaad(), single.Zaad());
    EXPECT_EQ(MijnVerjaardagPerGroep(jaar, perGroup, n, kGroups), outcomes);
    EXPECT_EQ(perGroup.Zaad(), single.Zaad());

    // counts[t] is the number of runs that ended at person t. It grows only to the longest run: if
    // that ended at person 23, it has 24 entries. Vectors of unequal size differ, so the batch may
    // not add trailing zeros.
    std::vector<std::int64_t> counts;
    for (int g = 0; g < kGroups; ++g) {
        const auto aantal = static_cast<std::size_t>(TrekTotZelfdeDag(jaar, single, k).Aantal());
        if (counts.size() <= aantal)
            counts.resize(aantal + 1, 0);
        ++counts[aantal];
    }
    EXPECT_EQ(TelEersteGedeelde(jaar, batch, k, kGroups), counts);
    EXPECT_EQ(batch.Zaad(), single.Zaad());
}

// Among 1000 persons over 10000 days a pair is nearly certain, so groups are decided early, while
// five on one day is rare and nearly every group must be drawn to its end. With one person or
// nobody a pair is impossible, but the source must still end in the same state.
INSTANTIATE_TEST_SUITE_P(
    Trekking, GroupBatches,
    testing::Values(
        BatchCase{"days365_pairs_of_23", [] { return Jaar(); }, 23, 2},
        BatchCase{"days365_triples_of_100", [] { return Jaar(); }, 100, 3},
        BatchCase{"quarter_leap_day_pairs_of_30", [] { return Jaar(Jaar::Soort::Schrikkel); }, 30,
                  2},
        BatchCase{"busy_days_fives_of_60", TenBusyDays, 60, 5},
        BatchCase{"weekdays_fives_of_20", [] { return Jaar(Jaar::Soort::Weekdagen); }, 20, 5},
        BatchCase{"days10000_fives_of_1000", [] { return Jaar::ZelfGekozen(10'000); }, 1000, 5},
        BatchCase{"days10000_pairs_of_1000", [] { return Jaar::ZelfGekozen(10'000); }, 1000, 2},
        BatchCase{"one_person", [] { return Jaar(); }, 1, 2},
        BatchCase{"nobody", [] { return Jaar(); }, 0, 2}),
    ParamName());

TEST(Trekking, PairNumbersAreTheMarkersOfTheMainWindowsGrid)
{
    // Pairs (1, 3), (1, 6), (2, 5) and (3, 6): each person keeps its last pair's number.
    EXPECT_EQ(PaarNummers({5, 17, 5, 3, 17, 5}), (std::vector<std::int32_t>{2, 3, 4, 0, 3, 4}));
    EXPECT_TRUE(PaarNummers({}).empty());
    // The experiment's own groups of 60, many with triples, marked as its grid marks them.
    Experiment experiment(",", [] { return 8675309u; });
    experiment.Initialiseer();
    experiment.ZetAantal("60");
    // One experiment draws all the groups, so a marker left over from the former group would fail
    // here.
    for (int group = 0; group < 200; ++group) {
        experiment.TrekGroep();
        std::vector<std::int32_t> dagen;
        for (std::int32_t p = 1; p <= 60; ++p)
            dagen.push_back(experiment.Datum(p));
        const std::vector<std::int32_t> nummers = PaarNummers(dagen);
        for (std::int32_t p = 1; p <= 60; ++p) {
            const std::int32_t nummer = nummers[static_cast<std::size_t>(p - 1)];
            // Number 0 means a birthday shared with nobody and an empty cell; number 3 shows as
            // "3***".
            ASSERT_EQ(
                experiment.GroepTabel().cell(Experiment::MarkeringKolom(p), Experiment::Rij(p)),
                nummer == 0 ? std::string() : std::to_string(nummer) + "***")
                << "group " << group << ", person " << p;
        }
    }
}

TEST(Trekking, MyBirthdayComesFirstAndItsHitsAreTheOthersOnIt)
{
    const Jaar jaar(Jaar::Soort::Weekdagen);
    Toevalsbron source = Seeded(5);
    Toevalsbron twin = Seeded(5);
    // The 30 counts the others only: my own day is drawn before them and is not in dagen. Hits are
    // numbered from 1 among those others.
    const MijnVerjaardagGroep groep = TrekMijnVerjaardag(jaar, source, 30);
    EXPECT_EQ(groep.mijnDag, jaar.TrekDag(twin));
    std::vector<std::int32_t> hits;
    for (std::size_t i = 0; i < groep.dagen.size(); ++i) {
        EXPECT_EQ(groep.dagen[i], jaar.TrekDag(twin));
        if (groep.dagen[i] == groep.mijnDag)
            hits.push_back(static_cast<std::int32_t>(i) + 1);
    }
    // Without this check, two empty lists would pass the comparison below.
    EXPECT_FALSE(hits.empty()); // 30 others over 7 days: some share my weekday
    EXPECT_EQ(groep.treffers, hits);
}

TEST(Trekking, TheFirstSharedDayIsMadeByTheLastPerson)
{
    for (const int k : {2, 3, 5}) {
        Toevalsbron source = Seeded(31337u + static_cast<std::uint32_t>(k));
        for (int run = 0; run < 50; ++run) {
            const EersteGedeeldeTrekking trekking = TrekTotZelfdeDag(Jaar(), source, k);
            std::map<int, int> perDay;
            // The last person is left out, so the map holds the days as they stood just before the
            // run ended.
            for (std::size_t i = 0; i + 1 < trekking.dagen.size(); ++i)
                ASSERT_LT(++perDay[trekking.dagen[i]], k) << "a day had k before the last";
            ASSERT_EQ(trekking.dagen.back(), trekking.dag);
            // With k at 3 the day had two persons before the last one, who makes the third.
            ASSERT_EQ(perDay[trekking.dag], k - 1);
            ASSERT_EQ(trekking.personen.size(), static_cast<std::size_t>(k));
            ASSERT_EQ(trekking.personen.back(), trekking.Aantal());
            for (const int persoon : trekking.personen)
                ASSERT_EQ(trekking.dagen[static_cast<std::size_t>(persoon - 1)], trekking.dag);
        }
    }
}

// Many groups from a fixed seed against the exact chances, within five standard errors: the
// draws and the theory must use the same year. Deterministic, so never flaky.
TEST(Trekking, ManyGroupsComeCloseToTheExactChances)
{
    // The standard error of a share is sqrt(p(1 - p) / groups). For a chance of 0.5 and 20000
    // groups it is about 0.0035, so the share may be off by about 0.018. A chance of exactly 0 or
    // 1 leaves no margin.
    const auto within = [](std::int64_t count, std::int64_t groups, double chance) {
        const double spread = std::sqrt(chance * (1.0 - chance) / static_cast<double>(groups));
        return std::fabs(static_cast<double>(count) / static_cast<double>(groups) - chance) <=
               5.0 * spread;
    };
    constexpr std::int64_t kGroups = 20'000;
    for (const Jaar& jaar : {Jaar(), Jaar(Jaar::Soort::Schrikkel), TenBusyDays()}) {
        // The three checks share this source, so changing their order or sizes changes the samples
        // of the later ones.
        Toevalsbron source = Seeded(1);
        EXPECT_TRUE(within(TelGunstigeGroepen(jaar, source, 23, 2, kGroups), kGroups,
                           KansZelfdeDag(jaar, 23, 2)))
            << jaar.Omschrijving();
        EXPECT_TRUE(within(TelGunstigeGroepen(jaar, source, 150, 3, kGroups), kGroups,
                           KansZelfdeDag(jaar, 150, 3)))
            << jaar.Omschrijving();
        EXPECT_TRUE(within(TelMijnVerjaardag(jaar, source, 100, kGroups), kGroups,
                           KansOpMijnVerjaardag(jaar, 100)))
            << jaar.Omschrijving();
    }
    // The ten busy days make a pair far likelier than in an even year.
    EXPECT_GT(KansZelfdeDag(TenBusyDays(), 10, 2), 0.5);
}

TEST(Trekking, FirstSharedCountsAverageToTheExactExpectation)
{
    constexpr std::int64_t kRuns = 20'000;
    for (const Jaar& jaar : {Jaar(), TenBusyDays()}) {
        Toevalsbron source = Seeded(99);
        const std::vector<std::int64_t> counts = TelEersteGedeelde(jaar, source, 3, kRuns);
        const EersteGedeeldeVerdeling exact = EersteGedeelde(jaar, 3);
        double mean = 0.0;
        double variance = 0.0;
        // kansen[t] is the chance that person t completes the first shared day. The sums give the
        // mean and the mean of the squares, from which the variance follows.
        for (std::size_t t = 0; t < exact.kansen.size(); ++t) {
            mean += static_cast<double>(t) * exact.kansen[t];
            variance += static_cast<double>(t * t) * exact.kansen[t];
        }
        variance -= mean * mean;
        double drawn = 0.0;
        for (std::size_t t = 0; t < counts.size(); ++t)
            drawn += static_cast<double>(t) * static_cast<double>(counts[t]);
        drawn /= kRuns;
        // The spread of an average over kRuns runs is the square root of variance / kRuns; five of
        // these are allowed.
        EXPECT_NEAR(drawn, exact.verwachting, 5.0 * std::sqrt(variance / kRuns))
            << jaar.Omschrijving();
    }
}

} // namespace
