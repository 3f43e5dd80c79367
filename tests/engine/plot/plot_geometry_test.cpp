// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/verloop.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"
#include "engine/plot/plot_geometry.h"
#include "engine/plot/plot_series.h"

#include "param_name.h"
#include "tests/engine/plot/test_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using testfont::Measures;

plot::Plot CoursePlot(double width, double height, std::int64_t groups, std::string separator = ".",
                      double chance = BerekenKans(23), double ratio = 1)
{
    plot::PlotRequest request;
    request.width = width;
    request.height = height;
    request.pixelRatio = ratio;
    request.groups = groups;
    request.chance = chance;
    request.legend = {{plot::Role::Curve, "percentage gunstig"},
                      {plot::Role::Chance, "kans P(n)"},
                      {plot::Role::Band, "95 %-band"}};
    request.xTitle = "aantal groepen";
    request.groupSeparator = std::move(separator);
    return plot::LayOut(request, Measures(plot::FontPixels(width, height)));
}

// Positions computed along different but equal paths agree to rounding.
void ExpectAt(plot::Point actual, plot::Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

std::vector<std::string> LabelTexts(const std::vector<plot::Tick>& ticks)
{
    std::vector<std::string> texts;
    for (const plot::Tick& tick : ticks)
        texts.push_back(tick.label.text);
    return texts;
}

TEST(PlotGeometry, NumbersCarryTheUsersThousandsSeparator)
{
    EXPECT_EQ(plot::GroupedNumber(0, "."), "0");
    EXPECT_EQ(plot::GroupedNumber(999, "."), "999");
    EXPECT_EQ(plot::GroupedNumber(1000, "."), "1.000");
    EXPECT_EQ(plot::GroupedNumber(1'500'000, ","), "1,500,000");
    EXPECT_EQ(plot::GroupedNumber(10'000, "\u00a0"), "10\u00a0000");

    const plot::Plot dutch = CoursePlot(760, 440, 1000, ".");
    EXPECT_EQ(dutch.xTicks.back().label.text, "1.000");
    const plot::Plot english = CoursePlot(760, 440, 1000, ",");
    EXPECT_EQ(english.xTicks.back().label.text, "1,000");
    EXPECT_EQ(english.yTicks.back().label.text, "100 %");
}

struct AxisCase {
    const char* name;
    double width;
    double height;
    std::int64_t groups;
};

class Axes : public testing::TestWithParam<AxisCase> {};

// Every axis shows its two ends, its numbers evenly in order and far enough apart to read, and
// its ticks where its scale maps their values.
TEST_P(Axes, ShowBothEndsAtRoundSteps)
{
    const AxisCase& c = GetParam();
    const plot::Plot p = CoursePlot(c.width, c.height, c.groups);
    ASSERT_GE(p.xTicks.size(), 2u);
    EXPECT_EQ(p.xEnd, AsEinde(c.groups));
    EXPECT_EQ(p.xTicks.front().value, 0);
    EXPECT_EQ(p.xTicks.back().value, static_cast<double>(p.xEnd));
    EXPECT_EQ(p.xTicks.back().label.text, plot::GroupedNumber(p.xEnd, "."));
    EXPECT_DOUBLE_EQ(p.xTicks.back().position, p.area.right());
    for (std::size_t i = 1; i < p.xTicks.size(); ++i) {
        EXPECT_EQ(p.xTicks[i].value - p.xTicks[i - 1].value, static_cast<double>(p.xStep));
        // Neighbouring numbers do not touch.
        const double gap =
            p.xTicks[i].label.at.x -
            (p.xTicks[i - 1].label.at.x + 0.55 * p.fontPixels * p.xTicks[i - 1].label.text.size());
        EXPECT_GT(gap, 0) << p.xTicks[i].label.text;
    }
    for (const plot::Tick& tick : p.xTicks)
        EXPECT_DOUBLE_EQ(tick.position, p.x.position(tick.value));

    std::vector<std::string> percents = LabelTexts(p.yTicks);
    EXPECT_EQ(percents.front(), "0 %");
    EXPECT_EQ(percents.back(), "100 %");
    EXPECT_DOUBLE_EQ(p.yTicks.front().position, p.area.bottom());
    EXPECT_DOUBLE_EQ(p.yTicks.back().position, p.area.top);
    for (const plot::Tick& tick : p.yTicks)
        EXPECT_DOUBLE_EQ(tick.position, p.y.position(tick.value));

    // Everything within the plot.
    EXPECT_GE(p.area.left, 0);
    EXPECT_LE(p.area.right(), c.width);
    EXPECT_GE(p.area.top, 0);
    EXPECT_LE(p.xTitle.at.y, c.height);
    EXPECT_LE(p.xTicks.back().label.at.x + 0.55 * p.fontPixels * p.xTicks.back().label.text.size(),
              c.width);
    EXPECT_GE(p.yTicks.back().label.at.x, 0);
}

INSTANTIATE_TEST_SUITE_P(PlotGeometry, Axes,
                         testing::Values(AxisCase{"before_any_group", 720, 440, 0},
                                         AxisCase{"thousand_groups", 760, 440, 1000},
                                         AxisCase{"end_of_fifteen_hundred", 960, 400, 1001},
                                         AxisCase{"end_of_fifteen_hundred_narrow", 420, 260, 1400},
                                         AxisCase{"end_of_one_hundred_fifty", 1920, 1080, 150},
                                         AxisCase{"a_million_groups_full_screen", 1920, 1080,
                                                  1'000'000},
                                         AxisCase{"smallest_plot", 320, 220, 60'000'000},
                                         AxisCase{"projector", 3840, 2160, 25'000}),
                         ParamName());

// A number belongs to its tick: the groups' numbers stand centred under theirs, the percentages
// end just before theirs, vertically centred on them.
TEST(PlotGeometry, EveryNumberStandsAtItsTick)
{
    for (const auto& [width, height, groups] :
         {std::tuple{760.0, 440.0, std::int64_t{0}}, std::tuple{760.0, 440.0, std::int64_t{1234}},
          std::tuple{1920.0, 1000.0, std::int64_t{2'500'000}}, std::tuple{330.0, 230.0,
                                                                           std::int64_t{77}}}) {
        const plot::Plot p = CoursePlot(width, height, groups);
        const plot::FontMeasures measures = Measures(p.fontPixels);
        ASSERT_GE(p.xTicks.size(), 2u);
        for (const plot::Tick& tick : p.xTicks) {
            EXPECT_NEAR(tick.mark.from.x, tick.position, 1e-9);
            EXPECT_NEAR(tick.label.at.x + measures.width(tick.label.text) / 2, tick.position, 1e-9)
                << tick.label.text;
            EXPECT_GT(tick.label.at.y - measures.ascent, p.area.bottom()) << tick.label.text;
            EXPECT_LT(tick.label.at.y - measures.ascent, p.area.bottom() + 2 * p.fontPixels);
        }
        ASSERT_GE(p.yTicks.size(), 3u);
        for (const plot::Tick& tick : p.yTicks) {
            EXPECT_NEAR(tick.mark.to.y, tick.position, 1e-9);
            const double right = tick.label.at.x + measures.width(tick.label.text);
            EXPECT_LT(right, tick.mark.from.x) << tick.label.text;
            EXPECT_GT(right, tick.mark.from.x - p.fontPixels) << tick.label.text;
            const double middle = tick.label.at.y - (measures.ascent - measures.descent) / 2;
            EXPECT_NEAR(middle, tick.position, 1e-9) << tick.label.text;
        }
    }
}

TEST(PlotGeometry, ADescriptionTooLongForOneLineTakesTwoAndEndsInAnEllipsis)
{
    const auto lay = [](std::string description, double width) {
        plot::PlotRequest request;
        request.width = width;
        request.height = 400;
        request.groups = 100;
        request.description = std::move(description);
        request.legend = {{plot::Role::Curve, "percentage gunstig"}};
        return plot::LayOut(request, Measures(plot::FontPixels(width, 400)));
    };
    const std::string kort = "Na 10 groepen: 50,0 % gunstig";
    const std::string lang = "n = 23: 30 reeksen, samen 1512 van 3000 groepen gunstig, 50,4 %; "
                             "P(23) = 50,7 %; binnen de band; 2 reeksen buiten de trechter";
    const plot::Plot een = lay(kort, 760);
    ASSERT_EQ(een.description.size(), 1u);
    EXPECT_EQ(een.description[0].text, kort);

    const plot::Plot twee = lay(lang, 760);
    ASSERT_EQ(twee.description.size(), 2u);
    EXPECT_EQ(twee.description[0].text + " " + twee.description[1].text, lang);
    EXPECT_GT(twee.description[1].at.y, twee.description[0].at.y);
    // The legend and the area move down to make room.
    EXPECT_GT(twee.legend[0].label.at.y, een.legend[0].label.at.y);
    const plot::FontMeasures maten = Measures(twee.fontPixels);
    for (const plot::Label& regel : twee.description)
        EXPECT_LE(maten.titleWidth(regel.text), 760 - 2 * twee.fontPixels * 0.6) << regel.text;

    // Too long even for two lines: the second ends in an ellipsis, within the width.
    const plot::Plot smal = lay(lang, 330);
    ASSERT_EQ(smal.description.size(), 2u);
    EXPECT_TRUE(smal.description[1].text.ends_with("\u2026"));
    EXPECT_LE(Measures(smal.fontPixels).titleWidth(smal.description[1].text),
              330 - 2 * smal.fontPixels * 0.6);
}

TEST(PlotGeometry, StepBetweenNumbersDividesTheEnd)
{
    EXPECT_EQ(plot::GroupStep(1000, 150), 200);
    EXPECT_EQ(plot::GroupStep(1500, 150), 500);
    EXPECT_EQ(plot::GroupStep(1500, 350), 500);
    EXPECT_EQ(plot::GroupStep(150, 20), 50);
    EXPECT_EQ(plot::GroupStep(15, 6), 15);
    EXPECT_EQ(plot::GroupStep(10, 0.5), 1);
}

// The band's edges lie where Band95 puts them, apart, the upper above the lower, and narrowing
// from the first group to the axis's end.
TEST(PlotGeometry, BandEdgesFollowTheNormalApproximation)
{
    const double chance = BerekenKans(23);
    const plot::Plot p = CoursePlot(760, 440, 1000, ".", chance);
    ASSERT_GT(p.bandUpper.size(), 100u);
    ASSERT_EQ(p.bandUpper.size(), p.bandLower.size());
    EXPECT_DOUBLE_EQ(p.bandUpper.front().x, p.x.position(1));
    EXPECT_DOUBLE_EQ(p.bandUpper.back().x, p.area.right());
    double previousWidth = 101;
    for (std::size_t i = 0; i < p.bandUpper.size(); ++i) {
        const plot::Point upper = p.bandUpper[i];
        const plot::Point lower = p.bandLower[i];
        ASSERT_EQ(upper.x, lower.x);
        const Band band = Band95(chance, std::max(1.0, p.x.value(upper.x)));
        EXPECT_NEAR(p.y.value(upper.y), band.boven, 1e-9) << "at x = " << upper.x;
        EXPECT_NEAR(p.y.value(lower.y), band.onder, 1e-9) << "at x = " << lower.x;
        const double width = band.boven - band.onder;
        EXPECT_GT(width, 5.0);
        EXPECT_LT(upper.y, lower.y);
        EXPECT_LE(width, previousWidth);
        previousWidth = width;
    }
    // At 1000 groups the band is P(23) ± 3.1 points.
    EXPECT_NEAR(p.y.value(p.bandUpper.back().y) - p.y.value(p.bandLower.back().y), 6.2, 0.1);
    ASSERT_TRUE(p.chanceLine);
    EXPECT_DOUBLE_EQ(p.chanceLine->from.y, p.y.position(100 * chance));
    EXPECT_DOUBLE_EQ(p.chanceLine->from.x, p.area.left);
    EXPECT_DOUBLE_EQ(p.chanceLine->to.x, p.area.right());

    const plot::PlotRequest none;
    const plot::Plot empty = plot::LayOut(none, Measures(11));
    EXPECT_TRUE(empty.bandUpper.empty());
    EXPECT_FALSE(empty.chanceLine);
}

TEST(PlotGeometry, LegendRunsOnToANewLineWhereTooNarrow)
{
    const plot::Plot wide = CoursePlot(960, 540, 10);
    ASSERT_EQ(wide.legend.size(), 3u);
    EXPECT_EQ(wide.legend[0].label.text, "percentage gunstig");
    EXPECT_EQ(wide.legend[2].role, plot::Role::Band);
    EXPECT_EQ(wide.legend[0].label.at.y, wide.legend[2].label.at.y);
    EXPECT_LT(wide.legend[0].swatch.right(), wide.legend[1].swatch.left);

    const plot::Plot narrow = CoursePlot(320, 220, 10);
    EXPECT_GT(narrow.legend[2].label.at.y, narrow.legend[0].label.at.y);
    EXPECT_EQ(narrow.legend[2].swatch.left, narrow.legend[0].swatch.left);
    for (const plot::LegendEntry& entry : narrow.legend)
        EXPECT_LT(entry.label.at.y, narrow.area.top);
    // The band's swatch is a box, the lines' as thick as the lines.
    EXPECT_GT(narrow.legend[2].swatch.height, narrow.legend[0].swatch.height);
    EXPECT_EQ(narrow.legend[0].swatch.height, narrow.lineWidth);
}

plot::Histogram HistogramOf(std::vector<std::int64_t> counts, std::vector<double> exact,
                            double width = 720, double height = 440)
{
    plot::HistogramRequest request;
    request.width = width;
    request.height = height;
    request.counts = std::move(counts);
    request.exact = std::move(exact);
    request.legend = {{plot::Role::Curve, "gemeten"}, {plot::Role::Chance, "exacte verdeling"}};
    request.xTitle = "aantal personen";
    return plot::LayOutHistogram(request, Measures(plot::FontPixels(width, height)));
}

// A bar's height in percent of the runs, read back through the plot's scale.
double Share(const plot::Histogram& histogram, const plot::Rect& bar)
{
    return histogram.plot.y.value(bar.top);
}

TEST(PlotGeometry, AHistogramOfFewNumbersHasABarForEachOneCentredOnIt)
{
    // Seven days of the week, pairs: 2 to 8 persons.
    const std::vector<std::int64_t> counts{0, 0, 10, 20, 30, 25, 10, 4, 1};
    const std::vector<double> exact{0, 0, 1 / 7.0, 0.2449, 0.2624, 0.2, 0.1, 0.0367, 0.0131};
    const plot::Histogram histogram = HistogramOf(counts, exact);
    EXPECT_EQ(histogram.binWidth, 1);
    EXPECT_EQ(histogram.first, 2);
    EXPECT_EQ(histogram.bins, 7);
    ASSERT_EQ(histogram.bars.size(), 7u);
    ASSERT_EQ(histogram.exact.size(), 7u);
    for (std::size_t bar = 0; bar < 7; ++bar) {
        const double t = static_cast<double>(bar + 2);
        const plot::Rect& rect = histogram.bars[bar];
        EXPECT_NEAR(rect.left + rect.width / 2, histogram.plot.x.position(t), 1e-9);
        EXPECT_NEAR(Share(histogram, rect), counts[bar + 2], 1e-9); // 100 runs: a run is 1 %
        EXPECT_NEAR(rect.bottom(), histogram.plot.area.bottom(), 1e-9);
        EXPECT_NEAR(histogram.exact[bar].x, histogram.plot.x.position(t), 1e-9);
        EXPECT_NEAR(histogram.plot.y.value(histogram.exact[bar].y), 100 * exact[bar + 2], 1e-9);
    }
    // Room above the tallest bar, at a round top, and every number of persons on the axis.
    EXPECT_GE(histogram.plot.y.last(), 33.0);
    EXPECT_EQ(static_cast<int>(histogram.plot.y.last()) % histogram.plot.yStep, 0);
    EXPECT_EQ(LabelTexts(histogram.plot.xTicks),
              (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_GT(histogram.bars[1].left, histogram.bars[0].right());
}

// The grid runs across the area at every percent tick and, in the course plot, up at every
// number of groups but the first (that one is the axis); a histogram's bars need no lines up.
TEST(PlotGeometry, TheGridRunsThroughTheTicksWithinTheArea)
{
    const plot::Plot course = CoursePlot(760, 440, 1234);
    const plot::Plot histogram = HistogramOf({0, 0, 3, 5, 2}, {}).plot;
    for (const plot::Plot* p : {&course, &histogram}) {
        const bool up = p == &course;
        ASSERT_EQ(p->grid.size(), p->yTicks.size() + (up ? p->xTicks.size() - 1 : 0));
        for (std::size_t i = 0; i < p->yTicks.size(); ++i) {
            const plot::Line& line = p->grid[i];
            EXPECT_NEAR(line.from.y, p->yTicks[i].position, 1e-9);
            EXPECT_NEAR(line.to.y, p->yTicks[i].position, 1e-9);
            EXPECT_NEAR(line.from.x, p->area.left, 1e-9);
            EXPECT_NEAR(line.to.x, p->area.right(), 1e-9);
        }
        for (std::size_t i = p->yTicks.size(); i < p->grid.size(); ++i) {
            const plot::Line& line = p->grid[i];
            const plot::Tick& tick = p->xTicks[i - p->yTicks.size() + 1];
            EXPECT_NEAR(line.from.x, tick.position, 1e-9);
            EXPECT_NEAR(line.from.y, p->area.top, 1e-9);
            EXPECT_NEAR(line.to.y, p->area.bottom(), 1e-9);
        }
    }
}

TEST(PlotGeometry, AWideHistogramTakesNeighboursTogetherInRoundBins)
{
    // Counts from 1000 to 4000, as many persons as five on one day of 10,000 need.
    std::vector<std::int64_t> counts(4001, 0);
    for (std::size_t t = 1000; t <= 4000; t += 7)
        counts[t] = 3;
    counts[4000] = 5;
    const plot::Histogram histogram = HistogramOf(counts, {});
    EXPECT_LE(histogram.bins, plot::kMaxBins);
    EXPECT_EQ(histogram.binWidth, 100);
    EXPECT_EQ(histogram.first, 1000);
    EXPECT_TRUE(histogram.exact.empty());
    double total = 0;
    for (const plot::Rect& bar : histogram.bars) {
        total += Share(histogram, bar);
        EXPECT_NEAR(bar.width, histogram.plot.area.width / static_cast<double>(histogram.bins) - 1,
                    1e-9);
    }
    EXPECT_NEAR(total, 100, 1e-9);
    // The last bin holds 4000: its bar ends at the axis's end.
    EXPECT_NEAR(histogram.bars.back().right() + 0.5, histogram.plot.area.right(), 1e-9);
    for (const plot::Tick& tick : histogram.plot.xTicks)
        EXPECT_EQ(static_cast<std::int64_t>(tick.value) % histogram.binWidth, 0);
}

TEST(PlotGeometry, AHistogramShowsTheExactDistributionButItsFarTails)
{
    // A geometric tail far beyond what shows: from 2 on, halving.
    std::vector<double> exact(200, 0.0);
    double chance = 0.5;
    for (std::size_t t = 2; t < exact.size(); ++t, chance /= 2)
        exact[t] = chance;
    const plot::Histogram before = HistogramOf({}, exact);
    EXPECT_TRUE(before.bars.empty());
    EXPECT_EQ(before.first, 2);
    // 2^-12 is below the tail's share: the axis ends where the rest is negligible.
    EXPECT_LE(before.first + before.bins * before.binWidth, 14);
    // A count far out widens the axis to show it.
    std::vector<std::int64_t> counts(41, 0);
    counts[2] = 9;
    counts[40] = 1;
    const plot::Histogram after = HistogramOf(counts, exact);
    EXPECT_GE(after.first + after.bins * after.binWidth, 41);
    EXPECT_EQ(after.bars.size(), 2u);
    EXPECT_NEAR(Share(after, after.bars.back()), 10, 1e-9);
}

// Points 1 to 12 (groups 1 to 12, stride 1) at 0.4 pixels per group: column c holds the groups
// left of its right edge at 2.5 (c + 1) groups.
TEST(PlotSeries, ColumnsHoldTheirLowestHighestAndLastPoint)
{
    const std::vector<float> points{50, 40, 60, 30, 70, 20, 80, 10, 90, 45, 55, 47};
    // Groups 1-2, 3-4, 5-7, 8-9 (group 10 stands on the edge, so it is the next column's), 10-12.
    EXPECT_EQ(
        plot::ReduceToColumns(points, 1, 0.4, 1, 6),
        (std::vector<plot::ColumnSpan>{
            {0, 40, 50, 40}, {1, 30, 60, 30}, {2, 20, 80, 80}, {3, 10, 90, 90}, {4, 45, 55, 47}}));
    // The last column takes every point left, even beyond its edge.
    EXPECT_EQ(plot::ReduceToColumns(points, 1, 0.4, 1, 2),
              (std::vector<plot::ColumnSpan>{{0, 40, 50, 40}, {1, 10, 90, 47}}));
    // Two screen pixels per unit: the columns are half as wide, 1.25 groups each.
    const std::vector<plot::ColumnSpan> fine = plot::ReduceToColumns(points, 1, 0.4, 2, 12);
    ASSERT_GE(fine.size(), 3u);
    EXPECT_EQ(fine[0], (plot::ColumnSpan{0, 50, 50, 50}));
    EXPECT_EQ(fine[1], (plot::ColumnSpan{1, 40, 40, 40}));
    EXPECT_EQ(fine[2], (plot::ColumnSpan{2, 60, 60, 60}));
    // A stride of 2 puts point i at group 2 (i + 1): groups 2, 4 and 6 in columns 0, 1 and 2.
    const std::vector<plot::ColumnSpan> strided = plot::ReduceToColumns(points, 2, 0.4, 1, 12);
    ASSERT_GE(strided.size(), 3u);
    EXPECT_EQ(strided[0], (plot::ColumnSpan{0, 50, 50, 50}));
    EXPECT_EQ(strided[1], (plot::ColumnSpan{1, 40, 40, 40}));
    EXPECT_EQ(strided[2], (plot::ColumnSpan{2, 60, 60, 60}));
}

// A hundred thousand points on 1050 columns of a scaled screen: every point is in the column
// under its group, each column in order, none twice.
TEST(PlotSeries, EveryPointFallsInTheColumnUnderIt)
{
    std::vector<float> points(100'000);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = static_cast<float>((i * 7919) % 1000) / 10.0f;
    const double pixelsPerGroup = 700.0 / 150'000;
    const double ratio = 1.5;
    const std::vector<plot::ColumnSpan> spans =
        plot::ReduceToColumns(points, 1, pixelsPerGroup, ratio, 1050);
    std::size_t next = 0;
    for (const plot::ColumnSpan& span : spans) {
        float lowest = points[next];
        float highest = points[next];
        std::size_t end = next;
        // The points whose group lies in this column, to within rounding at its edges.
        while (end < points.size() &&
               static_cast<double>(end + 1) * pixelsPerGroup * ratio < span.column + 1 - 1e-9) {
            lowest = std::min(lowest, points[end]);
            highest = std::max(highest, points[end]);
            ++end;
        }
        ASSERT_GT(end, next) << "column " << span.column;
        EXPECT_GE(static_cast<double>(next + 1) * pixelsPerGroup * ratio, span.column - 1e-9);
        EXPECT_EQ(span.lowest, lowest) << "column " << span.column;
        EXPECT_EQ(span.highest, highest) << "column " << span.column;
        EXPECT_EQ(span.leaving, points[end - 1]) << "column " << span.column;
        next = end;
    }
    EXPECT_EQ(next, points.size());
}

TEST(PlotSeries, AShortCourseIsALineThroughEveryPoint)
{
    Verloop verloop;
    for (float percent : {100.0f, 50.0f, 66.7f})
        verloop.VoegToe(percent);
    const plot::Plot p = CoursePlot(760, 440, verloop.AantGroepen());
    const plot::Curve curve = plot::CourseCurve(p, verloop);
    ASSERT_EQ(curve.shape, plot::Curve::Shape::Polyline);
    ASSERT_EQ(curve.points.size(), 3u);
    ExpectAt(curve.points[0], p.at(1, 100.0f));
    ExpectAt(curve.points[2], p.at(3, 66.7f));
    EXPECT_EQ(curve.lineWidth, p.lineWidth);

    Verloop one;
    one.VoegToe(100.0f);
    EXPECT_EQ(plot::CourseCurve(CoursePlot(760, 440, 1), one).shape, plot::Curve::Shape::Dot);
    EXPECT_EQ(plot::CourseCurve(p, Verloop()).shape, plot::Curve::Shape::None);
}

// A course longer than its store keeps one point per stride groups; the line runs through them
// at their groups and on to the latest group.
TEST(PlotSeries, AThinnedCourseKeepsItsGroups)
{
    Verloop verloop(64);
    for (int group = 1; group <= 1001; ++group)
        verloop.VoegToe(static_cast<float>(group % 2 == 0 ? 40 : 60) + group / 100.0f);
    ASSERT_GT(verloop.Stap(), 1);
    const plot::Plot p = CoursePlot(400, 300, verloop.AantGroepen(), ".", 0.5, 2);
    const plot::Curve curve = plot::CourseCurve(p, verloop);
    ASSERT_EQ(curve.shape, plot::Curve::Shape::Polyline);
    ASSERT_EQ(curve.points.size(), verloop.Punten().size() + 1);
    for (std::size_t i = 0; i < verloop.Punten().size(); ++i)
        ExpectAt(curve.points[i],
                 p.at(static_cast<double>((static_cast<std::int64_t>(i) + 1) * verloop.Stap()),
                      verloop.Punten()[i]));
    ExpectAt(curve.points.back(), p.at(1001, verloop.Laatste()));
}

// Points closer than three screen pixels: steps per column, over all of the course's range and
// no further than its first and latest group.
TEST(PlotSeries, ACrowdedCourseIsStepsPerColumn)
{
    Verloop dense;
    for (int group = 1; group <= 3000; ++group)
        dense.VoegToe(static_cast<float>(group % 3 == 0 ? 40 : 60));
    const plot::Plot q = CoursePlot(400, 300, dense.AantGroepen(), ".", 0.5, 2);
    const plot::Curve steps = plot::CourseCurve(q, dense);
    ASSERT_EQ(steps.shape, plot::Curve::Shape::Steps);
    const double half = steps.lineWidth / 2;
    double top = q.area.bottom();
    double bottom = q.area.top;
    double left = q.area.right();
    double right = q.area.left;
    for (const plot::Rect& step : steps.steps) {
        top = std::min(top, step.top);
        bottom = std::max(bottom, step.bottom());
        left = std::min(left, step.left);
        right = std::max(right, step.right());
    }
    EXPECT_NEAR(top, q.y.position(60) - half, 1e-9);
    EXPECT_NEAR(bottom, q.y.position(40) + half, 1e-9);
    EXPECT_NEAR(left, q.area.left + 0.25 - half, 1e-9);
    EXPECT_LE(right, q.x.position(3000) + half + 0.5);
    EXPECT_GT(right, q.x.position(3000) - 1);
}

TEST(PlotSeries, RunsAreMarksWhereTheirGroupsAndPercentagesMap)
{
    const plot::Plot p = CoursePlot(760, 440, 5000);
    const std::vector<plot::Point> runs{{1000, 52.5}, {5000, 49.0}};
    const plot::Marks marks = plot::RunMarks(p, runs);
    ASSERT_EQ(marks.centres.size(), 2u);
    EXPECT_EQ(marks.centres[1], p.at(5000, 49.0));
    EXPECT_DOUBLE_EQ(marks.centres[1].x, p.area.right());
    const plot::Marks pooled = plot::PooledMark(p, {6000, 50.1});
    EXPECT_GT(pooled.radius, marks.radius);
}

} // namespace
