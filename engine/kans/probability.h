// SPDX-License-Identifier: GPL-3.0-or-later
// The theoretical chance P(n) that two of n persons share a birthday, the one text form of a
// percentage, and the fixed table of P(n) for n = 11 to 60.
#pragma once

#include "engine/common/text_table.h"

#include <cstdint>
#include <string>
#include <string_view>

// P(n) in a 365-day year: 1 - 365! / ((365 - n)! * 365^n). 0 for n <= 1, 1 for n > 365.
double BerekenKans(std::int32_t n);

// A percentage (already multiplied by 100) with one decimal, halves rounded away from zero on the
// exact value of x, the given decimal separator and no thousands separator, followed by " %".
// Magnitudes of 1000 and more keep four significant digits. x must be finite, |x| < 1e15.
std::string ProcTekst(double x, std::string_view decimaalteken);

namespace kanstabel {
constexpr int kKolommen = 5;
constexpr int kRijen = 26;
constexpr int kKleinsteAantal = 11; // left pair of columns: 11 to 35, right pair: 36 to 60
} // namespace kanstabel

// The 5 x 26 table: headers in row 0, n and P(n) for 11..35 on the left and 36..60 on the right,
// column 2 an empty spacer.
TextTable VulKansTabel(std::string_view decimaalteken);
