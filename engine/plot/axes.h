// SPDX-License-Identifier: GPL-3.0-or-later
// The axes of a plot: where the groups' axis ends, the numbers along it, and the pieces both
// layouts build their axes from (the area within them, the percent ticks with the grid, a number
// under the groups' axis, the two axis lines with the title), so that the course, the funnel and
// the histogram put their axes alike.
#pragma once

#include "engine/plot/plot.h"

#include <cstdint>
#include <string>
#include <string_view>

// The end of a plot's groups axis, the same on every screen: a round number of groups at or above
// those drawn (10, 15, 20, 30, 40, 50, 60 or 80 times a power of ten), at least 10.
std::int64_t AsEinde(std::int64_t groepen);

namespace plot {

// A whole number with the separator between its thousands: "1.000", "1.500.000".
std::string GroupedNumber(std::int64_t value, std::string_view separator);

// The step between the groups' numbers: the smallest round step (1, 2 or 5 times a power of ten)
// of at least minimum that divides the axis's end, so that the end always has its number; the end
// itself where no such step is smaller.
std::int64_t GroupStep(std::int64_t end, double minimum);

// The area within the axes of a plot of that size, below top: room on the left for "100 %", on
// the right for half the widest number under the axis (endLabelWidth), and below for the numbers
// and the axis's title; at least one unit wide and high.
Rect AxesArea(const Plot& plot, double width, double height, double top, double endLabelWidth,
              const FontMeasures& measures);

// The percent ticks from 0 to top in steps of plot.yStep, each with its line of the grid across
// the area.
void AddPercentTicks(Plot& plot, int top, const FontMeasures& measures);

// Where the numbers under the groups' axis stand: the baseline below the area and its ticks.
double NumbersBaseline(const Plot& plot, const FontMeasures& measures);

// A number under the groups' axis at that value, centred on its tick; with a vertical line of
// the grid through the area where withGrid.
void AddGroupTick(Plot& plot, std::int64_t value, double baseline, std::string_view separator,
                  bool withGrid, const FontMeasures& measures);

// The vertical and the horizontal axis along the area, and the title centred under the numbers.
void AddAxesAndTitle(Plot& plot, std::string_view title, double baseline,
                     const FontMeasures& measures);

} // namespace plot
