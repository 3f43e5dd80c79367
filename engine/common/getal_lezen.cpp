// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/getal_lezen.h"

#include <string>

namespace {

// Turns typed text into a number: LeesGetal strips the outer blanks and the sign, gathers the bare
// digits in a string, and only then checks their count and size, so separators never count towards
// maxCijfers.
bool IsCijfer(char teken)
{
    return teken >= '0' && teken <= '9';
}

} // namespace

std::optional<std::int64_t> LeesGetal(std::string_view tekst, const Getalvorm& vorm)
{
    const auto eerste = tekst.find_first_not_of(vorm.wit);
    if (eerste == std::string_view::npos)
        return std::nullopt;
    tekst = tekst.substr(eerste, tekst.find_last_not_of(vorm.wit) - eerste + 1);
    bool negatief = false;
    // At least one character that is no blank is left here, so front() has something to read.
    if (tekst.front() == '+' || tekst.front() == '-') {
        negatief = tekst.front() == '-';
        tekst.remove_prefix(1);
    }
    std::size_t voorop = 0;
    while (voorop < tekst.size() && IsCijfer(tekst[voorop]))
        ++voorop;
    std::string cijfers(tekst.substr(0, voorop));
    if (voorop < tekst.size()) {
        const char scheiding = tekst[voorop];
        if (!vorm.groepen || voorop == 0 || voorop > 3 || (scheiding != '.' && scheiding != ' '))
            return std::nullopt;
        // Each round takes one separator and three digits: in "10.000" it starts at 2, and 2 + 4 =
        // 6 just fits, while "10.00" fails the length test before a digit past the end is read.
        for (std::size_t i = voorop; i < tekst.size(); i += 4) {
            if (i + 4 > tekst.size() || tekst[i] != scheiding || !IsCijfer(tekst[i + 1]) ||
                !IsCijfer(tekst[i + 2]) || !IsCijfer(tekst[i + 3]))
                return std::nullopt;
            cijfers.append(tekst.substr(i + 1, 3));
        }
    }
    // A lone "-" gets this far without digits.
    if (cijfers.empty() || (vorm.maxCijfers > 0 && cijfers.size() > vorm.maxCijfers))
        return std::nullopt;
    // Digit by digit, stopping as soon as the number leaves the range: no digit count overflows.
    const std::int64_t grens = negatief ? -vorm.kleinste : vorm.grootste;
    std::int64_t grootte = 0;
    for (char cijfer : cijfers) {
        grootte = grootte * 10 + (cijfer - '0');
        if (grootte > grens)
            return std::nullopt;
    }
    return negatief ? -grootte : grootte;
}
