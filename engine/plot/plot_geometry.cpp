// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/plot_geometry.h"

#include "engine/kans/band.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// The text in lines of at most that width, broken between words; at most maxLines of them, the
// last cut with an ellipsis where the text runs on.
std::vector<std::string> Lines(std::string_view text, double width, std::size_t maxLines,
                               const std::function<double(std::string_view)>& measure)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    std::vector<std::string> lines;
    std::size_t next = 0;
    while (next < words.size() && lines.size() < maxLines) {
        std::string line = words[next++];
        while (next < words.size() && measure(line + ' ' + words[next]) <= width)
            line += ' ' + words[next++];
        lines.push_back(std::move(line));
    }
    if (next < words.size() || (!lines.empty() && measure(lines.back()) > width)) {
        // The rest does not fit: the last line ends in an ellipsis within the width.
        std::string& last = lines.back();
        if (next < words.size())
            last += ' ' + words[next];
        constexpr std::string_view kEllipsis = "\u2026";
        while (!last.empty() && measure(last + std::string(kEllipsis)) > width) {
            last.pop_back();
            // Never half a character of UTF-8.
            while (!last.empty() && (static_cast<unsigned char>(last.back()) & 0xC0) == 0x80)
                last.pop_back();
            if (!last.empty() && static_cast<unsigned char>(last.back()) >= 0xC0)
                last.pop_back();
        }
        while (!last.empty() && last.back() == ' ')
            last.pop_back();
        last += kEllipsis;
    }
    return lines;
}

// The powers of ten from 1 to the first at or above the groups, 10 at least.
std::int64_t PowerAtOrAbove(std::int64_t groups)
{
    std::int64_t power = 10;
    while (power < groups)
        power *= 10;
    return power;
}

// A plot of that size with its font, line and tick sizes, which follow from the size.
Plot Frame(double width, double height, double pixelRatio)
{
    Plot plot;
    plot.fontPixels = FontPixels(width, height);
    plot.pixelRatio = pixelRatio;
    plot.lineWidth = std::max(2.0, plot.fontPixels / 7.0);
    plot.tickLength = plot.fontPixels * 0.4;
    return plot;
}

// The description on up to two lines and the legend, which runs on to a new line where the plot
// is too narrow for it; where the area below them starts.
double LayOutTop(Plot& plot, std::string_view description,
                 const std::vector<std::pair<Role, std::string>>& legend, double w, int pixels,
                 const FontMeasures& measures)
{
    const double pad = pixels * 0.6;
    double top = pad;
    const auto titleWidth = measures.titleWidth
                                ? measures.titleWidth
                                : std::function<double(std::string_view)>(
                                      [&measures](std::string_view text) {
                                          return measures.width(text) * 1.1;
                                      });
    std::vector<std::string> lines = Lines(description, w - 2 * pad, 2, titleWidth);
    if (lines.empty())
        lines.emplace_back();
    for (std::string& line : lines) {
        plot.description.push_back({std::move(line), {pad, top + measures.titleAscent}});
        top += measures.titleLineSpacing;
    }
    top += pad * 0.4;

    const double swatchWidth = pixels * 1.8;
    double x = pad;
    for (const auto& [role, text] : legend) {
        const double itemWidth = swatchWidth + pixels * 0.4 + measures.width(text);
        if (x > pad && x + itemWidth > w - pad) {
            x = pad;
            top += measures.lineSpacing;
        }
        double swatchHeight = plot.lineWidth;
        if (role == Role::Band)
            swatchHeight = measures.xHeight * 1.4;
        else if (role == Role::Run || role == Role::Pooled)
            swatchHeight = measures.xHeight;
        plot.legend.push_back(
            {role,
             {x, top + (measures.lineSpacing - swatchHeight) / 2, swatchWidth, swatchHeight},
             {text, {x + swatchWidth + pixels * 0.4, top + measures.ascent}}});
        x += itemWidth + pixels * 1.2;
    }
    return top + measures.lineSpacing + pad;
}

} // namespace

