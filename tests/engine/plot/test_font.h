// SPDX-License-Identifier: GPL-3.0-or-later
// A font for the plots' tests and the fuzz targets, measured without a window toolkit: every
// character is 0.55 of its size wide (as Arial's digits roughly are), and 0.6 in the bold title.
#pragma once

#include "engine/plot/plot_geometry.h"

#include <string_view>

namespace testfont {

inline plot::FontMeasures Measures(double pixels)
{
    return {
        .ascent = 0.9 * pixels,
        .descent = 0.2 * pixels,
        .lineSpacing = 1.15 * pixels,
        .xHeight = 0.52 * pixels,
        .titleAscent = 0.9 * pixels,
        .titleLineSpacing = 1.15 * pixels,
        .width =
            [pixels](std::string_view text) {
                return 0.55 * pixels * static_cast<double>(text.size());
            },
        .titleWidth =
            [pixels](std::string_view text) {
                return 0.6 * pixels * static_cast<double>(text.size());
            },
    };
}

} // namespace testfont
