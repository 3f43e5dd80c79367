// SPDX-License-Identifier: GPL-3.0-or-later
// What is drawn inside a plot's axes (plot_geometry.h): the course of a run as a line or, once
// its points crowd, as steps per column of screen pixels; runs as points.
//
// A run may hold millions of groups. Once its points stand less than three screen pixels apart,
// the curve is drawn per pixel column, from the lowest to the highest percentage that falls in
// it: one pass over the points and two rectangles per column, whatever the number of groups.
#pragma once

#include "engine/plot/plot_geometry.h"

#include <cstdint>
#include <span>
#include <vector>

class Verloop;

namespace plot {

// The percentages of one column of screen pixels: the lowest and highest of its points, and the
// last one, where the curve leaves the column.
struct ColumnSpan {
    int column = 0;
    float lowest = 0;
    float highest = 0;
    float leaving = 0;
    bool operator==(const ColumnSpan&) const = default;
};

// Point i (the percentage after group (i + 1) * stride) falls in the column whose right edge it
// does not pass: column c ends at (c + 1) / pixelRatio / pixelsPerGroup groups. The last column
// takes the rest, the point at the axis's end included. Columns without points are left out.
std::vector<ColumnSpan> ReduceToColumns(std::span<const float> points, double stride,
                                        double pixelsPerGroup, double pixelRatio, int columns);

struct Curve {
    enum class Shape {
        None,     // no groups yet
        Dot,      // one point: a dot as wide as the line
        Polyline, // a line through every point, round caps and joins
        Steps,    // filled rectangles, not antialiased
    };
    Shape shape = Shape::None;
    double lineWidth = 2;
    std::vector<Point> points; // Dot and Polyline
    // Steps: for each column the horizontal run at the percentage where the curve left the last
    // column (not before the first), then the vertical run over the column's lowest to highest
    // point; both as wide as the line is thick.
    std::vector<Rect> steps;
};

// The course of a run in the plot.
Curve CourseCurve(const Plot& plot, const Verloop& verloop);

// Runs as points: (groups, percent) each, and their centres in the plot.
struct Marks {
    double radius = 0;
    std::vector<Point> centres;
};
Marks RunMarks(const Plot& plot, std::span<const Point> runs);
// The pooled result: one larger mark.
Marks PooledMark(const Plot& plot, Point pooled);

} // namespace plot
