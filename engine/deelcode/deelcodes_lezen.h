// SPDX-License-Identifier: GPL-3.0-or-later
// Reading share codes out of a pasted text, such as a whole class chat copied from WhatsApp,
// Teams, Smartschool, Magister or an e-mail: every code a reader would see in it, and a warning
// for each piece that looks like a mistyped code.
//
// A code is read wherever it stands, however the chat program or keyboard wrote it:
// - in UTF-8, or in UTF-16 as some clipboards hand it over (with a byte-order mark, or without
//   one: then its zero bytes fall on one side of the byte pairs, where UTF-8 has none at all);
// - with any dash for the hyphen (en dash, em dash, horizontal bar, minus sign, non-breaking
//   hyphen, small or fullwidth hyphen-minus, ...), or with spaces instead of the hyphens;
// - with invisible characters in it (zero-width space, soft hyphen, word joiner, direction
//   marks, byte-order mark, ...), which are left out; fullwidth digits and letters read as plain
//   ones, and in the three numbers the letter O as 0 and I or l as 1;
// - broken over two lines after one of its dashes, the second line indented or not. When the
//   second line starts with a sender or time ("[14:02] Anouk: ", "> "), that is skipped only if
//   exactly one way of reading the line (as it stands, or after one such prefix) completes a code;
// - glued by a dash to a word before or after it ("Piet–23-1000-533-NJFWJ-HFCVM").
// Every reading must pass LeesDeelcode: a code is never made up from what is not one.
//
// A piece that is not a code is refused ("onleesbaar") only when it looks like a mistyped one:
// four to six words joined by dashes that one slip (a character too many, too few or wrong, or
// two neighbours swapped) puts in the code's form, or that have the form and fail its check; the
// same with spaces for some or all of the dashes, where only digits fit the three numbers and only
// capitals the two blocks of letters, as a sentence with numbers in it seldom has them. So dates,
// times, phone numbers and file names are passed over without a word, and nothing in a web address
// is refused.
//
// Each code and refused piece comes with the name of its sender, so that a teacher knows whom to
// ask: the name that stands before it at the start of its line, after the time or date a chat
// program writes there ("04-01-2027 10:02 - Anouk: ", "[4-1-27 10:02:13] Anouk: ", "[10:02]
// Anouk: ", "Anouk: ", "Anouk - "), or alone with a time on the line right above it, as Teams
// copies the head of a message ("Anouk de Vries  gisteren 10:02"). A name is one to four words of
// letters of any script, with hyphens, apostrophes and words such as "van der" besides; an emoji
// beside it is left off. A time, date, phone number, link, e-mail address, emoji or number is no
// name, nor are words such as "mijn code"; a code without a name before it has none. Each line is
// read for names once, and only a bounded stretch of it (engine/deelcode/afzendernamen.h).
#pragma once

#include "engine/deelcode/deelcode.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What reading a text found: each code, and pieces of text that looked like a code and are not
// one, in the order they stand.
struct Vondst {
    // The code in capitals, or the refused piece with hyphens for its dashes (its first 40
    // characters: letters, digits and hyphens only).
    std::string tekst;
    std::optional<Deelcode> run; // empty for a refused piece
    // The sender's name that stands before it (see above), as it was written; empty when none does.
    std::string naam;
};

struct Vondsten {
    std::vector<Vondst> lijst;
    // Refused pieces in the whole text; only the first few of them are in lijst.
    std::size_t onleesbaar = 0;
    // A code, or one of the first refused pieces, did not fit in the maximum asked for.
    bool afgekapt = false;
};

namespace deelcode {
inline constexpr std::size_t kMaxFragment = 40;
inline constexpr std::size_t kStandaardMaxVondsten = 10'001;
// Refused pieces kept in the list: enough to show what went wrong, too few to crowd out codes.
inline constexpr std::size_t kMaxOnleesbaarInLijst = 20;
} // namespace deelcode

// Every code in any text (see above), in the order they stand, with the first refused pieces
// among them in their place. The list holds at most maxVondsten entries: the codes first (up to
// maxVondsten of them), then of the first kMaxOnleesbaarInLijst refused pieces as many as there is
// room for. Time and memory grow linearly with the text's length.
Vondsten LeesDeelcodes(std::string_view tekst,
                       std::size_t maxVondsten = deelcode::kStandaardMaxVondsten);