Plot LayOut(const PlotRequest& request, const FontMeasures& measures)
{
    Plot plot = Frame(request.width, request.height, request.pixelRatio);
    const double w = request.width;
    const double h = request.height;
    const int pixels = plot.fontPixels;

    const double top = LayOutTop(plot, request.description, request.legend, w, pixels, measures);

    plot.logarithmic = request.logarithmic;
    plot.xEnd = request.logarithmic ? PowerAtOrAbove(request.groups) : AsEinde(request.groups);
    const std::string endText = GroupedNumber(plot.xEnd, request.groupSeparator);
    const double groupLabelWidth = measures.width(endText);
    plot.area = AxesArea(plot, w, h, top, groupLabelWidth, measures);
    const Rect& area = plot.area;
    plot.x = Scale(request.logarithmic ? 1 : 0, static_cast<double>(plot.xEnd), area.left,
                   area.width, false, request.logarithmic);
    plot.y = Scale(0, 100, area.bottom(), area.height, true);

    // Numbers at round steps (on a logarithmic axis every power of ten, or every second or third
    // where they would crowd), with at least two font sizes of room between them.
    const int fitting = std::max(1, static_cast<int>(area.width / (groupLabelWidth + 2 * pixels)));
    if (request.logarithmic) {
        const int powers = static_cast<int>(std::lround(std::log10(plot.xEnd)));
        int every = 1;
        while (powers / every > fitting && every < powers)
            ++every;
        plot.xStep = 1;
        for (int i = 0; i < every; ++i)
            plot.xStep *= 10;
    } else {
        plot.xStep = GroupStep(plot.xEnd, static_cast<double>(plot.xEnd) / fitting);
    }
    const double rowsNeeded = measures.lineSpacing * 1.3;
    plot.yStep = area.height / 10 >= rowsNeeded ? 10 : area.height / 5 >= rowsNeeded ? 20 : 50;

    AddPercentTicks(plot, 100, measures);
    const double numbersBaseline = NumbersBaseline(plot, measures);
    const std::int64_t firstGroups = request.logarithmic ? 1 : 0;
    for (std::int64_t groups = firstGroups; groups <= plot.xEnd;
         groups = request.logarithmic ? groups * plot.xStep : groups + plot.xStep)
        AddGroupTick(plot, groups, numbersBaseline, request.groupSeparator, groups > firstGroups,
                     measures);
    AddAxesAndTitle(plot, request.xTitle, numbersBaseline, measures);

    if (request.chance) {
        const double chance = *request.chance;
        // The band is a smooth function of the groups, sampled every few units from group 1 on.
        const double step = std::max(1, pixels / 5);
        for (double bx = plot.x.position(1);; bx = std::min(area.right(), bx + step)) {
            const Band band = Band95(chance, std::max(1.0, plot.x.value(bx)));
            plot.bandUpper.push_back({bx, plot.y.position(band.boven)});
            plot.bandLower.push_back({bx, plot.y.position(band.onder)});
            if (bx >= area.right())
                break;
        }
        const double y = plot.y.position(100.0 * chance);
        plot.chanceLine = Line{{area.left, y}, {area.right(), y}};
    }
    return plot;
}

namespace {

// The smallest round step (1, 2 or 5 times a power of ten) of at least minimum that is a multiple
// of unit.
std::int64_t RoundStep(double minimum, std::int64_t unit)
{
    for (std::int64_t scale = 1;; scale *= 10) {
        for (std::int64_t step : {1, 2, 5}) {
            const std::int64_t candidate = step * scale;
            if (static_cast<double>(candidate) >= minimum && candidate % unit == 0)
                return candidate;
        }
    }
}

// The whole multiple of step at or below value, also for negative values.
std::int64_t Down(std::int64_t value, std::int64_t step)
{
    const std::int64_t quotient = value / step;
    return (value % step != 0 && value < 0 ? quotient - 1 : quotient) * step;
}

} // namespace

