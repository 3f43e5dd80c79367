// SPDX-License-Identifier: GPL-3.0-or-later
// The plain geometry of a plot: points, rectangles, lines, labels, and the scale that maps values
// to positions along an axis.
//
// Positions are in the view's own units (logical pixels, the CSS pixels of a page), y growing
// downwards.
#pragma once

#include <string>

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

} // namespace plot
