// SPDX-License-Identifier: GPL-3.0-or-later
// What the experiment writes in the main window besides its numbers: the draw button's caption
// before its count, the group grid's headers, the two refusals of a size, and where a run stands.
// What a screen reader
// is told of the experiment is in voorlezen.h; the windows' fixed captions are in teksten.h.
#pragma once

#include <cstdint>
#include <string>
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

inline constexpr std::string_view kNogGeenGroepen = "Nog geen groepen getrokken";
// Where a run stands, its percentages written out: "Na 3 groepen: 66.7 % gunstig; P(25) = 56.9 %;
// binnen de band" (or "buiten de band").
std::string VerloopZin(std::int64_t groepen, std::string_view procent, std::int32_t aantal,
                       std::string_view kans, bool binnen);

} // namespace experimentteksten
