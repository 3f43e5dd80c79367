// SPDX-License-Identifier: GPL-3.0-or-later
// What the experiment writes in the main window besides its numbers: the draw button's caption
// before its count, the group grid's headers, and the two refusals of a size. What a screen reader
// is told of the experiment is in voorlezen.h; the windows' fixed captions are in teksten.h.
#pragma once

#include <string_view>

namespace experimentteksten {

inline constexpr std::string_view kKnopVoorvoegsel = "Aantal groepen = ";
// The group grid's headers over a birthday and its marker (the person columns have none).
inline constexpr std::string_view kDatum = "datum";
inline constexpr std::string_view kGelijk = "gelijk";
// Said after the refused text in quotes: "'abc' is not a valid integer value", as the program's
// own number field has always said it.
inline constexpr std::string_view kGeenGetal = " is not a valid integer value";
inline constexpr std::string_view kBuitenBereik =
    " is geen geldig aantal personen: kies een aantal van 0 tot en met 60";

} // namespace experimentteksten
