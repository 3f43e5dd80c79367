// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/klasgroep_voorlezen.h"

#include "engine/experiment/voorlezen.h"
#include "engine/onderzoek/jaar.h"

// Spells out the shortened month of a date cell by looking for the first month name that starts
// with the text after the first space; cells without a match come back unchanged.
std::string KlasgroepVoorleesTekst(int kolom, std::string_view cel)
{
    if (kolom != 1)
        return VoorleesTekst(cel);
    // "12 maa": the day, then the first letters of the month's name.
    const auto spatie = cel.find(' ');
    const std::string_view maand = spatie == std::string_view::npos ? "" : cel.substr(spatie + 1);
    // An empty prefix would match the first month name.
    if (maand.empty())
        return std::string(cel);
    for (const std::string_view naam : jaar::kMaandNamen) {
        if (naam.starts_with(maand))
            return std::string(cel.substr(0, spatie + 1)) + std::string(naam);
    }
    return std::string(cel);
}
