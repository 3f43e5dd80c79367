// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/experimentteksten.h"

#include "engine/common/getal_schrijven.h"

namespace experimentteksten {

// Assembles the Dutch status sentence from percentages already written out by the caller, choosing
// only singular or plural and inside or outside the band: 1 gives "Na 1 groep: ", 3 gives "Na 3
// groepen: ".
std::string VerloopZin(std::int64_t groepen, std::string_view procent, std::int32_t aantal,
                       std::string_view kans, bool binnen)
{
    std::string tekst = "Na " + GetalTekst(groepen) + (groepen == 1 ? " groep: " : " groepen: ");
    tekst += procent;
    tekst += " gunstig; P(" + std::to_string(aantal) + ") = ";
    tekst += kans;
    tekst += binnen ? "; binnen de band" : "; buiten de band";
    return tekst;
}

} // namespace experimentteksten
