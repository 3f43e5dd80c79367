// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/experiment.h"
#include "engine/experiment/verloop.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"
#include "engine/plot/plot_geometry.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Checks the course of the favourable percentage over a run, from the draws that feed it to the
// sentence that sums it up. An Experiment made here is initialised, given its size and then drawn
// from, and its course must agree with the percentage it shows, start over on a reset and come out
// the same for a batch as for single draws. A Verloop fed by hand shows how the store thins
// itself: when it is full, the stride doubles and the points between are dropped. The last tests
// cover the 95% band around the chance, the text that places a run inside or outside it, and the
// end of the plot's axis.
Experiment Started(std::uint32_t seed, const char* size, std::string separator = ",")
{
    Experiment experiment(std::move(separator), [seed] { return seed; });
    experiment.Initialiseer();
    experiment.ZetAantal(size);
    return experiment;
}

// Copies the points out of the span that Punten gives. The copy can be compared with == and keeps
// its values when the course goes on.
std::vector<float> Points(const Verloop& verloop)
{
    return {verloop.Punten().begin(), verloop.Punten().end()};
}

TEST(Verloop, HoldsThePercentageAfterEachGroup)
{
    Experiment e = Started(0, "23");
    for (int group = 0; group < 12; ++group)
        e.TrekGroep();
    // Seed 0, groups of 23: favourable are groups 2, 3, 5, 6, 7 and 11.
    const std::vector<float> expected{0.0f,        50.0f,       66.6666641f, 50.0f,
                                      60.0f,       66.6666641f, 71.4285736f, 62.5f,
                                      55.5555573f, 50.0f,       54.5454559f, 50.0f};
    // Each value is the favourable count over the groups so far: after group 7 it is 5 / 7 =
    // 71.43, and group 8 is not favourable, so 5 / 8 = 62.5. The floats are compared exactly.
    EXPECT_EQ(Points(e.Verloop()), expected);
    EXPECT_EQ(e.Verloop().AantGroepen(), 12);
    EXPECT_EQ(e.Verloop().Laatste(), 50.0f);
    // Twelve points do not fill the store, so each group still has its own point.
    EXPECT_EQ(e.Verloop().Stap(), 1);
}

TEST(Verloop, EveryPointIsTheShownPercentage)
{
    Experiment e = Started(20261215, "60");
    std::vector<float> shown;
    for (int group = 0; group < 1000; ++group) {
        e.TrekGroep();
        // The cast rounds the shown percentage to a float, the type the course keeps, so that the
        // two lists can be compared without a tolerance.
        shown.push_back(static_cast<float>(e.ProcGunstig()));
    }
    EXPECT_EQ(Points(e.Verloop()), shown);
}

struct ResetCase {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the cases capture nothing.
    void (*reset)(Experiment&);
};

class Resets : public testing::TestWithParam<ResetCase> {};

