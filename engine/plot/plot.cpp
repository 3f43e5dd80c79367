// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/plot.h"

#include <algorithm>

namespace plot {

// Derives the text size from the tighter side: 900 by 390 gives 390 / 26 = 15.
int FontPixels(double width, double height)
{
    return std::clamp(static_cast<int>(std::min(width / 45.0, height / 26.0)), kSmallestFontPixels,
                      40);
}

} // namespace plot
