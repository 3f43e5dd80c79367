// SPDX-License-Identifier: GPL-3.0-or-later
// What both readers of pasted text share: characters, the kinds of space, lines, and how a message
// quotes the text.
#pragma once

#include "engine/common/schone_tekst.h"
#include "engine/onderzoek/invoer.h"
#include "engine/onderzoek/onderzoekteksten.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace invoer {

using ::IsCijfer;
using ::IsLetter;
inline char Klein(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline constexpr std::string_view kHardeSpatie = "\xC2\xA0";      // U+00A0
inline constexpr std::string_view kSmalleSpatie = "\xE2\x80\xAF"; // U+202F
inline constexpr std::string_view kDunneSpatie = "\xE2\x80\x89";  // U+2009
inline constexpr std::string_view kMinteken = "\xE2\x88\x92";     // U+2212

inline bool StaatOp(std::string_view tekst, std::size_t plek, std::string_view stuk)
{
    return tekst.substr(std::min(plek, tekst.size()), stuk.size()) == stuk;
}

// The length of a space of another kind than the plain one at plek, or 0.
inline std::size_t AndereSpatie(std::string_view tekst, std::size_t plek)
{
    if (StaatOp(tekst, plek, kHardeSpatie))
        return kHardeSpatie.size();
    if (StaatOp(tekst, plek, kSmalleSpatie) || StaatOp(tekst, plek, kDunneSpatie))
        return kSmalleSpatie.size();
    return 0;
}

// Calls doe(regelnummer, regel) for every line, counted from 1; \n, \r\n and \r end a line.
template <typename Doe> void VoorElkeRegel(std::string_view tekst, Doe&& doe)
{
    std::int32_t nummer = 1;
    std::size_t begin = 0;
    while (begin <= tekst.size()) {
        std::size_t eind = begin;
        while (eind < tekst.size() && tekst[eind] != '\n' && tekst[eind] != '\r')
            ++eind;
        if (!doe(nummer, tekst.substr(begin, eind - begin)))
            return;
        if (eind >= tekst.size())
            return;
        begin = eind +
                (tekst[eind] == '\r' && eind + 1 < tekst.size() && tekst[eind + 1] == '\n' ? 2 : 1);
        ++nummer;
    }
}

// A piece of the user's text to quote in a message: at most kMaxCitaat bytes, not cut inside a
// character.
inline std::string Citaat(std::string_view stuk)
{
    if (stuk.size() <= kMaxCitaat)
        return "'" + std::string(stuk) + "'";
    std::size_t lengte = kMaxCitaat;
    while (lengte > 0 && (static_cast<unsigned char>(stuk[lengte]) & 0xC0u) == 0x80u)
        --lengte;
    return "'" + std::string(stuk.substr(0, lengte)) + "…'";
}

// The length of a UTF-8 text in UTF-16 code units: every byte that starts a character counts
// one, and one that starts four bytes (a character beyond U+FFFF) two.
inline std::size_t Tekens(std::string_view tekst)
{
    std::size_t tekens = 0;
    for (const char c : tekst) {
        const auto byte = static_cast<unsigned char>(c);
        tekens += (byte & 0xC0u) != 0x80u ? 1 : 0;
        tekens += byte >= 0xF0u ? 1 : 0;
    }
    return tekens;
}

// Whether a text holds more than kMaxTekst characters. Valid UTF-8 takes at most three bytes per
// code unit, so a text of more bytes than that is refused without counting, whatever its bytes.
inline bool IsTeLang(std::string_view tekst)
{
    return tekst.size() > kMaxTekst && (tekst.size() > 3 * kMaxTekst || Tekens(tekst) > kMaxTekst);
}

inline Invoerfout TeLang()
{
    return {std::string(onderzoekteksten::kTeLang), 0};
}

} // namespace invoer
