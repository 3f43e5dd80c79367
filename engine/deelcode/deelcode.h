// SPDX-License-Identifier: GPL-3.0-or-later
// The share code of a run: a short text that a student copies into the class chat or reads
// aloud, and from which the teacher's copy of the program replays the run to check it.
//
//     23-1000-533-NJFWJ-HFCVM
//
// Three numbers in plain decimal digits (group size, groups drawn, favourable groups), then ten
// letters in two blocks of five. The first eight letters hold the random source's state just
// before the run's first group (with a few bits of a hash of the whole run); the last two make the
// code's check come out right. Letters come from an alphabet without I, L and O, so nothing in a
// code can be taken for 0 or 1; they are read in either case.
//
// The check: give every character a value (digits 0-9, the hyphen 10, the letters 11-33) and every
// position a weight (1 for the first character, 2 for the second, ...). In a valid code the sum of
// value times weight is a multiple of 37. As 37 is prime, larger than every difference of two
// values, and no two neighbouring weights are equal modulo 37 (a code has at most 32 characters),
// changing one character or swapping two different neighbours always changes that sum, so every
// such slip is refused. Beyond that, a code must be exactly what the program makes of its own
// contents, which refuses a random text with a chance of about 9,000 to 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a code holds: one run since a reset.
struct Deelcode {
    std::int32_t aantal = 0;   // persons per group, 0 to 60
    std::int64_t groepen = 0;  // groups drawn, 1 to kMaxGroepen
    std::int64_t gunstig = 0;  // favourable groups, 0 to groepen
    std::uint32_t startZaad = 0; // the random source's state just before the first group

    friend bool operator==(const Deelcode&, const Deelcode&) = default;
};

namespace deelcode {

inline constexpr std::size_t kMaxLengte = 32;
// Eight digits per count keep every code within kMaxLengte characters.
inline constexpr std::int64_t kMaxGroepen = 99'999'999;
inline constexpr std::int32_t kMaxAantal = 60;
// The letters a code may hold, in the order of their values.
inline constexpr std::string_view kLetters = "ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int kModulus = 37;

// The value of a character in the check: digits 0-9, the hyphen 10, the letters 11-33 (either
// case); -1 for any other character.
int Waarde(char teken);

} // namespace deelcode

// The code of a run in capitals; empty when the run cannot be shared (no group yet, a size
// outside 0 to 60, or more than kMaxGroepen groups).
std::string DeelcodeTekst(const Deelcode& run);

// The run of exactly one code (either case, nothing around it); nothing for any other text.
std::optional<Deelcode> LeesDeelcode(std::string_view tekst);

// A share code spelled for a screen reader, so that its letter blocks are not read as words:
// "23-1000-533-NJFWJ-HFCVM" becomes "23 streepje 1000 streepje 533 streepje N J F W J streepje
// H F C V M".
std::string GespeldeCode(std::string_view code);
