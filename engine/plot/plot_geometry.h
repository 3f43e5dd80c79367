// SPDX-License-Identifier: GPL-3.0-or-later
// The layouts of the plots of percentages against a number of groups (the course plot, the class's
// funnel) and of the histogram of the first shared birthday: where everything of them stands, as
// plain numbers, in a Plot (plot.h) built with the axes' pieces (axes.h). The series drawn in them
// are in plot_series.h.
//
// Positions are in the view's own units (logical pixels, the CSS pixels of a page), y growing
// downwards; the device-pixel ratio says how many of the screen's pixels one unit holds.
#pragma once

#include "engine/plot/axes.h"
#include "engine/plot/plot.h"
#include "engine/plot/scale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plot {

// What to lay out.
struct PlotRequest {
    double width = 0; // the whole plot, in the view's units
    double height = 0;
    double pixelRatio = 1; // the screen's pixels per unit
    // The largest number of groups to show; the axis ends at AsEinde of it.
    std::int64_t groups = 0;
    // P(n) from 0 to 1, for its line and the band; none draws neither.
    std::optional<double> chance;
    // What the plot shows, in a sentence above the legend: on at most two lines, cut with an
    // ellipsis where even those are too narrow.
    std::string description;
    // The legend, in order, and the horizontal axis's title.
    std::vector<std::pair<Role, std::string>> legend;
    std::string xTitle;
    // The groups on a logarithmic axis from 1, numbered at the powers of ten: where runs of very
    // different lengths stand together, as in a class's funnel.
    bool logarithmic = false;
    // Between the thousands of the groups' numbers: "." for 1.000, "," for 1,000.
    std::string groupSeparator = ".";
};

Plot LayOut(const PlotRequest& request, const FontMeasures& measures);

// A histogram of whole numbers (such as how many persons came in before the first shared
// birthday) against their exact distribution, in the frame of the plots above: the numbers
// across, the share of the runs in percent upwards. Where the numbers spread wide, neighbours are
// taken together into bins of a round width, so that there are at most kMaxBins bars.
inline constexpr int kMaxBins = 50;
// The exact distribution is shown where it holds all but this much at either end.
inline constexpr double kHistogramTail = 0.0005;

struct HistogramRequest {
    double width = 0;
    double height = 0;
    double pixelRatio = 1;
    // Said in a sentence above the plot, as for the course.
    std::string description;
    // counts[t]: how often the number t came out.
    std::vector<std::int64_t> counts;
    // exact[t]: the exact chance of t; empty for none.
    std::vector<double> exact;
    std::vector<std::pair<Role, std::string>> legend;
    std::string xTitle;
    std::string groupSeparator = ".";
};

struct Histogram {
    // The frame: axes, ticks, grid, legend and the description; no band and no line.
    // x maps the numbers, so that bar t stands from t - 0.5 to t + binWidth - 0.5; y the share in
    // percent, from 0 to a round top.
    Plot plot;
    // The first number of the first bin, and the numbers each bin takes together.
    std::int64_t first = 0;
    std::int64_t binWidth = 1;
    std::int64_t bins = 0;
    // One bar per bin with counts, from the axis up to its share of all runs, left to right.
    std::vector<Rect> bars;
    // The exact chance of every bin, at the middle of its bar, left to right; and the radius of
    // the mark drawn at each.
    std::vector<Point> exact;
    double markRadius = 0;
};

Histogram LayOutHistogram(const HistogramRequest& request, const FontMeasures& measures);

} // namespace plot