Histogram LayOutHistogram(const HistogramRequest& request, const FontMeasures& measures)
{
    Histogram histogram;
    Plot& plot = histogram.plot;
    plot = Frame(request.width, request.height, request.pixelRatio);
    const double w = request.width;
    const double h = request.height;
    const int pixels = plot.fontPixels;
    const double top = LayOutTop(plot, request.description, request.legend, w, pixels, measures);

    // The numbers shown: every one that came out, and the exact distribution but for its tails.
    std::int64_t total = 0;
    std::int64_t lowest = -1;
    std::int64_t highest = -1;
    const auto take = [&lowest, &highest](std::int64_t t) {
        lowest = lowest < 0 ? t : std::min(lowest, t);
        highest = std::max(highest, t);
    };
    for (std::size_t t = 0; t < request.counts.size(); ++t) {
        if (request.counts[t] > 0) {
            total += request.counts[t];
            take(static_cast<std::int64_t>(t));
        }
    }
    double below = 0;
    for (std::size_t t = 0; t < request.exact.size(); ++t) {
        const double before = below;
        below += request.exact[t];
        if (below > kHistogramTail && before < 1 - kHistogramTail)
            take(static_cast<std::int64_t>(t));
    }
    if (lowest < 0) {
        lowest = 0;
        highest = 10;
    }
    histogram.binWidth =
        RoundStep(static_cast<double>(highest - lowest + 1) / kMaxBins, std::int64_t{1});
    const std::int64_t width = histogram.binWidth;
    histogram.first = Down(lowest, width);
    histogram.bins = (highest - histogram.first) / width + 1;
    const std::int64_t end = histogram.first + histogram.bins * width;

    // Each bin's share of the runs, counted and exact, in percent.
    std::vector<double> counted(static_cast<std::size_t>(histogram.bins), 0.0);
    std::vector<double> exact(static_cast<std::size_t>(histogram.bins), 0.0);
    const auto binOf = [&histogram](std::size_t t) {
        return static_cast<std::size_t>((static_cast<std::int64_t>(t) - histogram.first) /
                                        histogram.binWidth);
    };
    for (std::size_t t = 0; t < request.counts.size(); ++t)
        if (request.counts[t] > 0)
            counted[binOf(t)] +=
                100.0 * static_cast<double>(request.counts[t]) / static_cast<double>(total);
    for (std::size_t t = static_cast<std::size_t>(histogram.first);
         t < request.exact.size() && static_cast<std::int64_t>(t) < end; ++t)
        exact[binOf(t)] += 100.0 * request.exact[t];
    double tallest = 0;
    for (std::size_t bin = 0; bin < counted.size(); ++bin)
        tallest = std::max({tallest, counted[bin], exact[bin]});

    // The shares upwards to a round top with room above the tallest bar, the numbers across.
    const double rowsNeeded = measures.lineSpacing * 1.3;
    const std::string endText = GroupedNumber(end, request.groupSeparator);
    const double numberWidth = measures.width(endText);
    plot.area = AxesArea(plot, w, h, top, numberWidth, measures);
    const Rect& area = plot.area;
    const double topShare = std::clamp(tallest * 1.1, 1.0, 100.0);
    const int rowsFitting = std::max(1, static_cast<int>(area.height / rowsNeeded));
    plot.yStep = 100;
    for (int step : {1, 2, 5, 10, 20, 25, 50}) {
        if (std::ceil(topShare / step) <= rowsFitting) {
            plot.yStep = step;
            break;
        }
    }
    const int yTop = std::min(100, static_cast<int>(std::ceil(topShare / plot.yStep)) * plot.yStep);
    plot.x = Scale(static_cast<double>(histogram.first) - 0.5, static_cast<double>(end) - 0.5,
                   area.left, area.width);
    plot.y = Scale(0, yTop, area.bottom(), area.height, true);
    plot.xEnd = end;
    const int fitting = std::max(1, static_cast<int>(area.width / (numberWidth + 2 * pixels)));
    plot.xStep = RoundStep(static_cast<double>(end - histogram.first) / fitting, width);

    AddPercentTicks(plot, yTop, measures);
    const double numbersBaseline = NumbersBaseline(plot, measures);
    for (std::int64_t value = Down(histogram.first, plot.xStep); value < end; value += plot.xStep)
        if (value >= histogram.first)
            AddGroupTick(plot, value, numbersBaseline, request.groupSeparator, false, measures);
    AddAxesAndTitle(plot, request.xTitle, numbersBaseline, measures);

    // Bars a pixel apart where they are wide enough to show it.
    const double binPixels = area.width / static_cast<double>(histogram.bins);
    const double gap = binPixels >= 6 ? 1.0 : 0.0;
    for (std::size_t bin = 0; bin < counted.size(); ++bin) {
        const auto from = static_cast<double>(histogram.first) +
                          static_cast<double>(bin) * static_cast<double>(width) - 0.5;
        const double barLeft = plot.x.position(from) + gap / 2;
        const double barRight = plot.x.position(from + static_cast<double>(width)) - gap / 2;
        if (counted[bin] > 0) {
            const double barTop = plot.y.position(counted[bin]);
            histogram.bars.push_back({barLeft, barTop, barRight - barLeft, area.bottom() - barTop});
        }
        if (!request.exact.empty())
            histogram.exact.push_back({plot.x.position(from + static_cast<double>(width) / 2),
                                       plot.y.position(exact[bin])});
    }
    histogram.markRadius = plot.lineWidth * 1.5;
    return histogram;
}

} // namespace plot
