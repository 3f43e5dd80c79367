// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything of a plot of percentages against a number of groups stands, as plain numbers:
// the layout, the axes with their ticks and numbers, the grid, the legend, the 95 % band around
// P(n) and P(n)'s line. Each view (a QPainter, a canvas) measures its fonts, picks its colours,
// snaps to its pixels and strokes what it is given; the course plot and the class's funnel share
// all of it. The series drawn in it are in plot_series.h.
//
// Positions are in the view's own units (logical pixels, the CSS pixels of a page), y growing
// downwards; the device-pixel ratio says how many of the screen's pixels one unit holds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The end of a plot's groups axis, the same on every screen: a round number of groups at or above
// those drawn (10, 15, 20, 30, 40, 50, 60 or 80 times a power of ten), at least 10.
std::int64_t AsEinde(std::int64_t groepen);

namespace plot {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

struct Line {
    Point from;
    Point to;
};

// A text and the left end of its baseline.
struct Label {
    std::string text;
    Point at;
};

// A linear map from values to positions along one axis, the point mapper of a plot. Pixels may
// run against the values, as a vertical axis does on screen.
class Scale {
public:
    Scale() = default;
    // first and last: the values at the axis's ends; origin: the position of first; length: the
    // axis's length, counted towards last, downwards or leftwards where reversed. A logarithmic
    // scale (first above 0) gives every power of ten the same length; a value below first stands
    // at first.
    Scale(double first, double last, double origin, double length, bool reversed = false,
          bool logarithmic = false);

    double position(double value) const;
    double value(double position) const;
    double first() const { return first_; }
    double last() const { return last_; }

private:
    double first_ = 0;
    double last_ = 1;
    double origin_ = 0;
    double length_ = 1;
    bool reversed_ = false;
    bool logarithmic_ = false;
};

// One number on an axis: its value, its position along the axis, its tick mark and its label.
struct Tick {
    double value = 0;
    double position = 0;
    Line mark;
    Label label;
};

// What a legend entry stands for; the view picks the colour and the swatch's look from it.
enum class Role {
    Curve,  // the percentage after each group of a run
    Chance, // P(n)
    Band,   // the 95 % band
    Run,    // one run as a point
    Pooled, // all runs together, a larger point
};

struct LegendEntry {
    Role role;
    Rect swatch;
    Label label;
};

// The sizes the view measured in its plot font (at FontPixels) and in the bold title font.
struct FontMeasures {
    double ascent = 0;
    double descent = 0;
    double lineSpacing = 0;
    double xHeight = 0;
    double titleAscent = 0;
    double titleLineSpacing = 0;
    // The advance width of a text in the plot font, and in the bold title font (where a view
    // gives none, a tenth wider).
    std::function<double(std::string_view)> width;
    std::function<double(std::string_view)> titleWidth;
};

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

// The text size for a plot of that size, in pixels: everything scales with the plot, so it stays
// readable on a projector; never under kSmallestFontPixels.
inline constexpr int kSmallestFontPixels = 11;
int FontPixels(double width, double height);

// A whole number with the separator between its thousands: "1.000", "1.500.000".
std::string GroupedNumber(std::int64_t value, std::string_view separator);

// The step between the groups' numbers: the smallest round step (1, 2 or 5 times a power of ten)
// of at least minimum that divides the axis's end, so that the end always has its number; the end
// itself where no such step is smaller.
std::int64_t GroupStep(std::int64_t end, double minimum);

struct Plot {
    int fontPixels = 11;
    double lineWidth = 2; // of the curve and P(n)'s line
    double tickLength = 4;
    double pixelRatio = 1;

    // The description above the legend, line by line, in the bold title font.
    std::vector<Label> description;
    std::vector<LegendEntry> legend;

    // The area within the axes, and how values map into it: groups across, percent upwards.
    Rect area;
    Scale x;
    Scale y;
    std::int64_t xEnd = 10;
    // Between two numbers of the groups' axis: groups added, or on a logarithmic axis the factor.
    std::int64_t xStep = 1;
    bool logarithmic = false;
    int yStep = 10;

    std::vector<Tick> xTicks;
    std::vector<Tick> yTicks;
    // Thin lines across the area at the ticks: horizontal ones first, then vertical ones.
    std::vector<Line> grid;
    // The vertical axis, then the horizontal one.
    std::vector<Line> axes;
    Label xTitle;

    // With a chance: the band's upper and lower edge from group 1 to the axis's end, sampled
    // every few units (the band's outline is the upper edge and the lower one backwards), and
    // P(n)'s line across the area.
    std::vector<Point> bandUpper;
    std::vector<Point> bandLower;
    std::optional<Line> chanceLine;

    Point at(double groups, double percent) const
    {
        return {x.position(groups), y.position(percent)};
    }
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
