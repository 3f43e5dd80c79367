// SPDX-License-Identifier: GPL-3.0-or-later
// The plots' geometry (plot_geometry.h, plot_series.h) as the page's canvas takes it: plain objects
// with the engine's own field names, points as [x, y], lines as [from, to], rectangles as
// [left, top, width, height]; and the page's measures of its plot font.
#pragma once

#include "engine/plot/plot_geometry.h"
#include "engine/plot/plot_series.h"

#include <emscripten/val.h>

namespace binding {

// measures: {ascent, descent, lineSpacing, xHeight, titleAscent, titleLineSpacing} in pixels,
// and width(text), a text's advance width in the plot font. It is asked while the plot is laid
// out, not after.
plot::FontMeasures fontMeasures(emscripten::val measures);

emscripten::val plotValue(const plot::Plot& plot);
// The curve's numbers as one Float64Array: points as x, y; steps as x, y, width, height.
emscripten::val curveValue(const plot::Curve& curve);
emscripten::val marksValue(const plot::Marks& marks);

} // namespace binding
