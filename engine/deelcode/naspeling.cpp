// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/naspeling.h"

#include "engine/deelcode/deelcode.h"

#include <algorithm>
#include <array>

Naspeling::Naspeling(std::int32_t aantal, std::int64_t groepen, std::uint32_t startZaad)
    : aantal_(std::clamp(aantal, 0, 60))
    , groepen_(std::max<std::int64_t>(groepen, 0))
    , bron_([startZaad] { return startZaad; })
{
    bron_.Zaai();
}

Naspeling::Naspeling(const Deelcode& run)
    : Naspeling(run.aantal, run.groepen, run.startZaad)
{
}

bool Naspeling::Verder(std::int64_t maxGroepen)
{
    const std::int64_t tot = gedaan_ + std::min(std::max<std::int64_t>(maxGroepen, 0),
                                                groepen_ - gedaan_);
    for (; gedaan_ < tot; ++gedaan_)
        gunstig_ += TrekGroep() ? 1 : 0;
    return Klaar();
}

// A group is favourable when two of its persons share a day, which is what the experiment's pair
// scan finds. Every person is drawn, also after the first shared day, so that the source stands
// where the experiment's would for the next group.
bool Naspeling::TrekGroep()
{
    std::array<std::uint64_t, 6> gezien{}; // one bit per day, 1 to 365
    bool gedeeld = false;
    for (std::int32_t p = 0; p < aantal_; ++p) {
        const auto dag = static_cast<std::uint32_t>(bron_.TrekDag());
        const std::uint64_t bit = std::uint64_t{1} << (dag & 63u);
        std::uint64_t& woord = gezien[dag >> 6];
        gedeeld |= (woord & bit) != 0;
        woord |= bit;
    }
    return gedeeld;
}

std::int64_t Naspelen(std::int32_t aantal, std::int64_t groepen, std::uint32_t startZaad)
{
    Naspeling naspeling(aantal, groepen, startZaad);
    naspeling.Verder(groepen);
    return naspeling.Gunstig();
}
