// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole number that a user typed into a field, by one rule for every field with the
// form that field allows: optional blanks around it, an optional sign, and decimal digits,
// in groups of three after a point or a blank where the form allows it ("10.000", "10 000").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct Getalvorm {
    // The blanks that may stand before and after the number.
    std::string_view wit = " ";
    // Digits in groups of three after the first one to three, all behind the same separator, a
    // point or a blank.
    bool groepen = false;
    // At most this many digits (leading zeros count); 0: as many as the range allows.
    std::size_t maxCijfers = 0;
    // The numbers there are: anything outside is no number of this form.
    std::int64_t kleinste = INT32_MIN;
    std::int64_t grootste = INT32_MAX;
};

// The number the text holds in that form; nothing for any other text.
std::optional<std::int64_t> LeesGetal(std::string_view tekst, const Getalvorm& vorm);
