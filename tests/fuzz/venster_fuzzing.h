// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets of the window controllers share: an input read as a sequence of the
// window's own actions, the texts a user types or pastes (examples the engine's tests use, cut
// and spliced with bytes of the input), and a plot laid out at a size a view may have.
//
// An input is read with FuzzedDataProvider: numbers (the action, a choice's index) are taken from
// its end, texts from its front; a text ends at a backslash that a character other than a second
// backslash follows.
#pragma once

#include "engine/plot/plot_geometry.h"
#include "tests/engine/plot/test_font.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzzing {

// Enough steps to reach any state of a window, few enough that a run explores many sequences.
inline constexpr int kMaxSteps = 48;
// A paste longer than the longest example gains nothing but time.
inline constexpr std::size_t kMaxPaste = 9000;
inline constexpr std::size_t kMaxTyped = 16;

// A text a user types: one a window's tests type, or bytes of the input.
inline std::string Typed(FuzzedDataProvider& data, std::span<const std::string_view> examples)
{
    if (data.ConsumeBool())
        return std::string(
            examples[data.ConsumeIntegralInRange<std::size_t>(0, examples.size() - 1)]);
    return data.ConsumeRandomLengthString(kMaxTyped);
}

// A text a user pastes: an example whole, bytes of the input, or an example cut short or with
// bytes of the input put in.
inline std::string Pasted(FuzzedDataProvider& data, std::span<const std::string> examples)
{
    const int kind = data.ConsumeIntegralInRange(0, 3);
    if (kind == 1)
        return data.ConsumeRandomLengthString(kMaxPaste);
    std::string text = examples[data.ConsumeIntegralInRange<std::size_t>(0, examples.size() - 1)];
    if (kind == 0)
        return text;
    const std::size_t at = data.ConsumeIntegralInRange<std::size_t>(0, text.size());
    if (kind == 2)
        return text.substr(0, at);
    text.insert(at, data.ConsumeRandomLengthString(kMaxTyped));
    return text;
}

// The plots are laid out with the font of the plots' tests.
using testfont::Measures;

// The size of a plot as a view lays it out: from a window squeezed to nothing to a projector's,
// at the screens' pixel ratios.
struct PlotSize {
    double width = 640;
    double height = 440;
    double pixelRatio = 1;
};

inline PlotSize ChoosePlotSize(FuzzedDataProvider& data)
{
    static constexpr double kRatios[] = {1, 1.25, 2};
    return {static_cast<double>(data.ConsumeIntegralInRange(0, 4000)),
            static_cast<double>(data.ConsumeIntegralInRange(0, 3000)),
            kRatios[data.ConsumeIntegralInRange(0, 2)]};
}

inline constexpr std::string_view kGroupSeparators[] = {".", ",", " ", "\xE2\x80\xAF", ""};

} // namespace fuzzing
