// SPDX-License-Identifier: GPL-3.0-or-later
// The months' Dutch names: short, as a grid's date cell shows a day ("5 jan"), and in full, as a
// sentence says it ("5 januari").
#pragma once

#include <array>
#include <string_view>

// Each short name with the blank that parts it from the day's number.
inline constexpr std::array<std::string_view, 12> kMaandAfkortingen{
    " jan", " feb", " maa", " apr", " mei", " jun", " jul", " aug", " sep", " okt", " nov", " dec"};

inline constexpr std::array<std::string_view, 12> kMaandNamen{
    "januari", "februari", "maart",     "april",   "mei",      "juni",
    "juli",    "augustus", "september", "oktober", "november", "december"};
