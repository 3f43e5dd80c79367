// SPDX-License-Identifier: GPL-3.0-or-later
// Reading share codes out of a pasted text, such as a class chat.
#pragma once

#include "deelcode.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What reading a text found: each code, and each piece of text that looked like a code and is not
// one, in the order they stand.
struct Vondst {
    // The code in capitals, or the refused piece as it stood (its first 40 characters).
    std::string tekst;
    std::optional<Deelcode> run; // empty for a refused piece
};

struct Vondsten {
    std::vector<Vondst> lijst;
    bool afgekapt = false; // the text held more than the maximum asked for
};

namespace deelcode {
inline constexpr std::size_t kMaxFragment = 40;
inline constexpr std::size_t kStandaardMaxVondsten = 10'001;
} // namespace deelcode

// Every code in any text: a chat with names, times and other numbers, in any encoding; codes
// written with dashes other than the hyphen are read too. A piece looks like a code when it is a
// run of letters, digits and dashes with a digit in its first part, a letter somewhere and at
// least three dashes. Time and memory grow with the text's length at most; the list holds no
// more than maxVondsten entries.
Vondsten LeesDeelcodes(std::string_view tekst,
                       std::size_t maxVondsten = deelcode::kStandaardMaxVondsten);
