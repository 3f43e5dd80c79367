// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the table of P(n): the headers over its sizes and their chances.
#pragma once

#include <string_view>

namespace kansteksten {

inline constexpr std::string_view kAantal = "aantal";
inline constexpr std::string_view kKans = "kans";

} // namespace kansteksten
