// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plot/scale.h"

#include <algorithm>
#include <cmath>

namespace plot {

// Maps values to positions and back by way of a share, 0 at first and 1 at last. Shares are not
// limited to that range, except that a logarithmic position never falls before first. The ends
// must differ, as their distance is divided by.
Scale::Scale(double first, double last, double origin, double length, bool reversed,
             bool logarithmic)
    : first_(first)
    , last_(last)
    , origin_(origin)
    , length_(length)
    , reversed_(reversed)
    , logarithmic_(logarithmic)
{
}

double Scale::position(double value) const
{
    // On a logarithmic axis from 1 to 1000, the value 10 has share 1/3.
    const double share =
        logarithmic_ ? (std::log10(std::max(value, first_)) - std::log10(first_)) /
                           (std::log10(last_) - std::log10(first_))
                     : (value - first_) / (last_ - first_);
    const double along = share * length_;
    return reversed_ ? origin_ - along : origin_ + along;
}

double Scale::value(double position) const
{
    const double share = (reversed_ ? origin_ - position : position - origin_) / length_;
    if (logarithmic_)
        return first_ * std::pow(last_ / first_, share);
    return first_ + share * (last_ - first_);
}

} // namespace plot
