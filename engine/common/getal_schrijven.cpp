// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/getal_schrijven.h"

#include <utility>

namespace {

// Writes counts with a separator between groups of three digits; the one separator string kept
// here is shared by the whole process, and Duizendtal returns a reference to it, so ZetDuizendtal
// also changes what an earlier caller still holds.
std::string& Scheiding()
{
    static std::string duizendtal = ".";
    return duizendtal;
}

} // namespace

std::string GetalTekst(std::int64_t getal, std::string_view duizendtal)
{
    // Through the unsigned magnitude, so that the smallest number has one too.
    const std::uint64_t grootte =
        getal < 0 ? 0 - static_cast<std::uint64_t>(getal) : static_cast<std::uint64_t>(getal);
    const std::string cijfers = std::to_string(grootte);
    std::string tekst = getal < 0 ? "-" : "";
    for (std::size_t i = 0; i < cijfers.size(); ++i) {
        // Counts the digits still to write: for 12345 that is 3 at i = 2, giving "12.345".
        if (i > 0 && (cijfers.size() - i) % 3 == 0)
            tekst += duizendtal;
        tekst += cijfers[i];
    }
    return tekst;
}

std::string GetalTekst(std::int64_t getal)
{
    return GetalTekst(getal, Scheiding());
}

void ZetDuizendtal(std::string duizendtal)
{
    Scheiding() = std::move(duizendtal);
}

const std::string& Duizendtal()
{
    return Scheiding();
}
