// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kans/band.h"

#include <algorithm>
#include <cmath>

// Gives the percentages expected around a chance: 0.5 over 100 groups yields a band from 40.2 to
// 59.8.
Band Band95(double kans, double groepen)
{
    if (groepen <= 0.0)
        return {0.0, 100.0};
    const double marge = 1.96 * std::sqrt(kans * (1.0 - kans) / groepen);
    return {std::max(0.0, 100.0 * (kans - marge)), std::min(100.0, 100.0 * (kans + marge))};
}
