// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/verloop.h"

#include "engine/experiment/experimentteksten.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

Verloop::Verloop(std::size_t capaciteit)
    : capaciteit_(capaciteit)
{
    assert(capaciteit >= 2 && capaciteit % 2 == 0);
}

void Verloop::VoegToe(float procent)
{
    ++aantGroepen_;
    laatste_ = procent;
    if (aantGroepen_ % stap_ != 0)
        return;
    if (punten_.size() == capaciteit_) {
        // Points 1, 3, 5, ... stand for groups 2, 4, 6, ... times the old stride.
        for (std::size_t i = 1; i < punten_.size(); i += 2)
            punten_[i / 2] = punten_[i];
        punten_.resize(punten_.size() / 2);
        stap_ *= 2;
        if (aantGroepen_ % stap_ != 0)
            return;
    }
    if (punten_.size() == punten_.capacity()) {
        // A short run needs little room. One that outgrows it takes the whole store at once, so
        // that from then on a draw neither allocates nor copies the points to a larger store;
        // the system hands out the store's pages only as the points fill them.
        punten_.reserve(punten_.empty() ? std::min(kKorteRun, capaciteit_) : capaciteit_);
    }
    punten_.push_back(procent);
}

void Verloop::Leeg()
{
    // The memory stays: the next run will most likely grow as far again.
    punten_.clear();
    stap_ = 1;
    aantGroepen_ = 0;
    laatste_ = 0.0f;
}

std::string VerloopTekst(std::int64_t groepen, double procent, std::int32_t aantal, double kans,
                         std::string_view decimaalteken)
{
    if (groepen <= 0)
        return std::string(experimentteksten::kNogGeenGroepen);
    const Band band = Band95(kans, static_cast<double>(groepen));
    const bool binnen = procent >= band.onder && procent <= band.boven;
    return experimentteksten::VerloopZin(groepen, ProcTekst(procent, decimaalteken), aantal,
                                         ProcTekst(100.0 * kans, decimaalteken), binnen);
}