TEST_P(Resets, StartANewCourse)
{
    Experiment e = Started(3, "30");
    // Five groups first, so that there is a course for the reset to throw away.
    e.TrekGroepen(5);
    GetParam().reset(e);
    EXPECT_TRUE(e.Verloop().Punten().empty());
    EXPECT_EQ(e.Verloop().AantGroepen(), 0);
    // An empty course gives 0 as its last percentage instead of failing.
    EXPECT_EQ(e.Verloop().Laatste(), 0.0f);
    // The draw after the reset shows that counting restarts at 1 and does not go on from 5.
    e.TrekGroep();
    EXPECT_EQ(e.Verloop().AantGroepen(), 1);
    EXPECT_EQ(e.Verloop().Punten().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Verloop, Resets,
    testing::Values(ResetCase{"new_size", [](Experiment& e) { e.ZetAantal("40"); }},
                    ResetCase{"same_size_again", [](Experiment& e) { e.ZetAantal(""); }},
                    ResetCase{"nieuw_aantal", [](Experiment& e) { e.NieuwAantal(); }},
                    ResetCase{"initialiseer", [](Experiment& e) { e.Initialiseer(); }}),
    ParamName());

TEST(Verloop, ARefusedSizeKeepsTheCourse)
{
    Experiment e = Started(3, "30");
    e.TrekGroepen(5);
    // The refusal has to come before anything is emptied: the five groups drawn with size 30 must
    // still be there afterwards.
    EXPECT_THROW(e.ZetAantal("abc"), AantalFout);
    EXPECT_EQ(e.Verloop().AantGroepen(), 5);
}

// Everything the main window shows, and the course, after a batch or after single draws.
struct State {
    std::vector<std::string> cells;
    std::int32_t groups, favourable;
    Weergave shown;
    // A copy and not the span, so a snapshot taken before a draw keeps the old course.
    std::vector<float> course;

    explicit State(const Experiment& e)
        : groups(e.AantGroepen())
        , favourable(e.AantGunstig())
        , shown(e.Weergave())
        , course(Points(e.Verloop()))
    {
        // The cells are gathered row by row, while cell takes the column first. Two snapshots
        // compare cell for cell because both use this order.
        for (int row = 0; row < e.GroepTabel().rows(); ++row)
            for (int column = 0; column < e.GroepTabel().columns(); ++column)
                cells.emplace_back(e.GroepTabel().cell(column, row));
    }
    bool operator==(const State& other) const
    {
        // The members of Weergave are compared by name, so a member added there takes part in the
        // comparison once it is listed here too.
        return cells == other.cells && groups == other.groups && favourable == other.favourable &&
               shown.KnopTekst == other.shown.KnopTekst &&
               shown.GunstigTekst == other.shown.GunstigTekst &&
               shown.ProcentTekst == other.shown.ProcentTekst &&
               shown.KansTekst == other.shown.KansTekst &&
               shown.Vergrendeld == other.shown.Vergrendeld && shown.Nadruk == other.shown.Nadruk &&
               course == other.course;
    }
};

struct BatchCase {
    const char* name;
    const char* size;
    std::int32_t before; // single draws first
    std::int32_t batch;
};

class Batches : public testing::TestWithParam<BatchCase> {};

TEST_P(Batches, DrawAsThatManySingleDraws)
{
    const BatchCase& c = GetParam();
    // Both experiments get the same seed and size, so they draw the same groups and any difference
    // comes from drawing in a batch.
    Experiment batched = Started(77, c.size);
    Experiment single = Started(77, c.size);
    for (std::int32_t group = 0; group < c.before; ++group) {
        batched.TrekGroep();
        single.TrekGroep();
    }
    // AantGunstig counts over the whole run while TrekGroepen returns the favourable groups of its
    // batch, so the count from before the batch is taken off below.
    const std::int32_t favourableBefore = batched.AantGunstig();
    std::int32_t favourable = 0;
    for (std::int32_t group = 0; group < c.batch; ++group)
        favourable += single.TrekGroep() ? 1 : 0;
    EXPECT_EQ(batched.TrekGroepen(c.batch), favourable);
    EXPECT_EQ(batched.AantGunstig() - favourableBefore, favourable);
    EXPECT_TRUE(State(batched) == State(single));
}

INSTANTIATE_TEST_SUITE_P(Verloop, Batches,
                         testing::Values(BatchCase{"ten_from_the_start", "23", 0, 10},
                                         BatchCase{"thousand_after_three", "60", 3, 1000},
                                         BatchCase{"hundred_of_eleven", "11", 1, 100}),
                         ParamName());

TEST(Verloop, AnEmptyBatchChangesNothing)
{
    Experiment e = Started(5, "25");
    e.TrekGroep();
    const State before(e);
    // A negative number of groups counts as an empty batch, just as zero does: nothing is drawn
    // and 0 comes back.
    for (std::int32_t none : {0, -1}) {
        EXPECT_EQ(e.TrekGroepen(none), 0);
        EXPECT_TRUE(State(e) == before);
    }
}

// The percentage after group g, as a test feeds it: unique per group.
float Fed(std::int64_t group)
{
    // Quarters of the small whole numbers fed here are exact in a float, so the tests may compare
    // points with ==.
    return static_cast<float>(group) / 4.0f;
}

TEST(Verloop, KeepsEveryStrideThPointWithinItsCapacity)
{
    constexpr std::size_t kCapacity = 8;
    Verloop verloop(kCapacity);
    for (std::int64_t group = 1; group <= 200; ++group) {
        verloop.VoegToe(Fed(group));
        // The stride and the span are read again after each addition, since adding a point may
        // thin the store and change both.
        const std::int64_t stride = verloop.Stap();
        const std::span<const float> points = verloop.Punten();
        // The division rounds down: after group 9 the stride is 2 and 9 / 2 = 4 points remain,
        // those of groups 2, 4, 6 and 8.
        ASSERT_EQ(static_cast<std::int64_t>(points.size()), group / stride) << "group " << group;
        ASSERT_LE(points.size(), kCapacity);
        // Once thinned, the store stays at least half full.
        if (stride > 1) {
            // Thinning drops every other point of a full store, so 8 points become 4 and the
            // number grows again from there.
            ASSERT_GE(points.size(), kCapacity / 2) << "group " << group;
        }
        // Point i belongs to group (i + 1) * stride: with stride 2 the first point is that of
        // group 2, not of group 1.
        for (std::size_t i = 0; i < points.size(); ++i)
            ASSERT_EQ(points[i], Fed(static_cast<std::int64_t>(i + 1) * stride))
                << "group " << group << ", point " << i;
        // The last percentage is kept apart from the points. After group 9 it is that of group 9,
        // though the last point is that of group 8.
        ASSERT_EQ(verloop.Laatste(), Fed(group));
        ASSERT_EQ(verloop.AantGroepen(), group);
    }
}

struct StrideCase {
    const char* name;
    std::int64_t groups;
    std::int64_t stride;
    std::vector<std::int64_t> kept; // the groups that keep their point
};

class Strides : public testing::TestWithParam<StrideCase> {};

TEST_P(Strides, DoubleWhenTheStoreIsFull)
{
    // With room for 4 points, 1000 groups need stride 256: stride 128 would keep 7 points, while
    // 1000 / 256 leaves 3.
    Verloop verloop(4);
    for (std::int64_t group = 1; group <= GetParam().groups; ++group)
        verloop.VoegToe(Fed(group));
    std::vector<float> expected;
    for (std::int64_t group : GetParam().kept)
        expected.push_back(Fed(group));
    EXPECT_EQ(verloop.Stap(), GetParam().stride);
    EXPECT_EQ(Points(verloop), expected);
}

INSTANTIATE_TEST_SUITE_P(Verloop, Strides,
                         testing::Values(StrideCase{"just_full", 4, 1, {1, 2, 3, 4}},
                                         StrideCase{"one_past_full", 5, 2, {2, 4}},
                                         StrideCase{"full_again", 8, 2, {2, 4, 6, 8}},
                                         StrideCase{"thinned_twice", 10, 4, {4, 8}},
                                         StrideCase{
                                             "after_a_long_run", 1000, 256, {256, 512, 768}}),
                         ParamName());

TEST(Verloop, AMillionGroupsKeepEveryPointAndManyMoreStayBounded)
{
    Verloop verloop;
    for (std::int64_t group = 1; group <= 1'000'000; ++group)
        verloop.VoegToe(1.0f);
    EXPECT_EQ(verloop.Stap(), 1);
    EXPECT_EQ(verloop.Punten().size(), 1'000'000u);
    for (std::int64_t group = 1'000'001; group <= 5'000'000; ++group)
        verloop.VoegToe(1.0f);
    // Stride 2 would need 2,500,000 points for five million groups, more than the store holds;
    // stride 4 needs 1,250,000.
    EXPECT_EQ(verloop.Stap(), 4);
    EXPECT_EQ(verloop.Punten().size(), 1'250'000u);
    EXPECT_LE(verloop.Punten().size(), Verloop::kStandaardCapaciteit);
}

TEST(Verloop, EmptyingStartsFromStrideOne)
{
    // Nine groups in a store of two points bring the stride to 4. If emptying left it there, the
    // single point added below would not be kept.
    Verloop verloop(2);
    for (std::int64_t group = 1; group <= 9; ++group)
        verloop.VoegToe(Fed(group));
    verloop.Leeg();
    EXPECT_EQ(verloop.Stap(), 1);
    verloop.VoegToe(7.0f);
    EXPECT_EQ(Points(verloop), std::vector<float>{7.0f});
}

struct BandCase {
    const char* name;
    // The chance is a fraction from 0 to 1, whereas the bounds below are percentages from 0 to
    // 100.
    double chance;
    std::int64_t groups;
    double lower, upper;
};

class Bands : public testing::TestWithParam<BandCase> {};

TEST_P(Bands, LieAroundTheChance)
{
    const Band band = Band95(GetParam().chance, GetParam().groups);
    EXPECT_NEAR(band.onder, GetParam().lower, 1e-9);
    EXPECT_NEAR(band.boven, GetParam().upper, 1e-9);
}

// Bounds outside the scale are cut: 2 ± 8.68 would run from -6.68 to 10.68 and becomes 0 to 10.68.
// With no groups there is nothing to divide by, and the band is the whole scale.
INSTANTIATE_TEST_SUITE_P(
    Verloop, Bands,
    testing::Values(
        // 1.96 * sqrt(0.25 / 100) = 0.098
        BandCase{"half_after_a_hundred", 0.5, 100, 40.2, 59.8},
        // 1.96 * sqrt(0.25 / 10000) = 0.0098: a hundred times the groups, a tenth of the width
        BandCase{"half_after_ten_thousand", 0.5, 10000, 49.02, 50.98},
        // 1.96 * sqrt(0.1 * 0.9 / 400) = 0.0294
        BandCase{"one_in_ten_after_four_hundred", 0.1, 400, 7.06, 12.94},
        BandCase{"wider_than_the_scale_is_cut", 0.5, 1, 0.0, 100.0},
        BandCase{"near_zero_is_cut_at_zero", 0.02, 10, 0.0, 2.0 + 196.0 * std::sqrt(0.00196)},
        BandCase{"no_chance_no_width", 0.0, 50, 0.0, 0.0},
        BandCase{"certain_no_width", 1.0, 50, 100.0, 100.0},
        BandCase{"before_any_group", 0.5, 0, 0.0, 100.0}),
    ParamName());

struct TextCase {
    const char* name;
    std::int64_t groups;
    // A percentage from 0 to 100, unlike the chance from BerekenKans, which is a fraction.
    double percentage;
    std::int32_t size;
    std::string separator;
    std::string text;
};

class Texts : public testing::TestWithParam<TextCase> {};

TEST_P(Texts, SayWhereTheRunStands)
{
    const TextCase& c = GetParam();
    // The percentage is passed in and not drawn, so a case can sit right at the edge of the band:
    // 56.87 - 6.14 = 50.73 puts 50.8 inside and 50.7 outside.
    EXPECT_EQ(VerloopTekst(c.groups, c.percentage, c.size, BerekenKans(c.size), c.separator),
              c.text);
}

// P(25) = 0.5687; after 250 groups the band is 56.87 ± 6.14, after 1000 groups 56.87 ± 3.07.
INSTANTIATE_TEST_SUITE_P(
    Verloop, Texts,
    testing::Values(TextCase{"before_any_group", 0, 0.0, 25, ",", "Nog geen groepen getrokken"},
                    TextCase{"one_group", 1, 100.0, 25, ",",
                             "Na 1 groep: 100,0 % gunstig; P(25) = 56,9 %; binnen de band"},
                    TextCase{"inside", 250, 55.2, 25, ",",
                             "Na 250 groepen: 55,2 % gunstig; P(25) = 56,9 %; binnen de band"},
                    TextCase{"just_inside_below", 250, 50.8, 25, ",",
                             "Na 250 groepen: 50,8 % gunstig; P(25) = 56,9 %; binnen de band"},
                    TextCase{"just_outside_below", 250, 50.7, 25, ",",
                             "Na 250 groepen: 50,7 % gunstig; P(25) = 56,9 %; buiten de band"},
                    TextCase{"outside_above", 1000, 60.0, 25, ",",
                             "Na 1.000 groepen: 60,0 % gunstig; P(25) = 56,9 %; buiten de band"},
                    TextCase{
                        "a_million_groups", 1'000'000, 50.7, 23, ",",
                        "Na 1.000.000 groepen: 50,7 % gunstig; P(23) = 50,7 %; binnen de band"},
                    TextCase{"decimal_point", 4, 25.0, 11, ".",
                             "Na 4 groepen: 25.0 % gunstig; P(11) = 14.1 %; binnen de band"}),
    ParamName());

} // namespace

TEST(Verloop, ThePlotScaleIsRound)
{
    // The axis's end: at least 10, at or above the groups drawn, the next round number.
    const std::vector<std::pair<std::int64_t, std::int64_t>> einden{{0, 10},
                                                                    {1, 10},
                                                                    {10, 10},
                                                                    {11, 15},
                                                                    {16, 20},
                                                                    {81, 100},
                                                                    {250, 300},
                                                                    {1000, 1000},
                                                                    {1001, 1500},
                                                                    {999'999, 1'000'000},
                                                                    {1'000'001, 1'500'000}};
    // The pairs lie on both sides of a step: 10 is its own end and 11 goes on to 15, 1000 is its
    // own end and 1001 goes on to 1500.
    for (const auto& [groepen, einde] : einden)
        EXPECT_EQ(AsEinde(groepen), einde) << groepen;
}
