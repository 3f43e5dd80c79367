// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/naspeelrij.h"

#include <algorithm>

namespace {

// Birthdays drawn for one run before the queue looks again for the shortest one: some
// milliseconds of work.
constexpr std::int64_t kStap = 1'000'000;

} // namespace

std::int64_t Naspeelrij::Werk(const Deelcode& run)
{
    return run.groepen * std::max<std::int64_t>(run.aantal, 1);
}

void Naspeelrij::Voeg(const Deelcode& run)
{
    const Sleutel sleutel{run.aantal, run.groepen, run.startZaad};
    if (wachtend_.try_emplace(sleutel, Bezig{run, Naspeling(run)}).second)
        volgorde_.push({Werk(run), sleutel});
}

void Naspeelrij::Verwijder(const Deelcode& run)
{
    // Its place in the queue goes when the queue reaches it.
    wachtend_.erase({run.aantal, run.groepen, run.startZaad});
}

void Naspeelrij::Wis()
{
    wachtend_.clear();
    volgorde_ = {};
}

std::vector<Naspeelrij::Uitkomst> Naspeelrij::Verder(std::int64_t maxPersonen)
{
    std::vector<Uitkomst> klaar;
    std::int64_t werk = 0;
    while (!volgorde_.empty() && werk < maxPersonen) {
        const Sleutel sleutel = volgorde_.top().second;
        volgorde_.pop();
        const auto gevonden = wachtend_.find(sleutel);
        if (gevonden == wachtend_.end())
            continue;
        const Deelcode& run = gevonden->second.run;
        Naspeling& naspeling = gevonden->second.naspeling;
        const std::int64_t perGroep = std::max<std::int64_t>(run.aantal, 1);
        const std::int64_t budget = std::min(kStap, maxPersonen - werk);
        const std::int64_t voor = naspeling.Gedaan();
        const bool af = naspeling.Verder(std::max<std::int64_t>(budget / perGroep, 1));
        werk += (naspeling.Gedaan() - voor) * perGroep;
        if (af) {
            klaar.push_back({run, naspeling.Gunstig()});
            wachtend_.erase(gevonden);
        } else {
            // Its work left only shrank, so it stays the shortest unless a shorter one came.
            volgorde_.push({(run.groepen - naspeling.Gedaan()) * perGroep, sleutel});
        }
    }
    return klaar;
}
