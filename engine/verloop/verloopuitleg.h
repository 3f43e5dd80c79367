// SPDX-License-Identifier: GPL-3.0-or-later
// The course window's explanation ("Uitleg"), in plain Dutch for a student of fifteen, with the
// run's own numbers in it: what the percentage line does and why it settles, what the 95 % band
// around P(n) means and why it narrows, what "binnen de band" and "buiten de band" say, and the
// formula's V in words. Paragraphs are separated by an empty line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// aantal: the group size n (1 to 365); groepen: the groups drawn so far; procent: the percentage
// of favourable groups among them.
std::string VerloopUitleg(std::int32_t aantal, std::int64_t groepen, double procent,
                          std::string_view decimaalteken);

// The product V that the formula divides by 365 to the power n, written out: "365 × 364 × 363",
// or "365 × 364 × … × 343" for more than three factors.
std::string VProduct(std::int32_t aantal);
