// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/plot_series.h"

#include "engine/experiment/verloop.h"

#include <algorithm>
#include <cmath>

namespace plot {

// Turns a run's percentages and separate results into shapes in the view's units. CourseCurve
// chooses by the number of points: few become a line through each of them, while many go through
// ReduceToColumns, which sums up each pixel column, and then become overlapping rectangles.
// ReduceToColumns walks the points once, left to right, each column beginning where the one before
// ended. RunMarks and PooledMark place single results through the plot's own mapping.
std::vector<ColumnSpan> ReduceToColumns(std::span<const float> points, double stride,
                                        double pixelsPerGroup, double pixelRatio, int columns)
{
    // Written by index into room made beforehand: with no call in the loop, the compiler keeps
    // the lowest and highest point in registers while it visits every point of the course.
    std::vector<ColumnSpan> spans(static_cast<std::size_t>(std::max(columns, 0)));
    std::size_t count = 0;
    std::size_t begin = 0;
    for (int column = 0; column < columns && begin < points.size(); ++column) {
        // Points whose group lies left of the column's right edge.
        const double edge = (column + 1) / pixelRatio / pixelsPerGroup / stride;
        // The edge is counted in points: 2.5 gives ceil 3, less 1, so end is 2 and the first
        // column holds points 0 and 1. A positive edge has a ceil of at least 1, so the
        // subtraction cannot wrap below zero.
        const std::size_t end =
            column == columns - 1
                ? points.size()
                : std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(edge)) - 1, begin,
                                          points.size());
        if (end == begin)
            continue;
        float lowest = points[begin];
        float highest = points[begin];
        for (std::size_t i = begin + 1; i < end; ++i) {
            const float point = points[i];
            lowest = point < lowest ? point : lowest;
            highest = point > highest ? point : highest;
        }
        spans[count++] = {column, lowest, highest, points[end - 1]};
        begin = end;
    }
    // Drops the unused places, which would otherwise be drawn as column 0 at zero percent.
    spans.resize(count);
    return spans;
}

Curve CourseCurve(const Plot& plot, const Verloop& verloop)
{
    Curve curve;
    curve.lineWidth = plot.lineWidth;
    const std::span<const float> points = verloop.Punten();
    const std::int64_t groups = verloop.AantGroepen();
    if (groups == 0)
        return curve;
    const double stride = static_cast<double>(verloop.Stap());
    const Rect& area = plot.area;
    // Groups are placed linearly from 0 at the area's left edge, not through the plot's scale, so
    // the plot must have a linear group axis.
    const double pixelsPerGroup = area.width / static_cast<double>(plot.xEnd);
    const double ratio = plot.pixelRatio;
    // Where the course has more groups than points, the latest percentage ends it.
    const bool unfinished =
        static_cast<double>(points.size()) * stride < static_cast<double>(groups);
    // With 2 points at a stride of 4 and 10 groups, the points end at group 8 and one more is
    // added here, at group 10.
    const double endX = area.left + static_cast<double>(groups) * pixelsPerGroup;

    // An area 300 units wide at ratio 2 has 600 pixels: up to 200 points make a line, 201 make
    // steps.
    if (static_cast<double>(points.size()) * 3 <= area.width * ratio) {
        curve.points.reserve(points.size() + 1);
        for (std::size_t i = 0; i < points.size(); ++i)
            curve.points.push_back(
                {area.left + static_cast<double>(i + 1) * stride * pixelsPerGroup,
                 plot.y.position(points[i])});
        if (unfinished)
            curve.points.push_back({endX, plot.y.position(verloop.Laatste())});
        curve.shape = curve.points.size() == 1 ? Curve::Shape::Dot : Curve::Shape::Polyline;
        return curve;
    }

    curve.shape = Curve::Shape::Steps;
    const int columns = static_cast<int>(std::ceil(area.width * ratio));
    const double half = plot.lineWidth / 2;
    // Room for two rectangles per column and two for the unfinished end.
    curve.steps.reserve(2 * static_cast<std::size_t>(columns) + 2);
    bool first = true;
    double previousX = area.left;
    float previous = points[0];
    const auto y = [&plot](float percent) { return plot.y.position(percent); };
    const auto stepTo = [&](double x, float lowest, float highest, float leaving) {
        if (!first) {
            const double runY = y(previous);
            curve.steps.push_back({previousX - half, runY - half, (x + half) - (previousX - half),
                                   (runY + half) - (runY - half)});
        }
        // The span is stretched to the previous level, so that it meets the horizontal run even
        // when all of the column's points lie above or below it. The highest percentage gives the
        // top, as y grows downwards.
        const double spanTop = y(std::max(highest, previous)) - half;
        const double spanBottom = y(std::min(lowest, previous)) + half;
        curve.steps.push_back({x - half, spanTop, (x + half) - (x - half), spanBottom - spanTop});
        first = false;
        previousX = x;
        previous = leaving;
    };
    for (const ColumnSpan& span : ReduceToColumns(points, stride, pixelsPerGroup, ratio, columns))
        stepTo(area.left + (span.column + 0.5) / ratio, span.lowest, span.highest, span.leaving);
    if (unfinished) {
        const float last = verloop.Laatste();
        stepTo(endX, last, last, last);
    }
    return curve;
}

Marks RunMarks(const Plot& plot, std::span<const Point> runs)
{
    Marks marks{plot.lineWidth * 1.5, {}};
    marks.centres.reserve(runs.size());
    for (const Point& run : runs)
        marks.centres.push_back(plot.at(run.x, run.y));
    return marks;
}

Marks PooledMark(const Plot& plot, Point pooled)
{
    return {plot.lineWidth * 3, {plot.at(pooled.x, pooled.y)}};
}

} // namespace plot
