// SPDX-License-Identifier: GPL-3.0-or-later
// A plot laid out, as every view draws it: its font size, the description and legend, the area
// within the axes with its scales, the ticks, grid and axes, the 95 % band and P(n)'s line. The
// layouts (plot_geometry.h) fill it in; each view measures its fonts, picks its colours, snaps to
// its pixels and strokes what it is given.
#pragma once

#include "engine/plot/scale.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plot {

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

// The text size for a plot of that size, in pixels: everything scales with the plot, so it stays
// readable on a projector; never under kSmallestFontPixels.
inline constexpr int kSmallestFontPixels = 11;
int FontPixels(double width, double height);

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

} // namespace plot
