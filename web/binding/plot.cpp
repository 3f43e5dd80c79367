// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot.h"

#include "values.h"

#include <emscripten/bind.h>

#include <string>
#include <string_view>
#include <vector>

namespace binding {

namespace {

// Gives the page a name instead of the enum's number, so reordering the roles does not change what
// the page reads. A role without a case here comes out as an empty string.
const char* roleName(plot::Role role)
{
    switch (role) {
    case plot::Role::Curve:
        return "curve";
    case plot::Role::Chance:
        return "chance";
    case plot::Role::Band:
        return "band";
    case plot::Role::Run:
        return "run";
    case plot::Role::Pooled:
        return "pooled";
    }
    return "";
}

emscripten::val legendValue(const std::vector<plot::LegendEntry>& legend)
{
    emscripten::val entries = emscripten::val::array();
    for (const plot::LegendEntry& entry : legend) {
        emscripten::val item = emscripten::val::object();
        item.set("role", roleName(entry.role));
        item.set("swatch", entry.swatch);
        item.set("label", entry.label);
        entries.call<void>("push", item);
    }
    return entries;
}

// A list of numbers as one typed array, a copy that outlives the engine's next call.
emscripten::val numbers(const std::vector<double>& values)
{
    // typed_memory_view only points into the WebAssembly heap. Constructing a Float64Array from it
    // copies the elements, which is needed because the caller's vector is freed on return and heap
    // growth detaches such views.
    return emscripten::val::global("Float64Array")
        .new_(emscripten::typed_memory_view(values.size(), values.data()));
}

} // namespace

// The six numbers are read once, here, while each width calls back into the page. The lambdas hold
// their own handle to the page's object, so it stays alive as long as the returned measures do.
plot::FontMeasures fontMeasures(emscripten::val measures)
{
    // Designated initializers have to follow the order in which FontMeasures declares its members.
    return {
        .ascent = measures["ascent"].as<double>(),
        .descent = measures["descent"].as<double>(),
        .lineSpacing = measures["lineSpacing"].as<double>(),
        .xHeight = measures["xHeight"].as<double>(),
        .titleAscent = measures["titleAscent"].as<double>(),
        .titleLineSpacing = measures["titleLineSpacing"].as<double>(),
        .width =
            [measures](std::string_view text) {
                return measures.call<double>("width", std::string(text));
            },
        .titleWidth =
            [measures](std::string_view text) {
                return measures.call<double>("titleWidth", std::string(text));
            },
    };
}

// Builds a new object on each call, to which the windows add their own keys, such as "curve",
// "runs" or "bars". A key added here must not clash with those.
emscripten::val plotValue(const plot::Plot& plot)
{
    emscripten::val value = emscripten::val::object();
    value.set("fontPixels", plot.fontPixels);
    value.set("lineWidth", plot.lineWidth);
    value.set("description", listValue(plot.description));
    value.set("legend", legendValue(plot.legend));
    value.set("area", plot.area);
    value.set("xEnd", static_cast<double>(plot.xEnd));
    value.set("logarithmic", plot.logarithmic);
    value.set("xTicks", listValue(plot.xTicks));
    value.set("yTicks", listValue(plot.yTicks));
    value.set("grid", listValue(plot.grid));
    value.set("axes", listValue(plot.axes));
    value.set("xTitle", plot.xTitle);
    value.set("bandUpper", listValue(plot.bandUpper));
    value.set("bandLower", listValue(plot.bandLower));
    // Both arms have to be a val, and the page gets null when the plot has no chance line.
    value.set("chanceLine",
              plot.chanceLine ? emscripten::val(*plot.chanceLine) : emscripten::val::null());
    return value;
}

// Flattens the curve into one run of numbers: points (1, 2) and (3, 4) become 1, 2, 3, 4, while
// three steps become twelve numbers. The page needs the shape to know whether to read them by two
// or by four; the histogram takes only the numbers, knowing its bars are steps.
emscripten::val curveValue(const plot::Curve& curve)
{
    // Indexed by the enum's value, so the names must keep the order of plot::Curve::Shape. A shape
    // added there without a name here would read past the end.
    constexpr const char* kShapes[] = {"none", "dot", "polyline", "steps"};
    std::vector<double> values;
    if (curve.shape == plot::Curve::Shape::Steps) {
        for (const plot::Rect& step : curve.steps)
            values.insert(values.end(), {step.left, step.top, step.width, step.height});
    } else {
        for (const plot::Point& point : curve.points)
            values.insert(values.end(), {point.x, point.y});
    }
    emscripten::val value = emscripten::val::object();
    value.set("shape", kShapes[static_cast<int>(curve.shape)]);
    value.set("lineWidth", curve.lineWidth);
    value.set("numbers", numbers(values));
    return value;
}

// One radius serves all the centres, so marks of different sizes need separate calls, as the
// funnel does for its runs and its pooled result.
emscripten::val marksValue(const plot::Marks& marks)
{
    emscripten::val value = emscripten::val::object();
    value.set("radius", marks.radius);
    value.set("centres", listValue(marks.centres));
    return value;
}

} // namespace binding

// The order of the element calls fixes the index in the page's array. Nested types convert in
// turn: a line from (0, 5) to (9, 5) arrives as [[0, 5], [9, 5]].
EMSCRIPTEN_BINDINGS(plot)
{
    emscripten::value_array<plot::Point>("Point").element(&plot::Point::x).element(&plot::Point::y);
    emscripten::value_array<plot::Line>("Line").element(&plot::Line::from).element(&plot::Line::to);
    emscripten::value_array<plot::Rect>("Rect")
        .element(&plot::Rect::left)
        .element(&plot::Rect::top)
        .element(&plot::Rect::width)
        .element(&plot::Rect::height);
    emscripten::value_object<plot::Label>("Label")
        .field("text", &plot::Label::text)
        .field("at", &plot::Label::at);
    emscripten::value_object<plot::Tick>("Tick")
        .field("mark", &plot::Tick::mark)
        .field("label", &plot::Tick::label);
    emscripten::function("FontPixels", &plot::FontPixels);
    emscripten::constant("kSmallestFontPixels", plot::kSmallestFontPixels);
}
