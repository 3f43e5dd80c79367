// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/axes.h"

#include "engine/common/getal_schrijven.h"

#include <algorithm>
#include <array>

// Works out the numbers and positions of a plot's axes and adds their ticks, grid lines, axis
// lines and title to the Plot. The functions that add pieces read plot.area, and the ticks also
// read the scales and tick length, so those must be set first. The baseline from NumbersBaseline
// is then handed to AddGroupTick and AddAxesAndTitle, which keeps the numbers and the title below
// them in line.
std::int64_t AsEinde(std::int64_t groepen)
{
    constexpr std::array<std::int64_t, 8> kTienden{10, 15, 20, 30, 40, 50, 60, 80};
    for (std::int64_t schaal = 1;; schaal *= 10) {
        for (std::int64_t tienden : kTienden) {
            // The candidates rise from one to the next, so the first that is large enough is the
            // smallest: 61 gives 80, and 81 gives 10 * 10 = 100. Zero gives 10.
            if (tienden * schaal >= groepen)
                return tienden * schaal;
        }
    }
}

namespace plot {

namespace {

std::string PercentText(int percent)
{
    return std::to_string(percent) + " %";
}

} // namespace

std::string GroupedNumber(std::int64_t value, std::string_view separator)
{
    // The axes write their numbers as every text does.
    return GetalTekst(value, separator);
}

std::int64_t GroupStep(std::int64_t end, double minimum)
{
    // For end 60 and minimum 12 the steps 1 to 10 are too small and 20 divides 60. For end 80 and
    // minimum 30, 50 does not divide 80, so the end itself is returned.
    for (std::int64_t scale = 1; scale < end; scale *= 10) {
        for (std::int64_t step : {1, 2, 5}) {
            const std::int64_t candidate = step * scale;
            if (candidate < end && static_cast<double>(candidate) >= minimum &&
                end % candidate == 0)
                return candidate;
        }
    }
    return end;
}

Rect AxesArea(const Plot& plot, double width, double height, double top, double endLabelWidth,
              const FontMeasures& measures)
{
    const double pad = plot.fontPixels * 0.6;
    const double tick = plot.tickLength;
    const double left = pad + measures.width(PercentText(100)) + tick + pad * 0.5;
    // The last number is centred on the right edge of the area, so half of it sticks out; the
    // margin is never less than pad.
    const double right = width - std::max(pad, endLabelWidth / 2 + pad * 0.5);
    const double bottom = height - (pad + 2 * measures.lineSpacing + pad * 0.3 + tick);
    return {left, top, std::max(left + 1, right) - left, std::max(top + 1, bottom) - top};
}

void AddPercentTicks(Plot& plot, int top, const FontMeasures& measures)
{
    const Rect& area = plot.area;
    const double tick = plot.tickLength;
    // plot.yStep must be above zero or the loop would not end, and top gets a tick only if it is a
    // multiple of the step.
    for (int percent = 0; percent <= top; percent += plot.yStep) {
        const double y = plot.y.position(percent);
        std::string text = PercentText(percent);
        // The label ends two tick lengths left of the area. Its baseline lies below the tick by
        // half of ascent minus descent, which centres the text on it; the width is measured before
        // the text is moved away.
        const Point at{area.left - tick * 2 - measures.width(text),
                       y + (measures.ascent - measures.descent) / 2};
        plot.yTicks.push_back({static_cast<double>(percent),
                               y,
                               {{area.left - tick, y}, {area.left, y}},
                               {std::move(text), at}});
        plot.grid.push_back({{area.left, y}, {area.right(), y}});
    }
}

double NumbersBaseline(const Plot& plot, const FontMeasures& measures)
{
    // Half a tick length stays free between the marks and the top of the numbers.
    return plot.area.bottom() + plot.tickLength * 1.5 + measures.ascent;
}

void AddGroupTick(Plot& plot, std::int64_t value, double baseline, std::string_view separator,
                  bool withGrid, const FontMeasures& measures)
{
    const Rect& area = plot.area;
    const double x = plot.x.position(static_cast<double>(value));
    std::string text = GroupedNumber(value, separator);
    const Point at{x - measures.width(text) / 2, baseline};
    plot.xTicks.push_back({static_cast<double>(value),
                           x,
                           {{x, area.bottom()}, {x, area.bottom() + plot.tickLength}},
                           {std::move(text), at}});
    if (withGrid)
        plot.grid.push_back({{x, area.top}, {x, area.bottom()}});
}

void AddAxesAndTitle(Plot& plot, std::string_view title, double baseline,
                     const FontMeasures& measures)
{
    const Rect& area = plot.area;
    // Assigned, not appended, unlike the ticks and the grid.
    plot.axes = {{{area.left, area.bottom()}, {area.left, area.top}},
                 {{area.left, area.bottom()}, {area.right(), area.bottom()}}};
    plot.xTitle = {
        std::string(title),
        {area.left + area.width / 2 - measures.width(title) / 2, baseline + measures.lineSpacing}};
}

} // namespace plot
